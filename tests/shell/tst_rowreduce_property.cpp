// Seeded random matrices against properties that any correct reduction has,
// checked by code that shares nothing with the reduction itself.
#include "shell/maths/fraction.h"
#include "shell/maths/rowreduce.h"

#include <QTest>
#include <algorithm>
#include <gmpxx.h>
#include <random>

namespace {

// Draws small matrices of exact rationals, spells their cells as loose text and judges what
// RowReduce and MatrixRank make of them. The exact values stay beside the text, so a result is
// compared with the numbers that were meant, not with how the text was read. For a case,
// checkReduced tests the shape and row space of the result, independentRank supplies the expected
// rank, and two row-equivalent copies must reduce to the same matrix. One generator runs through a
// case, so adding, dropping or moving a draw changes what follows it in that case.
constexpr int kCases = 3000;
constexpr uint64_t kSeed = 20261217;

using Rng = std::mt19937_64;

int uniform(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A value written the way people or other code might write it: unreduced,
// with blanks, a plus, a sign in the denominator or as a decimal.
QString looseText(Rng& rng, const mpq_class& v)
{
    // v must be canonical: the sign then sits in the numerator, and the tests on q below see the
    // lowest denominator.
    const mpz_class p = v.get_num();
    const mpz_class q = v.get_den();
    switch (uniform(rng, 0, 5)) {
    case 0: {
        const int k = uniform(rng, 2, 5);
        return QString::fromStdString(mpz_class(p * k).get_str() + "/" + mpz_class(q * k).get_str());
    }
    case 1:
        // 3/4 becomes " -3 / -4 " and -3/4 becomes " 3 / -4 ".
        return QString::fromStdString(" " + mpz_class(-p).get_str() + " / -" + q.get_str() + " ");
    case 2:
        if (p > 0) return QString::fromStdString("+" + p.get_str() + "/" + q.get_str());
        break;
    case 3:
        // These denominators divide 100, so v * 100 is whole and its numerator is the entire
        // value. For -3/4, h is 75, padded to "075", and the point before the last two digits
        // gives "-0.75"; zero gives "0.00".
        if (q == 1 || q == 2 || q == 4 || q == 5) {  // a finite decimal, exact
            mpq_class hundredths = v * 100;
            mpz_class h = hundredths.get_num();
            const bool neg = h < 0;
            if (neg) h = -h;
            std::string s = h.get_str();
            while (s.size() < 3) s.insert(0, "0");
            s.insert(s.size() - 2, ".");
            return QString::fromStdString((neg ? "-" : "") + s);
        }
        break;
    default:
        break;
    }
    return QString::fromStdString(v.get_str());
}

mpq_class smallValue(Rng& rng, bool fractions)
{
    // Extra zeros make missing pivots and row swaps common.
    if (uniform(rng, 0, 9) < 3) return 0;
    const int p = uniform(rng, -20, 20);
    const int q = fractions ? uniform(rng, 1, 20) : 1;
    mpq_class v(p, q);
    // GMP's rational arithmetic and comparison expect lowest terms, and the constructor does not
    // reduce: 6/4 becomes 3/2 only here.
    v.canonicalize();
    return v;
}

using Values = std::vector<std::vector<mpq_class>>;

Values randomValues(Rng& rng, int rows, int cols, int kind)
{
    Values a(static_cast<std::size_t>(rows), std::vector<mpq_class>(static_cast<std::size_t>(cols)));
    if (kind < 2) {
        for (auto& row : a)
            for (auto& v : row) v = smallValue(rng, kind == 1);
        return a;
    }
    // Rank at most k: a product of rows x k and k x cols factors.
    const int k = uniform(rng, 0, std::max(0, std::min(rows, cols) - 1));
    // k stays below both dimensions, so the product cannot have full rank. With a single row or
    // column k is 0, the factors are empty and the matrix stays all zero.
    Values b(static_cast<std::size_t>(rows), std::vector<mpq_class>(static_cast<std::size_t>(k)));
    Values c(static_cast<std::size_t>(k), std::vector<mpq_class>(static_cast<std::size_t>(cols)));
    for (auto& row : b)
        for (auto& v : row) v = smallValue(rng, true);
    for (auto& row : c)
        for (auto& v : row) v = smallValue(rng, true);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            for (int t = 0; t < k; ++t) a[i][j] += b[i][t] * c[t][j];
    return a;
}

// Needs at least one row, since the width comes from a[0]. Spellings are drawn afresh at each
// call, so equal values can get different texts.
FracMatrix textsOf(Rng& rng, const Values& a)
{
    FracMatrix m(static_cast<int>(a.size()), static_cast<int>(a[0].size()));
    // FracMatrix counts from 1, Values from 0.
    for (int i = 1; i <= m.rows(); ++i)
        for (int j = 1; j <= m.cols(); ++j) m(i, j) = looseText(rng, a[i - 1][j - 1]);
    return m;
}

// Rank over the integers: each row is scaled to integers, then eliminated
// without division, keeping rows primitive so the numbers stay small.
int independentRank(const Values& a)
{
    const int rows = static_cast<int>(a.size());
    const int cols = static_cast<int>(a[0].size());
    std::vector<std::vector<mpz_class>> z(rows, std::vector<mpz_class>(cols));
    for (int i = 0; i < rows; ++i) {
        mpz_class l = 1;
        // The common denominator makes the row whole without changing the rank: (1/2, 2/3) has l =
        // 6 and becomes (3, 4).
        for (const auto& v : a[i]) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), v.get_den_mpz_t());
        for (int j = 0; j < cols; ++j) z[i][j] = a[i][j].get_num() * (l / a[i][j].get_den());
    }
    int rank = 0;
    for (int c = 0; c < cols && rank < rows; ++c) {
        int p = rank;
        while (p < rows && z[p][c] == 0) ++p;
        // A column without a pivot uses up no row, so rank stays and the next column is tried in
        // the same row.
        if (p == rows) continue;
        std::swap(z[p], z[rank]);
        for (int i = rank + 1; i < rows; ++i) {
            if (z[i][c] == 0) continue;
            // A copy is needed: the loop below overwrites z[i][c] while later columns still need
            // the old factor.
            const mpz_class f = z[i][c];
            const mpz_class g = z[rank][c];
            // gcd(0, x) is |x|, so 0 is the neutral start. A row that cancels entirely leaves 0,
            // which the test below keeps from being a divisor. With pivot row (2, 4), the row (3,
            // 9) becomes (0, 6), then (0, 1).
            mpz_class content = 0;
            for (int j = 0; j < cols; ++j) {
                z[i][j] = g * z[i][j] - f * z[rank][j];
                mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), z[i][j].get_mpz_t());
            }
            if (content > 1)
                for (auto& v : z[i]) mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), content.get_mpz_t());
        }
        ++rank;
    }
    return rank;
}

