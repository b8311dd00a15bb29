#include "shell/maths/typednumber.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One decimal as written: digits * 10^scale, the digits without leading
// zeros (none for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    mpz_class scale;

    bool zero() const { return digits.empty(); }
    // The power of ten of the leading digit: the value lies in
    // [10^order, 10^(order + 1)).
    mpz_class order() const { return scale + static_cast<long>(digits.size()) - 1; }
};

class Scanner {
public:
    explicit Scanner(QStringView t) : m_t(t) {}
    char peek() const { return m_i < m_t.size() ? TypedChar(m_t[m_i]) : '\0'; }
    void next() { ++m_i; }
    bool take(char c)
    {
        if (peek() != c) return false;
        next();
        return true;
    }
    void skipBlanks()
    {
        while (peek() == ' ') next();
    }
    bool atEnd() const { return m_i >= m_t.size(); }

    // Sign (a blank may follow it), digits with an optional point, an
    // optional exponent; nullopt when that shape is not there.
    std::optional<Decimal> decimal()
    {
        Decimal d;
        d.negative = peek() == '-';
        if (take('-') || take('+')) skipBlanks();
        return digitsAndExponent(d);
    }

private:
    std::optional<Decimal> digitsAndExponent(Decimal& d)
    {
        long fracDigits = 0;
        bool any = false;
        while (IsDigit(peek())) {
            addDigit(d, peek());
            any = true;
            next();
        }
        if (take('.')) {
            while (IsDigit(peek())) {
                addDigit(d, peek());
                ++fracDigits;
                any = true;
                next();
            }
        }
        if (!any) return std::nullopt;
        d.scale = -fracDigits;
        if (peek() == 'e' || peek() == 'E') {
            next();
            bool negative = false;
            if (take('-')) negative = true;
            else take('+');
            std::string exp;
            bool expDigits = false;
            while (IsDigit(peek())) {
                if (!exp.empty() || peek() != '0') exp.push_back(peek());
                expDigits = true;
                next();
            }
            if (!expDigits) return std::nullopt;
            if (!exp.empty()) {
                const mpz_class e(exp, 10);
                d.scale += negative ? mpz_class(-e) : e;
            }
        }
        return d;
    }

    static void addDigit(Decimal& d, char c)
    {
        if (d.digits.empty() && c == '0') return;
        d.digits.push_back(c);
    }
    QStringView m_t;
    qsizetype m_i = 0;
};

mpz_class Digits(const std::string& digits) { return digits.empty() ? mpz_class(0) : mpz_class(digits, 10); }

// The exact value of num / den. ReadTypedNumber builds it only once the
// orders have placed it within a few powers of ten of a double's range, so
// the power of ten built here has at most about 330 digits more than were
// typed: the bound comes from that range check, not from the text alone.
mpq_class Build(const Decimal& num, const Decimal* den)
{
    mpz_class k = num.scale;
    mpq_class v(Digits(num.digits));
    if (den) {
        k -= den->scale;
        v /= mpq_class(Digits(den->digits));
    }
    const long shift = k.get_si();
    if (shift > 0) v *= mpq_class(Pow10(static_cast<unsigned long>(shift)));
    else if (shift < 0) v /= mpq_class(Pow10(static_cast<unsigned long>(-shift)));
    if (num.negative != (den && den->negative)) v = -v;
    return v;
}

const mpq_class& SmallestNormal()
{
    static const mpq_class v(std::numeric_limits<double>::min());
    return v;
}

// The powers of ten beyond which a value is surely outside a double's normal
// range (10^309 > 1.8e308; 10^-308 < 2.2e-308), and beyond which it rounds
// to 0 however it is written (below half the smallest subnormal, 4.9e-324).
constexpr long kLargeOrder = 309;
constexpr long kSmallOrder = -309;
constexpr long kVanishingOrder = -330;

} // namespace

