#pragma once
// What a person typed where a number is asked for, read whole.
//
// A number is, blanks at both ends aside, one decimal or two decimals joined
// by "/". A decimal is an optional sign (a blank may follow it), digits with
// an optional point ("5", ".5", "5.") and an optional exponent ("e" or "E",
// an optional sign, digits). Blanks may stand around the "/", and the
// denominator must not be 0. Blanks are every Unicode white space (the space,
// the tab, the ideographic space U+3000, ...). The full-width forms a Chinese
// input method gives (digits U+FF10 to U+FF19, ＋ － ． ／ ｅ Ｅ) and the minus
// sign U+2212 read as their ASCII forms (TypedChar in numbers.h). Anything
// else is no number: "5abc", "1 2", "1/2/3", "/3", "3/", "1/0", "0x1",
// "&H10", "½", "存在".
//
// A value whose size lies beyond a double (above about 1.8e308) or, not
// being 0, below a double's smallest normal size (about 2.2e-308) is no
// number either. That is judged from the digits and exponents before any
// exact value is built, so an exponent of a million digits costs no more than
// reading it.
#include <QString>
#include <QStringView>
#include <gmpxx.h>
#include <optional>

struct TypedNumber {
    enum class Kind { Empty, Number, NoNumber };
    Kind kind = Kind::Empty;
    // The exact value; 0 unless kind is Number.
    mpq_class value;
    // Whether the text has a number's shape: true for every Number, and for
    // a no number only because of its size ("1e999", "1e-400", "1/1e-400").
    bool shaped = false;
    // Where shaped: the double nearest to the value (halves to even): an
    // infinity above a double's range, a subnormal or a signed 0 below it.
    double nearest = 0;

    bool isNumber() const { return kind == Kind::Number; }
    bool isEmpty() const { return kind == Kind::Empty; }
};
TypedNumber ReadTypedNumber(QStringView text);

// The double nearest to v (halves to even), however large its numerator and
// denominator; infinite beyond a double's range, 0 below its smallest size.
double NearestDouble(const mpq_class& v);

// An answer box marked in doubles: the nearest double of its number,
// `empty` for a box of nothing but blanks, nullopt for text that is no number.
std::optional<double> AnswerDouble(QStringView text, double empty = 0);
// An answer box marked exactly: its value, `empty` for a box of nothing but
// blanks, nullopt for text that is no number.
std::optional<mpq_class> AnswerExact(QStringView text, const mpq_class& empty = 0);

// A count or a choice typed as a number, judged by its value (" 2", "2.0",
// "+2", "２" and "4/2" are 2); nullopt for an empty box, text that is no
// number, and a value that is not whole or lies beyond a long.
std::optional<long> TypedWhole(QStringView text);

// A value box of a lab or calculator: a text that is one number is read at
// its value ("1/2" is 0.5); any other text keeps the labs' leading-number
// reading (NumericValue: "3abc" is 3, "" is 0). nullopt where the number
// does not fit a double ("1e999", "1/1e-400").
std::optional<double> LabNumberChecked(const QString& text);
// The same; NaN where the number does not fit a double, so that every
// comparison with it fails.
double LabNumber(const QString& text);

// The number a text begins with (NumericValue's reading), exactly:
// "0.1abc" is 1/10, "1/6" is 1, "" is 0. A value that a double holds only
// outside its normal range (below about 2.2e-308, or a hair above the
// largest double) is the double it reads as. nullopt where the number does
// not fit a double.
std::optional<mpq_class> LeadingExact(const QString& text);

// A value box of a lab or calculator read exactly, as LabNumberChecked reads
// it: the exact value of a text that is one number ("0.1" is 1/10, "1/3" a
// third), LeadingExact of any other text ("0.1abc" is 1/10, "" is 0). A
// value that a double holds only outside its normal range is the double it
// reads as. nullopt where the number does not fit a double.
std::optional<mpq_class> LabExact(const QString& text);