// Canonical text, checked from its characters: "0", or an optional "-", a
// numerator without leading zero, and a denominator >= 2 coprime to it.
bool isCanonical(const QString& s)
{
    if (s == u"0") return true;
    const std::string t = s.toStdString();
    const std::size_t start = t[0] == '-' ? 1 : 0;
    const std::size_t slash = t.find('/');
    const std::string num = t.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const std::string den = slash == std::string::npos ? std::string("1") : t.substr(slash + 1);
    auto plainDigits = [](const std::string& d) {
        // Refusing a leading zero also rejects "-0"; a sign in the denominator or a second slash
        // fails as a non-digit.
        return !d.empty() && d[0] != '0' && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!plainDigits(num) || !plainDigits(den)) return false;
    if (slash == std::string::npos) return true;
    // Only after the digit check: GMP's constructor throws on malformed text and would read a
    // leading zero as octal.
    mpz_class p(num);
    mpz_class q(den);
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
    // "3/1" fails on q, "2/4" on the gcd.
    return q >= 2 && g == 1;
}

mpq_class exactOf(const QString& canonical)
{
    mpq_class v(canonical.toStdString());
    v.canonicalize();
    return v;
}

// Everything that must hold for R = the reduced form of the values a.
QString checkReduced(const Values& a, const FracMatrix& r)
{
    const int rows = r.rows();
    const int cols = r.cols();
    std::vector<int> pivots;  // pivot column of each non-zero row
    bool zeroSeen = false;
    for (int i = 1; i <= rows; ++i) {
        // Columns count from 1, so 0 means no non-zero entry yet.
        int lead = 0;
        for (int j = 1; j <= cols; ++j) {
            if (!isCanonical(r(i, j))) return QStringLiteral("not canonical: %1").arg(r(i, j));
            if (!lead && r(i, j) != u"0") lead = j;
        }
        if (!lead) { zeroSeen = true; continue; }
        if (zeroSeen) return QStringLiteral("non-zero row %1 below a zero row").arg(i);
        if (r(i, lead) != u"1") return QStringLiteral("row %1 leads with %2").arg(i).arg(r(i, lead));
        if (!pivots.empty() && lead <= pivots.back()) return QStringLiteral("pivot columns do not rise");
        for (int k = 1; k <= rows; ++k)
            if (k != i && r(k, lead) != u"0") return QStringLiteral("pivot column %1 not clear").arg(lead);
        pivots.push_back(lead);
    }
    // Same row space: every original row is the combination of R's rows
    // given by its own entries in the pivot columns (rank equality, checked
    // by the caller, gives the other inclusion).
    Values rv(pivots.size(), std::vector<mpq_class>(static_cast<std::size_t>(cols)));
    // Zero rows were found to come last, so pivot p belongs to row p + 1 of r.
    for (std::size_t p = 0; p < pivots.size(); ++p)
        for (int j = 1; j <= cols; ++j) rv[p][j - 1] = exactOf(r(static_cast<int>(p) + 1, j));
    mpq_class sum;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            sum = 0;
            // Each pivot column is 1 in its own row and 0 elsewhere, so the coefficients can only
            // be the row's own entries there. With R = (1 0 2), (0 1 3), a row starting 2, 5 must
            // end in 2*2 + 5*3 = 19.
            for (std::size_t p = 0; p < pivots.size(); ++p) sum += a[i][pivots[p] - 1] * rv[p][j];
            if (sum != a[i][j]) return QStringLiteral("row %1 not in the row space").arg(i + 1);
        }
    }
    return QString();
}

