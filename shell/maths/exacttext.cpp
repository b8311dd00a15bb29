#include "shell/maths/exacttext.h"

#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"

#include <cfloat>

namespace {

constexpr unsigned long kDigits = 15;

// Whether n / d >= 10^e.
bool AtLeastPow10(const mpz_class& n, const mpz_class& d, long e)
{
    return e >= 0 ? n >= d * Pow10(static_cast<unsigned long>(e)) : n * Pow10(static_cast<unsigned long>(-e)) >= d;
}

}  // namespace

QString ExactGeneralText(const mpq_class& v)
{
    if (sgn(v) == 0) return QStringLiteral("0");
    const mpz_class n = abs(v.get_num());
    const mpz_class& d = v.get_den();
    // The power of ten of the leading digit: 10^e <= n / d < 10^(e + 1). The
    // digit counts put it within one or two of the estimate.
    long e = static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 10));
    while (!AtLeastPow10(n, d, e)) --e;
    while (AtLeastPow10(n, d, e + 1)) ++e;
    // The 15 significant digits, rounded half away from zero:
    // q = floor(n / d * 10^s + 1/2).
    const long s = static_cast<long>(kDigits) - 1 - e;
    mpz_class num = n, den = d;
    if (s >= 0) num *= Pow10(static_cast<unsigned long>(s));
    else den *= Pow10(static_cast<unsigned long>(-s));
    mpz_class q = (2 * num + den) / (2 * den);
    if (q == Pow10(kDigits)) {  // 9.99…95 carried into the next power
        q = Pow10(kDigits - 1);
        ++e;
    }
    return DigitsText(sgn(v) < 0, q.get_str(), static_cast<int>(e));
}

QString ExactSignedText(const mpq_class& v) { return SignedFromGeneral(ExactGeneralText(v)); }

bool BeyondDouble(const mpq_class& v)
{
    static const mpq_class largest(DBL_MAX);
    return abs(v) > largest;
}

mpq_class RoundedToDecimals(const mpq_class& v, unsigned decimals)
{
    const mpz_class scale = Pow10(decimals);
    // floor(|v| * 10^k + 1/2), with the sign of v.
    const mpz_class units = (2 * abs(v.get_num()) * scale + v.get_den()) / (2 * v.get_den());
    mpq_class r(sgn(v) < 0 ? mpz_class(-units) : units, scale);
    r.canonicalize();
    return r;
}
