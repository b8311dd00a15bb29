#pragma once
// The number conversions and the random generator that every window uses.
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The ASCII character a typed character stands for: ' ' for every Unicode
// white space (the tab, the ideographic space U+3000, ...); the full-width
// digits U+FF10 to U+FF19, ＋ － ． ／ ｅ Ｅ and the minus sign U+2212 that a
// Chinese input method types, as their ASCII forms; any other ASCII
// character as itself; '\x01' for anything else, which no number holds.
// Every reading of a typed number looks at its characters through this.
char TypedChar(QChar c);

// The number a text begins with, as written. Blanks (TypedChar's ' ')
// anywhere are skipped; then an optional sign and either "&H" or "&O" with
// digits of base 16 or 8, or digits with an optional decimal point and an
// optional exponent ("e" or "E", an optional sign, digits). Reading stops at
// the first character that cannot continue the number.
struct LeadingNumber {
    bool negative = false;
    int base = 10;
    // Every digit written, the point left out: no digits, no number.
    std::string digits;
    // How many of the digits follow the decimal point.
    std::size_t fractionDigits = 0;
    bool exponentNegative = false;
    // The exponent's digits as written; empty without an exponent.
    std::string exponent;
};
LeadingNumber ScanLeadingNumber(QStringView text);

// The value of the number the text begins with (ScanLeadingNumber); a text
// that begins with no number gives 0. A number too large for a double gives
// NaN, so that every comparison with it fails: callers that need to tell it
// apart use NumericValueChecked.
double NumericValue(const QString& text);
// The same reading; nullopt where the number does not fit a double.
std::optional<double> NumericValueChecked(const QString& text);

// x without its fractional part, towards zero.
double Truncate(double x);
// Int(): the greatest whole number not above x.
double IntFloor(double x);

// The named roundings to k decimals. Which one a window uses is part of what
// it shows, so each caller picks by name rather than writing x * 10^k again.
//
// Halves away from zero, judged on the number's 15-digit decimal form, so a
// value typed or computed as 1.00005 rounds to 1.0001 even though the double
// just below it is what is stored: -0.37228 -> -0.3723, -1 -> -1.
double RoundHalfAway(double x, int decimals);
// Truncate(x * 10^k + 0.5) / 10^k: halves upwards for non-negative values, but
// a negative value moves towards zero (-0.37228 -> -0.3722). Only for results
// that are never negative, or where that old rule is the one specified.
double TruncateHalfUp(double x, int decimals);
// The same rule mirrored for negative values, Truncate(|x| * 10^k + 0.5) / 10^k
// with the sign of x: halves away from zero judged on the stored double, so
// -0.125 -> -0.13, but 1.005 (stored a hair below) -> 1 at two decimals.
double TruncateHalfAway(double x, int decimals);
// The decimals beyond the k-th cut off towards zero: 2.37 -> 2.3, -2.37 -> -2.3.
double TruncateDecimals(double x, int decimals);
// Truncate(|x| * 10^k + nudge) / 10^k with the sign of x: a cut towards zero
// that forgives a value computed a hair below the next unit (nudge 0.1 at two
// decimals: 0.4999999 -> 0.5, 0.66666 -> 0.66). Both rules above are this one
// with nudge 0.5 and 0.
double TruncateNudged(double x, int decimals, double nudge);

// Nearest integer, halves to the even neighbour, into a 16- or 32-bit integer.
// Returns nullopt when the value (or NaN) does not fit: the caller decides what
// an overflow means for it.
std::optional<int16_t> RoundToInt16(double x);
std::optional<int32_t> RoundToInt32(double x);

// General form: up to 15 significant digits, no trailing zeros, "0.5", "-2".
QString GeneralText(double x);
// The same digits; a blank instead of the sign when not negative and no zero
// before the decimal point: " 3", " .5", "-.25", " 0".
QString SignedText(double x);

// The layout both forms share, for a number given by its significant digits
// (the first one not 0, at most 15) with the power of ten of the first one:
// trailing zeros dropped, the exponent form ("1.5E+20", "1E-16") from 10^15
// up and below 10^-15, else fixed ("0.05", "120"), with "-" when negative.
QString DigitsText(bool negative, std::string digits, int exp10);
// SignedText's form of a text in GeneralText's form.
QString SignedFromGeneral(const QString& general);

// The word every window shows in place of a result that is not a finite
// number, so that no "NaN" or "Inf" ever reaches the screen.
QString OverflowText();
// What a window says when a typed number does not fit a double, or a figure
// worked out from typed numbers would not.
QString TooLargeText();
// GeneralText / SignedText, or OverflowText() for NaN and infinities.
QString GeneralTextOrOverflow(double x);
QString SignedTextOrOverflow(double x);

// Whether a number, or every number of an array of them (of arrays, ...),
// is finite: false after a product that overflowed.
inline bool AllFinite(double v) { return std::isfinite(v); }
template <class Range>
bool AllFinite(const Range& values)
{
    for (const auto& v : values)
        if (!AllFinite(v)) return false;
    return true;
}

// A number as m·2^e, 0.5 <= |m| < 1 or m = 0. A product or sum of two of
// them rounds exactly as the same operation on doubles does (scaling by a
// power of two is exact), but never leaves the doubles' range on the way:
// only value() can overflow or underflow. For sums of products, such as a
// determinant, whose products may lie beyond a double while the result does
// not. Finite numbers only.
struct ScaledNumber {
    double m = 0;
    int e = 0;
    static ScaledNumber of(double x);
    double value() const { return std::ldexp(m, e); }
};
ScaledNumber operator*(ScaledNumber a, ScaledNumber b);
// Two zeros sum with the sign a double's sum gives; a zero adds nothing.
ScaledNumber operator+(ScaledNumber a, ScaledNumber b);
inline ScaledNumber operator-(ScaledNumber a) { return {-a.m, a.e}; }
inline ScaledNumber operator-(ScaledNumber a, ScaledNumber b) { return a + -b; }

// The text without its leading and trailing blanks (U+0020 only): the trim
// of the texts the program shows and stores. A typed answer is trimmed by
// AnswerText.
QString TrimBlanks(const QString& text);
// A typed text answer (a letter, a word, a relation) as it is compared:
// without the blanks at both ends (every Unicode white space, as TypedChar
// has them), each blank inside as the space U+0020, and the full-width
// letters, digits and signs ＋ － ． ／ ＜ ＝ ＞ that a Chinese input method
// types as their ASCII forms, so "　ｋ" is "k" and "＝　１" is "= 1".
// Chinese punctuation (，。) and everything else stay as typed.
QString AnswerText(const QString& typed);

// The program's one uniform generator: a value in [0, 1).
double Random();
// Mixes the clock into the generator's state (the sequence goes on, it does
// not restart, so two reseeds in one clock tick still give fresh values).
void Reseed();

// Test seam: while a ScriptedRandom lives, Random() returns its values in
// order (cycling when they run out) and Reseed() does nothing.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> values);
    explicit ScriptedRandom(std::function<double()> source);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    int drawn() const { return m_drawn; }

private:
    std::vector<double> m_values;
    std::function<double()> m_source;
    std::size_t m_next = 0;
    int m_drawn = 0;
    friend double Random();
};
// Seeds the real generator with a fixed value (repeatable property tests).
void SeedRandom(uint64_t seed);
