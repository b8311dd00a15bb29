#pragma once
// Exact answers written as a student types them, for the tests of answers
// marked in exact rationals.
#include <QByteArray>
#include <QString>
#include <QTest>
#include <bit>
#include <cstdio>
#include <gmpxx.h>
#include <optional>
#include <vector>

// Whether two doubles are one and the same, to the last bit and the sign of
// a zero: QCOMPARE on doubles forgives a relative 1e-12, and anything that
// small against 0.
inline bool SameDouble(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

// Two doubles written out whole (17 digits and the binary form), for the
// message of a check that finds them different.
inline QByteArray BothDoubles(double got, double want)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "got %.17g (%a), expected %.17g (%a)", got, got, want, want);
    return QByteArray(buf);
}

// QCOMPARE for a double that must be exactly the expected one.
#define COMPARE_BITS(got, want)                                                  \
    do {                                                                         \
        const double got_ = (got), want_ = (want);                               \
        QVERIFY2(SameDouble(got_, want_), BothDoubles(got_, want_).constData()); \
    } while (false)

// The finite decimal a rational number is, written out digit by digit with
// no binary rounding ("-0.6", "0.25", "3", "-12.125"); nullopt when its
// denominator has a prime factor other than 2 and 5 (a third has no finite
// decimal).
inline std::optional<QString> DecimalText(const mpq_class& x)
{
    mpq_class scaled = x;
    int places = 0;
    // 2^a·5^b divides 10^max(a, b); 64 places cover every denominator below 2^64.
    while (scaled.get_den() != 1) {
        if (places == 64) return std::nullopt;
        scaled *= 10;
        ++places;
    }
    const mpz_class units = abs(scaled.get_num());
    std::string digits = units.get_str();
    if (int(digits.size()) <= places) digits.insert(0, std::size_t(places + 1 - int(digits.size())), '0');
    if (places > 0) digits.insert(digits.size() - std::size_t(places), 1, '.');
    return QString::fromStdString((sgn(scaled) < 0 ? "-" : "") + digits);
}

// The exact value of a plain decimal as the tests write answers ("-0.35", "30").
inline mpq_class DecimalValue(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    QString digits = text;
    mpz_class scale = 1;
    if (point >= 0) {
        digits.remove(point, 1);
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(text.size() - point - 1));
    }
    mpq_class v(mpz_class(digits.toStdString(), 10), scale);
    v.canonicalize();
    return v;
}

// A rational number as a fraction in lowest terms ("-2/3"); a whole number without "/".
inline QString FractionText(const mpq_class& v) { return QString::fromStdString(v.get_str()); }

// The text as a Chinese input method's full-width mode types it: digits,
// signs, point, slash, exponent and the relation signs in their full-width
// forms ("-2/5" to "－２／５", ">0.1" to "＞０．１").
inline QString FullWidth(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool shifted = (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == '/' || u == '=' ||
                             u == '>' || u == 'e' || u == 'E';
        out += shifted ? QChar(char16_t(u - 0x20 + 0xFF00)) : c;
    }
    return out;
}

// The text with a blank between two characters of one of its numbers ("12"
// to "1 2", "2.5" to "2 .5"); where no two stand together the first digit
// gets a point and a 0 first ("5" to "5 .0", "1/3" to "1 .0/3"). With its
// blanks skipped it spells the same number.
inline QString BlankInside(const QString& text)
{
    auto inNumber = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (inNumber(text[i]) && inNumber(text[i + 1])) return text.left(i + 1) + u' ' + text.mid(i + 1);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (inNumber(text[i])) return text.left(i + 1) + QStringLiteral(" .0") + text.mid(i + 1);
    return text;
}

// One way of typing a box: the text, the value it spells (nullopt: it is no
// number) and what the way is, for messages.
struct Spelled {
    QString text;
    std::optional<mpq_class> value;
    QString how;
};

// Ways of typing a box whose right text is `shown` (a decimal or a fraction
// spelling `value` exactly): the right value as shown, with blanks around,
// in full-width digits, with a plus sign, as a fraction and as one not in
// lowest terms, and the texts that are not it: `shown` over 2 (the value
// half of it, or no number when `shown` is a fraction already), `shown`
// followed by letters, a blank inside it, and where 0 is right "abc" and
// "存在".
inline std::vector<Spelled> Spellings(const QString& shown, const mpq_class& value)
{
    const QString frac = QString::fromStdString(value.get_str());
    const mpz_class two = 2;
    std::vector<Spelled> s{
        {shown, value, QStringLiteral("as shown")},
        {QStringLiteral(" ") + shown + QChar(0x3000), value, QStringLiteral("blanks around")},
        {FullWidth(shown), value, QStringLiteral("full width")},
        {frac, value, QStringLiteral("fraction")},
        {QString::fromStdString(mpz_class(two * value.get_num()).get_str() + "/" +
                                mpz_class(two * value.get_den()).get_str()),
         value, QStringLiteral("fraction not in lowest terms")},
        {shown + QStringLiteral("abc"), std::nullopt, QStringLiteral("letters after")},
        {BlankInside(shown), std::nullopt, QStringLiteral("blank inside")},
    };
    if (sgn(value) > 0) s.push_back({QStringLiteral("+") + shown, value, QStringLiteral("plus sign")});
    if (sgn(value) != 0) {
        std::optional<mpq_class> half;
        if (!shown.contains(u'/')) half = value / 2;
        s.push_back({shown + QStringLiteral("/2"), half, QStringLiteral("over 2")});
    } else {
        s.push_back({QStringLiteral("abc"), std::nullopt, QStringLiteral("letters for 0")});
        s.push_back({QStringLiteral("存在"), std::nullopt, QStringLiteral("存在 for 0")});
    }
    return s;
}
