#include "shell/maths/fraction.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <string>

mpz_class Pow10(unsigned long e)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
    return r;
}

namespace {

// Exponents beyond this are no number anyone typed on purpose; 10^10000 is
// still cheap, 10^(10^9) would exhaust memory.
constexpr long kMaxExponent = 10000;

mpz_class digitsValue(const std::string& digits, int base = 10)
{
    if (digits.empty()) return 0;
    return mpz_class(digits, base);
}

// The exponent's value, or nullopt beyond kMaxExponent.
std::optional<long> ExponentValue(const LeadingNumber& n)
{
    long e = 0;
    for (char c : n.exponent) {
        e = e * 10 + (c - '0');
        if (e > kMaxExponent) return std::nullopt;
    }
    return n.exponentNegative ? -e : e;
}

} // namespace

void ReadLeading(QStringView text, mpq_class& out)
{
    const LeadingNumber n = ScanLeadingNumber(text);
    mpq_set_ui(out.get_mpq_t(), 0, 1);
    if (n.digits.empty()) return;
    const std::optional<long> exponent = ExponentValue(n);
    if (!exponent) return;
    if (n.digits.size() <= 18 && n.base == 10) mpz_set_ui(mpq_numref(out.get_mpq_t()), std::stoul(n.digits));
    else mpz_set_str(mpq_numref(out.get_mpq_t()), n.digits.c_str(), n.base);
    const long scale = *exponent - static_cast<long>(n.fractionDigits);
    if (scale > 0) {
        mpz_mul(mpq_numref(out.get_mpq_t()), mpq_numref(out.get_mpq_t()), Pow10(static_cast<unsigned long>(scale)).get_mpz_t());
    } else if (scale < 0) {
        mpz_set(mpq_denref(out.get_mpq_t()), Pow10(static_cast<unsigned long>(-scale)).get_mpz_t());
        out.canonicalize();
    }
    if (n.negative) mpq_neg(out.get_mpq_t(), out.get_mpq_t());
}

namespace {

// Where a fraction's "/" stands (either width); -1 without one.
qsizetype SlashAt(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (TypedChar(s[i]) == '/') return i;
    return -1;
}

} // namespace

void ReadFrac(QStringView s, mpq_class& out)
{
    const qsizetype slash = SlashAt(s);
    ReadLeading(slash < 0 ? s : s.left(slash), out);
    if (slash < 0 || sgn(out) == 0) return;
    static thread_local mpq_class den;
    ReadLeading(s.mid(slash + 1), den);
    // A zero denominator reads as zero: a typed "7/0" never divides by zero.
    if (sgn(den) == 0) mpq_set_ui(out.get_mpq_t(), 0, 1);
    else mpq_div(out.get_mpq_t(), out.get_mpq_t(), den.get_mpq_t());
}

mpq_class FracValue(const QString& s)
{
    mpq_class v;
    ReadFrac(s, v);
    return v;
}

QString FracText(const mpq_class& v)
{
    // GMP keeps rationals canonical: positive denominator, lowest terms, and
    // its text omits a denominator of 1, which is exactly the text form.
    const std::size_t size = mpz_sizeinbase(v.get_num_mpz_t(), 10) + mpz_sizeinbase(v.get_den_mpz_t(), 10) + 3;
    char small[64];
    if (size <= sizeof small) return QString::fromLatin1(mpq_get_str(small, 10, v.get_mpq_t()));
    return QString::fromStdString(v.get_str(10));
}

QString FracReduce(const QString& s)
{
    if (SlashAt(s) < 0) {
        mpq_class v;
        ReadLeading(s, v);
        if (sgn(v) == 0) return QStringLiteral("0");
        return TrimBlanks(s);
    }
    return FracText(FracValue(s));
}

QString FracMul(const QString& a, const QString& b)
{
    return FracText(FracValue(a) * FracValue(b));
}

QString FracAddMul(const QString& a, const QString& b, const QString& c)
{
    return FracText(FracValue(a) + FracValue(b) * FracValue(c));
}

int32_t Gcd(int32_t x, int32_t y)
{
    while (y != 0) {
        // INT32_MIN % -1 traps on most machines; its remainder is 0.
        int32_t r = y == -1 ? 0 : x % y;
        x = y;
        y = r;
    }
    return x;
}

std::optional<int32_t> FracNum(const QString& s)
{
    const qsizetype slash = SlashAt(s);
    return RoundToInt32(NumericValue(slash < 0 ? s : s.left(slash)));
}

std::optional<int32_t> FracDen(const QString& s)
{
    const qsizetype slash = SlashAt(s);
    if (slash < 0) return 1;
    return RoundToInt32(NumericValue(s.mid(slash + 1)));
}

namespace {

// A strict scanner for typed numbers: nothing but blanks may stand beside
// the number. Characters are read through TypedChar.
class TypedScanner {
public:
    explicit TypedScanner(QStringView t) : m_t(t) {}
    void skipBlanks()
    {
        while (peek() == ' ') ++m_i;
    }
    bool atEnd() const { return m_i >= m_t.size(); }
    bool take(char c)
    {
        if (atEnd() || peek() != c) return false;
        ++m_i;
        return true;
    }
    // An optional sign with blanks after it, then digits with an optional
    // decimal point ("3", "-.5", "1.", "- 0.25"); nullopt when no digit
    // stands there. `point` tells whether a decimal point was written.
    std::optional<mpq_class> decimal(bool& point)
    {
        bool negative = false;
        if (take('-')) negative = true;
        else take('+');
        skipBlanks();
        const std::string whole = digits();
        std::string fraction;
        point = take('.');
        if (point) fraction = digits();
        if (whole.empty() && fraction.empty()) return std::nullopt;
        mpq_class v(digitsValue(whole + fraction), Pow10(fraction.size()));
        v.canonicalize();
        if (negative) v = -v;
        return v;
    }

private:
    char peek() const { return atEnd() ? '\0' : TypedChar(m_t[m_i]); }
    std::string digits()
    {
        std::string d;
        for (char c = peek(); c >= '0' && c <= '9'; c = peek()) {
            d.push_back(c);
            ++m_i;
        }
        return d;
    }
    QStringView m_t;
    qsizetype m_i = 0;
};

// A cell of a fraction grid that is one number and nothing else: an integer
// numerator and an optional "/" with a non-zero integer denominator, or a
// decimal alone, blanks around each part; an empty or blank text is 0.
std::optional<mpq_class> ReadCell(QStringView typed)
{
    TypedScanner sc(typed);
    sc.skipBlanks();
    if (sc.atEnd()) return mpq_class(0);
    bool point = false;
    std::optional<mpq_class> v = sc.decimal(point);
    if (!v) return std::nullopt;
    sc.skipBlanks();
    if (sc.take('/')) {
        if (point) return std::nullopt;
        sc.skipBlanks();
        const std::optional<mpq_class> den = sc.decimal(point);
        if (!den || sgn(*den) == 0 || point) return std::nullopt;
        sc.skipBlanks();
        *v /= *den;
    }
    if (!sc.atEnd()) return std::nullopt;
    return v;
}

} // namespace

std::optional<mpq_class> FracEntry(QStringView s) { return AnswerExact(s, 0); }

std::optional<QString> ParseFractionCell(const QString& typed)
{
    const std::optional<mpq_class> v = ReadCell(typed);
    if (!v) return std::nullopt;
    return FracText(*v);
}
