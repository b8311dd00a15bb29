#pragma once
// The arithmetic behind the enciphering/deciphering step windows and the
// Hill matrix calculator. Everything is exact: a typed value is a 32-bit
// integer, products and sums are held as big integers, and a result that a
// label cannot show digit for digit is reported as an overflow, never as a
// wrapped or rounded number.
#include <QString>
#include <array>
#include <cstdint>
#include <gmpxx.h>
#include <optional>

// ---- Step windows --------------------------------------------------------

// The filled labels of a step window: Label1(1), (3), (5), (6), (7), (9).
struct StepLines {
    QString key;          // Label1(1)
    QString letter;       // Label1(3)
    QString number;       // Label1(5)
    QString product;      // Label1(6)
    QString result;       // Label1(7)
    QString resultLetter; // Label1(9)
};

// From the key box and the letter box of the sheet, worked as the sheet
// enciphers or deciphers one letter: the key at its remainder modulo 26 and
// the first letter of the letter box. A key or letter the sheet refuses
// leaves the key and letter labels as typed and the others empty.
StepLines ComputeStepLines(const QString& keyText, const QString& letterText);

// ---- Calculator ----------------------------------------------------------

// A calculator value: nullopt when a typed value does not fit a signed 32-bit
// integer (or anything computed from it).
using CalcValue = std::optional<mpz_class>;

// A box's value: RoundToInteger of the box read as a lab reads it (LabNumber:
// "7/2" is 3.5, "3abc" is 3), halves to even, 32-bit.
CalcValue ReadCalcValue(const QString& text);

// The largest magnitude whose 15 significant digits show every digit.
inline constexpr int64_t kCalcShowLimit = 999999999999999LL;
// Shown in place of a result that cannot be shown exactly.
QString CalcOverflowText();

// GeneralText / SignedText of an exact value, or the overflow text.
QString CalcGeneralText(const CalcValue& v);
QString CalcSignedText(const CalcValue& v);

// Section 1: (2x2) x (2x7), entries row by row.
std::array<CalcValue, 14> Mult2(const std::array<CalcValue, 4>& a, const std::array<CalcValue, 14>& b);
// Section 2: determinant and adjugate (transposed cofactors) of a 3x3 matrix.
CalcValue Det3(const std::array<CalcValue, 9>& m);
std::array<CalcValue, 9> Adj3(const std::array<CalcValue, 9>& m);
// Section 3: (3x3) x (3x4).
std::array<CalcValue, 12> Mult3(const std::array<CalcValue, 9>& m, const std::array<CalcValue, 12>& n);

// Section 4: the modulus must be a whole number above 1 that fits 32 bits.
enum class ModulusCheck { Ok, TooSmall, TooLarge };
ModulusCheck CheckModulus(const CalcValue& m);
QString ModulusMessage(ModulusCheck c);
// v mod m in 0..m-1 for a valid modulus (m > 1).
CalcValue ModValue(const CalcValue& v, const mpz_class& m);
