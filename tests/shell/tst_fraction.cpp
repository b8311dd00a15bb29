#include "shell/maths/fraction.h"

#include <QTest>
#include <climits>

using OptInt = std::optional<int32_t>;
Q_DECLARE_METATYPE(OptInt)

class TestFraction : public QObject {
    Q_OBJECT
private slots:
    void fracReduce_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("6/4") << "6/4" << "3/2";
        QTest::newRow("-6/4") << "-6/4" << "-3/2";
        QTest::newRow("sign in denominator") << "3/-4" << "-3/4";
        QTest::newRow("two signs") << "-3/-4" << "3/4";
        QTest::newRow("4/2") << "4/2" << "2";
        QTest::newRow("2/4") << "2/4" << "1/2";
        QTest::newRow("5/5") << "5/5" << "1";
        QTest::newRow("-5/5") << "-5/5" << "-1";
        QTest::newRow("0/7") << "0/7" << "0";
        QTest::newRow("zero denominator") << "7/0" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("blanks around integer") << " 12 " << "12";
        QTest::newRow("no slash: only trimmed") << "+5" << "+5";
        QTest::newRow("no slash decimal: only trimmed") << "0.5" << "0.5";
        QTest::newRow("blanks around slash") << " 3 / 4 " << "3/4";
        QTest::newRow("decimal over integer is exact") << "0.1/3" << "1/30";
        QTest::newRow("decimal over 1") << "0.5/1" << "1/2";
        QTest::newRow("exponent is exact") << "1e3/7" << "1000/7";
        QTest::newRow("exponent out of reach") << "1e999999999/1" << "0";
        QTest::newRow("beyond 32 bits") << "4294967296/2" << "2147483648";
        QTest::newRow("large lowest terms") << "12345678901234567890/30" << "411522630041152263";
    }
    void fracReduce()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(FracReduce(input), expected);
    }

    // A typed entry: its value when all of it is one number, or none.
    // Expected values are written as "p/q" for GMP.
    void fracEntry_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("value");
        QTest::newRow("fraction") << "-2/3" << true << "-2/3";
        QTest::newRow("sign below") << "2/-6" << true << "-1/3";
        QTest::newRow("plus signs") << "+4/+8" << true << "1/2";
        QTest::newRow("blanks around each part") << " 1 / 2 " << true << "1/2";
        QTest::newRow("blank after the sign") << "- 3/4" << true << "-3/4";
        QTest::newRow("whole number") << " 7 " << true << "7";
        QTest::newRow("decimal is exact") << "0.1" << true << "1/10";
        QTest::newRow("fifths") << "-0.6" << true << "-3/5";
        QTest::newRow("no leading digit") << "-.5" << true << "-1/2";
        QTest::newRow("trailing point") << "1." << true << "1";
        QTest::newRow("decimal over integer") << "0.5/3" << true << "1/6";
        QTest::newRow("decimal over decimal") << "1.5/-0.5" << true << "-3";
        QTest::newRow("empty") << "" << true << "0";
        QTest::newRow("blanks") << "   " << true << "0";
        QTest::newRow("zero over a number") << "0/5" << true << "0";
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30001/3\u3000") << true << "1/3";
        QTest::newRow("trailing letters") << "3/4abc" << false << "";
        QTest::newRow("trailing letters after 1") << "-1/1abc" << false << "";
        QTest::newRow("letters after a whole number") << "3abc" << false << "";
        QTest::newRow("letters") << "abc" << false << "";
        QTest::newRow("two slashes") << "1/2/4" << false << "";
        QTest::newRow("two slashes from 0") << "0/1/1" << false << "";
        QTest::newRow("no numerator") << "/3" << false << "";
        QTest::newRow("over 0") << "7/0" << false << "";
        QTest::newRow("over 0.0") << "1/0.0" << false << "";
        QTest::newRow("0 over 0") << "0/0" << false << "";
        QTest::newRow("over nothing") << "3/" << false << "";
        QTest::newRow("over letters") << "3/x" << false << "";
        QTest::newRow("blank inside digits") << "1 2" << false << "";
        QTest::newRow("exponent") << "1e5" << false << "";
        QTest::newRow("radix prefix") << "&H10" << false << "";
        QTest::newRow("two signs") << "--3" << false << "";
        QTest::newRow("sign only") << "-" << false << "";
        QTest::newRow("point only") << "." << false << "";
        QTest::newRow("two points") << "1.2.3" << false << "";
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF13") << false << "";
    }
    void fracEntry()
    {
        QFETCH(QString, input);
        QFETCH(bool, hasValue);
        QFETCH(QString, value);
        const std::optional<mpq_class> v = FracEntry(input);
        QCOMPARE(v.has_value(), hasValue);
        if (hasValue) QCOMPARE(QString::fromStdString(v->get_str()), QString::fromStdString(mpq_class(value.toStdString()).get_str()));
    }

    void fracMul_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2/3 * -3/4") << "2/3" << "-3/4" << "-1/2";
        QTest::newRow("zero") << "0" << "5/7" << "0";
        QTest::newRow("two negatives") << "-1/2" << "-2/3" << "1/3";
        QTest::newRow("unreduced input") << "2/4" << "1" << "1/2";
        QTest::newRow("plus sign") << "+5" << "1" << "5";
        QTest::newRow("zero denominator is zero") << "7/0" << "3" << "0";
        QTest::newRow("product beyond 32 bits") << "65536" << "65536" << "4294967296";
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
        QTest::newRow("cancels to 0") << "1/2" << "1/3" << "-3/2" << "0";
        QTest::newRow("1/6 + 1/3*1/2") << "1/6" << "1/3" << "1/2" << "1/3";
        QTest::newRow("gives 1") << "1/2" << "1/4" << "2" << "1";
        QTest::newRow("from 0") << "0" << "2/4" << "1" << "1/2";
        QTest::newRow("gives -1") << "-1/2" << "-1/4" << "2" << "-1";
        QTest::newRow("empty a") << "" << "3" << "4" << "12";
        QTest::newRow("decimals are exact") << "0.1" << "0.2" << "1" << "3/10";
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
        QTest::newRow("x, 0") << 7 << 0 << 7;
        QTest::newRow("0, y") << 0 << 5 << 5;
        QTest::newRow("largest") << INT_MAX << INT_MAX << INT_MAX;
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
        QTest::newRow("as written, not reduced") << "4/6" << OptInt(4) << OptInt(6);
        QTest::newRow("negative") << "-3/4" << OptInt(-3) << OptInt(4);
        QTest::newRow("integer") << "5" << OptInt(5) << OptInt(1);
        QTest::newRow("empty") << "" << OptInt(0) << OptInt(1);
        QTest::newRow("half to even") << "2.5/3" << OptInt(2) << OptInt(3);
        QTest::newRow("largest") << "2147483647/2147483647" << OptInt(INT_MAX) << OptInt(INT_MAX);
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

    void parseCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("empty") << "" << true << "0";
        QTest::newRow("blanks") << "   " << true << "0";
        QTest::newRow("integer") << "3" << true << "3";
        QTest::newRow("blanks and sign") << " - 3 / 4 " << true << "-3/4";
        QTest::newRow("plus") << "+5" << true << "5";
        QTest::newRow("minus zero") << "-0" << true << "0";
        QTest::newRow("leading zeros") << "007" << true << "7";
        QTest::newRow("unreduced") << "4/6" << true << "2/3";
        QTest::newRow("sign in denominator") << "3/-4" << true << "-3/4";
        QTest::newRow("decimal") << "0.25" << true << "1/4";
        QTest::newRow("decimal trailing zero") << "1.50" << true << "3/2";
        QTest::newRow("no leading digit") << "-.5" << true << "-1/2";
        QTest::newRow("trailing point") << "1." << true << "1";
        QTest::newRow("huge integer") << "99999999999999999999/3" << true << "33333333333333333333";
        QTest::newRow("ideographic blank") << QString::fromUtf8("\u30003\u3000") << true << "3";
        QTest::newRow("zero denominator") << "1/0" << false << "";
        QTest::newRow("letters") << "abc" << false << "";
        QTest::newRow("number then letters") << "3abc" << false << "";
        QTest::newRow("exponent") << "1e5" << false << "";
        QTest::newRow("two slashes") << "3/4/5" << false << "";
        QTest::newRow("decimal numerator") << "0.5/2" << false << "";
        QTest::newRow("decimal denominator") << "1/2.0" << false << "";
        QTest::newRow("blank inside digits") << "1 2" << false << "";
        QTest::newRow("sign only") << "-" << false << "";
        QTest::newRow("point only") << "." << false << "";
        QTest::newRow("no numerator") << "/3" << false << "";
        QTest::newRow("no denominator") << "3/" << false << "";
        QTest::newRow("two signs") << "--3" << false << "";
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF13") << false << "";
        QTest::newRow("radix prefix") << "&H10" << false << "";
    }
    void parseCell()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(QString, canonical);
        std::optional<QString> got = ParseFractionCell(typed);
        QCOMPARE(got.has_value(), valid);
        if (valid) QCOMPARE(*got, canonical);
    }

    // Canonical texts are equal exactly when the values are: every
    // operation's result must read back to itself.
    void resultsAreFixedPoints()
    {
        const QStringList samples = {"6/4", "-0.75", "3/-9", "0", "12/1", "1e2/8", "-7/-14"};
        for (const QString& a : samples)
            for (const QString& b : samples) {
                const QString p = FracMul(a, b);
                QCOMPARE(FracReduce(p), p);
                QCOMPARE(ParseFractionCell(p).value_or(QString()), p);
                const QString s = FracAddMul(a, b, a);
                QCOMPARE(FracReduce(s), s);
                QCOMPARE(FracText(FracValue(s)), s);
            }
    }
};

QTEST_APPLESS_MAIN(TestFraction)
#include "tst_fraction.moc"
