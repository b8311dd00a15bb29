/*
 * Checks the Hill cipher and its exercises: letter codes, keys and their inverses, enciphering and
 * deciphering, drawing an exercise, marking it, and the search for an inverse by trial. Expected
 * results come from fixed tables or from the Page functions, a second implementation that calls
 * none of the cipher functions under test, so an error in one does not hide in the other. Random
 * draws are controlled by SeedRandom or by a ScriptedRandom that supplies chosen values. The
 * scripts depend on the drawing order: key entries by rows, then the text length, then the
 * letters, then the letters drawn again for a short last block.
 */
#include "experiments/hill/maths/hill_cipher.h"
#include "shell/maths/numbers.h"
#include "support_hill.h"

#include <QTest>
#include <array>
#include <numeric>

using namespace hill;

// The macro has to stand outside any namespace and name the type in full. The tables with a key
// column rely on it.
Q_DECLARE_METATYPE(hill::KeyMatrix)

namespace {
// 11 * 19 = 209 = 8 * 26 + 1, and for the second key 5 * 21 = 105 = 4 * 26 + 1.
const KeyMatrix kKey2 = Key2(3, 2, 5, 7);                        // det 11, inverse 19
const KeyMatrix kKey3 = Key3({2, 0, 1, 1, 1, 0, 0, 3, 1});       // det 5, inverse 21
// The page's rule written out apart from the cipher code: A..Y = 1..25,
// Z = 0, blocks of n letters as columns, the last block completed with Z and
// the letters of the padding dropped.
int LetterIndex(QChar c) { return c.unicode() - u'A'; }  // A = 0 .. Z = 25
// Valid for A to Z only. The modulo takes Z from 26 to 0 and leaves the other codes alone.
int PageCode(QChar c) { return (LetterIndex(c) + 1) % 26; }
// Takes any whole number, negative ones included: -1 becomes 25, which is Y. Remainder 0 is
// handled apart because Z lies at the end of the alphabet and not before A.
QChar PageLetter(long long v)
{
    const int r = int(((v % 26) + 26) % 26);
    return r == 0 ? QChar(u'Z') : QChar(char16_t(u'A' + r - 1));
}
// Leaving out the letters beyond the end is the same as filling with Z, whose code is 0. The row
// loop stops at the end of the text too, so the result has the length of the input: with kKey2 a
// single last M (13) gives 3 * 13 = 39 = 13, again M, and no second letter.
QString PageEncipher(const KeyMatrix& k, const QString& plain)
{
    QString out;
    for (qsizetype start = 0; start < plain.size(); start += k.n) {
        for (int i = 0; i < k.n && start + i < plain.size(); ++i) {
            long long sum = 0;
            for (int j = 0; j < k.n; ++j)
                if (start + j < plain.size()) sum += k(i, j) * PageCode(plain[start + j]);
            out += PageLetter(sum);
        }
    }
    return out;
}
// The cofactor of entry (i, j), its sign included.
long long Cofactor(const KeyMatrix& k, int i, int j)
{
    // For two rows the cofactor is the opposite entry, negated off the diagonal.
    if (k.n == 2) return (i + j) % 2 ? -k(1 - i, 1 - j) : k(1 - i, 1 - j);
    // Taking the next two rows and columns cyclically puts the sign in by itself. For (0, 1) the
    // columns are 2 and 0, which gives k12 * k20 - k10 * k22, already the negated minor.
    const int r0 = (i + 1) % 3, r1 = (i + 2) % 3, c0 = (j + 1) % 3, c1 = (j + 2) % 3;
    return k(r0, c0) * k(r1, c1) - k(r0, c1) * k(r1, c0);
}
// By cofactors along the first row.
long long PageDeterminant(const KeyMatrix& k)
{
    // For kKey3 this is 2 * 1 + 0 * (-1) + 1 * 3 = 5.
    long long d = 0;
    for (int j = 0; j < k.n; ++j) d += k(0, j) * Cofactor(k, 0, j);
    return d;
}
// The sheet's answer to a deciphering: the shown text completed with Z,
// each block multiplied by the inverse key (the adjugate times the inverse
// of the determinant, found by trial, modulo 26), cut to the shown length.
QString PageDecipher(const KeyMatrix& k, const QString& cipher)
{
    const long long det = PageDeterminant(k);
    // The key must be invertible modulo 26. Otherwise the search stops at 26, which counts as 0,
    // and each letter would come out as Z. The + 26 lets a negative determinant match as well.
    long long inverse = 1;
    while (inverse < 26 && ((det * inverse) % 26 + 26) % 26 != 1) ++inverse;
    QString padded = cipher;
    while (padded.size() % k.n) padded += u'Z';
    QString out;
    for (qsizetype start = 0; start < padded.size(); start += k.n)
        for (int i = 0; i < k.n; ++i) {
            long long sum = 0;
            // Row and column are swapped in the call, since the adjugate is the transposed
            // cofactor matrix. The sum stays unreduced until PageLetter takes the remainder.
            for (int j = 0; j < k.n; ++j) sum += Cofactor(k, j, i) * PageCode(padded[start + j]);
            out += PageLetter(inverse * sum);
        }
    return out.left(cipher.size());
}
// std::gcd works on absolute values, so a negative determinant is fine, and gcd(0, 26) = 26 rules
// out 0.
bool Coprime26(long long d) { return std::gcd(d, 26LL) == 1; }
}  // namespace

