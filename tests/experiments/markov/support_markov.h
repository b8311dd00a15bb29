#pragma once
// The right answers to a Markov sheet, worked out from its data captions alone
// (never from the keys the sheet hides): the yes/no keys by exact tests on whole
// hundredths, the word problems in exact decimal arithmetic, the steady state by
// the principal minors of I - P, and the long powers by repeated squaring; the
// exact value of every numeric answer in whole-number powers of the hundredths.
#include "experiments/markov/maths/markov_tasks.h"
#include "shell/maths/numbers.h"
#include "testkit.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <gmpxx.h>
#include <vector>

namespace markovcheck {

using IMat = std::array<std::array<long long, 3>, 3>;  // whole hundredths (or their powers)
using IVec = std::array<long long, 3>;

// A caption in whole units of 10^-places, read exactly (DecimalUnits); a
// spoiled entry's minus may stand apart from its digits ("- .35"). A caption
// that is no such decimal fails the test that reads it.
inline long long CaptionUnits(const QString& caption, int places)
{
    QString text = caption.trimmed();
    if (text.startsWith(u'-')) text = u'-' + text.mid(1).trimmed();
    const std::optional<qint64> units = DecimalUnits(text, places);
    if (!units)
        QTest::qFail(qPrintable(QStringLiteral("caption \"%1\" is no decimal of %2 places").arg(caption).arg(places)),
                     __FILE__, __LINE__);
    return units.value_or(0);
}
// A caption in whole hundredths: "0.35" -> 35, "- .35" -> -35; a percentage caption "35" -> 35.
inline long long Hundredths(const QString& caption) { return CaptionUnits(caption, 2); }
inline long long Percent(const QString& caption) { return CaptionUnits(caption, 0); }

inline IMat Mul(const IMat& a, const IMat& b)
{
    IMat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < 3; ++m) r[i][j] += a[i][m] * b[m][j];
    return r;
}
inline IVec Mul(const IMat& a, const IVec& x)
{
    IVec y{};
    for (int i = 0; i < 3; ++i)
        for (int m = 0; m < 3; ++m) y[i] += a[i][m] * x[m];
    return y;
}
// a^k for k >= 1, exact (entries in units of 100^-k).
inline IMat Pow(const IMat& a, int k)
{
    IMat r = a;
    for (int i = 1; i < k; ++i) r = Mul(a, r);
    return r;
}

// Stochastic: no negative entry and every column summing to one.
inline bool Stochastic(const IMat& p)
{
    for (int j = 0; j < 3; ++j) {
        long long sum = 0;
        for (int i = 0; i < 3; ++i) {
            if (p[i][j] < 0) return false;
            sum += p[i][j];
        }
        if (sum != 100) return false;
    }
    return true;
}
// Regular: some power has every entry positive. Tried up to the ninth power in
// exact whole numbers (100^9 still fits 64 bits), beyond any bound the code uses.
inline bool Regular(const IMat& p)
{
    IMat r = p;
    for (int k = 1;; ++k) {
        bool positive = true;
        for (const auto& row : r)
            for (long long v : row) positive = positive && v > 0;
        if (positive) return true;
        if (k == 9) return false;
        r = Mul(p, r);
    }
}

// n / 10^decimals written out exactly, without trailing zeros.
inline QString DecimalText(long long n, int decimals)
{
    const bool negative = n < 0;
    unsigned long long a = negative ? -static_cast<unsigned long long>(n) : n;
    QString digits = QString::number(a).rightJustified(decimals + 1, u'0');
    QString whole = digits.left(digits.size() - decimals);
    QString frac = digits.right(decimals);
    while (frac.endsWith(u'0')) frac.chop(1);
    QString t = frac.isEmpty() ? whole : whole + u'.' + frac;
    return negative && t != QStringLiteral("0") ? u'-' + t : t;
}

// A word problem's exact answer: the probability n / 10^decimals, typed as a
// percentage or as a probability.
struct Word {
    int box;
    long long n;
    int decimals;
    bool percent;
    // The text a student types, the probability moved by shift / 10^decimals.
    QString text(long long shift = 0) const
    {
        return DecimalText(n + shift, percent ? decimals - 2 : decimals);
    }
    // The exact value the box asks for, in the unit it is typed in.
    mpq_class value() const
    {
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, percent ? decimals - 2 : decimals);
        mpq_class v(mpz_class(static_cast<long>(n)), scale);
        v.canonicalize();
        return v;
    }
    // shift that moves the probability by thousandths / 1000.
    long long thousandths(int t) const
    {
        long long unit = 1;
        for (int i = 3; i < decimals; ++i) unit *= 10;
        return t * unit;
    }
};

