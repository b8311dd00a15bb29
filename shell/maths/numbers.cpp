/*
 * Reads typed text as numbers, rounds doubles and writes them back as text, and hands out random
 * draws. Text passes through TypedChar into ScanLeadingNumber, which splits it into sign, digits
 * and exponent, and NumericValueChecked turns those parts into a double. On the way out,
 * GeneralText takes 15 significant digits, DigitsText lays them out, and SignedFromGeneral changes
 * that layout into the signed form. The random functions share one engine and one pointer to the
 * script in force; while a script stands, draws come from it and not from the engine.
 */
#include "shell/maths/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

// Folds a character to the ASCII one it is read as. What has no reading becomes '\x01', which
// matches nothing the scanners look for and so ends a number; it also stays distinct from the '\0'
// that marks the end of the text.
char TypedChar(QChar c)
{
    const char16_t u = c.unicode();
    if (c.isSpace()) return ' ';
    if (u > 0x20 && u < 0x7f) return static_cast<char>(u);
    if (u >= 0xFF10 && u <= 0xFF19) return static_cast<char>('0' + (u - 0xFF10));
    switch (u) {
    case 0xFF0B: return '+';
    case 0xFF0D:
    case 0x2212: return '-';
    case 0xFF0E: return '.';
    case 0xFF0F: return '/';
    case 0xFF45: return 'e';
    case 0xFF25: return 'E';
    default: return '\x01';
    }
}

