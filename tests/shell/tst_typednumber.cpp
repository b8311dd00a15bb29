/*
 * Checks the reading of typed text into exact rationals, the rounding of those to the nearest
 * double, and the helpers that use the results for labs, answers and whole-number entries. Apart
 * from the random comparison and the answer checks, the tests are table driven: a _data slot lays
 * out rows, and the slot without that suffix fetches the cells by column name, so names and types
 * must agree in both. Exact values travel through the tables as GMP text, since a double column
 * would already have rounded them. Random values are held against strtod and IEEE division,
 * hand-picked ones sit at ties and range limits.
 */
#include "exactkit.h"
#include "shell/maths/typednumber.h"

#include <QTest>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

using Kind = TypedNumber::Kind;
// The three aliases are used as table cells, which Qt Test handles through the meta-type system,
// so each needs this declaration at global scope, ahead of the first addColumn or QFETCH that
// names it.
Q_DECLARE_METATYPE(Kind)
using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptDouble)
using OptLong = std::optional<long>;
Q_DECLARE_METATYPE(OptLong)

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// 10^e as an exact rational, for expected values written by hand.
mpq_class TenTo(int e)
{
    // The power is taken of |e| because mpz_ui_pow_ui accepts no negative exponent; a negative e
    // then puts it below the line, so TenTo(-3) is 1/1000 and TenTo(0) is 1. With 1 as numerator
    // the fraction is already in lowest terms.
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
    return e >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
}

} // namespace