struct Sheet {
    QStringList text;           // Text1(0..42)
    std::vector<Word> words;    // the six word-problem boxes
    IMat task2{};               // task 2's matrix, whole hundredths
    // Text1(0..42): the exact right value; 0 for the conclusion, and for the
    // powers of tasks 3 and 4 until AddExactPowers.
    std::vector<mpq_class> exact;
};

using ZMat = std::array<std::array<mpz_class, 3>, 3>;

inline ZMat Mul(const ZMat& a, const ZMat& b)
{
    ZMat r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < 3; ++m) r[i][j] += a[i][m] * b[m][j];
    return r;
}
// (a / 100)^n exactly, a in whole hundredths: the whole-number power by
// repeated squaring, over 100^n.
inline std::array<std::array<mpq_class, 3>, 3> ExactPower(const IMat& a, int n)
{
    ZMat r, b;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = i == j;
            b[i][j] = static_cast<long>(a[i][j]);
        }
    for (int k = n; k > 0; k >>= 1) {
        if (k & 1) r = Mul(r, b);
        b = Mul(b, b);
    }
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 100, static_cast<unsigned long>(n));
    std::array<std::array<mpq_class, 3>, 3> q;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            q[i][j] = mpq_class(r[i][j], scale);
            q[i][j].canonicalize();
        }
    return q;
}

// P^n by repeated squaring in long double.
inline markov::Mat3 SquarePower(const markov::Mat3& p, int n)
{
    std::array<std::array<long double, 3>, 3> r{}, b{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = i == j;
            b[i][j] = p[i][j];
        }
    auto mul = [](const auto& x, const auto& y) {
        std::array<std::array<long double, 3>, 3> z{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int m = 0; m < 3; ++m) z[i][j] += x[i][m] * y[m][j];
        return z;
    };
    for (; n > 0; n >>= 1) {
        if (n & 1) r = mul(r, b);
        b = mul(b, b);
    }
    markov::Mat3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = double(r[i][j]);
    return out;
}

