#include "shell/maths/rowreduce.h"

#include "shell/maths/fraction.h"

#include <algorithm>
#include <gmpxx.h>
#include <utility>

FracMatrix::FracMatrix(int rows, int cols)
    : m_rows(std::max(0, rows)), m_cols(std::max(0, cols)),
      m_cells(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_cols))
{
}

QString& FracMatrix::operator()(int i, int j)
{
    Q_ASSERT(i >= 1 && i <= m_rows && j >= 1 && j <= m_cols);
    return m_cells[static_cast<std::size_t>(i - 1) * m_cols + (j - 1)];
}

const QString& FracMatrix::operator()(int i, int j) const
{
    Q_ASSERT(i >= 1 && i <= m_rows && j >= 1 && j <= m_cols);
    return m_cells[static_cast<std::size_t>(i - 1) * m_cols + (j - 1)];
}

namespace {

// The block a call may touch: never beyond the array it was given.
std::pair<int, int> block(const FracMatrix& M, int16_t rows, int16_t cols)
{
    return {std::clamp<int>(rows, 0, M.rows()), std::clamp<int>(cols, 0, M.cols())};
}

// The block as exact rows. Each row is kept as a primitive integer vector
// proportional to the rational row it stands for: scaling a row changes
// neither which entries are zero nor its reduced form, and integer row
// operations need one gcd per row instead of one per rational operation.
// Dividing each row by its leading entry at the end gives the exact values.
class Exact {
public:
    Exact(const FracMatrix& M, int rows, int cols) : rows(rows), cols(cols), a(static_cast<std::size_t>(rows) * cols)
    {
        std::vector<mpq_class> row(static_cast<std::size_t>(cols));
        mpz_class l;
        for (int i = 0; i < rows; ++i) {
            l = 1;
            for (int j = 0; j < cols; ++j) {
                ReadFrac(M(i + 1, j + 1), row[j]);
                mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), row[j].get_den_mpz_t());
            }
            for (int j = 0; j < cols; ++j) {
                mpz_divexact(at(i, j).get_mpz_t(), l.get_mpz_t(), row[j].get_den_mpz_t());
                at(i, j) *= row[j].get_num();
            }
            makePrimitive(i);
        }
    }
    mpz_class& at(int i, int j) { return a[static_cast<std::size_t>(i) * cols + j]; }
    bool zeroRow(int i)
    {
        for (int j = 0; j < cols; ++j)
            if (sgn(at(i, j)) != 0) return false;
        return true;
    }
    void swapRows(int r, int k)
    {
        for (int j = 0; j < cols; ++j) std::swap(at(r, j), at(k, j));
    }
    // Row k loses its entry in column j: k <- (x/g)*k - (y/g)*i with x the
    // pivot, y = at(k, j) and g their gcd.
    void eliminate(int k, int i, int j)
    {
        mpz_gcd(g.get_mpz_t(), at(i, j).get_mpz_t(), at(k, j).get_mpz_t());
        mpz_divexact(x.get_mpz_t(), at(i, j).get_mpz_t(), g.get_mpz_t());
        mpz_divexact(y.get_mpz_t(), at(k, j).get_mpz_t(), g.get_mpz_t());
        for (int c = 0; c < cols; ++c) {
            mpz_mul(at(k, c).get_mpz_t(), at(k, c).get_mpz_t(), x.get_mpz_t());
            mpz_submul(at(k, c).get_mpz_t(), at(i, c).get_mpz_t(), y.get_mpz_t());
        }
        makePrimitive(k);
    }
    // The exact value of entry (i, c) once the row is divided by its
    // leading entry lead.
    void normalised(int i, int lead, int c, mpq_class& out)
    {
        mpz_set(out.get_num_mpz_t(), at(i, c).get_mpz_t());
        mpz_set(out.get_den_mpz_t(), at(i, lead).get_mpz_t());
        out.canonicalize();
    }

    const int rows;
    const int cols;