// The class has no fields, so the slots share nothing and can run alone or in another order.
class TestTypedNumber : public QObject {
    Q_OBJECT
private slots:
    // Every spelling with its outcome and, for a number, its exact value
    // (written as GMP reads "p/q").
    void read_data()
    {
        // Each row streams its cells in this column order. The last column is separate from kind:
        // it stays true for text written like a number whose value is refused for its size.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shaped");
        auto number = [](const char* name, const QString& text, const char* value) {
            QTest::newRow(name) << text << Kind::Number << QString::fromLatin1(value) << true;
        };
        // A refusal is checked in full: the value has to be 0 as well, so the 5 of "5abc" may not
        // be left behind in it.
        auto none = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << Kind::NoNumber << QString("0") << false;
        };
        // A number's shape, but not a double's range.
        auto beyond = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << Kind::NoNumber << QString("0") << true;
        };
        // Blank text has a kind of its own, apart from refused text. The answer checks further
        // down rest on the same difference: blank gives the default, letters give nothing.
        auto empty = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << Kind::Empty << QString("0") << false;
        };
        empty("nothing", "");
        empty("spaces", "   ");
        empty("tab and line feed", "\t\n");
        empty("ideographic space", U("\u3000"));
        empty("no-break space", U("\u00a0"));

        number("whole", "5", "5");
        number("blanks at both ends", "  5\t", "5");
        number("ideographic blanks at both ends", U("\u30005\u3000"), "5");
        number("sign", "-5", "-5");
        number("plus", "+5", "5");
        number("blank after the sign", "- 5", "-5");
        // A rational has no signed zero, so the minus disappears.
        number("minus zero", "-0", "0");
        number("leading zeros", "007", "7");
        number("decimal is exact", "0.1", "1/10");
        number("no leading digit", ".5", "1/2");
        number("trailing point", "5.", "5");
        number("negative without leading digit", "-.25", "-1/4");
        number("exponent", "1e5", "100000");
        number("capital exponent with sign", "2.5E-3", "1/400");
        number("exponent with plus", "3e+2", "300");
        number("exponent of zeros", "7e000", "7");
        number("fraction", "-2/5", "-2/5");
        number("blanks around the slash", " 1 / 2 ", "1/2");
        // The sign moves to the numerator and the common factor 2 is divided out, giving -1/3.
        number("sign below", "2/-6", "-1/3");
        number("decimal over decimal", "346.91/2", "34691/200");
        number("decimal fraction of decimals", "1.5/-0.5", "-3");
        // Each side takes its own exponent before the division: 100 / 40 = 5/2.
        number("exponent on both sides", "1e2/4e1", "5/2");
        number("zero over a number", "0/7", "0");
        number("full-width digit", U("\uFF11"), "1");
        number("full-width fraction", U("\uFF0D\uFF12\uFF0F\uFF15"), "-2/5");
        // The characters spell +1.5e2, which is 150; those of the next row spell 2E-1, which is
        // 1/5.
        number("full-width plus, point, exponent", U("\uFF0B\uFF11\uFF0E\uFF15\uFF45\uFF12"), "150");
        number("full-width capital exponent", U("\uFF12\uFF25\uFF0D\uFF11"), "1/5");
        number("minus sign", U("\u22123"), "-3");
        number("full-width zero", U("\uFF10"), "0");
        number("ideographic space around slash", U("1\u3000/\u30003"), "1/3");
        auto exact = [](const char* name, const QString& text, const mpq_class& value) {
            QTest::newRow(name) << text << Kind::Number << QString::fromStdString(value.get_str()) << true;
        };
        // The 17 digits are taken as a whole number, so the exponent drops by the 16 decimals: 308
        // - 16 = 292. What is expected is the decimal as typed, which lies slightly below DBL_MAX.
        exact("largest double", "1.7976931348623157e308", mpq_class(17976931348623157) * TenTo(292));
        exact("smallest normal, written out", "2.2250738585072014e-308", mpq_class(22250738585072014) * TenTo(-324));
        // The range applies to the quotient, not to each side: 1e400 alone is too large, but
        // divided by 1e300 it is 1e100.
        exact("a fraction of huge sides inside the range", "1e400/1e300", TenTo(100));
        number("a fraction of tiny sides inside the range", "1e-400/1e-399", "1/10");
        // 10^309 / 9 is about 1.11e308, still under the largest double of about 1.80e308.
        exact("a numerator beyond a double, the fraction inside", "1e309/9", TenTo(309) / 9);
        number("both sides negative", "-1/-2", "1/2");

        none("trailing letters", "5abc");
        none("equals sign before", "=0.3125");
        none("trailing letters after a decimal", "0.3125abc");
        none("a blank inside the digits", "1 73.5");
        none("a blank inside", "1 2");
        none("two slashes", "1/2/3");
        none("a fraction over 2 again", "8/9/2");
        none("no numerator", "/3");
        none("no denominator", "3/");
        // A zero denominator counts as not having a number's shape, unlike a quotient that is
        // merely out of range. It is judged by value, so 0.000 is refused just as 0 is.
        none("zero denominator", "1/0");
        none("zero over zero", "0/0");
        none("zero decimal denominator", "1/0.000");
        none("hexadecimal", "0x1");
        none("radix prefix", "&H10");
        none("vulgar fraction", U("\u00bd"));
        // U+2044 does not divide, although the full-width slash U+FF0F in the rows above does.
        none("fraction slash", U("1\u20442"));
        none("ideographic full stop", U("1\u30025"));
        none("word exists", U("存在"));
        none("word does not exist", U("不存在"));
        none("word none", U("无"));
        none("letters", "abc");
        none("two signs", "--3");
        none("sign only", "-");
        none("point only", ".");
        none("two points", "1.2.3");
        none("exponent without digits", "1e");
        none("exponent sign without digits", "1e-");
        none("exponent alone", "e5");
        none("a blank inside the exponent", "1e 5");
        none("a blank before the exponent", "1 e5");
        none("a percent sign", "24%");
        none("a comma", "1,5");
        none("a zero-width space", U("1\u200b"));
        none("a lone surrogate", QString(QChar(0xd800)) + u'1');
        none("NUL", QString(QChar(0)) + u'1');
        beyond("beyond a double", "1e309");
        // Values above DBL_MAX still round to it up to DBL_MAX + 2^970, about
        // 1.797693134862315808e308. This one lies past that point.
        beyond("just beyond the largest double", "1.7976931348623159e308");
        beyond("below the smallest normal", "2.2250738585072e-308");
        // A double can hold this value, yet it is refused here; labNumber gives the same text its
        // subnormal double.
        beyond("a subnormal", "1e-320");
        beyond("far below", "1e-99999");
        // The quotient is 1e400, so it is out of range although the numerator is a plain 1.
        beyond("a fraction beyond", "1/1e-400");
        beyond("a fraction below", "1/1e400");
        beyond("a huge negative", "-1e400");
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(QString, value);
        QFETCH(bool, shaped);
        const TypedNumber t = ReadTypedNumber(text);
        QCOMPARE(t.kind, kind);
        // mpq_class does not reduce what it reads, and get_str writes the fraction as stored, so
        // it is canonicalized before the texts are compared. Comparing texts lets a failure show
        // both values.
        mpq_class expected(value.toStdString());
        expected.canonicalize();
        QCOMPARE(QString::fromStdString(t.value.get_str()), QString::fromStdString(expected.get_str()));
        QCOMPARE(t.shaped, shaped);
    }

    // Whole pastes as long as a box takes: each is read at once however its
    // digits and exponent are placed.
    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("value");
        // The repeat counts allow for the characters around each run: "1e" with n - 2 nines and
        // "1e-" with n - 3 nines both come to 32,767 characters.
        const int n = 32767;
        QTest::newRow("32,767 nines") << QString(n, u'9') << Kind::NoNumber << QString("0");
        QTest::newRow("an exponent of 32,765 nines") << "1e" + QString(n - 2, u'9') << Kind::NoNumber << QString("0");
        QTest::newRow("a negative exponent of 32,764 nines")
            << "1e-" + QString(n - 3, u'9') << Kind::NoNumber << QString("0");
        // Neither power of ten could be written out in memory, so the equal exponents have to
        // cancel before a power is formed; what remains is 1/1.
        QTest::newRow("both sides with exponents of 16,380 nines")
            << "1e" + QString(16380, u'9') + "/1e" + QString(16380, u'9') << Kind::Number << QString("1");
        QTest::newRow("a long fraction of nines over threes")
            << QString(16383, u'9') + u'/' + QString(16383, u'3') << Kind::Number << QString("3");
        // The n - 3 zeros and the final 1 make 32,765 decimals, so the value is 10^-32765, far
        // below the range.
        QTest::newRow("zeros and a one") << "0." + QString(n - 3, u'0') + u'1' << Kind::NoNumber << QString("0");
        // The threes over 10^32765 are already in lowest terms: a number ending in 3 is divisible
        // by neither 2 nor 5.
        QTest::newRow("a third to 32,765 places")
            << "0." + QString(n - 2, u'3') << Kind::Number
            << QString::fromStdString(mpq_class(mpz_class(std::string(n - 2, '3')), TenTo(n - 2).get_num()).get_str());
        QTest::newRow("ending in a letter") << QString(n - 1, u'1') + u'x' << Kind::NoNumber << QString("0");
        QTest::newRow("blanks and one digit") << QString(n - 1, u' ') + u'7' << Kind::Number << QString("7");
    }
    void paste()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(QString, value);
        const TypedNumber t = ReadTypedNumber(text);
        QCOMPARE(t.kind, kind);
        mpq_class expected(value.toStdString());
        expected.canonicalize();
        // Compared as rationals and not as text, so a failure does not print tens of thousands of
        // digits.
        QVERIFY(t.value == expected);
    }

    // The nearest double of an exact value, against the C library's
    // correctly rounded decimal reading and against IEEE division of two
    // doubles that hold their integers exactly.
    void nearestAgainstOtherRoundings()
    {
        // The fixed seed yields the same 20,000 rounds on every run, so a failing value comes up
        // again.
        std::mt19937_64 g(20261218);
        for (int i = 0; i < 20000; ++i) {
            // A decimal with up to 40 digits and an exponent across the
            // whole range, subnormals included.
            const int digits = 1 + int(g() % 40);
            std::string d;
            for (int k = 0; k < digits; ++k) d.push_back(char('0' + g() % 10));
            // The exponent runs from -340 to 319. With up to 40 digits in front, the cases also
            // reach values that round to 0 or to infinity, where strtod gives 0 and HUGE_VAL.
            const int exp = int(g() % 660) - 340;
            const std::string text = d + "e" + std::to_string(exp);
            const double expected = std::strtod(text.c_str(), nullptr);
            // Base 10 is named because the digits may begin with 0, which the default base of
            // mpz_class would take as an octal prefix.
            mpq_class v(mpz_class(d, 10));
            v *= TenTo(exp);
            COMPARE_BITS(NearestDouble(v), expected);
            // An exact 0 has no sign: it is +0 either way.
            COMPARE_BITS(NearestDouble(-v), sgn(v) == 0 ? 0.0 : -expected);

            // The shift leaves 53 bits, so p lies between -2^52 and 2^52 - 1 and q between 1 and
            // 2^53. A double holds each of these exactly, which leaves the division as the only
            // rounding, and q cannot be 0.
            const int64_t p = int64_t(g() >> 11) - (int64_t(1) << 52);
            const int64_t q = int64_t(g() >> 11) + 1;
            // Going through decimal text works whichever integer type int64_t is. The constructor
            // does not reduce the pair, and GMP's rational functions expect lowest terms, hence
            // the canonicalize() that follows.
            mpq_class pq(mpz_class(std::to_string(p)), mpz_class(std::to_string(q)));
            pq.canonicalize();
            COMPARE_BITS(NearestDouble(pq), double(p) / double(q));
        }
    }

    void nearestAtTheEdges_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");
        const mpq_class tiny(mpz_class(1), mpz_class(1) << 1074);  // 2^-1074
        auto row = [](const char* name, const mpq_class& v, double expected) {
            QTest::newRow(name) << QString::fromStdString(v.get_str()) << expected;
        };
        row("zero", mpq_class(0), 0.0);
        row("largest", mpq_class(DBL_MAX), DBL_MAX);
        row("smallest normal", mpq_class(DBL_MIN), DBL_MIN);
        row("smallest subnormal", tiny, std::ldexp(1.0, -1074));
        // 2^-1075 lies midway between 0 and 2^-1074. The tie goes to the even multiple of the
        // step, which is 0.
        row("half the smallest subnormal: to even, 0", tiny / 2, 0.0);
        row("three quarters of it: up", tiny * 3 / 4, std::ldexp(1.0, -1074));
        row("a third of it: down", tiny / 3, 0.0);
        row("just below where the largest rounds up",
            mpq_class(DBL_MAX) + mpq_class(mpz_class(1) << 969) - mpq_class(1), DBL_MAX);
        // DBL_MAX is 2^1024 - 2^971, and one more step would be 2^1024. Adding 2^970 lands midway,
        // and the tie goes away from the odd last bit of DBL_MAX, which overflows.
        row("where it rounds up: infinity", mpq_class(DBL_MAX) + mpq_class(mpz_class(1) << 970), HUGE_VAL);
        row("a third", mpq_class(1, 3), 1.0 / 3.0);
        row("one half-way between doubles: to even", mpq_class(1) + mpq_class(mpz_class(1), mpz_class(1) << 53), 1.0);
        // Counted in steps of 2^-52 above 1, this is 1.5, between the odd 1 and the even 2, so it
        // goes up to 1 + 2^-51. The row before it is 0.5 and goes down to 0 steps.
        row("the next half-way: to even, up", mpq_class(1) + mpq_class(mpz_class(3), mpz_class(1) << 53),
            1.0 + std::ldexp(1.0, -51));
        row("above half-way: up", mpq_class(1) + mpq_class(mpz_class(3), mpz_class(1) << 54),
            1.0 + std::ldexp(1.0, -52));
        // 1 + 2^-53 + 2^-200: above the half only far beyond the kept bits.
        row("a hair above half-way: up",
            mpq_class(1) + mpq_class(mpz_class(1), mpz_class(1) << 53) + mpq_class(mpz_class(1), mpz_class(1) << 200),
            1.0 + std::ldexp(1.0, -52));
        row("a hair below half-way: down",
            mpq_class(1) + mpq_class(mpz_class(1), mpz_class(1) << 53) - mpq_class(mpz_class(1), mpz_class(1) << 200),
            1.0);
        // Around the smallest normal, where a double's last bit changes its
        // weight: below it only multiples of 2^-1074 are doubles.
        row("the smallest normal and one step", mpq_class(DBL_MIN) + tiny, DBL_MIN + std::ldexp(1.0, -1074));
        row("the largest subnormal", mpq_class(DBL_MIN) - tiny, DBL_MIN - std::ldexp(1.0, -1074));
        // In steps of 2^-1074, DBL_MIN is 2^52. Half a step less ties between 2^52 - 1 and 2^52
        // and goes to the even 2^52; in the next row, 1.5 steps less ties between 2^52 - 2 and
        // 2^52 - 1 and goes to the even 2^52 - 2.
        row("half a step below the smallest normal: to even, up", mpq_class(DBL_MIN) - tiny / 2, DBL_MIN);
        row("half a step above the largest subnormal's neighbour: to even, down",
            mpq_class(DBL_MIN) - tiny * 3 / 2, DBL_MIN - std::ldexp(1.0, -1073));
        // The added 2^-1174 is enough to break the tie of the row before.
        row("a hair above that half: up", mpq_class(DBL_MIN) - tiny * 3 / 2 + tiny / (mpz_class(1) << 100),
            DBL_MIN - std::ldexp(1.0, -1074));
        row("a quarter step above the smallest normal: down", mpq_class(DBL_MIN) + tiny / 4, DBL_MIN);
        row("three quarters of a step above it: up", mpq_class(DBL_MIN) + tiny * 3 / 4,
            DBL_MIN + std::ldexp(1.0, -1074));
        // 2.5 steps go to 2, which is 2^-1073, and in the next row 3.5 steps go to 4, which is
        // 2^-1072.
        row("twice the smallest subnormal and a half: to even, down", tiny * 5 / 2, std::ldexp(1.0, -1073));
        row("three times it and a half: to even, up", tiny * 7 / 2, std::ldexp(1.0, -1072));
        row("minus a half-way: to even", -(mpq_class(1) + mpq_class(mpz_class(1), mpz_class(1) << 53)), -1.0);
        // A nonzero value that rounds to 0 keeps its sign, whereas the exact zero of the first row
        // gives +0.
        row("minus below the smallest subnormal's half: minus 0", -(tiny / 3), -0.0);
    }
    void nearestAtTheEdges()
    {
        QFETCH(QString, value);
        QFETCH(double, expected);
        // The text came from get_str of a value in lowest terms, so it needs no canonicalize()
        // here.
        const double got = NearestDouble(mpq_class(value.toStdString()));
        COMPARE_BITS(got, expected);
    }

    // The labs: one number at its value, any other text by its leading
    // number, a number beyond a double refused.
    void labNumber_data()
    {
        // An OptDouble without a value means refused, which differs from the 0.0 that empty text
        // and letters give.
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptDouble>("expected");
        QTest::newRow("a half as a fraction") << "1/2" << OptDouble(0.5);
        QTest::newRow("a third") << "1/3" << OptDouble(1.0 / 3.0);
        QTest::newRow("full-width") << U("\uFF11\uFF0F\uFF14") << OptDouble(0.25);
        QTest::newRow("empty") << "" << OptDouble(0.0);
        QTest::newRow("leading number kept") << "3abc" << OptDouble(3.0);
        // ReadTypedNumber refuses a blank between digits; the lab reading skips it and joins the
        // digits to 12.
        QTest::newRow("an ideographic blank inside") << U("1\u30002") << OptDouble(12.0);
        QTest::newRow("letters") << "abc" << OptDouble(0.0);
        QTest::newRow("over 0 keeps the leading number") << "2/0" << OptDouble(2.0);
        QTest::newRow("a subnormal") << "1e-320" << OptDouble(1e-320);
        // The leading number here is 1, so the 0.0 shows that an out-of-range fraction is judged
        // whole and not cut at the slash. 2/0 above does fall back to its leading 2.
        QTest::newRow("a fraction far below") << "1/1e400" << OptDouble(0.0);
        QTest::newRow("beyond a double") << "1e999" << OptDouble();
        QTest::newRow("a fraction beyond a double") << "1/1e-400" << OptDouble();
        QTest::newRow("a negative fraction beyond") << "-1e300/1e-300" << OptDouble();
        QTest::newRow("beyond, then letters") << "1e999abc" << OptDouble();
        QTest::newRow("largest") << "1.7976931348623157e308" << OptDouble(DBL_MAX);
    }
    void labNumber()
    {
        QFETCH(QString, text);
        QFETCH(OptDouble, expected);
        // For optionals QCOMPARE uses their own ==, so the doubles must be equal, without the
        // tolerance it grants plain doubles.
        QCOMPARE(LabNumberChecked(text), expected);
        // LabNumber returns a bare double, so NaN marks the refusal.
        if (!expected) QVERIFY(std::isnan(LabNumber(text)));
    }

    void answers()
    {
        // The second argument is the result for blank text. Text that is no number gives an empty
        // optional instead.
        QCOMPARE(AnswerDouble(u"", 7), OptDouble(7));
        QCOMPARE(AnswerDouble(u"abc"), OptDouble());
        QCOMPARE(AnswerDouble(u"-2/5"), OptDouble(-0.4));
        QVERIFY(AnswerExact(u" ", mpq_class(3)) == mpq_class(3));
        QVERIFY(!AnswerExact(u"1/0"));
        QVERIFY(AnswerExact(u"0.1") == mpq_class(1, 10));
    }

    // The labs read exactly: one number at its exact value, any other text
    // by its exact leading number; always the value whose nearest double
    // LabNumberChecked gives.
    void labExact_data()
    {
        // The expected text is compared as written, so it has to be in lowest terms: 0.3/0.9
        // appears as 1/3.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // "p/q", or "none" beyond a double
        QTest::newRow("a tenth") << "0.1" << "1/10";
        QTest::newRow("a third") << "1/3" << "1/3";
        QTest::newRow("a decimal fraction") << "0.3/0.9" << "1/3";
        QTest::newRow("full-width") << U("\uFF11\uFF0F\uFF14") << "1/4";
        QTest::newRow("blank after the sign") << "- 0.25" << "-1/4";
        QTest::newRow("exponent") << "1.5e-3" << "3/2000";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("leading decimal, exactly") << "0.1abc" << "1/10";
        QTest::newRow("leading number before a slash") << "0.3/4abc" << "3/10";
        QTest::newRow("over 0: the leading number") << "2/0" << "2";
        QTest::newRow("a blank inside: the digits joined") << "1 2" << "12";
        QTest::newRow("an ideographic blank inside: the digits joined") << U("1\u30002") << "12";
        QTest::newRow("full-width leading decimal") << U("\uFF0D\uFF10\uFF0E\uFF13\uFF0F\uFF14\uFF41") << "-3/10";
        QTest::newRow("radix") << "&H10" << "16";
        QTest::newRow("beyond a double") << "1e999" << "none";
        QTest::newRow("a fraction beyond a double") << "1/1e-400" << "none";
        QTest::newRow("beyond, then letters") << "1e999abc" << "none";
        // Exactness ends below a double's range: the result is 0 and not 1/10^400.
        QTest::newRow("below a double: 0") << "1e-400" << "0";
        QTest::newRow("below, then letters: 0") << "1e-400abc" << "0";
        // A subnormal is replaced by the exact value of its double, which is not 1/10^320.
        QTest::newRow("a subnormal: its double")
            << "1e-320" << QString::fromStdString(mpq_class(1e-320).get_str());
        QTest::newRow("just below the largest double") << "1.7976931348623157e308" << "17976931348623157" + QString(292, u'0');
        // The number is above DBL_MAX but short of the half-way point to infinity, so it becomes
        // exactly DBL_MAX and is not refused.
        QTest::newRow("a hair above it: the largest double")
            << "1.79769313486231575e308abc" << QString::fromStdString(mpq_class(DBL_MAX).get_str());
    }
    void labExact()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<mpq_class> v = LabExact(text);
        const OptDouble d = LabNumberChecked(text);
        // Both readings must refuse the same texts. The return keeps these rows away from the
        // dereferences below.
        if (expected == "none") {
            QVERIFY(!v);
            QVERIFY(!d);
            return;
        }
        QVERIFY(v);
        QCOMPARE(QString::fromStdString(v->get_str()), expected);
        QVERIFY(d);
        COMPARE_BITS(NearestDouble(*v), *d);
    }

    // A count or a choice: read whole by its value, refused unless that is
    // a whole number a long holds.
    void typedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptLong>("expected");
        QTest::newRow("plain") << "2" << OptLong(2);
        QTest::newRow("blanks around") << U("\u3000 2\t") << OptLong(2);
        QTest::newRow("a point and a zero") << "2.0" << OptLong(2);
        QTest::newRow("plus sign") << "+2" << OptLong(2);
        QTest::newRow("full-width") << U("\uFF12") << OptLong(2);
        QTest::newRow("a whole fraction") << "4/2" << OptLong(2);
        QTest::newRow("both sides negative, whole") << "-4/-2" << OptLong(2);
        QTest::newRow("an exponent") << "1.5e2" << OptLong(150);
        QTest::newRow("minus zero") << "-0" << OptLong(0);
        QTest::newRow("negative") << "-7" << OptLong(-7);
        // This row and the next hold the limits of a 64-bit long. As doubles, the largest long and
        // the number one past it are the same, so only an exact comparison can accept one and
        // refuse the other.
        QTest::newRow("the largest long") << "9223372036854775807" << OptLong(std::numeric_limits<long>::max());
        QTest::newRow("the smallest long") << "-9223372036854775808" << OptLong(std::numeric_limits<long>::min());
        QTest::newRow("one past the largest long") << "9223372036854775808" << OptLong();
        QTest::newRow("beyond a long by its exponent") << "1e19" << OptLong();
        QTest::newRow("not whole") << "2.5" << OptLong();
        QTest::newRow("a fraction not whole") << "5/2" << OptLong();
        QTest::newRow("both sides negative, a half") << "-1/-2" << OptLong();
        // Rounded to a double this would be 2, so wholeness has to be judged on the exact value.
        QTest::newRow("just above whole") << "2.0000000000000000000001" << OptLong();
        // Blank text is no count, although the labs read it as 0.
        QTest::newRow("empty") << "" << OptLong();
        QTest::newRow("blanks only") << "  " << OptLong();
        QTest::newRow("letters after") << "2abc" << OptLong();
        QTest::newRow("beyond a double") << "1e999" << OptLong();
    }
    void typedWhole()
    {
        QFETCH(QString, text);
        QFETCH(OptLong, expected);
        QCOMPARE(TypedWhole(text), expected);
    }
};

// No application object is created, as the tests handle only strings and numbers.
QTEST_APPLESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
