#pragma once
// Exact answers written as a student types them, for the tests of answers
// marked in exact rationals.
#include <QRegularExpression>
#include <QString>
#include <gmpxx.h>
#include <optional>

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

// A typed number in the forms a Chinese input method's full-width mode
// gives: digits U+FF10..FF19, and ＋ － ． ／ ｅ Ｅ.
inline QString FullWidth(const QString& typed)
{
    QString out;
    for (QChar c : typed) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == '/' || u == 'e' || u == 'E')
            out += QChar(char16_t(u - 0x20 + 0xFF00));
        else
            out += c;
    }
    return out;
}

// A typed number split by a blank so that it reads as two numbers, no
// number at all: before its point ("367 .445", "0 .272"), else between two
// digits ("1 2", "3/1 0"), else before a point it is given ("-1 .0", "1/3 .0").
// The text ends with a digit.
inline QString BlankInside(QString typed)
{
    static const QRegularExpression digitPoint(QStringLiteral("[0-9]\\.[0-9]")), twoDigits(QStringLiteral("[0-9][0-9]"));
    QRegularExpressionMatch m = digitPoint.match(typed);
    if (!m.hasMatch()) m = twoDigits.match(typed);
    if (!m.hasMatch()) m = digitPoint.match(typed += QStringLiteral(".0"));
    return typed.insert(m.capturedStart() + 1, u' ');
}