// Every box's right answer for the page with these captions.
inline Sheet Solve(const QStringList& labdata, const QString& label12, const QString& label19)
{
    Sheet s;
    for (int i = 0; i < markov::kAnswerBoxes; ++i) s.text << QString();
    s.exact.resize(markov::kAnswerBoxes);
    auto h = [&](int i) { return Hundredths(labdata.value(i)); };
    auto pc = [&](int i) { return Percent(labdata.value(i)); };
    auto grid = [&](int first) {
        IMat m{};
        for (int i = 0; i < 9; ++i) m[i / 3][i % 3] = h(first + i);
        return m;
    };

    // Tasks 1 and 2: the yes/no keys.
    s.text[0] = Stochastic(grid(0)) ? "1" : "0";
    s.task2 = grid(9);
    s.text[1] = Regular(s.task2) ? "1" : "0";
    s.exact[0] = s.text[0] == "1";
    s.exact[1] = s.text[1] == "1";

    // Task 3: the steady state q of a chain whose row 2 is positive is
    // proportional to the principal 2x2 minors of I - P; its power P^n.
    {
        const IMat p = grid(18);
        IMat m{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = (i == j ? 100 : 0) - p[i][j];
        const long long q0 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
        const long long q1 = m[0][0] * m[2][2] - m[0][2] * m[2][0];
        const long long q2 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        const double sum = double(q0 + q1 + q2);
        s.text[2] = QString::number(q0 / sum, 'f', 5);
        s.text[3] = QString::number(q1 / sum, 'f', 5);
        s.text[4] = QString::number(q2 / sum, 'f', 5);
        const long long q[3] = {q0, q1, q2};
        for (int i = 0; i < 3; ++i) {
            s.exact[2 + i] = mpq_class(mpz_class(static_cast<long>(q[i])), mpz_class(static_cast<long>(q0 + q1 + q2)));
            s.exact[2 + i].canonicalize();
        }
        markov::Mat3 pd{};
        for (int i = 0; i < 9; ++i) pd[i / 3][i % 3] = p[i / 3][i % 3] / 100.0;
        const int n = int(NumericValue(label12));
        const markov::Mat3 pn = SquarePower(pd, n);
        for (int i = 0; i < 9; ++i) s.text[5 + i] = QString::number(pn[i / 3][i % 3], 'f', 5);
    }
    s.text[14] = QStringLiteral("当P的幂的次数很大时，可把幂的任一列作为稳态向量");

    // Task 4: x_k = P^k x0.
    {
        const IMat p = grid(27);
        markov::Mat3 pd{};
        for (int i = 0; i < 9; ++i) pd[i / 3][i % 3] = p[i / 3][i % 3] / 100.0;
        const markov::Mat3 pk = SquarePower(pd, int(NumericValue(label19)));
        for (int i = 0; i < 3; ++i) {
            long double y = 0;
            for (int j = 0; j < 3; ++j) y += (long double)pk[i][j] * h(36 + j) / 100;
            s.text[15 + i] = QString::number(double(y), 'f', 5);
        }
    }

    // Task 5: news (0) and music (1), all on news at first; two breaks.
    {
        IMat a{};
        a[0][0] = pc(39), a[1][0] = pc(40), a[0][1] = pc(41), a[1][1] = pc(42);
        s.text[18] = DecimalText(a[0][0], 2);
        s.text[19] = DecimalText(a[0][1], 2);
        s.text[20] = DecimalText(a[1][0], 2);
        s.text[21] = DecimalText(a[1][1], 2);
        s.text[22] = "1";
        s.text[23] = "0";
        const IVec y = Mul(Mul(a, a), IVec{1, 0, 0});  // units of 10^-4
        s.words.push_back({24, y[1], 4, true});
    }

    // Task 6: healthy (0) and ill (1).
    {
        const long long a = pc(43), b = pc(44), c = pc(45);
        IMat m{};
        m[0][0] = a, m[1][0] = 100 - a, m[0][1] = 100 - b, m[1][1] = b;
        s.text[25] = DecimalText(m[0][0], 2);
        s.text[26] = DecimalText(m[0][1], 2);
        s.text[27] = DecimalText(m[1][0], 2);
        s.text[28] = DecimalText(m[1][1], 2);
        const IVec monday{100 - c, c, 0};
        const IVec tuesday = Mul(m, monday);      // 10^-4
        const IVec wednesday = Mul(m, tuesday);   // 10^-6
        const IVec friday = Mul(Pow(m, 4), IVec{1, 0, 0});  // 10^-8
        s.words.push_back({29, tuesday[1], 4, true});
        s.words.push_back({30, wednesday[1], 6, true});
        s.words.push_back({31, friday[0], 8, false});
    }

    // Task 7: good (0), medium (1), poor (2); the hidden entries complete the columns.
    {
        IMat w{};
        w[0][0] = pc(46), w[1][0] = pc(47), w[2][0] = pc(48);
        w[0][1] = pc(49), w[1][1] = pc(50), w[2][1] = 100 - pc(49) - pc(50);
        w[0][2] = pc(51), w[1][2] = pc(52), w[2][2] = 100 - pc(51) - pc(52);
        for (int i = 0; i < 9; ++i) s.text[32 + i] = DecimalText(w[i / 3][i % 3], 2);
        const IVec today{pc(53), pc(54), 100 - pc(53) - pc(54)};
        const IVec monday{100 - pc(55) - pc(56), pc(55), pc(56)};
        s.words.push_back({41, Mul(w, today)[2], 4, false});
        s.words.push_back({42, Mul(Pow(w, 5), monday)[0], 12, false});
    }
    for (const Word& word : s.words) {
        s.text[word.box] = word.text();
        s.exact[word.box] = word.value();
    }
    // The matrices of the word problems, in whole hundredths.
    for (int box : {18, 19, 20, 21, 25, 26, 27, 28, 32, 33, 34, 35, 36, 37, 38, 39, 40}) {
        s.exact[box] = mpq_class(static_cast<long>(Hundredths(s.text[box])), 100);
        s.exact[box].canonicalize();
    }
    s.exact[22] = 1;
    return s;
}

inline Sheet Solve(const markov::Exercise& e) { return Solve(e.labdata, e.label12, e.label19); }

// The exact values of P^n in task 3 and of x_k in task 4 (long to work out).
inline void AddExactPowers(Sheet& s, const markov::Exercise& e)
{
    auto grid = [&](int first) {
        IMat m{};
        for (int i = 0; i < 9; ++i) m[i / 3][i % 3] = Hundredths(e.labdata.value(first + i));
        return m;
    };
    const auto pn = ExactPower(grid(18), int(NumericValue(e.label12)));
    for (int i = 0; i < 9; ++i) s.exact[5 + i] = pn[i / 3][i % 3];
    const auto pk = ExactPower(grid(27), int(NumericValue(e.label19)));
    for (int i = 0; i < 3; ++i) {
        s.exact[15 + i] = 0;
        for (int j = 0; j < 3; ++j)
            s.exact[15 + i] += pk[i][j] * mpq_class(static_cast<long>(Hundredths(e.labdata.value(36 + j))), 100);
    }
}

} // namespace markovcheck