class TestHillCipher : public QObject {
    Q_OBJECT
private slots:
    void letterCode()
    {
        QCOMPARE(LetterCode(u'A'), 1);
        QCOMPARE(LetterCode(u'Y'), 25);
        QCOMPARE(LetterCode(u'Z'), 0);
        QCOMPARE(CodeLetter(0), QChar(u'Z'));
        // Codes outside 0 to 25 are reduced first: 26 counts as 0 and -1 as 25.
        QCOMPARE(CodeLetter(26), QChar(u'Z'));
        QCOMPARE(CodeLetter(25), QChar(u'Y'));
        QCOMPARE(CodeLetter(-1), QChar(u'Y'));
        for (char16_t c = u'A'; c <= u'Z'; ++c) QCOMPARE(CodeLetter(LetterCode(c)), QChar(c));
    }

    void inverseElements()
    {
        // Every residue: either it has an inverse and the product is 1, or it
        // shares a factor with 26.
        int invertible = 0;
        for (int a = 0; a < 26; ++a) {
            const std::optional<int> x = InverseMod26(a);
            // 26 = 2 * 13, so a shared factor can only be 2 or 13. Zero fails both conditions.
            const bool coprime = a % 2 != 0 && a % 13 != 0;
            QCOMPARE(x.has_value(), coprime);
            if (x) {
                ++invertible;
                QCOMPARE(a * *x % 26, 1);
            }
        }
        // Of the 13 odd residues only 13 itself drops out.
        QCOMPARE(invertible, 12);
        // kKeys and kInverses run in parallel: the inverse of a key stands at the same index.
        for (std::size_t i = 0; i < kKeys.size(); ++i) QCOMPARE(InverseMod26(kKeys[i]), std::optional<int>(kInverses[i]));
        // -1 counts as 25, which is its own inverse: 25 * 25 = 625 = 24 * 26 + 1.
        QCOMPARE(InverseMod26(-1), std::optional<int>(25));
        QCOMPARE(InverseMod26(27), std::optional<int>(1));
    }

