/*
 * Checks the arithmetic behind the Hill pages: reading typed numbers, exact matrix products,
 * determinants and adjugates, the modulus check, the remainder and the texts that show them. A
 * CalcValue holds a GMP integer or nothing, and the tables follow that empty state from reading,
 * through the matrix functions, to the overflow text. Qt Test calls a slot once for each row of
 * the slot with the same name ending in _data. The class has no members, so the tests share no
 * state and need no order.
 */
#include "experiments/hill/maths/hill_calc.h"

#include <QTest>

// Registers CalcValue with Qt's type system, so that addColumn and QFETCH can carry it through a
// table.
Q_DECLARE_METATYPE(CalcValue)

namespace {
CalcValue V(long v) { return mpz_class(v); }
const long kMax = 2147483647L;
const long kMin = -2147483648L;

// Fills the matrix row by row, so entry (i, j) sits at 3 * i + j. The list may hold at most nine
// numbers; with fewer, the remaining entries hold no value.
std::array<CalcValue, 9> M3(std::initializer_list<long> v)
{
    std::array<CalcValue, 9> m;
    int i = 0;
    for (long x : v) m[i++] = V(x);
    return m;
}
}

class TestHillCalc : public QObject {
    Q_OBJECT
private slots:
    // The lines show the numbers used: the key's remainder modulo 26 and the
    // first letter of the letter box.
    void stepLines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("keyShown");
        QTest::addColumn<QString>("letterShown");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("resultLetter");
        QTest::newRow("3 B") << "3" << "B" << "3," << "B," << " 2," << "3 * 2 mod 26 = 6," << " 6" << "F";
        QTest::newRow("Z is 0") << "3" << "Z" << "3," << "Z," << " 0," << "3 * 0 mod 26 = 0," << " 0" << "Z";
        // 9 is the inverse of 3, as 9 * 3 = 27 = 1 (mod 26), so this row takes the F of the first
        // row back to B.
        QTest::newRow("decipher 9 F") << "9" << "F" << "9," << "F," << " 6," << "9 * 6 mod 26 = 2," << " 2" << "B";
        // 25 * 25 = 625 = 24 * 26 + 1.
        QTest::newRow("25 Y wraps to 1") << "25" << "Y" << "25," << "Y," << " 25," << "25 * 25 mod 26 = 1," << " 1"
                                         << "A";
        QTest::newRow("first letter only") << "5" << "AB" << "5," << "A," << " 1," << "5 * 1 mod 26 = 5," << " 5"
                                           << "E";
        QTest::newRow("27 is 1") << "27" << "B" << "1," << "B," << " 2," << "1 * 2 mod 26 = 2," << " 2" << "B";
        // 23 * 3 = 69 = 2 * 26 + 17.
        QTest::newRow("-3 is 23") << "-3" << "C" << "23," << "C," << " 3," << "23 * 3 mod 26 = 17," << " 17" << "Q";
        QTest::newRow("blank before the key") << " 3" << "C" << "3," << "C," << " 3," << "3 * 3 mod 26 = 9," << " 9"
                                              << "I";
        QTest::newRow("full-width key") << QStringLiteral("７") << "C" << "7," << "C," << " 3," << "7 * 3 mod 26 = 21,"
                                        << " 21" << "U";
    }
    void stepLines()
    {
        QFETCH(QString, key);
        QFETCH(QString, letter);
        StepLines s = ComputeStepLines(key, letter);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(s.key, "keyShown");
        QTEST(s.letter, "letterShown");
        QTEST(s.number, "number");
        QTEST(s.product, "product");
        QTEST(s.result, "r");
        QTEST(s.resultLetter, "resultLetter");
    }

    // Reached only when the window is opened without a computed letter: what
    // was typed, and no invented number.
    void stepLinesWithoutUsableInput_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letter");
        QTest::newRow("empty letter") << "3" << "";
        QTest::newRow("lower-case letter") << "3" << "b";
        QTest::newRow("digit") << "3" << "7";
        // 28 leaves 2, which shares a factor with 26. The line keeps the 28 as typed, where the
        // usable key 27 is shown as its remainder 1.
        QTest::newRow("key without an inverse") << "28" << "B";
        QTest::newRow("key that is no whole number") << "1/3" << "B";
        QTest::newRow("key with trailing text") << "3abc" << "B";
        QTest::newRow("key too large for a double") << "1e999" << "B";
        QTest::newRow("no key") << "" << "B";
    }
    void stepLinesWithoutUsableInput()
    {
        QFETCH(QString, key);
        QFETCH(QString, letter);
        StepLines s = ComputeStepLines(key, letter);
        // The comma is appended even to an empty text, so an empty key shows as a lone comma.
        QCOMPARE(s.key, key + ",");
        QCOMPARE(s.letter, letter + ",");
        QVERIFY(s.number.isEmpty());
        QVERIFY(s.product.isEmpty());
        QVERIFY(s.result.isEmpty());
        QVERIFY(s.resultLetter.isEmpty());
    }

    void readValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CalcValue>("value");
        // Text without a number reads as 0, while a number out of range reads as no value, written
        // CalcValue() in the rows below.
        QTest::newRow("empty") << "" << V(0);
        QTest::newRow("not a number") << "abc" << V(0);
        // Halves go to the even neighbour; rounding them away from zero would give 3 here.
        QTest::newRow("2.5 to even") << "2.5" << V(2);
        QTest::newRow("3.5 to even") << "3.5" << V(4);
        QTest::newRow("-2.5 to even") << "-2.5" << V(-2);
        QTest::newRow("largest") << "2147483647" << V(kMax);
        QTest::newRow("smallest") << "-2147483648" << V(kMin);
        QTest::newRow("full-width 2") << QString::fromUtf8("\uFF12") << V(2);
        // The escape takes exactly four hex digits, so the 2 after 3000 is an ordinary digit
        // between two blanks.
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30002\u3000") << V(2);
        QTest::newRow("full-width minus one") << QString::fromUtf8("\uFF0D1") << V(-1);
        QTest::newRow("full-width, one past largest")
            << QString::fromUtf8("\uFF12\uFF11\uFF14\uFF17\uFF14\uFF18\uFF13\uFF16\uFF14\uFF18") << CalcValue();
        QTest::newRow("one past largest") << "2147483648" << CalcValue();
        QTest::newRow("huge") << "1e300" << CalcValue();
        QTest::newRow("beyond double") << "1e999" << CalcValue();
        // 7/2 = 3.5, which rounds to the even 4. With text behind it, as in the next row, the
        // fraction is not worked out and the leading 7 counts.
        QTest::newRow("a fraction at its value") << "7/2" << V(4);
        QTest::newRow("a fraction's leading number when more follows") << "7/2abc" << V(7);
        QTest::newRow("a fraction beyond double") << "1/1e-400" << CalcValue();
    }
    void readValue()
    {
        QFETCH(QString, text);
        QFETCH(CalcValue, value);
        QCOMPARE(ReadCalcValue(text), value);
    }

    void texts_data()
    {
        QTest::addColumn<CalcValue>("value");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("signedForm");
        QTest::newRow("zero") << V(0) << "0" << " 0";
        QTest::newRow("positive") << V(5) << "5" << " 5";
        QTest::newRow("negative") << V(-6) << "-6" << "-6";
        // Fifteen digits are the most that is shown, the sign not counted. 10^15 has sixteen and
        // gives the same text as a missing value.
        QTest::newRow("largest shown") << V(999999999999999L) << "999999999999999" << " 999999999999999";
        QTest::newRow("smallest shown") << V(-999999999999999L) << "-999999999999999" << "-999999999999999";
        QTest::newRow("too long") << V(1000000000000000L) << "溢出" << "溢出";
        QTest::newRow("unreadable") << CalcValue() << "溢出" << "溢出";
    }
    void texts()
    {
        QFETCH(CalcValue, value);
        QTEST(CalcGeneralText(value), "general");
        QTEST(CalcSignedText(value), "signedForm");
    }

    void mult2()
    {
        // a is 2 by 2 and b is 2 by 7, both stored by rows, so b[7] lies below b[0] and b[13]
        // below b[6].
        std::array<CalcValue, 4> a{V(3), V(2), V(5), V(7)};
        std::array<CalcValue, 14> b;
        b.fill(V(0));
        b[0] = V(1);
        b[7] = V(2);
        b[6] = V(4);
        b[13] = V(-1);
        auto ab = Mult2(a, b);
        // Column 0 is 3 * 1 + 2 * 2 = 7 over 5 * 1 + 7 * 2 = 19; column 6 is 3 * 4 - 2 = 10 over 5
        // * 4 - 7 = 13.
        QCOMPARE(ab[0], V(7));
        QCOMPARE(ab[7], V(19));
        QCOMPARE(ab[6], V(10));
        QCOMPARE(ab[13], V(13));
        QCOMPARE(ab[1], V(0));
    }

    // Products and sums that leave 32 (and 64) bits stay exact.
    void noWrapping()
    {
        std::array<CalcValue, 4> a{V(65536), V(0), V(kMax), V(kMax)};
        std::array<CalcValue, 14> b;
        b.fill(V(kMax));
        b[0] = V(65536);
        b[7] = V(0);
        auto ab = Mult2(a, b);
        // 65536 * 65536 = 2^32, which would wrap to 0 in 32 bits.
        QCOMPARE(CalcGeneralText(ab[0]), QStringLiteral("4294967296"));
        // Starting from an mpz_class keeps the expected product in GMP arithmetic. The value is
        // exact but has 19 digits, so its text is still the overflow text.
        QCOMPARE(ab[8], mpz_class(2) * kMax * kMax);
        QCOMPARE(CalcGeneralText(ab[8]), QStringLiteral("溢出"));

        auto m = M3({kMin, kMax, kMax, kMax, kMin, kMax, kMax, kMax, kMin});
        mpz_class lo(kMin), hi(kMax);
        // The determinant written out for lo on the diagonal and hi elsewhere. It comes close to
        // 2^95, beyond any 64-bit integer.
        mpz_class det = lo * lo * lo + 2 * hi * hi * hi - 3 * lo * hi * hi;
        QCOMPARE(Det3(m), CalcValue(det));
        // The two squares nearly cancel and leave 4294967295, so a rounded product would show up
        // here.
        QCOMPARE(Adj3(m)[0], CalcValue(lo * lo - hi * hi));
        QCOMPARE(CalcSignedText(Det3(m)), QStringLiteral("溢出"));
    }

    void unreadableValueSpreadsOnlyToItsResults()
    {
        std::array<CalcValue, 4> a{CalcValue(), V(1), V(2), V(3)};
        std::array<CalcValue, 14> b;
        b.fill(V(1));
        auto ab = Mult2(a, b);
        QVERIFY(!ab[0].has_value());
        // Row 1 of the product does not use a[0]: 2 * 1 + 3 * 1 = 5.
        QCOMPARE(ab[7], V(5));

        auto m = M3({1, 2, 3, 4, 5, 6, 7, 8, 10});
        m[0] = CalcValue();
        QVERIFY(!Det3(m).has_value());
        auto adj = Adj3(m);
        QVERIFY(!adj[4].has_value());  // uses m00
        // This cofactor is built from m11, m22, m12 and m21, so the missing m00 must not reach it.
        QCOMPARE(adj[0], V(5 * 10 - 6 * 8));
    }

    void detAdj()
    {
        auto m = M3({2, 0, 1, 1, 1, 0, 0, 3, 1});
        QCOMPARE(Det3(m), V(5));
        auto adj = Adj3(m);
        // The adjugate is the transposed cofactor matrix: the 3 at (0, 1) is the cofactor of entry
        // (1, 0). Leaving out the transposition would swap it with the -1 at (1, 0).
        const long expected[9] = {1, 3, -1, -1, 2, 1, 3, -6, 2};
        for (int i = 0; i < 9; ++i) QCOMPARE(adj[i], V(expected[i]));
    }

    // M times its adjugate is det times the identity, for any M.
    void adjugateIdentity_data()
    {
        QTest::addColumn<QList<int>>("entries");
        QTest::newRow("key") << QList<int>{6, 24, 1, 13, 16, 10, 20, 17, 15};
        QTest::newRow("negatives") << QList<int>{-3, 7, 2, 0, -5, 11, 9, 4, -8};
        // The determinant is 0, so the product must be the zero matrix; the adjugate exists even
        // where an inverse does not.
        QTest::newRow("singular") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("extremes") << QList<int>{INT32_MAX, INT32_MIN, 7, -1, INT32_MAX, 0, 5, INT32_MIN, INT32_MAX};
    }
    void adjugateIdentity()
    {
        QFETCH(QList<int>, entries);
        std::array<CalcValue, 9> m;
        for (int i = 0; i < 9; ++i) m[i] = V(entries[i]);
        auto adj = Adj3(m);
        mpz_class det = *Det3(m);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                mpz_class s = 0;
                for (int k = 0; k < 3; ++k) s += *m[3 * i + k] * *adj[3 * k + j];
                QCOMPARE(s, i == j ? det : mpz_class(0));
            }
    }

    void mult3()
    {
        auto m = M3({2, 0, 1, 1, 1, 0, 0, 3, 1});
        std::array<CalcValue, 12> n;
        for (int i = 0; i < 12; ++i) n[i] = V(i + 1);  // (1 2 3 4; 5 6 7 8; 9 10 11 12)
        auto mn = Mult3(m, n);
        // For example 2 * 1 + 0 * 5 + 1 * 9 = 11 opens the first row and 3 * 5 + 9 = 24 the last.
        const long expected[12] = {11, 14, 17, 20, 6, 8, 10, 12, 24, 28, 32, 36};
        for (int i = 0; i < 12; ++i) QCOMPARE(mn[i], V(expected[i]));
    }

    void modulus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("check");
        QTest::newRow("26") << "26" << int(ModulusCheck::Ok);
        QTest::newRow("2") << "2" << int(ModulusCheck::Ok);
        QTest::newRow("1.5 rounds to 2") << "1.5" << int(ModulusCheck::Ok);
        QTest::newRow("full-width 26") << QString::fromUtf8("\uFF12\uFF16") << int(ModulusCheck::Ok);
        QTest::newRow("full-width minus 26") << QString::fromUtf8("\uFF0D\uFF12\uFF16") << int(ModulusCheck::TooSmall);
        QTest::newRow("empty") << "" << int(ModulusCheck::TooSmall);
        QTest::newRow("0") << "0" << int(ModulusCheck::TooSmall);
        QTest::newRow("0.4") << "0.4" << int(ModulusCheck::TooSmall);
        QTest::newRow("1") << "1" << int(ModulusCheck::TooSmall);
        QTest::newRow("2.5 rounds to 2") << "2.5" << int(ModulusCheck::Ok);
        QTest::newRow("negative") << "-26" << int(ModulusCheck::TooSmall);
        // Beyond 32 bits the text reads as no value, which has to count as too large and not as
        // too small.
        QTest::newRow("too large") << "1e20" << int(ModulusCheck::TooLarge);
    }
    void modulus()
    {
        QFETCH(QString, text);
        QFETCH(int, check);
        ModulusCheck c = CheckModulus(ReadCalcValue(text));
        QCOMPARE(int(c), check);
        QCOMPARE(ModulusMessage(c).isEmpty(), c == ModulusCheck::Ok);
    }

    void remainder_data()
    {
        QTest::addColumn<CalcValue>("value");
        // Qt Test checks the type of what is streamed against the column, hence the L on the
        // moduli below.
        QTest::addColumn<long>("m");
        QTest::addColumn<CalcValue>("r");
        QTest::newRow("27") << V(27) << 26L << V(1);
        QTest::newRow("-3") << V(-3) << 26L << V(23);
        QTest::newRow("26") << V(26) << 26L << V(0);
        QTest::newRow("-26") << V(-26) << 26L << V(0);
        // The % of C++ keeps the sign of the dividend: kMin % 26 is -24, and adding 26 gives 2.
        // The outer % matters when the first remainder is 0.
        QTest::newRow("smallest") << V(kMin) << 26L << V(((kMin % 26) + 26) % 26);
        QTest::newRow("largest modulus") << V(-1) << kMax << V(kMax - 1);
        QTest::newRow("unreadable") << CalcValue() << 26L << CalcValue();
    }
    void remainder()
    {
        QFETCH(CalcValue, value);
        QFETCH(long, m);
        QTEST(ModValue(value, mpz_class(m)), "r");
    }
};

QTEST_APPLESS_MAIN(TestHillCalc)
#include "tst_hill_calc.moc"