namespace {

// The characters of a text as a leading number sees them: blanks skipped,
// each character through TypedChar, '\0' at the end.
class LeadingScan {
public:
    // Skipping here and after each step keeps one rule: m_i stands on a character that is not
    // blank, or at or past the end. peek relies on it and never returns a blank.
    explicit LeadingScan(QStringView t) : m_t(t) { skip(); }
    char peek() const { return m_i < m_t.size() ? TypedChar(m_t[m_i]) : '\0'; }
    char peekAfter() const
    {
        // Steps a copy, so the scan itself stays where it is if the character after "&" turns out
        // to name no base.
        LeadingScan copy = *this;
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
        while (m_i < m_t.size() && TypedChar(m_t[m_i]) == ' ') ++m_i;
    }
    QStringView m_t;
    qsizetype m_i = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Takes the longest number at the front and ignores the rest: "-1.25e3x" gives negative, digits
// "125", fractionDigits 2, exponent "3". Digits stay text, so no size is lost here and callers can
// read them exactly or as a double. Because blanks are skipped everywhere, "1 2" reads as 12.
LeadingNumber ScanLeadingNumber(QStringView text)
{
    LeadingNumber n;
    LeadingScan sc(text);
    if (sc.peek() == '+' || sc.peek() == '-') {
        n.negative = sc.peek() == '-';
        sc.next();
    }
    // "&H1F", "&O17": whole numbers in base 16 or 8.
    if (sc.peek() == '&') {
        const char kind = sc.peekAfter();
        n.base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 10;
        if (n.base != 10) {
            sc.next();
            sc.next();
            for (int d = DigitValue(sc.peek()); d >= 0 && d < n.base; d = DigitValue(sc.peek())) {
                n.digits.push_back(sc.peek());
                sc.next();
            }
            return n;
        }
    }
    while (IsDigit(sc.peek())) {
        n.digits.push_back(sc.peek());
        sc.next();
    }
    if (sc.peek() == '.') {
        sc.next();
        while (IsDigit(sc.peek())) {
            n.digits.push_back(sc.peek());
            ++n.fractionDigits;
            sc.next();
        }
    }
    // An exponent counts only after at least one digit, so "e5" is no number. "1e" or "1e-" leaves
    // the exponent empty and reads as 1.
    if (n.digits.empty() || (sc.peek() != 'e' && sc.peek() != 'E')) return n;
    sc.next();
    bool negative = false;
    if (sc.peek() == '+' || sc.peek() == '-') {
        negative = sc.peek() == '-';
        sc.next();
    }
    while (IsDigit(sc.peek())) {
        n.exponent.push_back(sc.peek());
        sc.next();
    }
    n.exponentNegative = negative && !n.exponent.empty();
    return n;
}

// Gives nullopt when the value is too large for a double, and 0 when the text starts with no
// number. The parts are put together again as plain ASCII for from_chars, without a "+", which
// from_chars does not accept.
std::optional<double> NumericValueChecked(const QString& text)
{
    const LeadingNumber n = ScanLeadingNumber(text);
    if (n.base != 10) {
        double v = 0;
        for (char c : n.digits) v = v * n.base + DigitValue(c);
        if (std::isinf(v)) return std::nullopt;
        return n.negative ? -v : v;
    }
    if (n.digits.empty()) return 0.0;
    std::string num = n.negative ? "-" : "";
    const std::size_t whole = n.digits.size() - n.fractionDigits;
    num.append(n.digits, 0, whole);
    if (n.fractionDigits > 0) {
        num += '.';
        num.append(n.digits, whole, std::string::npos);
    }
    if (!n.exponent.empty()) {
        num += n.exponentNegative ? "e-" : "e";
        num += n.exponent;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    // from_chars reports overflow and underflow with the same code and leaves v untouched, so v
    // cannot be returned here.
    if (ec == std::errc::result_out_of_range) {
        // num holds only sign, digits, point and exponent, so strtod sees no
        // "inf", "nan" or hex here: it only tells overflow from underflow.
        double probe = std::strtod(num.c_str(), nullptr);
        if (std::isinf(probe)) return std::nullopt;
        return probe;
    }
    if (ec != std::errc()) return 0.0;
    return v;
}

// Overflow becomes NaN, which RoundToInt16 and RoundToInt32 in turn answer with nullopt.
double NumericValue(const QString& text)
{
    auto v = NumericValueChecked(text);
    return v ? *v : std::nan("");
}

double Truncate(double x) { return std::trunc(x); }

// Rounds the decimal digits a person would see, not the binary value. 1.005 is stored slightly
// below 1.005, but its 15 digits are 100500000000000; at two decimals keep is 3, the kept "100" is
// followed by a 5, and 101 units give 1.01.
double RoundHalfAway(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    // Scientific form with 15 significant digits: d.dddddddddddddde±XX.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::abs(x));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    // One digit, the point and 14 digits fill places 0 to 15 and the 'e' is at 16, so the signed
    // exponent starts at 17.
    const int exp10 = std::atoi(buf + 17);
    // digits[i] stands for 10^(exp10 - i); keep those with exp10 - i >= -decimals.
    const int keep = exp10 + decimals + 1;
    if (keep >= 15)
        return x;
    // Here x is below a tenth of the last decimal's unit. keep == 0 must go on, since the first
    // digit then decides: 0.006 at two decimals becomes 0.01.
    if (keep < 0)
        return 0.0;
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    // The kept digits as a whole number of units of 10^-decimals; at most 15
    // digits, so exact in a 64-bit integer.
    long long units = kept.empty() ? 0 : std::stoll(kept);
    if (up)
        ++units;
    const double value = static_cast<double>(units) / std::pow(10.0, decimals);
    // The test for zero keeps a small negative x from coming back as -0.
    return x < 0 && value != 0 ? -value : value;
}

double TruncateHalfUp(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return Truncate(x * scale + 0.5) / scale;
}

// Works on the size of x and puts the sign back, so both signs behave alike. With -1.25 at one
// decimal, a nudge of 0.5 gives 12.5 + 0.5 = 13 and so -1.3, while a nudge of 0 gives -1.2.
double TruncateNudged(double x, int decimals, double nudge)
{
    const double scale = std::pow(10.0, decimals);
    return x < 0 ? -Truncate(-x * scale + nudge) / scale : Truncate(x * scale + nudge) / scale;
}

double TruncateHalfAway(double x, int decimals) { return TruncateNudged(x, decimals, 0.5); }

double TruncateDecimals(double x, int decimals) { return TruncateNudged(x, decimals, 0); }
double IntFloor(double x) { return std::floor(x); }

// The range is tested after rounding, because converting a double outside T's range is undefined.
// For int16_t, 32767.4 rounds to 32767 and fits, while 32767.5 rounds to 32768 and gives nullopt.
template <typename T>
static std::optional<T> roundTo(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    double r = std::nearbyint(x);  // the default rounding mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

std::optional<int16_t> RoundToInt16(double x) { return roundTo<int16_t>(x); }
std::optional<int32_t> RoundToInt32(double x) { return roundTo<int32_t>(x); }

QString OverflowText() { return QStringLiteral("溢出"); }

QString TooLargeText() { return QStringLiteral("您输入的数太大，错误！请重新输入！！"); }

QString GeneralTextOrOverflow(double x) { return std::isfinite(x) ? GeneralText(x) : OverflowText(); }

QString SignedTextOrOverflow(double x) { return std::isfinite(x) ? SignedText(x) : OverflowText(); }

// The first digit stands for 10^exp10. Exponents from -15 to 14 are written out in full: "123"
// with 1 is "12.3", "2" with 2 is "200", "5" with -3 is "0.005". Others take the exponent form,
// with at least two exponent digits.
QString DigitsText(bool negative, std::string digits, int exp10)
{
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exp10 >= 15 || exp10 < -15) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const std::string e = std::to_string(std::abs(exp10));
        out += std::string("E") + (exp10 < 0 ? "-" : "+") + (e.size() < 2 ? "0" : "") + e;
    } else if (exp10 < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    } else {
        std::size_t intLen = static_cast<std::size_t>(exp10) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    if (negative) out = "-" + out;
    return QString::fromStdString(out);
}

QString GeneralText(double x)
{
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    // Also catches -0.0, which would otherwise be written "-0".
    if (x == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);  // 15 significant digits
    std::string e(buf);
    std::size_t ePos = e.find('e');
    std::string mant = e.substr(0, ePos);
    // The exponent is read after printf has rounded, so a carry is already in it:
    // 9.999999999999999 prints as 1.00000000000000e+01 and becomes "10".
    int exp10 = std::stoi(e.substr(ePos + 1));
    bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string digits;
    for (char c : mant) if (c != '.') digits += c;
    return DigitsText(neg, digits, exp10);
}

// A lone "0" has no point after it and so keeps its digit: "0" gives " 0", "-0.25" gives "-.25".
QString SignedFromGeneral(const QString& g)
{
    bool neg = g.startsWith(u'-');
    QString body = neg ? g.mid(1) : g;
    if (body.startsWith(QStringLiteral("0."))) body.remove(0, 1);
    return (neg ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}

QString SignedText(double x) { return SignedFromGeneral(GeneralText(x)); }

// A finite x becomes m * 2^e with the size of m in [0.5, 1), or m = 0. Keeping the exponent in its
// own int lets products go far beyond a double's range.
ScaledNumber ScaledNumber::of(double x)
{
    ScaledNumber s;
    s.m = std::frexp(x, &s.e);
    return s;
}

// The product of two normalised mantissas has a size of at least 0.25 and below 1, so it cannot
// overflow; of() normalises it again and the exponents are added.
ScaledNumber operator*(ScaledNumber a, ScaledNumber b)
{
    ScaledNumber r = ScaledNumber::of(a.m * b.m);
    r.e += a.e + b.e;
    return r;
}

ScaledNumber operator+(ScaledNumber a, ScaledNumber b)
{
    // Zeros are dealt with first because a zero product can carry a large exponent, which would
    // become the common one and scale the other number away.
    if (a.m == 0 && b.m == 0) return {a.m + b.m, 0};
    if (a.m == 0) return b;
    if (b.m == 0) return a;
    // The smaller one scaled down to nothing is below half the larger one's
    // last bit, where the sum of doubles drops it too.
    const int e = std::max(a.e, b.e);
    ScaledNumber r = ScaledNumber::of(std::ldexp(a.m, a.e - e) + std::ldexp(b.m, b.e - e));
    // When the terms cancel, the zero keeps the exponent 0 that of() gave it.
    if (r.m != 0) r.e += e;
    return r;
}

// Trims U+0020 alone, whereas AnswerText trims whatever TypedChar reads as a blank.
QString TrimBlanks(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    return text.mid(b, e - b);
}

namespace {
// The full-width letters, digits and signs of arithmetic and comparison.
// Chinese punctuation (，。！) is left alone: where an answer holds it, it
// is the punctuation asked for.
bool FullWidthFolded(char16_t u)
{
    return (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) ||
           u == 0xFF0B || u == 0xFF0D || u == 0xFF0E || u == 0xFF0F || (u >= 0xFF1C && u <= 0xFF1E);
}
}  // namespace

QString AnswerText(const QString& typed)
{
    qsizetype b = 0, e = typed.size();
    while (b < e && TypedChar(typed[b]) == ' ') ++b;
    while (e > b && TypedChar(typed[e - 1]) == ' ') --e;
    QString t = typed.mid(b, e - b);
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // The full-width block runs parallel to ASCII from U+FF01 = '!', so one shift serves all:
        // U+FF21 becomes 0x41, 'A'.
        if (FullWidthFolded(u)) c = QChar(char16_t(u - 0xFF01 + 0x21));
        else if (c.isSpace()) c = QChar(u' ');
    }
    return t;
}

namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
// Not owned: a ScriptedRandom sets it to itself when built, and the newest one wins.
ScriptedRandom* g_script = nullptr;
} // namespace

double Random()
{
    if (g_script) {
        // The count stops at the largest int, as going past it would be signed overflow.
        if (g_script->m_drawn < std::numeric_limits<int>::max()) ++g_script->m_drawn;
        if (g_script->m_source) return g_script->m_source();
        if (g_script->m_values.empty()) return 0.0;
        // The list repeats: after 0.2 and 0.7, the third draw is 0.2 again.
        double v = g_script->m_values[g_script->m_next % g_script->m_values.size()];
        ++g_script->m_next;
        return v;
    }
    // 53 random bits: strictly below 1.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void Reseed()
{
    if (g_script) return;
    auto& g = engine();
    uint64_t now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Mixing the engine's own output with the clock makes two calls within one clock tick still
    // give different seeds.
    std::seed_seq seq{static_cast<uint32_t>(g()), static_cast<uint32_t>(g() >> 32),
                      static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32)};
    g.seed(seq);
}

// The same seed repeats the same engine draws until Reseed is called; a script in force is not
// affected.
void SeedRandom(uint64_t seed) { engine().seed(seed); }

ScriptedRandom::ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) { g_script = this; }
ScriptedRandom::ScriptedRandom(std::function<double()> source) : m_source(std::move(source)) { g_script = this; }
ScriptedRandom::~ScriptedRandom()
{
    // Destroying an older script leaves a newer one in force.
    if (g_script == this) g_script = nullptr;
}
