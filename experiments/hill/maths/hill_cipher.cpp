#include "experiments/hill/maths/hill_cipher.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hill {

namespace {
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<int32_t>::min();

bool FitsInt32(double v) { return v >= kInt32Min && v <= kInt32Max; }  // false for NaN
}  // namespace

int Mod26(long long v)
{
    long long r = v % 26;
    return int(r < 0 ? r + 26 : r);
}

int LetterCode(QChar c) { return Mod26(static_cast<long long>(c.unicode()) - 64); }

QChar CodeLetter(long long v)
{
    const int r = Mod26(v);
    return r == 0 ? QChar(u'Z') : QChar(char16_t(u'A' + r - 1));
}

bool IsKey(double v) { return std::find(kKeys.begin(), kKeys.end(), v) != kKeys.end(); }

std::optional<int> InverseMod26(long long a)
{
    const int r = Mod26(a);
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == r) return kInverses[i];
    return std::nullopt;
}

KeyMatrix Key2(long long a00, long long a01, long long a10, long long a11)
{
    KeyMatrix k;
    k.n = 2;
    k.a[0] = {a00, a01, 0};
    k.a[1] = {a10, a11, 0};
    return k;
}

KeyMatrix Key3(std::array<long long, 9> m)
{
    KeyMatrix k;
    k.n = 3;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) k.a[i][j] = m[3 * i + j];
    return k;
}

long long Determinant(const KeyMatrix& k)
{
    const auto& a = k.a;
    if (k.n == 2) return a[0][0] * a[1][1] - a[0][1] * a[1][0];
    return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1]
           - a[0][2] * a[1][1] * a[2][0] - a[0][1] * a[1][0] * a[2][2] - a[0][0] * a[1][2] * a[2][1];
}

KeyMatrix Adjugate(const KeyMatrix& k)
{
    const auto& m = k.a;
    KeyMatrix r;
    r.n = k.n;
    if (k.n == 2) {
        r.a[0] = {m[1][1], -m[0][1], 0};
        r.a[1] = {-m[1][0], m[0][0], 0};
        return r;
    }
    r.a[0] = {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
              m[0][1] * m[1][2] - m[0][2] * m[1][1]};
    r.a[1] = {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
              m[0][2] * m[1][0] - m[0][0] * m[1][2]};
    r.a[2] = {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
              m[0][0] * m[1][1] - m[0][1] * m[1][0]};
    return r;
}

std::optional<KeyMatrix> InverseKeyMod26(const KeyMatrix& k)
{
    const std::optional<int> d = InverseMod26(Determinant(k));
    if (!d) return std::nullopt;
    KeyMatrix inv = Adjugate(k);
    for (int i = 0; i < k.n; ++i)
        for (int j = 0; j < k.n; ++j) inv.a[i][j] = Mod26(Mod26(inv.a[i][j]) * *d);
    return inv;
}

QString ApplyKey(const KeyMatrix& k, const QString& text)
{
    const int n = k.n;
    const qsizetype len = text.size();
    QString out;
    out.reserve(len + n);
    for (qsizetype start = 0; start < len; start += n) {
        std::array<long long, 3> p{};  // missing places of the last block keep 0 = Z
        for (int i = 0; i < n && start + i < len; ++i) p[i] = LetterCode(text[start + i]);
        for (int i = 0; i < n; ++i) {
            long long sum = 0;
            for (int j = 0; j < n; ++j) sum += Mod26(k.a[i][j]) * p[j];
            out += CodeLetter(sum);
        }
    }
    out.truncate(len);
    return out;
}

std::optional<QString> Decipher(const KeyMatrix& k, const QString& cipher)
{
    const std::optional<KeyMatrix> inv = InverseKeyMod26(k);
    if (!inv) return std::nullopt;
    return ApplyKey(*inv, cipher);
}

KeyMatrix DrawKey(int n)
{
    KeyMatrix k;
    k.n = n;
    do {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) k.a[i][j] = static_cast<long long>(Truncate(9 * Random()));
    } while (!IsKey(double(Determinant(k))));
    return k;
}

