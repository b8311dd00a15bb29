/*
 * Runs table-driven checks on the number functions: reading text as a number, rounding and
 * cutting, writing numbers as text, trimming answers, drawing random values and computing with
 * scaled numbers. Qt Test calls the private slots in declaration order, and a slot with a partner
 * ending in _data runs once per row of that partner's table. Columns are matched to QFETCH by name
 * and type, so the two halves of a pair must change together. The random tests work on one shared
 * source, so the slots that depend on its state seed it or install a script before they draw.
 */
#include "shell/maths/numbers.h"
#include "exactkit.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>

// A failed QVERIFY or QCOMPARE returns from the slot at once, so later checks in the same row or
// loop do not run, while the remaining rows and slots still do.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        // The type streamed into a row must match its column exactly. Whole results are therefore
        // written as 12.0 and not 12, since an int in a double column aborts the run.
        QTest::addColumn<double>("expected");
        // Blanks are dropped even between digits, so the two digits join to 12 and the reading
        // does not stop at 1.
        QTest::newRow("blank inside") << "1 2" << 12.0;
        QTest::newRow("fraction stops at slash") << "3/4" << 3.0;
        QTest::newRow("no leading zero") << "-.5" << -0.5;
        QTest::newRow("trailing letters") << "3abc" << 3.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // White space is skipped between the sign, the whole part and the fraction alike, so three
        // lines of text still form the single number -1.25.
        QTest::newRow("tabs and line feeds") << "\t-1\n.25" << -1.25;
        QTest::newRow("exponent") << "2.5e3" << 2500.0;
        // An exponent mark with no digits after it is not part of the number. The reading falls
        // back to the 7 before it and does not fail.
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("no inf") << "inf" << 0.0;
        QTest::newRow("no nan") << "nan" << 0.0;
        // The reading takes the leading 0 and stops at the x. Hexadecimal is entered with the &H
        // prefix of the next row, where 1F gives 1 × 16 + 15 = 31.
        QTest::newRow("no hex float") << "0x10" << 0.0;
        QTest::newRow("radix hex") << "&H1F" << 31.0;
        QTest::newRow("radix octal") << "&O17" << 15.0;
        // A value too small for a double becomes zero and stays a valid number, unlike one that is
        // too large, which tooLargeIsInvalid expects to be rejected.
        QTest::newRow("underflow is zero") << "1e-999" << 0.0;
        // What a Chinese input method types reads as its ASCII form, and
        // every Unicode white space is a blank.
        QTest::newRow("ideographic blanks skipped") << QString::fromUtf8("\u30002\u3000") << 2.0;
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF12") << 2.0;
        QTest::newRow("full-width minus") << QString::fromUtf8("\uFF0D1") << -1.0;
        QTest::newRow("minus sign U+2212") << QString::fromUtf8("\u22120.5") << -0.5;
        QTest::newRow("full-width blank inside") << QString::fromUtf8("1\u30002") << 12.0;
        // The text is the full-width form of +1.5e2, so sign, point, exponent mark and digits must
        // all be recognised to reach 150.
        QTest::newRow("full-width decimal and exponent")
            << QString::fromUtf8("\uFF0B\uFF11\uFF0E\uFF15\uFF45\uFF12") << 150.0;
        QTest::newRow("full-width capital exponent") << QString::fromUtf8("\uFF15\uFF25-\uFF11") << 0.5;
        QTest::newRow("no-break and thin spaces") << QString::fromUtf8("\u00A07\u2009.5") << 7.5;
        QTest::newRow("full-width slash stops") << QString::fromUtf8("\uFF13\uFF0F\uFF14") << 3.0;
        QTest::newRow("full-width letter stops") << QString::fromUtf8("\uFF13\uFF41") << 3.0;
        // Unicode compatibility normalisation would turn this character into 1, U+2044 and 2,
        // which would read as 1. The expected 0 rules out normalising the whole text that way.
        QTest::newRow("vulgar fraction is no digit") << QString::fromUtf8("\u00BD") << 0.0;
        // The ampersand is ASCII but the H is full-width. The prefix is not recognised, and since
        // an ampersand starts no decimal number the result is 0.
        QTest::newRow("full-width radix letter is no prefix") << QString::fromUtf8("&\uFF28\uFF11") << 0.0;
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE on doubles accepts a relative difference of about 1e-12, so using it here could
        // let an error in the last digits pass.
        COMPARE_BITS(NumericValue(text), expected);
    }

    void tooLargeIsInvalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("1e999") << "1e999";
        QTest::newRow("-1e400") << "-1e400";
        QTest::newRow("many digits") << QString(400, u'9');
        // 300 digits F make 16^300 - 1, nearly 2^1200, while a double ends just below 2^1024. The
        // radix forms thus have to detect overflow as the decimal ones do.
        QTest::newRow("hexadecimal beyond a double") << QStringLiteral("&H") + QString(300, u'F');
        QTest::newRow("full-width digits") << QString(400, QChar(0xFF19));
    }
    void tooLargeIsInvalid()
    {
        QFETCH(QString, text);
        // The two functions report the same failure differently: the checked one returns no value,
        // the plain one returns NaN. Callers of the plain one have to test for NaN, because zero
        // is also the result for empty text.
        QVERIFY(!NumericValueChecked(text).has_value());
        double v = NumericValue(text);
        QVERIFY(std::isnan(v));
        QVERIFY(!(v == 0.0));  // never equals an expected answer
    }

    void roundToInteger_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Adding a half and
        // cutting would give 3 for the first.
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("2.6") << 2.6 << 3;
        QTest::newRow("-0.4") << -0.4 << 0;
    }
    void roundToInteger()
    {
        QFETCH(double, x);
        QFETCH(int, expected);
        QCOMPARE(RoundToInt32(x).value(), expected);
        // Both widths must agree on every row of this table, so values added to it have to fit 16
        // bits. Limits are tested in roundOverflow.
        QCOMPARE(int(RoundToInt16(x).value()), expected);
    }

    void roundOverflow_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("fits16");
        QTest::addColumn<bool>("fits32");
        QTest::newRow("32767") << 32767.0 << true << true;
        // The range is judged after rounding. The tie 32767.5 goes to the even 32768, one above
        // the largest 16-bit value, though the input lies less than one above the limit. In the
        // same way -32768.6 becomes -32769 and falls out at the lower end.
        QTest::newRow("32767.5 rounds out") << 32767.5 << false << true;
        QTest::newRow("-32768") << -32768.0 << true << true;
        QTest::newRow("-32768.6") << -32768.6 << false << true;
        // The largest 32-bit value is 2^31 - 1, so this is the first whole number that does not
        // fit.
        QTest::newRow("2^31") << 2147483648.0 << false << false;
        QTest::newRow("nan") << std::nan("") << false << false;
    }
    void roundOverflow()
    {
        QFETCH(double, x);
        QFETCH(bool, fits16);
        QFETCH(bool, fits32);
        QCOMPARE(RoundToInt16(x).has_value(), fits16);
        QCOMPARE(RoundToInt32(x).has_value(), fits32);
    }

    void truncate()
    {
        COMPARE_BITS(Truncate(-2.7), -2.0);
        COMPARE_BITS(Truncate(2.7), 2.0);
        // Floor and truncation part below zero: the floor of -2.5 is -3, where truncation would
        // give -2.
        COMPARE_BITS(IntFloor(-2.5), -3.0);
    }

    // The named roundings, one rule per former copy; expected values are
    // the decimal roundings and cuts worked by hand from the typed decimal.
    void roundings_data()
    {
        // The word in this column selects the function in roundings(), so a new rule needs a
        // branch there as well as rows here.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // Halves away from zero on the decimal form, beside the truncating
        // old rule that moves a negative value towards zero.
        QTest::newRow("away: negative eigenvalue") << "away" << -0.3722813 << 4 << -0.3723;
        // The half-up rows agree with scaling, adding 0.5 and cutting towards zero. Here -3722.813
        // + 0.5 = -3722.313, which is cut to -3722, whereas rounding away gives -3723.
        QTest::newRow("half up: negative eigenvalue") << "halfUp" << -0.3722813 << 4 << -0.3722;
        QTest::newRow("away: exact minus one") << "away" << -1.0 << 4 << -1.0;
        // Even a value that needs no rounding moves: -10000 + 0.5 = -9999.5 is cut to -9999.
        // Results that depend on this rule change if it is replaced by a symmetric one.
        QTest::newRow("half up: exact minus one") << "halfUp" << -1.0 << 4 << -0.9999;
        QTest::newRow("away: minus a third") << "away" << -1.0 / 3 << 4 << -0.3333;
        QTest::newRow("half up: minus a third") << "halfUp" << -1.0 / 3 << 4 << -0.3332;
        QTest::newRow("away: decimal half up") << "away" << 1.00005 << 4 << 1.0001;
        QTest::newRow("half up: decimal half up") << "halfUp" << 1.00005 << 4 << 1.0001;
        QTest::newRow("away: decimal half down") << "away" << -1.00005 << 4 << -1.0001;
        // A negative half ends nearer zero under this rule: -10000.5 + 0.5 is exactly -10000,
        // hence -1.0 and not -1.0001.
        QTest::newRow("half up: decimal half down") << "halfUp" << -1.00005 << 4 << -1.0;
        QTest::newRow("away: two thirds") << "away" << 2.0 / 3 << 4 << 0.6667;
        QTest::newRow("half up: two thirds") << "halfUp" << 2.0 / 3 << 4 << 0.6667;
        QTest::newRow("away: minus two thirds") << "away" << -2.0 / 3 << 4 << -0.6667;
        QTest::newRow("half up: minus two thirds") << "halfUp" << -2.0 / 3 << 4 << -0.6666;
        // The double nearest to 2.675 lies slightly below it, so rounding its exact stored value
        // would give 2.67. The expected 2.68 follows the decimal digits.
        QTest::newRow("away: hundredths half") << "away" << 2.675 << 2 << 2.68;
        QTest::newRow("half up: hundredths half") << "halfUp" << 2.675 << 2 << 2.68;
        QTest::newRow("away: tiny negative") << "away" << -0.00001 << 4 << 0.0;
        QTest::newRow("half up: tiny negative") << "halfUp" << -0.00001 << 4 << 0.0;
        QTest::newRow("away: whole") << "away" << 7.5 << 0 << 8.0;
        QTest::newRow("half up: whole") << "halfUp" << 7.5 << 0 << 8.0;
        QTest::newRow("away: negative whole half") << "away" << -7.5 << 0 << -8.0;
        QTest::newRow("half up: negative whole half") << "halfUp" << -7.5 << 0 << -7.0;
        // The scaled value 9999.6 rounds to 10000, so the carry has to run through all the nines
        // into the whole part.
        QTest::newRow("away: carry") << "away" << 0.99996 << 4 << 1.0;
        QTest::newRow("half up: carry") << "halfUp" << 0.99996 << 4 << 1.0;
        // Scaling by 10^9 gives about 1.2e17, beyond 2^53, where doubles no longer hold every
        // whole number. The value has only six decimals and must come back unchanged.
        QTest::newRow("away: large stays") << "away" << 123456789.123456 << 9 << 123456789.123456;
        QTest::newRow("half up: large stays") << "halfUp" << 123456789.123456 << 9 << 123456789.123456;
        // Area table of values (three decimals) and polygon vertices (tenths).
        QTest::newRow("half up: area values, binary half") << "halfUp" << 0.0625 << 3 << 0.063;
        // -62.5 + 0.5 = -62, so the half moves towards zero, while the positive half in the row
        // before goes up to 63.
        QTest::newRow("half up: area values, negative half to zero") << "halfUp" << -0.0625 << 3 << -0.062;
        QTest::newRow("half up: area vertex") << "halfUp" << 19.31851 << 1 << 19.3;
        // Dynamics draws of hundredths; grade totals in whole points.
        QTest::newRow("half up: dynamics hundredth") << "halfUp" << 0.375 << 2 << 0.38;
        QTest::newRow("half up: grade total") << "halfUp" << 89.5 << 0 << 90.0;
        // Area lab column operation (two decimals).
        QTest::newRow("half away: lab thirds") << "halfAway" << 2.333 << 2 << 2.33;
        QTest::newRow("half away: lab half up") << "halfAway" << 0.125 << 2 << 0.13;
        // This rule mirrors the sign: -12.5 - 0.5 = -13, giving -0.13. The half-up rule would give
        // -0.12 for the same input.
        QTest::newRow("half away: lab half below zero") << "halfAway" << -0.125 << 2 << -0.13;
        QTest::newRow("half away: lab whole") << "halfAway" << -5.0 << 2 << -5.0;
        QTest::newRow("half away: lab zero") << "halfAway" << 0.0 << 2 << 0.0;
        // The double for 1.005 is slightly too small, and times 100 it is still
        // 100.49999999999999. Adding 0.5 does not reach 101, so the cut leaves 100. Unlike the
        // away rule on 2.675, this one does not restore the typed decimal.
        QTest::newRow("half away: stored below the half") << "halfAway" << 1.005 << 2 << 1.0;
        // Volume vertices (tenths).
        QTest::newRow("half away: volume 2.37") << "halfAway" << 2.37 << 1 << 2.4;
        QTest::newRow("half away: volume -2.37") << "halfAway" << -2.37 << 1 << -2.4;
        QTest::newRow("half away: volume 0.06") << "halfAway" << 0.06 << 1 << 0.1;
        QTest::newRow("half away: volume 2.35") << "halfAway" << 2.35 << 1 << 2.4;
        QTest::newRow("half away: volume -2.35") << "halfAway" << -2.35 << 1 << -2.4;
        // The sum is stored as 0.30000000000000004, and rounding to tenths must remove the excess.
        QTest::newRow("half away: volume 0.1+0.2 noise") << "halfAway" << (0.1 + 0.2) << 1 << 0.3;
        // Volume edge vectors (cut to tenths).
        QTest::newRow("cut: volume 2.37") << "cut" << 2.37 << 1 << 2.3;
        // The cut drops digits towards zero for both signs: -23.7 becomes -23, where a floor would
        // give -24.
        QTest::newRow("cut: volume -2.37") << "cut" << -2.37 << 1 << -2.3;
        QTest::newRow("cut: volume 0.06") << "cut" << 0.06 << 1 << 0.0;
        QTest::newRow("cut: volume 2.35") << "cut" << 2.35 << 1 << 2.3;
        QTest::newRow("cut: volume -2.35") << "cut" << -2.35 << 1 << -2.3;
        QTest::newRow("cut: volume 0.1+0.2 noise") << "cut" << (0.1 + 0.2) << 1 << 0.3;
        // Dynamics lab draws of hundredths, plane draws of tenths.
        QTest::newRow("cut: dynamics draw") << "cut" << 0.999 << 2 << 0.99;
        QTest::newRow("cut: dynamics signed draw") << "cut" << -0.4567 << 2 << -0.45;
        QTest::newRow("cut: plane draw") << "cut" << -0.37 << 1 << -0.3;
        // Dynamics eigenvectors (nudge 0.1) and task-4 matrices (nudge 0.01).
        QTest::newRow("nudge 0.1: dynamics 2/3") << "nudge0.1" << 2.0 / 3 << 2 << 0.66;
        // The nudge is added to the scaled value in the direction of its sign before the cut:
        // -66.667 - 0.1 = -66.767, which is cut to -66.
        QTest::newRow("nudge 0.1: dynamics -2/3") << "nudge0.1" << -2.0 / 3 << 2 << -0.66;
        // The nudge lifts values just short of a step: 49.99999 + 0.1 = 50.09999 is cut to 50,
        // where a plain cut would give 0.49.
        QTest::newRow("nudge 0.1: dynamics almost a half") << "nudge0.1" << 0.4999999 << 2 << 0.5;
        QTest::newRow("nudge 0.1: dynamics negative") << "nudge0.1" << -0.3722813 << 2 << -0.37;
        QTest::newRow("nudge 0.01: task-4 entry a hair short") << "nudge0.01" << 0.2999999 << 2 << 0.3;
        QTest::newRow("nudge 0.01: task-4 entry negative") << "nudge0.01" << -0.2999999 << 2 << -0.3;
        // The nudge is far smaller than a half: 29.49 + 0.01 = 29.5 is still cut to 29, so this
        // does not act as rounding.
        QTest::newRow("nudge 0.01: task-4 entry cut") << "nudge0.01" << 0.2949 << 2 << 0.29;
    }
    void roundings()
    {
        QFETCH(QString, rule);
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        // Starting from NaN makes a misspelt rule name fail, because no branch then sets a result
        // and NaN equals none of the expected values.
        double got = std::nan("");
        if (rule == "away") got = RoundHalfAway(x, decimals);
        else if (rule == "halfUp") got = TruncateHalfUp(x, decimals);
        else if (rule == "halfAway") got = TruncateHalfAway(x, decimals);
        else if (rule == "cut") got = TruncateDecimals(x, decimals);
        else if (rule == "nudge0.1") got = TruncateNudged(x, decimals, 0.1);
        else if (rule == "nudge0.01") got = TruncateNudged(x, decimals, 0.01);
        COMPARE_BITS(got, expected);
    }

    void overflowWord_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("sign");
        QTest::newRow("nan") << std::nan("") << "溢出" << "溢出";
        QTest::newRow("inf") << HUGE_VAL << "溢出" << "溢出";
        QTest::newRow("-inf") << -HUGE_VAL << "溢出" << "溢出";
        // A finite value must pass through as its usual text, so the overflow word replaces only
        // what cannot be written as a number.
        QTest::newRow("finite") << -0.25 << "-0.25" << "-.25";
    }
    void overflowWord()
    {
        QFETCH(double, x);
        QFETCH(QString, general);
        QFETCH(QString, sign);
        QCOMPARE(GeneralTextOrOverflow(x), general);
        QCOMPARE(SignedTextOrOverflow(x), sign);
    }
    void namedRoundingsPassNonFinite()
    {
        // NaN and infinity have no decimal digits to round, so they have to come back as they are
        // for later steps to notice them.
        QVERIFY(std::isnan(RoundHalfAway(std::nan(""), 4)));
        QVERIFY(std::isinf(RoundHalfAway(HUGE_VAL, 4)));
    }

    void texts_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("sign");
        // The signed form keeps a blank in the place of a plus sign and drops the zero before the
        // point. The general form does neither.
        QTest::newRow("half") << 0.5 << "0.5" << " .5";
        QTest::newRow("minus two") << -2.0 << "-2" << "-2";
        QTest::newRow("three") << 3.0 << "3" << " 3";
        QTest::newRow("minus quarter") << -0.25 << "-0.25" << "-.25";
        QTest::newRow("zero") << 0.0 << "0" << " 0";
        // A negative zero is written without its minus sign, and in the signed form it gets the
        // blank of a non-negative number.
        QTest::newRow("negative zero") << -0.0 << "0" << " 0";
        // Text carries at most 15 significant digits. Rounded to that length the value is
        // 397.005000000000, and the trailing zeros are then dropped.
        QTest::newRow("15 digits") << 397.00499999999994 << "397.005" << " 397.005";
        QTest::newRow("product noise") << (0.1 * 0.4 - 0.3 * 0.2) << "-0.02" << "-.02";
        QTest::newRow("16.1") << 16.099999999999998 << "16.1" << " 16.1";
        QTest::newRow("1E+16") << 1e16 << "1E+16" << " 1E+16";
        // The exponent form begins at 10^15. The next row, with 15 whole digits, lies just below
        // that and is still written out.
        QTest::newRow("1E+15") << 1e15 << "1E+15" << " 1E+15";
        QTest::newRow("14 digits whole") << 123456789012345.0 << "123456789012345" << " 123456789012345";
        QTest::newRow("tiny") << -2.77555756156289e-17 << "-2.77555756156289E-17" << "-2.77555756156289E-17";
        QTest::newRow("small fixed") << 0.0001 << "0.0001" << " .0001";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333" << " .333333333333333";
        QTest::newRow("big negative") << -1234.5 << "-1234.5" << "-1234.5";
    }
    void texts()
    {
        QFETCH(double, x);
        QFETCH(QString, general);
        QFETCH(QString, sign);
        QCOMPARE(GeneralText(x), general);
        QCOMPARE(SignedText(x), sign);
    }

    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  ab c  " << "ab c";
        // Only the ordinary space is trimmed, so the tab stays while the space at the end goes.
        // AnswerText, tested further down, also removes tabs, line feeds and other Unicode blanks
        // at the ends.
        QTest::newRow("tab kept") << "\tab " << "\tab";
        QTest::newRow("ideographic blank kept") << QString::fromUtf8("\u3000ab") << QString::fromUtf8("\u3000ab");
        QTest::newRow("only blanks") << "   " << "";
    }
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TrimBlanks(text), expected);
    }

    // A text answer: trimmed, full-width Latin letters as ASCII letters,
    // everything else as typed.
    void answerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter, ideographic blank after") << QString::fromUtf8("k\u3000") << "k";
        // Full-width letters lie 0xFEE0 above their ASCII forms: U+FF4B less that offset is
        // U+006B, the letter k.
        QTest::newRow("full-width letter") << QString::fromUtf8("\uFF4B") << "k";
        QTest::newRow("full-width capitals") << QString::fromUtf8("\u3000\uFF21\uFF22\uFF3A ") << "ABZ";
        QTest::newRow("full-width a and z") << QString::fromUtf8("\uFF41\uFF5A") << "az";
        QTest::newRow("word, ideographic blank before") << QString::fromUtf8("\u3000存在") << QString::fromUtf8("存在");
        QTest::newRow("full-width digits and signs") << QString::fromUtf8("\uFF1D\uFF11\uFF0B") << "=1+";
        QTest::newRow("full-width relation in words") << QString::fromUtf8("大于\uFF11") << QString::fromUtf8("大于1");
        QTest::newRow("full-width signs") << QString::fromUtf8("\uFF0B\uFF0D\uFF0E\uFF0F\uFF1C\uFF1E") << "+-./<>";
        // These marks have to stay, so shifting the whole full-width block by one offset would
        // break this row: U+FF01 would turn into an ASCII exclamation mark.
        QTest::newRow("Chinese punctuation kept")
            << QString::fromUtf8("\uFF0C\u3002\uFF01\uFF1F\uFF1A") << QString::fromUtf8("\uFF0C\u3002\uFF01\uFF1F\uFF1A");
        // These four characters sit directly before and after the capital and small letter ranges,
        // so a range test that is off by one at either end fails here.
        QTest::newRow("the characters around the letter ranges kept")
            << QString::fromUtf8("\uFF20\uFF3B\uFF40\uFF5B") << QString::fromUtf8("\uFF20\uFF3B\uFF40\uFF5B");
        QTest::newRow("space inside kept") << QString::fromUtf8("= \uFF11") << "= 1";
        // An ideographic blank within the text is kept as one ordinary space, while at the ends it
        // is trimmed away.
        QTest::newRow("ideographic blank inside is a space") << QString::fromUtf8("=\u30001") << "= 1";
        QTest::newRow("tab, line feed, no-break space trimmed")
            << QString::fromUtf8("\t\u00A0ab\n") << "ab";
        QTest::newRow("only blanks") << QString::fromUtf8(" \u3000\t") << "";
    }
    void answerText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AnswerText(text), expected);
    }

    void randomRange()
    {
        // The fixed seed makes a failure repeatable. The range is half open: 0 may occur, 1 may
        // not.
        SeedRandom(42);
        for (int i = 0; i < 100000; ++i) {
            double r = Random();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
    void reseedGivesFreshValuesWithinOneTick()
    {
        std::set<double> seen;
        for (int i = 0; i < 50; ++i) {
            Reseed();
            // The set merges equal values, so it reaches 50 entries only if every reseeding leads
            // to a different draw. The loop is quick enough for several rounds to share a clock
            // reading, so seeding from the time alone could fail.
            seen.insert(Random());
        }
        QCOMPARE(int(seen.size()), 50);
    }
    void scriptedSource()
    {
        {
            ScriptedRandom script({0.25, 0.75});
            // Reseeding while a script is in place must not replace it, or the scripted values
            // below would not appear.
            Reseed();
            QCOMPARE(Random(), 0.25);
            QCOMPARE(Random(), 0.75);
            // The script holds two values, so the third draw starts again at the first. The count
            // goes on past the script's length and reaches 3.
            QCOMPARE(Random(), 0.25);
            QCOMPARE(script.drawn(), 3);
        }
        // The script object was destroyed at the end of the inner block, so this draw must work
        // without it.
        double r = Random();
        QVERIFY(r >= 0 && r < 1);
    }

    // Within the doubles' range scaled numbers give what doubles give, to the
    // last bit and the sign of a zero: a·b·c + d·e − f·g, left to right, over
    // many draws with zeros of both signs among the factors.
    void scaledNumbersAsDoubles()
    {
        // The fixed seed repeats the same engine output on every run, though the standard leaves
        // the distributions' algorithms open, so the drawn values may differ between standard
        // libraries.
        std::mt19937_64 gen(77);
        std::uniform_real_distribution<double> mantissa(-1, 1);
        // Divided by 3 below, this gives powers from -100 to 100. A product of three factors then
        // stays under 2^300, well inside the range of a double, where the two ways of computing
        // must agree.
        std::uniform_int_distribution<int> exponent(-300, 300);
        auto draw = [&] {
            // Two of the eight cases return a zero, one of each sign, so about a quarter of the
            // factors are zeros and the sign rules of products and sums are exercised often.
            switch (gen() % 8) {
            case 0: return 0.0;
            case 1: return -0.0;
            default: return std::ldexp(mantissa(gen), exponent(gen) / 3);
            }
        };
        using S = ScaledNumber;
        for (int n = 0; n < 50000; ++n) {
            double x[7];
            for (double& v : x) v = draw();
            // This expression and the next must keep the same grouping, because floating-point
            // addition is not associative. A fused multiply-add would also skip one rounding and
            // could change the last bit.
            const double want = x[0] * x[1] * x[2] + x[3] * x[4] - x[5] * x[6];
            const double got = (S::of(x[0]) * S::of(x[1]) * S::of(x[2]) + S::of(x[3]) * S::of(x[4]) -
                                S::of(x[5]) * S::of(x[6]))
                                   .value();
            // The bit patterns are compared because 0.0 == -0.0 holds and would hide a wrong sign.
            // The message prints 17 significant digits, enough to tell any two different finite
            // doubles apart.
            QVERIFY2(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want),
                     qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
        }
    }
};

// This main function creates no application object, so tests added here must not need widgets or
// an event loop. The moc output is included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
