#pragma once
// Exact answers written as a student types them, for the tests of answers
// marked in exact rationals.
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

// The exact value a test writes as a decimal ("-0.08", "2.06", "3") or as
// "p/q" ("-1/3"), read digit by digit.
inline mpq_class ExactOf(const QString& text)
{
    const std::string s = text.toStdString();
    const auto point = s.find('.');
    mpq_class v;
    if (point == std::string::npos) {
        v = mpq_class(s, 10);
    } else {
        mpz_class den;
        mpz_ui_pow_ui(den.get_mpz_t(), 10, s.size() - point - 1);
        v = mpq_class(mpz_class(s.substr(0, point) + s.substr(point + 1), 10), den);
    }
    v.canonicalize();
    return v;
}