namespace {

QChar DrawLetter() { return QChar(char16_t(Truncate(26 * Random() + 65))); }

// Whether some plain text enciphers to `cipher`. Whole blocks always have
// one, the key being invertible modulo 26; a short last block keeps only the
// first letters of its image, and whether any letters lead to those depends
// on the key, so every plain block (completed with Z) is tried.
bool HasPlainText(const KeyMatrix& k, const QString& cipher)
{
    const qsizetype shown = cipher.size() % k.n;
    if (shown == 0) return true;
    const QString last = cipher.right(shown);
    int tries = 1;
    for (qsizetype i = 0; i < shown; ++i) tries *= 26;
    for (int t = 0; t < tries; ++t) {
        QString plain;
        for (qsizetype i = 0, rest = t; i < shown; ++i, rest /= 26) plain += CodeLetter(rest % 26);
        if (Encipher(k, plain) == last) return true;
    }
    return false;
}

// A redraw that the generator could repeat forever (a scripted source)
// stops after this many tries and takes Z letters: Z letters encipher to Z
// letters under any key.
constexpr int kMaxRedraws = 10000;

}  // namespace

QString DrawText(int n)
{
    const double r = Random();
    const int len = n == 2 ? (r < 0.5 ? 13 : 14) : (r < 0.5 ? 11 : 12);
    QString text;
    for (int i = 0; i < len; ++i) text += DrawLetter();
    return text;
}

Exercise MakeExercise(int n, bool encipher)
{
    Exercise e;
    e.key = DrawKey(n);
    e.given = DrawText(n);
    e.encipher = encipher;
    // A cipher text to decipher has a plain text: the letters of a short last
    // block are drawn again until some plain letters encipher to them.
    const qsizetype shown = e.given.size() % n;
    for (int tries = 0; !encipher && !HasPlainText(e.key, e.given); ++tries)
        for (qsizetype i = e.given.size() - shown; i < e.given.size(); ++i)
            e.given[i] = tries < kMaxRedraws ? DrawLetter() : QChar(u'Z');
    // The key's determinant is a key itself, so the inverse always exists.
    e.expected = encipher ? Encipher(e.key, e.given) : Decipher(e.key, e.given).value_or(QString());
    return e;
}

bool AnswerMatches(const QString& typed, const QString& expected) { return AnswerText(typed) == TrimBlanks(expected); }

bool AnswerPasses(const QString& typed, const Exercise& e)
{
    if (AnswerMatches(typed, e.expected)) return true;
    if (e.encipher) return false;  // enciphering has one answer
    const QString plain = AnswerText(typed);
    if (plain.size() != e.given.size()) return false;
    for (QChar c : plain)
        if (!IsCapitalLetter(c)) return false;
    return Encipher(e.key, plain) == e.given;
}

Marking MarkAnswers(const std::array<QString, 4>& typed, const std::array<Exercise, 4>& sheet)
{
    Marking m;
    for (std::size_t i = 0; i < 4; ++i) {
        m.passed[i] = AnswerPasses(typed[i], sheet[i]);
        if (m.passed[i]) m.score += kTaskPoints[i];
    }
    return m;
}

bool AcceptA(double a) { return a != 0 && FitsInt32(a); }

QString EquationText(const QString& aText) { return QStringLiteral("方程为   ") + aText + QStringLiteral("x = 26k + 1"); }

Trial TryInverse(double a, double k)
{
    Trial t;
    // A k beyond the 32-bit range means nothing as a trial value: it is
    // answered as a wrong k. A whole x beyond 32 bits still has its exact
    // remainder; only an x past 2^53, where a double no longer holds every
    // whole number (a tiny fractional a), has none and is refused the same way.
    if (k == 0 || !FitsInt32(k) || !AcceptA(a)) return t;
    const double x = (26 * k + 1) / a;
    if (Truncate(x) != x) {
        t.status = TrialStatus::NotFound;
        return t;
    }
    if (!(std::fabs(x) <= 9007199254740992.0)) return t;
    t.status = TrialStatus::Found;
    t.x = static_cast<long long>(std::fmod(x, 26.0));  // exact, with the sign of x
    return t;
}