private:
    void makePrimitive(int i)
    {
        g = 0;
        for (int j = 0; j < cols && g != 1; ++j) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), at(i, j).get_mpz_t());
        if (g > 1)
            for (int j = 0; j < cols; ++j) mpz_divexact(at(i, j).get_mpz_t(), at(i, j).get_mpz_t(), g.get_mpz_t());
    }

    std::vector<mpz_class> a;
    mpz_class g, x, y;  // scratch, kept to spare allocations
};

// The single pass shared by the text form and the exact form: a zero row is
// taken out and the ones below it move up; the row moved into place r is not
// looked at again, so two zero rows in a row leave one of them in place.
template <class IsZeroRow, class MoveUp, class ClearLast>
void zeroRowsDownPass(int rows, IsZeroRow isZeroRow, MoveUp moveUp, ClearLast clearLast)
{
    for (int r = 0; r < rows; ++r) {
        if (!isZeroRow(r)) continue;
        for (int k = r; k + 1 < rows; ++k) moveUp(k + 1, k);
        clearLast(rows - 1);
    }
}

void zeroRowsDown(Exact& m)
{
    zeroRowsDownPass(
        m.rows, [&](int r) { return m.zeroRow(r); },
        [&](int from, int to) {
            for (int j = 0; j < m.cols; ++j) m.at(to, j) = m.at(from, j);
        },
        [&](int last) {
            for (int j = 0; j < m.cols; ++j) m.at(last, j) = 0;
        });
}

void reduce(Exact& m)
{
    // Elimination. The pivot search for row i starts at column i: rows i..
    // are zero in every column up to the previous pivot's, so nothing is
    // skipped.
    for (int i = 0; i < m.rows; ++i) {
        zeroRowsDown(m);
        int pivotCol = -1;
        for (int j = i; j < m.cols && pivotCol < 0; ++j) {
            if (sgn(m.at(i, j)) != 0) {
                pivotCol = j;
                break;
            }
            for (int k = i + 1; k < m.rows; ++k) {
                if (sgn(m.at(k, j)) != 0) {
                    m.swapRows(i, k);
                    pivotCol = j;
                    break;
                }
            }
        }
        if (pivotCol < 0) continue;
        for (int k = 0; k < m.rows; ++k)
            if (k != i && sgn(m.at(k, pivotCol)) != 0) m.eliminate(k, i, pivotCol);
    }
}

int leadingColumn(Exact& m, int i)
{
    for (int j = 0; j < m.cols; ++j)
        if (sgn(m.at(i, j)) != 0) return j;
    return -1;
}

} // namespace

void ZeroRowsDown(FracMatrix& M, int16_t rows16, int16_t cols16)
{
    const auto [rows, cols] = block(M, rows16, cols16);
    zeroRowsDownPass(
        rows,
        [&](int r) {
            for (int j = 1; j <= cols; ++j)
                if (sgn(FracValue(M(r + 1, j))) != 0) return false;
            return true;
        },
        [&](int from, int to) {
            for (int j = 1; j <= cols; ++j) M(to + 1, j) = M(from + 1, j);
        },
        [&](int last) {
            for (int j = 1; j <= cols; ++j) M(last + 1, j) = QStringLiteral("0");
        });
}

void RowReduce(FracMatrix& M, int16_t rows16, int16_t cols16)
{
    const auto [rows, cols] = block(M, rows16, cols16);
    Exact m(M, rows, cols);
    reduce(m);
    // Normalisation: each non-zero row divided by its leading entry, which
    // becomes 1; a zero row is all "0".
    mpq_class v;
    for (int i = 0; i < rows; ++i) {
        const int lead = leadingColumn(m, i);
        for (int j = 0; j < cols; ++j) {
            if (lead < 0 || j < lead) {
                M(i + 1, j + 1) = QStringLiteral("0");
                continue;
            }
            m.normalised(i, lead, j, v);
            M(i + 1, j + 1) = FracText(v);
        }
    }
}

int16_t MatrixRank(const FracMatrix& M, int16_t rows16, int16_t cols16)
{
    const auto [rows, cols] = block(M, rows16, cols16);
    Exact m(M, rows, cols);
    reduce(m);
    int16_t rank = 0;
    for (int i = 0; i < rows; ++i)
        if (leadingColumn(m, i) >= 0) ++rank;
    return rank;
}
