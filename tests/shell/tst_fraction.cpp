/*
 * Checks exact fraction arithmetic on numbers kept as text. The expected results are mostly
 * compared as strings, so a right value in the wrong form also fails: lowest terms, the sign in
 * front, no denominator of 1. Two ways of reading are told apart: FracReduce and the arithmetic
 * turn text they cannot use into 0, while FracEntry and ParseFractionCell report that there is no
 * number. The last test joins the functions by feeding results back in and expecting them
 * unchanged.
 */
#include "shell/maths/fraction.h"
#include "shell/maths/typednumber.h"

#include <QTest>
#include <climits>

using OptInt = std::optional<int32_t>;
// Test columns carry their values as QVariant, which needs the type declared. An empty optional
// stands for a part that does not fit in 32 bits.
Q_DECLARE_METATYPE(OptInt)
using OptText = std::optional<QString>;
// Here an empty optional means that the text is no number, which is different from the text "0".
Q_DECLARE_METATYPE(OptText)

class TestFraction : public QObject {
    Q_OBJECT
private slots:
    void fracReduce_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("6/4") << "6/4" << "3/2";
        QTest::newRow("-6/4") << "-6/4" << "-3/2";
        // The sign moves up to the numerator, and in the next row two signs cancel.
        QTest::newRow("sign in denominator") << "3/-4" << "-3/4";
        QTest::newRow("two signs") << "-3/-4" << "3/4";
        QTest::newRow("4/2") << "4/2" << "2";
        QTest::newRow("2/4") << "2/4" << "1/2";
        QTest::newRow("5/5") << "5/5" << "1";
        QTest::newRow("-5/5") << "-5/5" << "-1";
        QTest::newRow("0/7") << "0/7" << "0";
        // A zero denominator gives 0 rather than an error; the typed readers further down refuse
        // it instead.
        QTest::newRow("zero denominator") << "7/0" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("blanks around integer") << " 12 " << "12";
        // Without a slash a readable number comes back as written, so "+5" keeps its sign and
        // "0.5" stays a decimal. Letters alone still become 0.
        QTest::newRow("no slash: only trimmed") << "+5" << "+5";
        QTest::newRow("no slash decimal: only trimmed") << "0.5" << "0.5";
        QTest::newRow("blanks around slash") << " 3 / 4 " << "3/4";
        // 0.1 is taken as 1/10, and a third of that is 1/30. Going through a double would bring in
        // the binary approximation of 0.1.
        QTest::newRow("decimal over integer is exact") << "0.1/3" << "1/30";
        QTest::newRow("decimal over 1") << "0.5/1" << "1/2";
        QTest::newRow("exponent is exact") << "1e3/7" << "1000/7";
        // Written out, this numerator would have a billion digits; the expected answer is 0.
        QTest::newRow("exponent out of reach") << "1e999999999/1" << "0";
        // These are the full-width forms of 6, the slash and 4, so the value is 6/4, reduced by 2.
        QTest::newRow("full-width slash splits") << QString::fromUtf8("\uFF16\uFF0F\uFF14") << "3/2";
        // The numerator is read up to its first letter, giving 3. The typed readers are stricter
        // and refuse any trailing letters.
        QTest::newRow("letters after the numerator") << QString::fromUtf8("3abc\uFF0F4") << "3/4";
        // The numerator is 2^32 and the result 2^31, one more than a signed 32-bit integer holds.
        QTest::newRow("beyond 32 bits") << "4294967296/2" << "2147483648";
        // The numerator exceeds even a signed 64-bit integer, so it must be read at arbitrary
        // precision before dividing by 30.
        QTest::newRow("large lowest terms") << "12345678901234567890/30" << "411522630041152263";
    }
    void fracReduce()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(FracReduce(input), expected);
    }

    // A typed number read whole, by the two readers: as an answer entry
    // (FracEntry, its value) and as a cell of a fraction grid
    // (ParseFractionCell, its canonical text), which takes a decimal only
    // alone and no exponent. Both take the full-width forms an input method
    // types. A text that is no number has neither. Values are written as
    // "p/q" for GMP, a cell's text as it comes out: canonical.
    void typedNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<OptText>("entry");
        QTest::addColumn<OptText>("cell");
        const OptText none;
        // One value serves both readers. It must be written in canonical form, because the cell's
        // text is compared with it literally.
        auto both = [](const char* name, const QString& input, const QString& value) {
            QTest::newRow(name) << input << OptText(value) << OptText(value);
        };
        auto neither = [&](const char* name, const QString& input) { QTest::newRow(name) << input << none << none; };
        both("fraction", "-2/3", "-2/3");
        both("sign below", "2/-6", "-1/3");
        both("sign in denominator", "3/-4", "-3/4");
        both("plus signs", "+4/+8", "1/2");
        both("plus", "+5", "5");
        both("blanks around each part", " 1 / 2 ", "1/2");
        both("blanks and sign", " - 3 / 4 ", "-3/4");
        both("blank after the sign", "- 3/4", "-3/4");
        both("integer", "3", "3");
        both("whole number", " 7 ", "7");
        both("leading zeros", "007", "7");
        // Zero has no sign in canonical form.
        both("minus zero", "-0", "0");
        both("unreduced", "4/6", "2/3");
        both("decimal is exact", "0.1", "1/10");
        both("fifths", "-0.6", "-3/5");
        both("decimal", "0.25", "1/4");
        both("decimal trailing zero", "1.50", "3/2");
        both("no leading digit", "-.5", "-1/2");
        both("trailing point", "1.", "1");
        // Nothing typed counts as 0, but a missing part beside a slash, as in "/3" or "3/", makes
        // the whole text no number.
        both("empty", "", "0");
        both("blanks", "   ", "0");
        both("zero over a number", "0/5", "0");
        both("huge integer", "99999999999999999999/3", "33333333333333333333");
        both("ideographic blanks", QString::fromUtf8("\u30001/3\u3000"), "1/3");
        both("ideographic blank", QString::fromUtf8("\u30003\u3000"), "3");
        // A paste as long as a box takes: 10^32767 - 1, and (10^16383 - 1)
        // over a third of itself.
        QTest::newRow("32,767 nines: beyond a double, a whole cell")
            << QString(32767, u'9') << none << OptText(QString(32767, u'9'));
        // The entry refuses values beyond the range of a double, about 1.8e308, while the cell has
        // no such limit. The cell's text comes out in ordinary digits.
        QTest::newRow("32,767 full-width nines: beyond a double, a whole cell")
            << QString(32767, QChar(0xFF19)) << none << OptText(QString(32767, u'9'));
        // Each part alone is beyond a double but the quotient is 3, so the entry's limit must
        // apply to the value and not to its parts. The text is 16383 + 1 + 16383 = 32767
        // characters long.
        both("16,383 nines over as many threes", QString(16383, u'9') + u'/' + QString(16383, u'3'), "3");
        // Decimals beside a "/": a number to the entry, no cell.
        QTest::newRow("decimal over integer") << "0.5/3" << OptText("1/6") << none;
        QTest::newRow("decimal numerator") << "0.5/2" << OptText("1/4") << none;
        QTest::newRow("decimal denominator") << "1/2.0" << OptText("1/2") << none;
        // (3/2) / (-1/2) is -3, so a decimal may stand on both sides for the entry.
        QTest::newRow("decimal over decimal") << "1.5/-0.5" << OptText("-3") << none;
        neither("trailing letters", "3/4abc");
        neither("trailing letters after 1", "-1/1abc");
        neither("letters after a whole number", "3abc");
        neither("a paste ending in a letter", QString(32766, u'9') + u'x');
        neither("letters", "abc");
        neither("two slashes", "1/2/4");
        neither("two slashes, three numbers", "3/4/5");
        neither("two slashes from 0", "0/1/1");
        neither("no numerator", "/3");
        neither("zero denominator", "1/0");
        neither("over 0", "7/0");
        neither("over 0.0", "1/0.0");
        neither("0 over 0", "0/0");
        neither("over nothing", "3/");
        neither("over letters", "3/x");
        // Blanks may surround a number, a sign or the slash, but may not split a run of digits.
        neither("blank inside digits", "1 2");
        QTest::newRow("exponent") << "1e5" << OptText("100000") << none;
        // 2.5e-1 is 1/4 and 1E1 is 10, which gives 1/40. Either case of the exponent letter is
        // read.
        QTest::newRow("exponent over an exponent") << "2.5e-1/1E1" << OptText("1/40") << none;
        neither("radix prefix", "&H10");
        neither("two signs", "--3");
        neither("sign only", "-");
        neither("point only", ".");
        neither("two points", "1.2.3");
        both("full-width digit", QString::fromUtf8("\uFF13"), "3");
        both("full-width fraction", QString::fromUtf8("\uFF0D\uFF12\uFF0F\uFF15"), "-2/5");
        both("full-width half", QString::fromUtf8("\uFF11\uFF0F\uFF12"), "1/2");
        both("full-width minus three", QString::fromUtf8("\uFF0D\uFF13"), "-3");
        both("minus sign U+2212", QString::fromUtf8("\u22123/4"), "-3/4");
        both("full-width plus and point", QString::fromUtf8("\uFF0B\uFF10\uFF0E\uFF15"), "1/2");
        both("mixed widths, ideographic blanks", QString::fromUtf8("\u3000\uFF11 / 4\u3000"), "1/4");
        both("no-break space and tab", QString::fromUtf8("\u00A01/\t3"), "1/3");
        // The full-width characters spell 1e3; being full-width does not lift the cell's ban on
        // exponents.
        QTest::newRow("full-width exponent: no cell")
            << QString::fromUtf8("\uFF11\uFF45\uFF13") << OptText("1000") << none;
        QTest::newRow("full-width decimal beside a slash: no cell")
            << QString::fromUtf8("\uFF10\uFF0E\uFF15\uFF0F\uFF12") << OptText("1/4") << none;
        neither("full-width blank inside digits", QString::fromUtf8("1\u30002"));
        neither("full-width letters", QString::fromUtf8("\uFF41\uFF42"));
        neither("full-width two slashes", QString::fromUtf8("1\uFF0F2/3"));
        // Refused for two reasons: the value is above the largest double, which rules out the
        // entry, and an exponent is never a cell.
        neither("beyond a double", "1e309");
    }
    void typedNumber()
    {
        QFETCH(QString, input);
        QFETCH(OptText, entry);
        QFETCH(OptText, cell);
        const std::optional<mpq_class> v = FracEntry(input);
        // QCOMPARE leaves the test function on failure, so v is dereferenced below only when it
        // holds a value.
        QCOMPARE(v.has_value(), entry.has_value());
        // Constructing an mpq_class from a string does not reduce it, so the rows must give lowest
        // terms. An unreduced result from FracEntry would show up here as different text.
        if (entry)
            QCOMPARE(QString::fromStdString(v->get_str()), QString::fromStdString(mpq_class(entry->toStdString()).get_str()));
        const std::optional<QString> got = ParseFractionCell(input);
        QCOMPARE(got.has_value(), cell.has_value());
        if (cell) QCOMPARE(*got, *cell);
    }

    void fracMul_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        // The product is -6/12, which must be reduced to -1/2.
        QTest::newRow("2/3 * -3/4") << "2/3" << "-3/4" << "-1/2";
        QTest::newRow("zero") << "0" << "5/7" << "0";
        QTest::newRow("two negatives") << "-1/2" << "-2/3" << "1/3";
        QTest::newRow("unreduced input") << "2/4" << "1" << "1/2";
        // Unlike FracReduce on a lone integer, multiplying by 1 rewrites the text and drops the
        // plus sign.
        QTest::newRow("plus sign") << "+5" << "1" << "5";
        QTest::newRow("zero denominator is zero") << "7/0" << "3" << "0";
        QTest::newRow("product beyond 32 bits") << "65536" << "65536" << "4294967296";
        // (2^31 - 1) * (2^31 - 2) is 4611686011984936962, and the two factors share no divisor
        // with the numerators, so nothing can be cancelled first.
        QTest::newRow("denominators beyond 32 bits") << "1/2147483647" << "-1/2147483646"
                                                     << "-1/4611686011984936962";
    }
    void fracMul()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        QCOMPARE(FracMul(a, b), expected);
    }

    void fracAddMul_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("expected");
        // The function computes a + b * c: here 1/2 + (1/3 * -3/2) = 1/2 - 1/2, and zero is
        // written without a denominator.
        QTest::newRow("cancels to 0") << "1/2" << "1/3" << "-3/2" << "0";
        QTest::newRow("1/6 + 1/3*1/2") << "1/6" << "1/3" << "1/2" << "1/3";
        QTest::newRow("gives 1") << "1/2" << "1/4" << "2" << "1";
        QTest::newRow("from 0") << "0" << "2/4" << "1" << "1/2";
        QTest::newRow("gives -1") << "-1/2" << "-1/4" << "2" << "-1";
        QTest::newRow("empty a") << "" << "3" << "4" << "12";
        // 1/10 + 2/10 is exactly 3/10, where a sum of doubles would be slightly off.
        QTest::newRow("decimals are exact") << "0.1" << "0.2" << "1" << "3/10";
        // Over the common denominator the numerators are 2147483646 + 2147483647 = 4294967293, so
        // both parts of the result outgrow 32 bits.
        QTest::newRow("common denominator beyond 32 bits") << "1/2147483647" << "1/2147483646" << "1"
                                                           << "4294967293/4611686011984936962";
        QTest::newRow("numerator beyond 32 bits") << "2147483647" << "2147483647" << "1" << "4294967294";
    }
    void fracAddMul()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, expected);
        QCOMPARE(FracAddMul(a, b, c), expected);
    }

    void gcd_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        QTest::newRow("12, 18") << 12 << 18 << 6;
        QTest::newRow("coprime") << 17 << 5 << 1;
        // When one argument is 0 the other is the result, in either order.
        QTest::newRow("x, 0") << 7 << 0 << 7;
        QTest::newRow("0, y") << 0 << 5 << 5;
        QTest::newRow("largest") << INT_MAX << INT_MAX << INT_MAX;
        // The quotient 2147483648 does not fit an int, and the plain division traps on x86. The
        // result keeps its sign and is -1, so callers cannot count on a positive divisor.
        QTest::newRow("min by -1 does not trap") << INT_MIN << -1 << -1;
    }
    void gcd()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, expected);
        QCOMPARE(Gcd(x, y), expected);
    }

    void numDen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptInt>("num");
        QTest::addColumn<OptInt>("den");
        QTest::newRow("3/4") << "3/4" << OptInt(3) << OptInt(4);
        // Both parts are read without cancelling, so 4/6 stays 4 and 6 where FracReduce would give
        // 2/3.
        QTest::newRow("as written, not reduced") << "4/6" << OptInt(4) << OptInt(6);
        QTest::newRow("negative") << "-3/4" << OptInt(-3) << OptInt(4);
        QTest::newRow("integer") << "5" << OptInt(5) << OptInt(1);
        QTest::newRow("empty") << "" << OptInt(0) << OptInt(1);
        // Parts are rounded to integers, with ties going to the even neighbour: 2.5 becomes 2, not
        // 3.
        QTest::newRow("half to even") << "2.5/3" << OptInt(2) << OptInt(3);
        QTest::newRow("largest") << "2147483647/2147483647" << OptInt(INT_MAX) << OptInt(INT_MAX);
        // 2147483648 is one above INT_MAX. Only the part that does not fit is missing; the other
        // is still returned.
        QTest::newRow("numerator too large") << "2147483648/3" << OptInt() << OptInt(3);
        QTest::newRow("denominator too large") << "1/-2147483649" << OptInt(1) << OptInt();
    }
    void numDen()
    {
        QFETCH(QString, text);
        QFETCH(OptInt, num);
        QFETCH(OptInt, den);
        QCOMPARE(FracNum(text), num);
        QCOMPARE(FracDen(text), den);
    }

    // Canonical texts are equal exactly when the values are: every
    // operation's result must read back to itself.
    void resultsAreFixedPoints()
    {
        // The samples mix unreduced, decimal, exponent, zero and signed forms, and each is paired
        // with each, itself included: 49 pairs.
        const QStringList samples = {"6/4", "-0.75", "3/-9", "0", "12/1", "1e2/8", "-7/-14"};
        for (const QString& a : samples)
            for (const QString& b : samples) {
                const QString p = FracMul(a, b);
                QCOMPARE(FracReduce(p), p);
                // A refused cell turns into an empty string, which fails the comparison instead of
                // dereferencing an empty optional.
                QCOMPARE(ParseFractionCell(p).value_or(QString()), p);
                // Computes a + b * a. For 6/4 and 3/-9 that is 3/2 - 1/2, so the text must be "1"
                // and not "2/2".
                const QString s = FracAddMul(a, b, a);
                QCOMPARE(FracReduce(s), s);
                // Also goes through the numeric form, so that converting to a value and back must
                // not alter the text.
                QCOMPARE(FracText(FracValue(s)), s);
            }
    }
};

// Only text and numbers are handled, so no application object is created.
QTEST_APPLESS_MAIN(TestFraction)
#include "tst_fraction.moc"
