#include "shell/maths/fraction.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <cctype>
#include <string>

namespace {

// Exponents beyond this are no number anyone typed on purpose; 10^10000 is
// still cheap, 10^(10^9) would exhaust memory.
constexpr long kMaxExponent = 10000;

mpz_class pow10(unsigned long e)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
    return r;
}

mpz_class digitsValue(const std::string& digits, int base = 10)
{
    if (digits.empty()) return 0;
    return mpz_class(digits, base);
}

// The characters NumericValue looks at: blanks, tabs and line feeds anywhere
// are skipped, and a character beyond ASCII ends the number.
class NumberScan {
public:
    explicit NumberScan(QStringView t) : m_t(t) { skip(); }
    char peek() const
    {
        if (m_i >= m_t.size()) return '\0';
        const char16_t c = m_t[m_i].unicode();
        return c > 127 ? '\x01' : static_cast<char>(c);
    }
    char peekAfter() const
    {
        NumberScan copy = *this;
        copy.next();
        return copy.peek();
    }
    void next()
    {
        ++m_i;
        skip();
    }

private:
    void skip()
    {
        while (m_i < m_t.size()) {
            const QChar c = m_t[m_i];
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') break;
            ++m_i;
        }
    }
    QStringView m_t;
    qsizetype m_i = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits gathered while scanning. Short runs stay in a machine word, so the
// common small cell costs no allocation.
class DigitRun {
public:
    void add(char c)
    {
        if (m_count < 18) m_small = m_small * 10 + static_cast<unsigned long>(c - '0');
        m_text.push_back(c);
        ++m_count;
    }
    int count() const { return m_count; }
    void into(mpz_t out) const
    {
        if (m_count <= 18) mpz_set_ui(out, m_small);
        else mpz_set_str(out, m_text.c_str(), 10);
    }

private:
    unsigned long m_small = 0;
    int m_count = 0;
    std::string m_text;
};

// The number a text begins with, read by the same rules as NumericValue but
// exactly. Reading stops at the first character that cannot continue the
// number, so "3/4" reads as 3 and "3abc" as 3.
void readExact(QStringView text, mpq_class& out)
{
    NumberScan sc(text);
    bool negative = false;
    if (sc.peek() == '+' || sc.peek() == '-') {
        negative = sc.peek() == '-';
        sc.next();
    }
    mpq_set_ui(out.get_mpq_t(), 0, 1);

    // "&H1F", "&O17": whole numbers in base 16 or 8.
    if (sc.peek() == '&') {
        const char kind = sc.peekAfter();
        const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base) {
            sc.next();
            sc.next();
            std::string digits;
            for (char c = sc.peek();
                 base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
                 c = sc.peek()) {
                digits.push_back(c);
                sc.next();
            }
            mpq_set_z(out.get_mpq_t(), digitsValue(digits, base).get_mpz_t());
            if (negative) mpq_neg(out.get_mpq_t(), out.get_mpq_t());
            return;
        }
    }

    DigitRun mantissa;
    long fracDigits = 0;
    while (isDigit(sc.peek())) {
        mantissa.add(sc.peek());
        sc.next();
    }
    if (sc.peek() == '.') {
        sc.next();
        while (isDigit(sc.peek())) {
            mantissa.add(sc.peek());
            sc.next();
            ++fracDigits;
        }
    }
    if (mantissa.count() == 0) return;

    long exponent = 0;
    if (sc.peek() == 'e' || sc.peek() == 'E') {
        sc.next();
        bool expNegative = false;
        if (sc.peek() == '+' || sc.peek() == '-') {
            expNegative = sc.peek() == '-';
            sc.next();
        }
        bool expDigits = false;
        long e = 0;
        while (isDigit(sc.peek())) {
            if (e <= kMaxExponent) e = e * 10 + (sc.peek() - '0');
            sc.next();
            expDigits = true;
        }
        if (expDigits) {
            if (e > kMaxExponent) return;
            exponent = expNegative ? -e : e;
        }
    }

    mantissa.into(mpq_numref(out.get_mpq_t()));
    const long scale = exponent - fracDigits;
    if (scale > 0) {
        mpz_mul(mpq_numref(out.get_mpq_t()), mpq_numref(out.get_mpq_t()), pow10(static_cast<unsigned long>(scale)).get_mpz_t());
    } else if (scale < 0) {
        mpz_set(mpq_denref(out.get_mpq_t()), pow10(static_cast<unsigned long>(-scale)).get_mpz_t());
        out.canonicalize();
    }
    if (negative) mpq_neg(out.get_mpq_t(), out.get_mpq_t());
}

} // namespace

void ReadFrac(QStringView s, mpq_class& out)
{
    const qsizetype slash = s.indexOf(u'/');
    readExact(slash < 0 ? s : s.left(slash), out);
    if (slash < 0 || sgn(out) == 0) return;
    static thread_local mpq_class den;
    readExact(s.mid(slash + 1), den);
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
    if (s.indexOf(u'/') < 0) {
        mpq_class v;
        readExact(s, v);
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
    const qsizetype slash = s.indexOf(u'/');
    return RoundToInt32(NumericValue(slash < 0 ? s : s.left(slash)));
}

std::optional<int32_t> FracDen(const QString& s)
{
    const qsizetype slash = s.indexOf(u'/');
    if (slash < 0) return 1;
    return RoundToInt32(NumericValue(s.mid(slash + 1)));
}

namespace {

// A strict scanner for typed numbers: nothing but blanks may stand beside
// the number.
class TypedScanner {
public:
    explicit TypedScanner(QStringView t) : m_t(t) {}
    void skipBlanks()
    {
        while (m_i < m_t.size() && m_t[m_i].isSpace()) ++m_i;
    }
    bool atEnd() const { return m_i >= m_t.size(); }
    bool take(char16_t c)
    {
        if (atEnd() || m_t[m_i] != c) return false;
        ++m_i;
        return true;
    }
    // An optional sign with blanks after it, then digits with an optional
    // decimal point ("3", "-.5", "1.", "- 0.25"); nullopt when no digit
    // stands there. `point` tells whether a decimal point was written.
    std::optional<mpq_class> decimal(bool& point)
    {
        bool negative = false;
        if (take(u'-')) negative = true;
        else take(u'+');
        skipBlanks();
        const std::string whole = digits();
        std::string fraction;
        point = take(u'.');
        if (point) fraction = digits();
        if (whole.empty() && fraction.empty()) return std::nullopt;
        mpq_class v(digitsValue(whole + fraction), pow10(fraction.size()));
        v.canonicalize();
        if (negative) v = -v;
        return v;
    }

private:
    std::string digits()
    {
        std::string d;
        while (!atEnd() && m_t[m_i] >= u'0' && m_t[m_i] <= u'9') d.push_back(static_cast<char>(m_t[m_i++].unicode()));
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
    if (sc.take(u'/')) {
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
