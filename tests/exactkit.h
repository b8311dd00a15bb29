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
