#include "shell/rowreduce.h"

#include "shell/fraction.h"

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

// The block as exact values, 0-based, row-major; each text is read once.
class Exact {
public:
    Exact(const FracMatrix& M, int rows, int cols) : rows(rows), cols(cols), a(static_cast<std::size_t>(rows) * cols)
    {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) ReadFrac(M(i + 1, j + 1), at(i, j));
    }
    mpq_class& at(int i, int j) { return a[static_cast<std::size_t>(i) * cols + j]; }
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
    void writeBack(FracMatrix& M)
    {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) M(i + 1, j + 1) = FracText(at(i, j));
    }

    const int rows;
    const int cols;

private:
    std::vector<mpq_class> a;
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
    mpq_class f;  // the factor of a row operation
    mpq_class t;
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

        const mpq_class x = m.at(i, pivotCol);
        for (int k = 0; k < m.rows; ++k) {
            if (k == i || sgn(m.at(k, pivotCol)) == 0) continue;
            mpq_div(f.get_mpq_t(), m.at(k, pivotCol).get_mpq_t(), x.get_mpq_t());
            mpq_neg(f.get_mpq_t(), f.get_mpq_t());
            for (int c = 0; c < m.cols; ++c) {
                if (sgn(m.at(i, c)) == 0) continue;
                // One scratch product for the whole reduction: fewer allocations.
                mpq_mul(t.get_mpq_t(), m.at(i, c).get_mpq_t(), f.get_mpq_t());
                mpq_add(m.at(k, c).get_mpq_t(), m.at(k, c).get_mpq_t(), t.get_mpq_t());
            }
        }
    }

    // Normalisation: each non-zero row is divided by its leading entry.
    for (int i = 0; i < m.rows; ++i) {
        int lead = -1;
        for (int j = 0; j < m.cols; ++j) {
            if (sgn(m.at(i, j)) != 0) {
                lead = j;
                break;
            }
        }
        if (lead < 0) continue;
        const mpq_class r = 1 / m.at(i, lead);
        for (int c = lead; c < m.cols; ++c) m.at(i, c) *= r;
    }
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
    m.writeBack(M);
}

int16_t MatrixRank(const FracMatrix& M, int16_t rows16, int16_t cols16)
{
    const auto [rows, cols] = block(M, rows16, cols16);
    Exact m(M, rows, cols);
    reduce(m);
    int16_t rank = 0;
    for (int i = 0; i < rows; ++i)
        if (!m.zeroRow(i)) ++rank;
    return rank;
}