QString texts(const FracMatrix& m)
{
    QStringList out;
    for (int i = 1; i <= m.rows(); ++i) {
        QStringList row;
        for (int j = 1; j <= m.cols(); ++j) row << m(i, j);
        out << row.join(u',');
    }
    return out.join(u';');
}

} // namespace

class TestRowReduceProperty : public QObject {
    Q_OBJECT
private slots:
    void randomMatrices()
    {
        int rankDeficient = 0;
        for (int n = 0; n < kCases; ++n) {
            // A seed per case lets case n be replayed without running those before it.
            Rng rng(kSeed + static_cast<uint64_t>(n));
            const int rows = uniform(rng, 1, 6);
            const int cols = uniform(rng, 1, 8);
            const int kind = n % 3;  // integers, fractions, rank-deficient
            const Values a = randomValues(rng, rows, cols, kind);
            const FracMatrix typed = textsOf(rng, a);
            // Called only on failure, so passing cases build no message.
            auto where = [&] { return QStringLiteral("case %1 (%2x%3): %4").arg(n).arg(rows).arg(cols).arg(texts(typed)); };

            // RowReduce works in place; typed must survive for the rank, the shuffled copy and the
            // messages.
            FracMatrix r = typed;
            RowReduce(r, static_cast<int16_t>(rows), static_cast<int16_t>(cols));
            const QString fault = checkReduced(a, r);
            if (!fault.isEmpty()) QFAIL(qPrintable(fault + " in " + where() + " -> " + texts(r)));

            const int rank = independentRank(a);
            if (rank < std::min(rows, cols)) ++rankDeficient;
            const int16_t got = MatrixRank(typed, static_cast<int16_t>(rows), static_cast<int16_t>(cols));
            if (got != rank) QFAIL(qPrintable(QStringLiteral("rank %1, expected %2 in %3").arg(got).arg(rank).arg(where())));

            // Row-equivalent copies: rows shuffled, then each row scaled by a
            // non-zero factor.
            std::vector<int> order(static_cast<std::size_t>(rows));
            for (int i = 0; i < rows; ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            FracMatrix permuted(rows, cols);
            Values scaled(a.size());
            for (int i = 0; i < rows; ++i) {
                for (int j = 1; j <= cols; ++j) permuted(i + 1, j) = typed(order[i] + 1, j);
                // The numerator is at least 1 before its sign, so f cannot be zero, which would
                // lose a row.
                mpq_class f(uniform(rng, 1, 12) * (uniform(rng, 0, 1) ? 1 : -1), uniform(rng, 1, 12));
                f.canonicalize();
                scaled[i] = a[order[i]];
                for (auto& v : scaled[i]) v *= f;
            }
            // The first copy is only shuffled; the second is also scaled and spelled anew. A row
            // space has one reduced form, and r's cells are canonical, so both must give r itself.
            for (FracMatrix c : {permuted, textsOf(rng, scaled)}) {
                RowReduce(c, static_cast<int16_t>(rows), static_cast<int16_t>(cols));
                if (!(c == r))
                    QFAIL(qPrintable(QStringLiteral("row-equivalent copy gives %1, expected %2 in %3")
                                         .arg(texts(c), texts(r), where())));
            }
        }
        // The 1000 cases of kind 2 are all deficient, so passing takes at least one more from the
        // other two kinds.
        QVERIFY2(rankDeficient > kCases / 3, "the sample should hold many rank-deficient matrices");
    }
};

QTEST_APPLESS_MAIN(TestRowReduceProperty)
#include "tst_rowreduce_property.moc"