QString TrialText(const Trial& t)
{
    if (t.status == TrialStatus::Found) return QStringLiteral("a 的逆元素 x = ") + SignedText(double(t.x));
    return QStringLiteral("a 没有逆元素或还没有找到逆元素，请继续！！");
}

bool AcceptP(double p) { return p >= 0 && p <= 25; }  // NaN is refused too

QString VerificationText(const QString& aText, long long xFound, const QString& pText)
{
    return aText + QStringLiteral(" * ") + SignedText(double(xFound)) + QStringLiteral(" * ") + pText
           + QStringLiteral(" = ");
}

bool IsCapitalLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

LetterKey ReadLetterKey(const QString& text)
{
    LetterKey k;
    const TypedNumber n = ReadTypedNumber(text);
    if (n.isEmpty()) return k;
    // A number's shape but beyond a double: a whole number perhaps, but
    // none the sheet reads.
    if (n.shaped && std::isinf(n.nearest)) {
        k.kind = LetterKey::Kind::TooLarge;
        return k;
    }
    if (!n.isNumber() || n.value.get_den() != 1) {
        k.kind = LetterKey::Kind::NotWhole;
        return k;
    }
    const mpz_class& whole = n.value.get_num();
    mpz_class r;
    mpz_fdiv_r_ui(r.get_mpz_t(), whole.get_mpz_t(), 26);  // 0..25 for either sign
    k.remainder = static_cast<int>(r.get_si());
    k.reduced = whole != r;
    k.kind = InverseMod26(k.remainder) ? LetterKey::Kind::Key : LetterKey::Kind::NoInverse;
    return k;
}

QString KeyRefusal(const LetterKey& key, const QString& typed, bool encipher)
{
    const QString name = encipher ? QStringLiteral("输入错误！！ a = ") : QStringLiteral("输入错误！！ x = ");
    const QString use = encipher ? QStringLiteral("，不能做为加密密钥，请重新输入！！")
                                 : QStringLiteral("，不能做为解密密钥，请重新输入！！");
    if (key.kind == LetterKey::Kind::TooLarge) return TooLargeText();
    if (key.kind == LetterKey::Kind::NotWhole) return name + typed + QStringLiteral("不是整数") + use;
    const QString remainder =
        key.reduced ? QStringLiteral("（模 26 余 %1）").arg(key.remainder) : QString();
    return name + typed + remainder + QStringLiteral("没有逆元素") + use;
}

LetterResult CipherLetter(const QString& keyText, const QString& letterText)
{
    LetterResult r;
    r.key = ReadLetterKey(keyText);
    if (r.key.kind == LetterKey::Kind::Empty || letterText.isEmpty()) return r;
    if (r.key.kind != LetterKey::Kind::Key) {
        r.status = LetterStatus::BadKey;
        return r;
    }
    if (!IsCapitalLetter(letterText[0])) {
        r.status = LetterStatus::BadLetter;
        return r;
    }
    r.status = LetterStatus::Ok;
    r.plain = letterText[0];
    r.number = LetterCode(r.plain);
    r.product = Mod26(static_cast<long long>(r.key.remainder) * r.number);
    r.letter = CodeLetter(r.product);
    return r;
}

Task2Item DrawTask2Item()
{
    Task2Item item;
    const int v = static_cast<int>(Truncate(Random() * 12));
    const int key = kKeys[std::clamp(v, 0, 11)];
    item.keyText = SignedText(key);
    int p = static_cast<int>(Truncate(Random() * 26)) + 65;
    if (p == 90) p = 73;  // Z would encipher to itself
    item.plain = QChar(char16_t(p));
    item.cipher = CodeLetter(static_cast<long long>(LetterCode(item.plain)) * key);
    return item;
}

}  // namespace hill