    // Every whole key from -27 to 53 counts by its remainder modulo 26: a key
    // when an inverse table found here by trial has an entry for it, refused
    // otherwise, the message naming the remainder where it is not the number
    // typed.
    void wholeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<int>("inverse");  // 0: none
        // Starts as all zeros. 0 can mark a missing inverse because 0 times anything is never 1.
        std::array<int, 26> inverse{};
        for (int r = 0; r < 26; ++r)
            for (int x = 1; x < 26; ++x)
                if (r * x % 26 == 1) inverse[r] = x;
        // The range spans three full cycles of 26, so each remainder occurs as a negative number,
        // as itself and above 25.
        for (int k = -27; k <= 53; ++k) {
            const int r = ((k % 26) + 26) % 26;
            QTest::addRow("%d", k) << k << r << inverse[r];
        }
    }
    void wholeKeys()
    {
        QFETCH(int, key);
        QFETCH(int, remainder);
        QFETCH(int, inverse);
        const QString typed = QString::number(key);
        const LetterKey k = ReadLetterKey(typed);
        QCOMPARE(int(k.kind), int(inverse ? LetterKey::Kind::Key : LetterKey::Kind::NoInverse));
        QCOMPARE(k.remainder, remainder);
        // The flag tells whether the typed number differs from its remainder; it decides below
        // whether the message names the remainder.
        QCOMPARE(k.reduced, key < 0 || key > 25);
        for (char16_t c = u'A'; c <= u'Z'; ++c) {
            const LetterResult r = CipherLetter(typed, QString(QChar(c)));
            // A key without an inverse is refused for all letters, also for those whose product
            // would be a usable code.
            if (!inverse) {
                QCOMPARE(int(r.status), int(LetterStatus::BadKey));
                continue;
            }
            QCOMPARE(int(r.status), int(LetterStatus::Ok));
            // The remainder alone decides the letter: key 29 acts as 3 and sends B (2) to F (6).
            QCOMPARE(r.letter, PageLetter(remainder * PageCode(c)));
            // The inverse key, typed 26 higher, takes the letter back.
            QCOMPARE(CipherLetter(QString::number(inverse + 26), QString(r.letter)).letter, QChar(c));
        }
        // What follows is the refusal text, which a usable key does not have.
        if (inverse) return;
        // 28 is named together with its remainder 2, while 2 is named as it stands.
        const QString named = k.reduced ? typed + QStringLiteral("（模 26 余 %1）").arg(remainder) : typed;
        // The last argument picks the wording: true speaks of a and enciphering, false of x and
        // deciphering.
        QCOMPARE(KeyRefusal(k, typed, true),
                 QStringLiteral("输入错误！！ a = ") + named + QStringLiteral("没有逆元素，不能做为加密密钥，请重新输入！！"));
        QCOMPARE(KeyRefusal(k, typed, false),
                 QStringLiteral("输入错误！！ x = ") + named + QStringLiteral("没有逆元素，不能做为解密密钥，请重新输入！！"));
    }

    // A key is read whole: a whole number however written, never the first
    // number of a longer text.
    void keyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<QString>("refusal");  // as the enciphering box says it
        const int key = int(LetterKey::Kind::Key), none = int(LetterKey::Kind::NoInverse),
                  notWhole = int(LetterKey::Kind::NotWhole), empty = int(LetterKey::Kind::Empty);
        // Builds the refusal for a text that is not a whole number. It repeats the text as typed,
        // so the rows also check that nothing is normalised in the message.
        auto notInteger = [](const QString& t) {
            return QStringLiteral("输入错误！！ a = ") + t + QStringLiteral("不是整数，不能做为加密密钥，请重新输入！！");
        };
        QTest::newRow("full-width 27") << QStringLiteral("２７") << key << 1 << "";
        QTest::newRow("blanks around") << " 27 " << key << 1 << "";
        QTest::newRow("27.0") << "27.0" << key << 1 << "";
        // A fraction is judged by its value, 54/2 = 27 = 1 (mod 26), not by the way it is written.
        QTest::newRow("fraction with a whole value") << "54/2" << key << 1 << "";
        QTest::newRow("exponent") << "2.7e1" << key << 1 << "";
        // Modulo 26: 10^2 = 22, 10^4 = 16, 10^8 = 22, 10^16 = 16, 10^24 = 16 * 22 = 14,
        // 10^30 = 10^24 * 10^4 * 10^2 = 14 * 16 * 22 = 14.
        QTest::newRow("1e30") << "1e30" << none << 14
                              << "输入错误！！ a = 1e30（模 26 余 14）没有逆元素，不能做为加密密钥，请重新输入！！";
        // 10^20 = 22 (mod 26), so 10^20 - 1 = 21.
        QTest::newRow("twenty nines") << "99999999999999999999" << key << 21 << "";
        // Minus zero is zero, so it has no inverse. It is not a reduced number, so the message
        // shows the typed text without a remainder.
        QTest::newRow("-0") << "-0" << none << 0 << "输入错误！！ a = -0没有逆元素，不能做为加密密钥，请重新输入！！";
        QTest::newRow("1/3") << "1/3" << notWhole << 0 << notInteger("1/3");
        QTest::newRow("2.5") << "2.5" << notWhole << 0 << notInteger("2.5");
        QTest::newRow("abc") << "abc" << notWhole << 0 << notInteger("abc");
        QTest::newRow("3abc") << "3abc" << notWhole << 0 << notInteger("3abc");
        QTest::newRow("1 2") << "1 2" << notWhole << 0 << notInteger("1 2");
        // 10^400 is whole, but no key the sheet can read.
        QTest::newRow("too large for a double")
            << "1e400" << int(LetterKey::Kind::TooLarge) << 0 << "您输入的数太大，错误！请重新输入！！";
        // As a double this would become 0, a whole number, so the test for wholeness must not rest
        // on the rounded value.
        QTest::newRow("below a double is not whole") << "1e-400" << notWhole << 0 << notInteger("1e-400");
        // An empty box is a kind of its own and not a number that was refused.
        QTest::newRow("empty") << "" << empty << 0 << "";
        QTest::newRow("blanks") << "   " << empty << 0 << "";
    }
    void keyTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, refusal);
        const LetterKey k = ReadLetterKey(text);
        QCOMPARE(int(k.kind), kind);
        // The remainder has a meaning for these two kinds alone; the 0 in the other rows is never
        // compared.
        if (k.kind == LetterKey::Kind::Key || k.kind == LetterKey::Kind::NoInverse) QTEST(k.remainder, "remainder");
        // An empty refusal in the table means that the message is not checked, not that it must be
        // empty.
        if (!refusal.isEmpty()) QCOMPARE(KeyRefusal(k, text, true), refusal);
    }

    void determinantAndAdjugate()
    {
        QCOMPARE(Determinant(kKey2), 11LL);
        QCOMPARE(Determinant(kKey3), 5LL);
        const KeyMatrix adj = Adjugate(kKey3);
        // By rows and already transposed: the 3 in the first row is the cofactor of entry (1, 0).
        const std::array<long long, 9> want{1, 3, -1, -1, 2, 1, 3, -6, 2};
        for (int i = 0; i < 9; ++i) QCOMPARE(adj(i / 3, i % 3), want[i]);
        const std::optional<KeyMatrix> inv = InverseKeyMod26(kKey2);
        QVERIFY(inv);
        // 19 times the adjugate (7 -2; -5 3) is (133 -38; -95 57), which modulo 26 is (3 14; 9 5).
        QCOMPARE(inv->a[0][0], 3LL);
        QCOMPARE(inv->a[0][1], 14LL);
        QCOMPARE(inv->a[1][0], 9LL);
        QCOMPARE(inv->a[1][1], 5LL);
        QVERIFY(!InverseKeyMod26(Key2(2, 0, 0, 1)));   // det 2
        QVERIFY(!InverseKeyMod26(Key2(13, 0, 0, 1)));  // det 13
        // A negative determinant counts by its remainder: -1 is 25, which is invertible. DrawKey
        // is stricter and rejects this same matrix.
        QVERIFY(InverseKeyMod26(Key2(0, 1, 1, 0)));    // det -1 is invertible modulo 26
    }

    void encipher_data()
    {
        QTest::addColumn<KeyMatrix>("key");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        // The first block A B (1, 2) gives 3 * 1 + 2 * 2 = 7, G, and 5 * 1 + 7 * 2 = 19, S.
        QTest::newRow("2x2 odd: last block filled with Z, cut") << kKey2 << "ABCDEFGHIJKLM" << "GSQQAOKMUKEIM";
        QTest::newRow("2x2 even: nothing cut") << kKey2 << "ABCDEFGHIJKLMN" << "GSQQAOKMUKEIOG";
        QTest::newRow("2x2 Z is 0") << kKey2 << "ZZZZ" << "ZZZZ";
        QTest::newRow("2x2 result 0 is Z") << kKey2 << "HELLOWORLDZ" << "HWHNMBCSRJZ";
        // The last block J K is filled to (10, 11, 0) and gives 20, 21 and 33 = 7, that is T, U
        // and G. The G is cut off, so deciphering cannot recover it from the text.
        QTest::newRow("3x3 odd") << kKey3 << "ABCDEFGHIJK" << "ECINIUWOGTU";
        QTest::newRow("3x3 whole blocks") << kKey3 << "ABCDEFGHIJKL" << "ECINIUWOGFUS";
        QTest::newRow("empty") << kKey3 << "" << "";
    }
    void encipher()
    {
        QFETCH(KeyMatrix, key);
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        QCOMPARE(Encipher(key, plain), cipher);
    }

    void decipher_data()
    {
        QTest::addColumn<KeyMatrix>("key");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("plain");
        // The cut text still comes back here: the last block M Z gives 3 * 13 + 14 * 0 = 39 = 13,
        // M. The dropped letter would not have mattered for this key, as it was M too and 14 * 13
        // = 182 = 0 (mod 26).
        QTest::newRow("2x2 odd round trip") << kKey2 << "GSQQAOKMUKEIM" << "ABCDEFGHIJKLM";
        QTest::newRow("2x2 even round trip") << kKey2 << "GSQQAOKMUKEIOG" << "ABCDEFGHIJKLMN";
        QTest::newRow("3x3 whole blocks") << kKey3 << "ECINIUWOGFUS" << "ABCDEFGHIJKL";
        // The dropped letter comes back as Z, so the odd text is not restored.
        QTest::newRow("3x3 cut text is filled with Z") << kKey3 << "ECINIUWOGTU" << "ABCDEFGHIAT";
        QTest::newRow("Z stays Z") << kKey3 << "ZZZ" << "ZZZ";
    }
    void decipher()
    {
        QFETCH(KeyMatrix, key);
        QFETCH(QString, cipher);
        QFETCH(QString, plain);
        // Decipher returns an optional, so a missing result fails the comparison as well as a
        // wrong text does.
        QCOMPARE(Decipher(key, cipher), std::optional<QString>(plain));
    }

    void decipherUndoesEncipherForWholeBlocks()
    {
        // A fixed seed makes the same keys and texts come back in each run, so a failure can be
        // repeated.
        SeedRandom(8);
        for (int round = 0; round < 200; ++round) {
            const int n = 2 + round % 2;
            const KeyMatrix k = DrawKey(n);
            QString text = DrawText(n);
            // The texts drawn have 13 or 14 letters for n = 2 and 11 or 12 for n = 3, so at most
            // one letter is missing from the last block. Q stands in for it because this test is
            // about whole blocks, where nothing is cut.
            if (text.size() % n) text += u'Q';
            QCOMPARE(Decipher(k, Encipher(k, text)), std::optional<QString>(text));
        }
    }

    void drawnKeyDeterminantIsAKeyItself()
    {
        // (0 1; 1 0) has det -1 and (4 1; 1 7) det 27: both invertible modulo
        // 26 but not keys themselves, so both are drawn again.
        {
            // Three matrices one after the other, four draws each.
            ScriptedRandom r({Entry(0), Entry(1), Entry(1), Entry(0), Entry(4), Entry(1), Entry(1), Entry(7),
                              Entry(3), Entry(2), Entry(5), Entry(7)});
            const KeyMatrix k = DrawKey(2);
            // Twelve draws show that the first two matrices were drawn and turned down; stopping
            // at an earlier one would leave values over.
            QCOMPARE(r.drawn(), 12);
            QCOMPARE(Determinant(k), 11LL);
            // The third value drawn is the lower left entry, so the entries are drawn by rows.
            QCOMPARE(k(1, 0), 5LL);
        }
        SeedRandom(3);
        for (int i = 0; i < 300; ++i) {
            const KeyMatrix k3 = DrawKey(3);
            // The determinant itself has to be one of the keys. Being invertible modulo 26 would
            // let -1 and 27 through.
            QVERIFY(IsKey(double(Determinant(k3))));
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) QVERIFY(k3(a, b) >= 0 && k3(a, b) <= 8);
        }
    }

    void textLength_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("length");
        // One draw chooses between two lengths with the border at 0.5, which itself belongs to the
        // longer text. For n = 2 that is 13 or 14, for n = 3 it is 11 or 12.
        QTest::newRow("2 low") << 2 << 0.49 << 13;
        QTest::newRow("2 high") << 2 << 0.5 << 14;
        QTest::newRow("3 low") << 3 << 0.0 << 11;
        QTest::newRow("3 high") << 3 << 0.99 << 12;
    }
    void textLength()
    {
        QFETCH(int, n);
        QFETCH(double, r);
        QFETCH(int, length);
        // The length is drawn before the letters, so r has to come first. Two letters are
        // scripted, and only those two are compared.
        ScriptedRandom s({r, Letter('Z'), Letter('A')});
        const QString t = DrawText(n);
        QCOMPARE(t.size(), length);
        QCOMPARE(t.left(2), QStringLiteral("ZA"));
    }

    void exerciseDrawsKeyThenText()
    {
        // 0.1 lies below 0.5 and picks the shorter text of 13 letters, which the next line
        // supplies.
        std::vector<double> v{Entry(3), Entry(2), Entry(5), Entry(7), 0.1};
        for (char c : QByteArray("ABCDEFGHIJKLM")) v.push_back(Letter(c));
        {
            ScriptedRandom s(v);
            const Exercise e = MakeExercise(2, true);
            QCOMPARE(e.given, QStringLiteral("ABCDEFGHIJKLM"));
            QCOMPARE(e.expected, QStringLiteral("GSQQAOKMUKEIM"));
        }
        {
            // A new script from the same values starts the draws over, so both directions get the
            // same key and text.
            ScriptedRandom s(v);
            // The lone last letter stays as drawn because 3, the key's corner, is invertible: 3p =
            // M (13) has the root p = 13.
            const Exercise e = MakeExercise(2, false);
            QCOMPARE(e.given, QStringLiteral("ABCDEFGHIJKLM"));
            // The text completed with Z and deciphered, cut to 13 letters.
            QCOMPARE(e.expected, QStringLiteral("ESMUUWCYKASCM"));
            QCOMPARE(e.expected.size(), 13);
        }
    }

    // A text to decipher whose short last block no plain letters encipher to
    // has that block's letters drawn again until some do; the letters before
    // it, a text to encipher and a text of whole blocks stay as drawn. The
    // keys' corners decide: with (4 1; 7 8) 4p = G (7) has no root, 4p = K
    // (11) neither, 4p = F (6) has; with (6 1 5; 0 3 0; 7 0 6), 3q = N (14)
    // gives q = V (22) and 6p = Y - V (3) has no root, 3q = A gives q = I (9)
    // and 6p = B - I (19) none, 3q = C gives q = A and 6p = A - A (0) has.
    void shortLastBlockDrawnAgain_data()
    {
        QTest::addColumn<KeyMatrix>("key");
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QString>("drawn");   // the letters in drawing order, the length draw before them
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("draws");       // letters drawn
        // The determinants are 25 and 3, so DrawKey accepts both at the first try. The corner
        // entries 4 and 6 share the factor 2 with 26, which is what leaves some last letters
        // without a plain letter.
        const KeyMatrix k2 = Key2(4, 1, 7, 8), k3 = Key3({6, 1, 5, 0, 3, 0, 7, 0, 6});
        // The thirteenth letter G and then K are discarded and F is kept: 4 * 8 = 32 = 6. That
        // makes 13 + 2 = 15 draws, and the final Q stays unused.
        QTest::newRow("2x2 drawn again twice") << k2 << false << "HRIPGXRQZFFEGKFQ" << "HRIPGXRQZFFEF" << 15;
        QTest::newRow("2x2 to encipher") << k2 << true << "HRIPGXRQZFFEGKFQ" << "HRIPGXRQZFFEG" << 13;
        QTest::newRow("2x2 with a plain text") << k2 << false << "HRIPGXRQZFFEFKFQ" << "HRIPGXRQZFFEF" << 13;
        // The last block has two letters and both are drawn again together: Y N, then B A, then A
        // C, so 11 + 2 * 2 = 15 letters are drawn.
        QTest::newRow("3x3 drawn again twice") << k3 << false << "EIYDSBTYIYNBAACQ" << "EIYDSBTYIAC" << 15;
        QTest::newRow("3x3 to encipher") << k3 << true << "EIYDSBTYIYNBAACQ" << "EIYDSBTYIYN" << 11;
    }
    void shortLastBlockDrawnAgain()
    {
        QFETCH(KeyMatrix, key);
        QFETCH(bool, encipher);
        QFETCH(QString, drawn);
        QFETCH(QString, given);
        QFETCH(int, draws);
        std::vector<double> v;
        // The key goes into the script by rows, the order in which DrawKey takes it.
        for (int i = 0; i < key.n; ++i)
            for (int j = 0; j < key.n; ++j) v.push_back(Entry(int(key(i, j))));
        v.push_back(0.1);  // the shorter length
        for (QChar c : drawn) v.push_back(Letter(char(c.unicode())));
        ScriptedRandom s(v);
        const Exercise e = MakeExercise(key.n, encipher);
        QCOMPARE(e.given, given);
        // The count covers the key entries, the one draw for the length and the letters, so it
        // also catches a redraw that is not needed.
        QCOMPARE(s.drawn(), key.n * key.n + 1 + draws);
        // The expected answer is worked out from the final text, so an answer kept from before the
        // redraw would fail.
        QCOMPARE(e.expected, encipher ? PageEncipher(key, given) : PageDecipher(key, given));
    }

    // A source that gives only letters no plain letter leads to: the redraw
    // ends, and the block takes Z, which Z enciphers to.
    void shortLastBlockRedrawEnds()
    {
        const KeyMatrix k = Key2(4, 1, 7, 8);
        const double keyAndLength[5] = {Entry(4), Entry(1), Entry(7), Entry(8), 0.1};
        int n = 0;
        // The first five calls give the key and the length, and each later call gives G. As 4p = 7
        // has no root, no number of redraws can help and only a limit ends them.
        ScriptedRandom s([&] { return n < 5 ? keyAndLength[n++] : Letter('G'); });
        const Exercise e = MakeExercise(2, false);
        QCOMPARE(e.given, QStringLiteral("GGGGGGGGGGGGZ"));
        QCOMPARE(e.expected, PageDecipher(k, e.given));
        // Enciphering the answer must give back the whole text, the substituted Z included: 4 * 0
        // = 0.
        QCOMPARE(PageEncipher(k, e.expected), e.given);
    }

    void marking_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("right") << "GSQQAOKMUKEIM" << true;
        QTest::newRow("blanks around") << "  GSQQAOKMUKEIM " << true;
        QTest::newRow("lower case") << "gsqqaokmukeim" << false;
        QTest::newRow("blank inside") << "GSQQAOK MUKEIM" << false;
        // The last M is what the cut removes, 5 * 13 = 65 = 13. The uncut answer is therefore
        // refused although its letters are right.
        QTest::newRow("whole blocks instead of cut") << "GSQQAOKMUKEIMM" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("ideographic blanks around") << QString::fromUtf8("\u3000GSQQAOKMUKEIM\u3000") << true;
        QTest::newRow("full-width letters")
            << QString::fromUtf8("\uFF27\uFF33\uFF31\uFF31\uFF21\uFF2F\uFF2B\uFF2D\uFF35\uFF2B\uFF25\uFF29\uFF2D")
            << true;
        // Full-width letters are read as ordinary ones, but their case is kept, so lower case
        // fails here too.
        QTest::newRow("full-width lower case")
            << QString::fromUtf8("\uFF47\uFF53\uFF51\uFF51\uFF41\uFF4F\uFF4B\uFF4D\uFF55\uFF4B\uFF45\uFF49\uFF4D")
            << false;
        QTest::newRow("ideographic blank inside") << QString::fromUtf8("GSQQAOK\u3000MUKEIM") << false;
    }
    void marking()
    {
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QCOMPARE(AnswerMatches(typed, QStringLiteral("GSQQAOKMUKEIM")), passes);
    }

    void score_data()
    {
        QTest::addColumn<QList<bool>>("right");
        QTest::addColumn<int>("score");
        // The four entries stand for tasks 3, 4, 5 and 6 in that order.
        QTest::newRow("none") << QList<bool>{false, false, false, false} << 0;
        QTest::newRow("all") << QList<bool>{true, true, true, true} << 100;
        QTest::newRow("tasks 3 and 6") << QList<bool>{true, false, false, true} << 50;
        QTest::newRow("tasks 4 and 5") << QList<bool>{false, true, true, false} << 50;
        // The tasks do not weigh the same: task 5 alone gives 30, not a quarter of 100.
        QTest::newRow("task 5 only") << QList<bool>{false, false, true, false} << 30;
    }
    void score()
    {
        QFETCH(QList<bool>, right);
        QFETCH(int, score);
        std::array<Exercise, 4> sheet;
        const std::array<QString, 4> expected{"AB", "CD", "EFG", "HIJ"};
        std::array<QString, 4> typed;
        for (int i = 0; i < 4; ++i) {
            // Tasks 3 and 4 use a 2x2 key, 5 and 6 a 3x3 key, and the even indices are the
            // enciphering tasks. The given text equals the expected one, as this test needs the
            // marking and not the cipher.
            sheet[i] = {i < 2 ? kKey2 : kKey3, expected[i], expected[i], i % 2 == 0};
            // A single X has another length than each expected text, so it cannot pass as an
            // alternative plain text either.
            typed[i] = right[i] ? expected[i] : QStringLiteral("X");
        }
        const Marking m = MarkAnswers(typed, sheet);
        QCOMPARE(m.score, score);
        for (int i = 0; i < 4; ++i) QCOMPARE(m.passed[i], bool(right[i]));
    }

    // Deciphering: the sheet's own answer, and every plain text that
    // enciphers to the shown text. The plain texts were found by trying every
    // letter of each block (a separate script); the sheet's answers are the
    // odd texts completed with Z and deciphered.
    void answersToDeciphering_data()
    {
        QTest::addColumn<KeyMatrix>("key");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("encipher");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        const KeyMatrix k4 = Key2(3, 2, 1, 7);
        const QString c4 = QStringLiteral("QKTYRTCGYHWLN"), p4 = QStringLiteral("ATBGJTYPGOYML");
        // The cut text ends in N. Completed with Z it deciphers to L, and L enciphers to 3 * 12 =
        // 36 = 10, J, not back to N. It still passes because it is the sheet's own answer.
        QTest::newRow("2x2: the sheet's answer") << k4 << c4 << p4 << false << p4 << true;
        // V is the true root: 3 * 22 = 66 = 14, N.
        QTest::newRow("2x2: the one plain text") << k4 << c4 << p4 << false << "ATBGJTYPGOYMV" << true;
        QTest::newRow("2x2: blanks around") << k4 << c4 << p4 << false << "  ATBGJTYPGOYMV " << true;
        QTest::newRow("2x2: the one plain text in full-width letters")
            << k4 << c4 << p4 << false
            << QString::fromUtf8("\uFF21\uFF34\uFF22\uFF27\uFF2A\uFF34\uFF39\uFF30\uFF27\uFF2F\uFF39\uFF2D\uFF36\u3000")
            << true;
        // 3 * 1 = 3 is C and not N, and A is not the sheet's letter.
        QTest::newRow("2x2: enciphers to ...WLC") << k4 << c4 << p4 << false << "ATBGJTYPGOYMA" << false;
        QTest::newRow("2x2: lower case") << k4 << c4 << p4 << false << "atbgjtypgoymv" << false;
        QTest::newRow("2x2: blank inside") << k4 << c4 << p4 << false << "ATBGJTYPG OYMV" << false;
        QTest::newRow("2x2: a letter more") << k4 << c4 << p4 << false << "ATBGJTYPGOYMVA" << false;
        QTest::newRow("2x2: a letter less") << k4 << c4 << p4 << false << "ATBGJTYPGOYM" << false;
        QTest::newRow("2x2: empty") << k4 << c4 << p4 << false << "" << false;
        // (2 0; 1 1) over the last block: 2 p1 = T (20) has two roots, J and W.
        const QString c6 = QStringLiteral("ECINIUWOGTU"), p6 = QStringLiteral("ABCDEFGHIAT");
        // A T enciphers to B U and not to T U, so this passes as the sheet's answer alone.
        QTest::newRow("3x3: the sheet's answer") << kKey3 << c6 << p6 << false << p6 << true;
        QTest::newRow("3x3: the text enciphered") << kKey3 << c6 << p6 << false << "ABCDEFGHIJK" << true;
        // With W (23) the first row gives 46 = 20, T, and the second 23 + 24 = 47 = 21, U. The
        // roots come in pairs: W belongs with X and J with K.
        QTest::newRow("3x3: the other plain text") << kKey3 << c6 << p6 << false << "ABCDEFGHIWX" << true;
        // J X mixes the two solutions: 10 + 24 = 34 = 8 turns the second letter into H.
        QTest::newRow("3x3: enciphers to ...TH") << kKey3 << c6 << p6 << false << "ABCDEFGHIJX" << false;
        QTest::newRow("3x3: digits") << kKey3 << c6 << p6 << false << "ABCDEFGHI10" << false;
        // Enciphering has one answer: a text the key maps onto the given
        // plain text is not it.
        QTest::newRow("enciphering: only its answer")
            << kKey2 << "ABCDEFGHIJKLMN" << "GSQQAOKMUKEIOG" << true << "ESMUUWCYKASCAE" << false;
        QTest::newRow("enciphering: its answer") << kKey2 << "ABCDEFGHIJKLMN" << "GSQQAOKMUKEIOG" << true
                                                 << "GSQQAOKMUKEIOG" << true;
    }
    void answersToDeciphering()
    {
        QFETCH(KeyMatrix, key);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QFETCH(bool, encipher);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QCOMPARE(AnswerPasses(typed, Exercise{key, given, expected, encipher}), passes);
    }

    // Tasks 4 and 6 over many generated sheets: the sheet's answer, worked
    // out here from the shown text, passes; for an odd text, some way of
    // completing the last block enciphers back to the shown text, and each
    // way passes exactly when it does (or is the sheet's answer).
    void everyPlainTextOfAGeneratedCipherTextPasses_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("task 4") << 2;
        QTest::newRow("task 6") << 3;
    }
    void everyPlainTextOfAGeneratedCipherTextPasses()
    {
        QFETCH(int, n);
        // These count the odd texts, the passing answers that differ from the sheet's, and the
        // sheet's answers that do not encipher back.
        int odd = 0, alternatives = 0, sheetAnswerNotEnciphering = 0;
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            SeedRandom(seed);
            const Exercise e = MakeExercise(n, false);
            QVERIFY(!e.encipher);
            const QString& c = e.given;
            QCOMPARE(e.expected, PageDecipher(e.key, c));
            QVERIFY(AnswerPasses(e.expected, e));
            QCOMPARE(e.expected.size(), c.size());
            // The whole blocks of the answer encipher to those of the text; the
            // key is invertible modulo 26, so no other letters do.
            QVERIFY(Coprime26(PageDeterminant(e.key)));
            // The number of letters in complete blocks: 12 of 13 for n = 2, 9 of 11 for n = 3.
            const qsizetype whole = c.size() / n * n;
            QCOMPARE(PageEncipher(e.key, e.expected).left(whole), c.left(whole));
            QString wrong = e.expected;
            // Moves one letter of a complete block on by one, Z becoming A. The place changes with
            // the seed, so the errors are spread over the blocks.
            wrong[seed % whole] = QChar(u'A' + (LetterIndex(wrong[seed % whole]) + 1) % 26);
            QVERIFY(!AnswerPasses(wrong, e));
            // A text of whole blocks has a single plain text, so there are no completions to try.
            if (whole == c.size()) continue;
            ++odd;
            sheetAnswerNotEnciphering += PageEncipher(e.key, e.expected) != c;
            const int open = int(c.size() - whole);
            // The open block lacks one letter for n = 2 or two for n = 3, which makes 26 or 26 *
            // 26 = 676 completions.
            const int tries = open == 1 ? 26 : 676;
            int plainTexts = 0;
            for (int t = 0; t < tries; ++t) {
                QString plain = e.expected.left(whole);
                // The digits of t in base 26 become the letters, lowest digit first: t = 30 gives
                // 4 and 1, that is E B. In this way each completion comes up once.
                for (int i = 0, rest = t; i < open; ++i, rest /= 26) plain += QChar(u'A' + rest % 26);
                const bool back = PageEncipher(e.key, plain) == c;
                plainTexts += back;
                alternatives += back && plain != e.expected;
                // The test works in both directions: a valid plain text that is refused fails it,
                // and so does a wrong one that passes. The message names the cipher text and the
                // plain text.
                if (AnswerPasses(plain, e) != (back || plain == e.expected)) QFAIL(qPrintable(c + " " + plain));
            }
            // At least one plain text must exist, which is what drawing a short last block again
            // is for.
            QVERIFY2(plainTexts > 0, qPrintable(QStringLiteral("seed %1: no plain text enciphers to %2").arg(seed).arg(c)));
        }
        // The generated sheets hold the cases that matter.
        QVERIFY(odd > 0 && alternatives > 0 && sheetAnswerNotEnciphering > 0);
    }

    void inverseByTrial_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("status");
        QTest::addColumn<qlonglong>("x");
        // The trial solves a * x = 26k + 1: here 27 / 3 = 9.
        QTest::newRow("a=3 k=1") << 3.0 << 1.0 << int(TrialStatus::Found) << 9LL;
        QTest::newRow("a=1 k=1 gives 27 -> 1") << 1.0 << 1.0 << int(TrialStatus::Found) << 1LL;
        // 26 * 4 + 1 = 105 = 7 * 15. With k = 1 in the next row, 27 is no multiple of 7, which
        // says nothing yet about other k.
        QTest::newRow("a=7 k=4") << 7.0 << 4.0 << int(TrialStatus::Found) << 15LL;
        QTest::newRow("a=7 k=1 not yet") << 7.0 << 1.0 << int(TrialStatus::NotFound) << 0LL;
        // x keeps its sign: 27 / -3 = -9 is not moved up to 17.
        QTest::newRow("a=-3 k=1") << -3.0 << 1.0 << int(TrialStatus::Found) << -9LL;
        QTest::newRow("k=0") << 3.0 << 0.0 << int(TrialStatus::BadK) << 0LL;
        QTest::newRow("k beyond 32 bits") << 1.0 << 3e9 << int(TrialStatus::BadK) << 0LL;
        QTest::newRow("k too large for a double") << 1.0 << qQNaN() << int(TrialStatus::BadK) << 0LL;
        // x is (26 * 10^9 + 1) / 0.5 = 52000000002, which leaves 2 modulo 26. A detour through 32
        // bits would lose that.
        QTest::newRow("x beyond 32 bits, exact") << 0.5 << 1e9 << int(TrialStatus::Found) << 2LL;
        QTest::newRow("largest k that fits") << 1.0 << 2147483647.0 << int(TrialStatus::Found) << 1LL;
        QTest::newRow("negative x beyond 32 bits") << -1.0 << 2147483647.0 << int(TrialStatus::Found) << -1LL;
        // 27 / 1e-300 is about 2.7e301, where doubles no longer tell neighbouring whole numbers
        // apart, so no remainder could be trusted.
        QTest::newRow("x past exact doubles") << 1e-300 << 1.0 << int(TrialStatus::BadK) << 0LL;
        QTest::newRow("x just inside") << 27.0 << 1.0 << int(TrialStatus::Found) << 1LL;
    }
    void inverseByTrial()
    {
        QFETCH(double, a);
        QFETCH(double, k);
        QFETCH(int, status);
        QFETCH(qlonglong, x);
        const Trial t = TryInverse(a, k);
        QCOMPARE(int(t.status), status);
        // x is compared for a found inverse only; the 0 in the other rows just fills the column.
        if (t.status == TrialStatus::Found) QCOMPARE(t.x, x);
    }

    void noInverseIsNeverFound()
    {
        // 26k + 1 leaves 1 modulo 2 and modulo 13, so it is never a multiple of these numbers,
        // whatever k is.
        for (double a : {2.0, 4.0, 13.0, 26.0})
            for (int k = 1; k <= 25; ++k) QCOMPARE(TryInverse(a, k).status, TrialStatus::NotFound);
    }

    void taskOneTexts()
    {
        QCOMPARE(EquationText(QStringLiteral(" 3")), QStringLiteral("方程为    3x = 26k + 1"));
        // The blank before the 9 is the place of the sign, which a positive number leaves empty.
        QCOMPARE(TrialText(TryInverse(3, 1)), QStringLiteral("a 的逆元素 x =  9"));
        QCOMPARE(TrialText(TryInverse(2, 1)), QStringLiteral("a 没有逆元素或还没有找到逆元素，请继续！！"));
        // x brings its own sign blank, hence the two blanks before the 9.
        QCOMPARE(VerificationText(QStringLiteral("3"), 9, QStringLiteral("5")), QStringLiteral("3 *  9 * 5 = "));
    }

    void acceptedNumbers()
    {
        // The check is on the range alone: 13 has no inverse and 0.5 is not whole, yet both may be
        // tried.
        QVERIFY(AcceptA(3) && AcceptA(-2) && AcceptA(0.5) && AcceptA(13));
        QVERIFY(!AcceptA(0) && !AcceptA(qQNaN()) && !AcceptA(1e10));
        // Both ends of 0 to 25 are allowed, and a fraction in between is too.
        QVERIFY(AcceptP(0) && AcceptP(25) && AcceptP(3.5));
        QVERIFY(!AcceptP(-1) && !AcceptP(26) && !AcceptP(qQNaN()));
    }

    void oneLetter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::newRow("3 B -> F") << "3" << "B" << int(LetterStatus::Ok) << "F";
        QTest::newRow("3 Z -> Z") << "3" << "Z" << int(LetterStatus::Ok) << "Z";
        QTest::newRow("9 F -> B") << "9" << "F" << int(LetterStatus::Ok) << "B";
        // 25 * 1 = 25 is Y; the blank before the number does not make the key invalid.
        QTest::newRow("blank before key") << " 25" << "A" << int(LetterStatus::Ok) << "Y";
        QTest::newRow("only the first letter") << "3" << "AB" << int(LetterStatus::Ok) << "C";
        QTest::newRow("key 2") << "2" << "B" << int(LetterStatus::BadKey) << "";
        QTest::newRow("key 27 is 1") << "27" << "B" << int(LetterStatus::Ok) << "B";
        QTest::newRow("key -3 is 23") << "-3" << "B" << int(LetterStatus::Ok) << "T";  // 46 = 20 (mod 26)
        // 10^20 - 1 = 21 (mod 26): 42 = 16.
        QTest::newRow("huge key") << "99999999999999999999" << "B" << int(LetterStatus::Ok) << "P";
        QTest::newRow("key 1/3") << "1/3" << "B" << int(LetterStatus::BadKey) << "";
        QTest::newRow("key 3abc") << "3abc" << "B" << int(LetterStatus::BadKey) << "";
        // Lower case is refused, not turned into a capital.
        QTest::newRow("lower case") << "3" << "b" << int(LetterStatus::BadLetter) << "";
        QTest::newRow("digit") << "3" << "5" << int(LetterStatus::BadLetter) << "";
        QTest::newRow("no key") << "" << "B" << int(LetterStatus::Empty) << "";
        // Blanks alone count as an empty box and not as a bad key.
        QTest::newRow("blank key") << "  " << "B" << int(LetterStatus::Empty) << "";
        QTest::newRow("no letter") << "3" << "" << int(LetterStatus::Empty) << "";
    }
    void oneLetter()
    {
        QFETCH(QString, key);
        QFETCH(QString, letter);
        QFETCH(int, status);
        QFETCH(QString, out);
        const LetterResult r = CipherLetter(key, letter);
        QCOMPARE(int(r.status), status);
        // The letter is read only after an Ok status; the empty text in the other rows is not
        // compared.
        if (r.status == LetterStatus::Ok) QCOMPARE(QString(r.letter), out);
    }

    void taskTwoItemNeverShowsZ()
    {
        for (int v = 0; v < 12; ++v)
            for (int p = 0; p < 26; ++p) {
                // Half a step into each of the 12 and 26 equal parts, so rounding cannot push a
                // draw into its neighbour. Together the two loops reach each key with each letter.
                ScriptedRandom s({(v + 0.5) / 12, (p + 0.5) / 26});
                const Task2Item item = DrawTask2Item();
                QCOMPARE(item.keyText, SignedText(kKeys[v]));
                QVERIFY(item.plain != u'Z');
                // This follows from the plain letter not being Z: an invertible key times a code
                // other than 0 never gives 0 modulo 26.
                QVERIFY(item.cipher != u'Z');
                QCOMPARE(item.plain, p == 25 ? QChar(u'I') : QChar(char16_t(u'A' + p)));
                QCOMPARE(item.cipher, CodeLetter(kKeys[v] * LetterCode(item.plain)));
            }
    }
};

QTEST_GUILESS_MAIN(TestHillCipher)
#include "tst_hill_cipher.moc"