double NearestDouble(const mpq_class& v)
{
    if (sgn(v) == 0) return 0;
    mpz_class n = abs(v.get_num());
    mpz_class d = v.get_den();
    // n / d lies in [2^(e - 1), 2^(e + 1)); q = floor(n / d * 2^s) gets 55
    // or 56 bits, enough to round the 53 kept ones with the remainder as the
    // sticky bit.
    const long e = static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2));
    if (e > 1100) return sgn(v) < 0 ? -HUGE_VAL : HUGE_VAL;
    if (e < -1200) return sgn(v) < 0 ? -0.0 : 0.0;
    const long s = 55 - e;
    if (s > 0) n <<= static_cast<mp_bitcnt_t>(s);
    else d <<= static_cast<mp_bitcnt_t>(-s);
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    const long bits = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    // The value is q * 2^-s (plus the remainder): its leading bit stands for
    // 2^(bits - 1 - s). A subnormal keeps fewer than 53 bits.
    const long lead = bits - 1 - s;
    long keep = 53;
    if (lead < -1022) keep = 53 - (-1022 - lead);
    if (keep < 0) return sgn(v) < 0 ? -0.0 : 0.0;
    const long drop = bits - keep;
    mpz_class low;
    mpz_fdiv_r_2exp(low.get_mpz_t(), q.get_mpz_t(), static_cast<mp_bitcnt_t>(drop));
    q >>= static_cast<mp_bitcnt_t>(drop);
    mpz_class half;
    mpz_setbit(half.get_mpz_t(), static_cast<mp_bitcnt_t>(drop - 1));
    const int c = cmp(low, half);
    if (c > 0 || (c == 0 && (sgn(r) != 0 || mpz_odd_p(q.get_mpz_t())))) ++q;
    // q has at most 54 bits here, so it converts exactly; ldexp scales
    // exactly or overflows to infinity.
    const double m = q.get_d();
    const double x = std::ldexp(m, static_cast<int>(drop - s));
    return sgn(v) < 0 ? -x : x;
}

TypedNumber ReadTypedNumber(QStringView text)
{
    TypedNumber out;
    Scanner sc(text);
    sc.skipBlanks();
    if (sc.atEnd()) return out;
    out.kind = TypedNumber::Kind::NoNumber;
    const std::optional<Decimal> num = sc.decimal();
    if (!num) return out;
    sc.skipBlanks();
    std::optional<Decimal> den;
    if (sc.take('/')) {
        sc.skipBlanks();
        den = sc.decimal();
        if (!den || den->zero()) return out;
        sc.skipBlanks();
    }
    if (!sc.atEnd()) return out;

    out.shaped = true;
    const bool negative = num->negative != (den && den->negative);
    if (num->zero()) {
        out.kind = TypedNumber::Kind::Number;
        return out;
    }
    // Judged from the orders first: the value of num / den lies in
    // (10^(order - 1), 10^(order + 1)) with order the difference of theirs.
    const mpz_class order = den ? mpz_class(num->order() - den->order()) : num->order();
    const bool fraction = den.has_value();
    if (order >= kLargeOrder + (fraction ? 1 : 0)) {
        out.nearest = negative ? -HUGE_VAL : HUGE_VAL;
        return out;
    }
    if (order <= kVanishingOrder) {
        out.nearest = negative ? -0.0 : 0.0;
        return out;
    }
    const mpq_class v = Build(*num, den ? &*den : nullptr);
    out.nearest = NearestDouble(v);
    if (order <= kSmallOrder || BeyondDouble(v) || abs(v) < SmallestNormal()) return out;
    out.kind = TypedNumber::Kind::Number;
    out.value = v;
    return out;
}

std::optional<double> AnswerDouble(QStringView text, double empty)
{
    const TypedNumber t = ReadTypedNumber(text);
    if (t.isEmpty()) return empty;
    if (!t.isNumber()) return std::nullopt;
    return t.nearest;
}

std::optional<mpq_class> AnswerExact(QStringView text, const mpq_class& empty)
{
    TypedNumber t = ReadTypedNumber(text);
    if (t.isEmpty()) return empty;
    if (!t.isNumber()) return std::nullopt;
    return std::move(t.value);
}

std::optional<long> TypedWhole(QStringView text)
{
    const TypedNumber n = ReadTypedNumber(text);
    if (!n.isNumber() || n.value.get_den() != 1 || !n.value.get_num().fits_slong_p()) return std::nullopt;
    return n.value.get_num().get_si();
}

std::optional<double> LabNumberChecked(const QString& text)
{
    const TypedNumber t = ReadTypedNumber(text);
    if (t.shaped) {
        if (std::isinf(t.nearest)) return std::nullopt;
        return t.nearest;
    }
    return NumericValueChecked(text);
}

double LabNumber(const QString& text)
{
    const std::optional<double> v = LabNumberChecked(text);
    return v ? *v : std::nan("");
}

std::optional<mpq_class> LeadingExact(const QString& text)
{
    const std::optional<double> nearest = NumericValueChecked(text);
    if (!nearest) return std::nullopt;
    mpq_class exact;
    ReadLeading(text, exact);
    if (!BeyondDouble(exact) && abs(exact) >= SmallestNormal()) return exact;
    return mpq_class(*nearest);
}

std::optional<mpq_class> LabExact(const QString& text)
{
    TypedNumber t = ReadTypedNumber(text);
    if (!t.shaped) return LeadingExact(text);
    if (t.isNumber()) return std::move(t.value);
    if (std::isinf(t.nearest)) return std::nullopt;
    return mpq_class(t.nearest);
}
