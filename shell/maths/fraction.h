#pragma once
// Exact rational numbers held as text ("FracString"): "0", "7", "-12", "3/4",
// "-5/2". Every operation here reads its texts into GMP rationals, computes
// exactly and writes the canonical text back, so nothing overflows or wraps
// however large the numbers grow; the texts stay the interface because the
// answer grids compare matrices cell by cell as text.
//
// Canonical form: "0" for zero; an integer as plain decimal digits with "-"
// in front when negative; otherwise sign, p, "/", q with p >= 1, q >= 2 and
// gcd(p, q) = 1. Two canonical texts are equal exactly when their values are.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <gmpxx.h>
#include <optional>

// 10^e, exactly.
mpz_class Pow10(unsigned long e);

// Reading a text as a fraction: split at the first "/" (or "／"); the part
// before is the numerator, the part after the denominator (1 when there is
// no "/"). Each part is read as NumericValue reads a number (ScanLeadingNumber:
// blanks anywhere skipped, sign, digits, decimal point, exponent, &H/&O, the
// full-width forms), but exactly: 0.25 is 1/4. A text that is no number reads
// as 0, and so does a zero denominator ("7/0"). An exponent beyond +-10000 is
// out of any sensible reach and reads as 0.
mpq_class FracValue(const QString& s);
// The number a text begins with, read as NumericValue reads it
// (ScanLeadingNumber) but exactly, into an existing value: "3/4" is 3,
// "3abc" is 3, "0.1" is 1/10; no number and an exponent beyond +-10000 are 0.
void ReadLeading(QStringView text, mpq_class& out);
// FracValue's reading into an existing value (no rational temporaries: the
// row reduction reads every cell this way).
void ReadFrac(QStringView s, mpq_class& out);
// The canonical text of a value.
QString FracText(const mpq_class& v);
// A typed answer entry read exactly as ReadTypedNumber reads it
// (shell/maths/typednumber.h); an empty or blank entry is 0, text that is no
// number has no value.
std::optional<mpq_class> FracEntry(QStringView s);

// Canonical form of s, with two kept behaviours callers rely on: a text whose
// numerator is 0 gives "0" ("7/0" too), and a text without "/" is only
// trimmed of its leading and trailing blanks ("+5" stays "+5", " 12 " -> "12").
QString FracReduce(const QString& s);
// Canonical a*b.
QString FracMul(const QString& a, const QString& b);
// Canonical a + b*c: the step of a row operation.
QString FracAddMul(const QString& a, const QString& b, const QString& c);

// Euclid with the remainder taking the dividend's sign: Gcd(x, 0) is x, and a
// negative argument can give a negative result (callers pass positive values).
int32_t Gcd(int32_t x, int32_t y);

// The numerator / denominator of s as written (not reduced: "4/6" gives 4 and
// 6), rounded to the nearest integer with halves to even; the denominator of a
// text without "/" is 1. nullopt when the value does not fit 32 bits.
std::optional<int32_t> FracNum(const QString& s);
std::optional<int32_t> FracDen(const QString& s);

// What a student may type into a cell of a fraction grid: an integer, a
// fraction of integers with a non-zero denominator, or a finite decimal, each
// with optional blanks and sign ("-3/4", " 2 ", "0.25", "3/-4", ".5"), the
// characters read through TypedChar ("１／２" is 1/2, "－３" is -3). An
// empty or blank cell is 0. Returns the canonical text of the value
// ("0.25" -> "1/4", "4/6" -> "2/3"), or nullopt for anything else ("1/0",
// "abc", "1e5", "3/4/5", "0.5/2", "1 2").
std::optional<QString> ParseFractionCell(const QString& typed);
