/*
 * Works out the texts of the letter step window and the exact matrix and modulus results of the
 * calculator. Typed text enters through ReadCalcValue, passes through the matrix functions as big
 * integers and becomes label text in CalcGeneralText or CalcSignedText. An empty CalcValue stands
 * for overflow and spreads through each sum, difference and product that uses it, so the matrix
 * code needs no error path. CheckModulus has to accept a modulus before ModValue divides by it.
 */
#include "experiments/hill/maths/hill_calc.h"

#include "experiments/hill/maths/hill_cipher.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cmath>

StepLines ComputeStepLines(const QString& keyText, const QString& letterText)
{
    StepLines s;
    const hill::LetterResult r = hill::CipherLetter(keyText, letterText);
    // An empty key or letter box also ends here, leaving a bare comma in its label.
    if (r.status != hill::LetterStatus::Ok) {
        s.key = keyText + QStringLiteral(",");
        s.letter = letterText + QStringLiteral(",");
        return s;
    }
    // The key as it is used: its remainder modulo 26.
    const QString key = GeneralText(r.key.remainder);
    s.key = key + QStringLiteral(",");
    s.letter = QString(r.plain) + QStringLiteral(",");
    s.number = SignedText(r.number) + QStringLiteral(",");
    // Key 29 with letter C gives remainder 3, code 3, product 9 and letter I.
    s.product = key + QStringLiteral(" *") + SignedText(r.number) + QStringLiteral(" mod 26 =") +
                SignedText(r.product) + QStringLiteral(",");
    s.result = SignedText(r.product);
    s.resultLetter = QString(r.letter);
    return s;
}

CalcValue ReadCalcValue(const QString& text)
{
    // Read as every lab reads a value box ("7/2" is 3.5), then rounded.
    std::optional<int32_t> v = RoundToInt32(LabNumber(text));
    if (!v) return std::nullopt;
    return mpz_class(static_cast<long>(*v));
}

QString CalcOverflowText() { return OverflowText(); }

static std::optional<double> shownExactly(const CalcValue& v)
{
    if (!v) return std::nullopt;
    // Tested before the conversion, since get_d would silently drop low digits of a larger value.
    // The limit itself still passes.
    if (abs(*v) > mpz_class(static_cast<long>(kCalcShowLimit))) return std::nullopt;
    return v->get_d();  // exact: below 2^53
}

QString CalcGeneralText(const CalcValue& v)
{
    std::optional<double> d = shownExactly(v);
    return d ? GeneralText(*d) : CalcOverflowText();
}

QString CalcSignedText(const CalcValue& v)
{
    std::optional<double> d = shownExactly(v);
    return d ? SignedText(*d) : CalcOverflowText();
}

namespace {
CalcValue mul(const CalcValue& a, const CalcValue& b)
{
    // Zero times an empty value stays empty too.
    if (!a || !b) return std::nullopt;
    // GMP's operators yield unevaluated expressions; the explicit mpz_class computes the number
    // before it is wrapped.
    return mpz_class(*a * *b);
}
CalcValue mul(const CalcValue& a, const CalcValue& b, const CalcValue& c) { return mul(mul(a, b), c); }
CalcValue add(const CalcValue& a, const CalcValue& b)
{
    if (!a || !b) return std::nullopt;
    return mpz_class(*a + *b);
}
CalcValue sub(const CalcValue& a, const CalcValue& b)
{
    if (!a || !b) return std::nullopt;
    return mpz_class(*a - *b);
}
}

std::array<CalcValue, 14> Mult2(const std::array<CalcValue, 4>& a, const std::array<CalcValue, 14>& b)
{
    std::array<CalcValue, 14> ab;
    // b holds seven entries per row, so b[7 + j] lies in its second row: ab[9] = a[2]*b[2] +
    // a[3]*b[9].
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 7; ++j)
            ab[7 * i + j] = add(mul(a[2 * i], b[j]), mul(a[2 * i + 1], b[7 + j]));
    return ab;
}

CalcValue Det3(const std::array<CalcValue, 9>& m)
{
    auto e = [&](int i, int j) -> const CalcValue& { return m[3 * i + j]; };
    // For rows 1 2 3, 0 1 4, 5 6 0, plus is 40 and minus 39, so the determinant is 1.
    CalcValue plus = add(add(mul(e(0, 0), e(1, 1), e(2, 2)), mul(e(0, 1), e(1, 2), e(2, 0))),
                         mul(e(0, 2), e(1, 0), e(2, 1)));
    CalcValue minus = add(add(mul(e(0, 2), e(1, 1), e(2, 0)), mul(e(0, 1), e(1, 0), e(2, 2))),
                          mul(e(0, 0), e(1, 2), e(2, 1)));
    return sub(plus, minus);
}

std::array<CalcValue, 9> Adj3(const std::array<CalcValue, 9>& m)
{
    auto e = [&](int i, int j) -> const CalcValue& { return m[3 * i + j]; };
    // Takes four row-column pairs and subtracts the second product from the first. Negative
    // cofactors get their sign from swapped products, not a factor of -1.
    auto x = [&](int a, int b, int c, int d, int f, int g, int h, int k) {
        return sub(mul(e(a, b), e(c, d)), mul(e(f, g), e(h, k)));
    };
    return {
        x(1, 1, 2, 2, 1, 2, 2, 1), x(0, 2, 2, 1, 0, 1, 2, 2), x(0, 1, 1, 2, 0, 2, 1, 1),
        x(1, 2, 2, 0, 1, 0, 2, 2), x(0, 0, 2, 2, 0, 2, 2, 0), x(0, 2, 1, 0, 0, 0, 1, 2),
        x(1, 0, 2, 1, 1, 1, 2, 0), x(0, 1, 2, 0, 0, 0, 2, 1), x(0, 0, 1, 1, 0, 1, 1, 0),
    };
}

std::array<CalcValue, 12> Mult3(const std::array<CalcValue, 9>& m, const std::array<CalcValue, 12>& n)
{
    std::array<CalcValue, 12> mn;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            // Must start at zero: a default CalcValue is empty and would empty every sum.
            CalcValue s = mpz_class(0);
            for (int k = 0; k < 3; ++k) s = add(s, mul(m[3 * i + k], n[4 * k + j]));
            mn[4 * i + j] = s;
        }
    return mn;
}

ModulusCheck CheckModulus(const CalcValue& m)
{
    if (!m) return ModulusCheck::TooLarge;
    // Zero, negatives and 1 all count as too small.
    return *m > 1 ? ModulusCheck::Ok : ModulusCheck::TooSmall;
}

QString ModulusMessage(ModulusCheck c)
{
    switch (c) {
    case ModulusCheck::Ok: return {};
    case ModulusCheck::TooSmall: return QStringLiteral("模数 m 必须是大于 1 的整数，请重新输入！");
    case ModulusCheck::TooLarge: return QStringLiteral("模数 m 超出范围，请重新输入！");
    }
    return {};
}

// Flooring turns -7 modulo 26 into 19, where C++'s % would give -7. A zero m would be a division
// by zero inside GMP.
CalcValue ModValue(const CalcValue& v, const mpz_class& m)
{
    if (!v) return std::nullopt;
    mpz_class r;
    mpz_fdiv_r(r.get_mpz_t(), v->get_mpz_t(), m.get_mpz_t());  // floor remainder: 0..m-1 for m > 0
    return r;
}
