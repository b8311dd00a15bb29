#pragma once
// An exact result written in the forms numbers.h writes a double in, so that
// a calculator working in exact rationals shows what a person working on
// paper gets: a result that is a terminating decimal of at most 15
// significant digits exactly as it is ("0", "-0.08", "2.06"), any other
// result rounded once, from its exact value, to 15 significant digits.
#include <QString>
#include <gmpxx.h>

// GeneralText's form: no trailing zeros, "0.5", "-2", the exponent form
// ("1.5E+20", "1E-16") where GeneralText takes it. The 15th digit is rounded
// half away from zero.
QString ExactGeneralText(const mpq_class& v);
// SignedText's form of the same digits: " 3", " .5", "-.25", " 0".
QString ExactSignedText(const mpq_class& v);

// Whether the value's size lies beyond the largest double, where the same
// work in doubles overflows.
bool BeyondDouble(const mpq_class& v);

// v rounded to the given number of decimals, halves away from zero:
// -0.12345 -> -0.1235 at four, 1.005 -> 1.01 at two.
mpq_class RoundedToDecimals(const mpq_class& v, unsigned decimals);
