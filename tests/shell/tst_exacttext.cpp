// Exact results in the general and signed forms of a double.
#include "exactkit.h"
#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"

#include <QElapsedTimer>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// A decimal ("-0.08") or a fraction ("-1/3", "1/10^400") as the test
// writes it, read by the test itself, not by the program's readers.
mpq_class Exact(const QString& text)
{
    if (!text.contains(u'/')) return DecimalValue(text);
    mpq_class v(text.toStdString(), 10);
    v.canonicalize();
    return v;
}

}  // namespace

class TestExactText : public QObject {
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("signedForm");
        auto row = [](const char* name, const char* value, const char* general, const char* sign) {
            QTest::newRow(name) << QString::fromLatin1(value) << QString::fromLatin1(general)
                                << QString::fromLatin1(sign);
        };
        // Terminating decimals short enough are shown as they are.
        row("zero", "0", "0", " 0");
        row("whole", "-2", "-2", "-2");
        row("below one", "-0.08", "-0.08", "-.08");
        row("two decimals", "2.06", "2.06", " 2.06");
        row("a half", "1/2", "0.5", " .5");
        row("fifteen digits", "123456789012345", "123456789012345", " 123456789012345");
        row("fifteen digits with a point", "-1234567.89012345", "-1234567.89012345", "-1234567.89012345");
        row("a long way below one", "0.000000000000001", "0.000000000000001", " .000000000000001");
        row("trailing zeros dropped", "1.5000", "1.5", " 1.5");
        row("a whole number with zeros", "1200", "1200", " 1200");
        // Any other value: rounded once, to 15 significant digits.
        row("a third", "1/3", "0.333333333333333", " .333333333333333");
        row("two thirds up", "2/3", "0.666666666666667", " .666666666666667");
        row("minus two thirds", "-2/3", "-0.666666666666667", "-.666666666666667");
        row("sixteen digits, half: away from zero", "0.1234567890123455", "0.123456789012346", " .123456789012346");
        row("the same below zero", "-0.1234567890123455", "-0.123456789012346", "-.123456789012346");
        // A half after an even 15th digit: away from zero all the same, not to even.
        row("a half after an even digit: away from zero", "0.1234567890123445", "0.123456789012345",
            " .123456789012345");
        row("the same below zero, after an even digit", "-2.000000000000005", "-2.00000000000001",
            "-2.00000000000001");
        row("just below a half: down", "0.12345678901234549999", "0.123456789012345", " .123456789012345");
        row("carried into the next power", "9.9999999999999999", "10", " 10");
        row("carried into the exponent form", "999999999999999.5", "1E+15", " 1E+15");
        // The exponent form where GeneralText takes it.
        row("sixteen whole digits", "1234567890123456", "1.23456789012346E+15", " 1.23456789012346E+15");
        row("ten to the twentieth", "100000000000000000000", "1E+20", " 1E+20");
        row("tiny", "-0.0000000000000000277555756156289135", "-2.77555756156289E-17", "-2.77555756156289E-17");
        row("1E-16", "0.0000000000000001", "1E-16", " 1E-16");
        QTest::newRow("far below a double") << QStringLiteral("1/1") + QString(400, u'0') << "1E-400" << " 1E-400";
    }
    void forms()
    {
        QFETCH(QString, value);
        QFETCH(QString, general);
        QFETCH(QString, signedForm);
        const mpq_class v = Exact(value);
        QCOMPARE(ExactGeneralText(v), general);
        QCOMPARE(ExactSignedText(v), signedForm);
    }

    // A double's exact value is written as GeneralText and SignedText write
    // the double: the same digits, rounded once from the binary value, in
    // the same form. A double whose exact value ends in a 5 at the 16th
    // digit is left out: GeneralText takes that half to even, the exact
    // form away from zero (the table above has such halves).
    void agreesWithTheDoubleForms()
    {
        std::mt19937_64 g(20261218);
        std::uniform_real_distribution<double> mantissa(-1, 1);
        std::uniform_int_distribution<int> exponent(-80, 80);
        auto half = [](double x) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.40e", std::fabs(x));
            const std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 40);
            return digits[15] == '5' && digits.find_first_not_of('0', 16) == std::string::npos;
        };
        int compared = 0;
        for (int n = 0; n < 20000; ++n) {
            const double x = std::ldexp(mantissa(g), exponent(g));
            if (half(x)) continue;
            const mpq_class v(x);
            QCOMPARE(ExactGeneralText(v), GeneralText(x));
            QCOMPARE(ExactSignedText(v), SignedText(x));
            ++compared;
        }
        QVERIFY(compared > 19000);
        for (double x : {DBL_MAX, -DBL_MAX, DBL_MIN, std::ldexp(1.0, -1074), 1e15, 1e-15, 9.5e-16, 0.1}) {
            QCOMPARE(ExactGeneralText(mpq_class(x)), GeneralText(x));
            QCOMPARE(ExactSignedText(mpq_class(x)), SignedText(x));
        }
    }

    void beyondADouble()
    {
        QVERIFY(!BeyondDouble(mpq_class(DBL_MAX)));
        QVERIFY(!BeyondDouble(mpq_class(-DBL_MAX)));
        QVERIFY(BeyondDouble(mpq_class(DBL_MAX) + 1));
        QVERIFY(BeyondDouble(-mpq_class(DBL_MAX) - mpq_class(1, 3)));
        QVERIFY(!BeyondDouble(mpq_class(0)));
        QVERIFY(!BeyondDouble(mpq_class(1, 3)));
    }

    void roundedToDecimals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("half up") << "0.00005" << 4 << "1/10000";
        QTest::newRow("half away below zero") << "-0.12345" << 4 << "-247/2000";
        QTest::newRow("a hair below the half") << "1.00499999999999999" << 2 << "1";
        QTest::newRow("1.005 is a half") << "1.005" << 2 << "101/100";
        QTest::newRow("minus a third") << "-1/3" << 4 << "-3333/10000";
        QTest::newRow("tiny negative to zero") << "-0.00004" << 4 << "0";
        QTest::newRow("whole stays") << "-7" << 2 << "-7";
    }
    void roundedToDecimals()
    {
        QFETCH(QString, value);
        QFETCH(int, decimals);
        QFETCH(QString, rounded);
        QVERIFY(RoundedToDecimals(Exact(value), decimals) == Exact(rounded));
    }

    // A result of a long paste's size is written (how fast: benchmarks/bench_exacttext).
    void longValues()
    {
        const std::string nines(30000, '9');
        const mpq_class v(mpz_class(nines), mpz_class(7));
        QElapsedTimer t;
        t.start();
        QCOMPARE(ExactGeneralText(v), QStringLiteral("1.42857142857143E+29999"));
        QCOMPARE(ExactGeneralText(1 / v), QStringLiteral("7E-30000"));
        QVERIFY2(t.elapsed() < 60000, "a hang: work beyond n log n in the digits");
    }
};

QTEST_APPLESS_MAIN(TestExactText)
#include "tst_exacttext.moc"
