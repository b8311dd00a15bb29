// The weight check, the weighted total and the field conversions of the
// grade tables, without windows.
#include "teacher/grades/maths/grade_logic.h"
#include "testkit.h"

#include <QTest>

// Checks the grade arithmetic and the field conversions as plain function calls, with no database
// and no window. Nearly all the tests are table-driven: QTest runs a function once per row of its
// _data partner and the row's columns are fetched by name, so both sides must agree on column
// names and types. WeightsAccepted is tested apart from WeightedTotal, whose optional result goes
// through TotalText to become the shown digits. One test works out its totals a second way, in
// scaled integers. The tests share no state, so their order does not matter.
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestGradeLogic : public QObject {
    Q_OBJECT

private slots:
    // Each weight counts as the number its text starts with, or 0 if there is none, and the sum
    // must come close to 1. The tolerance lies between the two sixths rows: 1.00002 passes and
    // 1.0002 does not.
    void weightCheck_data()
    {
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fifths and tenths") << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"} << true;
        QTest::newRow("six 0.1667 is 1.0002") << QStringList(6, "0.1667") << false;
        QTest::newRow("six 0.16667 is 1.00002") << QStringList(6, "0.16667") << true;
        QTest::newRow("empty boxes count 0") << QStringList{"0.5", "0.5", "", "", "", ""} << true;
        QTest::newRow("all empty") << QStringList(6, "") << false;
        // The percent sign does not divide: "50%" counts 50, far from 1.
        QTest::newRow("percent reads its number") << QStringList{"50%", "", "", "", "", ""} << false;
        // Reading stops at the slash, so "1/6" counts 1 and the empty boxes add nothing.
        QTest::newRow("fraction reads its numerator") << QStringList{"1/6", "", "", "", "", ""} << true;
        QTest::newRow("negative weights") << QStringList{"2", "-1", "", "", "", ""} << true;
        QTest::newRow("blanks around") << QStringList{" 0.5 ", " 0.5", "", "", "", ""} << true;
        QTest::newRow("letters after the number") << QStringList{"0.3abc", "0.7x", "", "", "", ""} << true;
        QTest::newRow("letters only") << QStringList{"abc", "1", "", "", "", ""} << true;
        // The two huge weights would cancel and leave 1, yet the list is refused, because a number
        // that is out of range spoils the whole check.
        QTest::newRow("too large a number") << QStringList{"1e400", "-1e400", "1"} << false;
        // Sixteen times 0.0625 is exactly 1, so the seventeenth weight has to be 0. The last row
        // has one sixteenth fewer, 0.9375, and is refused.
        QTest::newRow("seventeen") << (QStringList(16, "0.0625") << "0") << true;
        // What a Chinese input method types: full-width digits, point and
        // minus, the ideographic space.
        QTest::newRow("full-width halves")
            << QStringList{QString::fromUtf8("\uFF10\uFF0E\uFF15"), "0.5", "", "", "", ""} << true;
        // 0.5 - 0.5 + 1 = 1, which holds only if the ideographic spaces are skipped and the
        // full-width minus is read as a sign.
        QTest::newRow("ideographic blanks and a full-width minus")
            << QStringList{QString::fromUtf8("\u30000.5\u3000"), QString::fromUtf8("\uFF0D0.5"), "1"} << true;
        QTest::newRow("full-width half alone is short") << QStringList{QString::fromUtf8("\uFF10\uFF0E\uFF15")} << false;
        QTest::newRow("sixteen, one short") << (QStringList(15, "0.0625") << "0") << false;
    }
    void weightCheck()
    {
        QFETCH(QStringList, weights);
        QFETCH(bool, accepted);
        QCOMPARE(WeightsAccepted(weights), accepted);
    }

    // The total is the sum of score times weight, plus 1/2, cut toward zero. For the first row
    // that is 16 + 18 + 14 + 12 + 10 + 8.5 = 78.5, then 79.0, shown as 79.
    void total_data()
    {
        QTest::addColumn<QVariantList>("scores");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QString>("text");
        const QStringList fifths{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"};
        QTest::newRow("78.5 rounds up") << QVariantList{80.0, 90.0, 70.0, 60.0, 100.0, 85.0} << fifths << "79";
        // Exactly 77.5; the same products added in doubles come to 77.49999999999999.
        QTest::newRow("77.5 rounds up") << QVariantList{81.0, 76.0, 57.0, 99.0, 63.0, 86.0} << fifths << "78";
        QTest::newRow("84.49 rounds down") << QVariantList{84.49} << QStringList{"1"} << "84";
        QTest::newRow("84.5 rounds up") << QVariantList{84.5} << QStringList{"1"} << "85";
        // The row above without its 90 · 0.2 = 18: 60.5, rounded to 61. The weights are not spread
        // again over the scores that remain.
        QTest::newRow("NULL adds nothing")
            << QVariantList{80.0, QVariant(), 70.0, 60.0, 100.0, 85.0} << fifths << "61";
        // Text is read as a number, "7e1" as 70, and "x" counts 0: 16 + 18 + 14 + 0 + 6 + 10 = 64.
        QTest::newRow("text scores") << QVariantList{"80", " 90 ", "7e1", "x", "60", "100"} << fifths << "64";
        QTest::newRow("mean of two") << QVariantList{81.0, 84.0, 0.0, 0.0, 0.0, 0.0}
                                     << QStringList{"0.5", "0.5", "", "", "", ""} << "83";
        // A blank inside the number is skipped, so " 0 .5" is 0.5 and the total is 82.5, rounded
        // to 83.
        QTest::newRow("typed weights read their number")
            << QVariantList{81.0, 84.0} << QStringList{" 0 .5", "0.5abc"} << "83";
        QTest::newRow("a fraction weight reads its numerator") << QVariantList{81.0} << QStringList{"1/6"} << "81";
        QTest::newRow("exponent weight") << QVariantList{81.0} << QStringList{"5e-1"} << "41";
        // (81 + 84) / 2 + 1/2 = 83; -80 / 2 + 1/2 = -39.5, toward zero -39.
        QTest::newRow("full-width weight") << QVariantList{81.0, 84.0}
                                           << QStringList{QString::fromUtf8("\uFF10\uFF0E\uFF15"), "0.5"} << "83";
        QTest::newRow("full-width negative weight")
            << QVariantList{80.0} << QStringList{QString::fromUtf8("\u3000\uFF0D\uFF10\uFF0E\uFF15")} << "-39";
        // -1.5 + 0.5 is -1 exactly. In the next row -0.7 + 0.5 = -0.2 is cut to 0, which must
        // print without a sign.
        QTest::newRow("negative truncates toward zero") << QVariantList{-3.0} << QStringList{"0.5"} << "-1";
        QTest::newRow("small negative is 0, not -0") << QVariantList{-1.0} << QStringList{"0.7"} << "0";
        // Fifteen scores of 80 and one of 88 over 16 make 80.5, shown as 81. The last 80 has
        // weight 0. With 84 in place of 88 the sum is 80.25, shown as 80.
        QTest::newRow("sixteenths with a paper mark")
            << (QVariantList(6, 80.0) << 88.0 << QVariantList(10, 80.0))
            << (QStringList(16, "0.0625") << "0") << "81";
        QTest::newRow("paper mark 84") << (QVariantList(6, 80.0) << 84.0 << QVariantList(10, 80.0))
                                       << (QStringList(16, "0.0625") << "0") << "80";
        QTest::newRow("large total, digits only") << QVariantList{1e6} << QStringList{"1e6"} << "1000000000000";
        // A double holds every whole number only up to 2^53, about 9.007e15, so this score keeps
        // its last digits only if it never passes through one.
        QTest::newRow("beyond 2^53, every digit")
            << QVariantList{QStringLiteral("12345678901234567")} << QStringList{"1"} << "12345678901234567";
    }
    void total()
    {
        QFETCH(QVariantList, scores);
        QFETCH(QStringList, weights);
        QFETCH(QString, text);
        const std::optional<mpz_class> t = WeightedTotal(scores, weights);
        QVERIFY(t.has_value());
        QCOMPARE(TotalText(*t), text);
    }

    // A product or a weight beyond the range of a double gives no total at all, not a capped one:
    // 1e300 · 1e300 would be 1e600.
    void totalThatIsNoNumber()
    {
        QVERIFY(!WeightedTotal({1e300}, {"1e300"}).has_value());
        QVERIFY(!WeightedTotal({1.0, 1.0}, {"1e400", "1"}).has_value());
        // A weight too large to hold does not matter where its score is NULL.
        QVERIFY(WeightedTotal({QVariant(), 1.0}, {"1e400", "1"}).has_value());
    }

    // Rows of whole-number scores whose products, added in binary doubles,
    // fall just below a half, found by a small search over a fixed sequence;
    // the expected totals come from the scores and weights as scaled integers.
    void totalsAgreeWithExactDecimals_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("weights");
        QTest::newRow("tests") << int(GradeVariant::Tests) << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"};
        QTest::newRow("paper") << int(GradeVariant::Paper)
                               << QStringList{"0.1", "0.1", "0.1", "0.1", "0.1", "0.2", "0.3"};
        QTest::newRow("paper and labs") << int(GradeVariant::PaperAndLabs)
                                        << (QStringList(5, "0.05") << "0.1" << "0.25" << QStringList(10, "0.04"));
        QTest::newRow("labs") << int(GradeVariant::Labs) << (QStringList(5, "0.05") << "0.15" << QStringList(10, "0.06"));
    }
    void totalsAgreeWithExactDecimals()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, weights);
        QCOMPARE(weights.size(), WeightCount(GradeVariant(variant)));
        QVERIFY(WeightsAccepted(weights));
        // Weights as ten-thousandths: "0.05" is 500.
        QList<qint64> w;
        for (const QString& t : weights) {
            // DecimalUnits reads the text as a whole count of its fourth decimal, so the expected
            // totals never touch binary fractions.
            const std::optional<qint64> units = DecimalUnits(t, 4);
            QVERIFY2(units, qPrintable(t));
            w << *units;
        }
        quint32 state = 12345;
        int belowHalf = 0;
        for (int row = 0; row < 3000; ++row) {
            QVariantList scores;
            QList<qint64> s;
            for (int i = 0; i < weights.size(); ++i) {
                // Unsigned arithmetic wraps modulo 2^32, so the fixed start value gives the same
                // rows on every run.
                state = state * 1103515245u + 12345u;
                // The remainder by 101 keeps the scores between 0 and 100.
                s << (state & 0x7fffffff) % 101;
                scores << double(s.last());
            }
            qint64 sum = 0;  // ten-thousandths
            double binary = 0;
            for (int i = 0; i < s.size(); ++i) {
                sum += s.at(i) * w.at(i);
                binary += double(s.at(i)) * weights.at(i).toDouble();
            }
            // Adding half a unit before the integer division rounds halves up: 775000 becomes
            // 780000 / 10000 = 78. The sum is never negative here, so cutting and rounding down
            // agree.
            const qint64 expected = (sum + 5000) / 10000;
            // Counts the exact halves that plain doubles would round the wrong way.
            if (sum % 10000 == 5000 && qint64(binary + 0.5) != expected) ++belowHalf;
            const std::optional<mpz_class> t = WeightedTotal(scores, weights);
            QVERIFY(t.has_value());
            QCOMPARE(TotalText(*t), QString::number(expected));
        }
        // Without a few such rows the comparison would also pass for a total added in doubles, so
        // the test insists on at least three for each variant.
        QVERIFY2(belowHalf >= 3, qPrintable(QString::number(belowHalf)));
    }

    void fieldText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant() << "";
        // A QVariant made from a type alone is valid but null, so it takes a null check, not a
        // validity check, to show it as empty.
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<double>()) << "";
        QTest::newRow("whole double") << QVariant(80.0) << "80";
        // The double sum is 0.30000000000000004, and the shown text must not carry that tail.
        QTest::newRow("general form") << QVariant(0.1 + 0.2) << "0.3";
        QTest::newRow("integer") << QVariant(qlonglong(75)) << "75";
        QTest::newRow("name with blanks") << QVariant(QStringLiteral("  张三 ")) << "张三";
        QTest::newRow("quotes and percent") << QVariant(QStringLiteral(" O'Neil 100% ")) << "O'Neil 100%";
    }
    void fieldText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(GradeFieldText(value), text);
    }

    // An id gives a row number only if, blanks aside, it is a whole number that fits 32 bits.
    // 99999999999 is above 2147483647 and gives none, as do null and empty ids.
    void rowData_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<std::optional<qint32>>("data");
        QTest::newRow("digits") << QVariant("20230001") << std::optional<qint32>(20230001);
        QTest::newRow("leading zeros and blanks") << QVariant(" 0042 ") << std::optional<qint32>(42);
        QTest::newRow("letters") << QVariant("S1001") << std::optional<qint32>();
        QTest::newRow("beyond 32 bits") << QVariant("99999999999") << std::optional<qint32>();
        QTest::newRow("null") << QVariant() << std::optional<qint32>();
        QTest::newRow("empty") << QVariant("") << std::optional<qint32>();
        // Qt's own conversion to double accepts "nan", so an id that went through it would need a
        // further check.
        QTest::newRow("not a number word") << QVariant("nan") << std::optional<qint32>();
    }
    void rowData()
    {
        QFETCH(QVariant, id);
        QFETCH(std::optional<qint32>, data);
        QCOMPARE(RowDataOf(id), data);
    }

    void variantShapes_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("weights");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("firstScore");
        // Three leading fields, six scores and the total make the 10 columns. The other variants
        // have two leading fields, as in 2 + 17 + 1 = 20.
        QTest::newRow("tests") << int(GradeVariant::Tests) << 6 << 10 << 3;
        QTest::newRow("paper") << int(GradeVariant::Paper) << 7 << 10 << 2;
        QTest::newRow("paper and labs") << int(GradeVariant::PaperAndLabs) << 17 << 20 << 2;
        QTest::newRow("labs") << int(GradeVariant::Labs) << 16 << 19 << 2;
    }
    // Every score field has its column, and the total follows the last one.
    void variantShapes()
    {
        QFETCH(int, variant);
        QFETCH(int, weights);
        QFETCH(int, columns);
        QFETCH(int, firstScore);
        const auto v = GradeVariant(variant);
        QCOMPARE(WeightCount(v), weights);
        QCOMPARE(ScoreTables(v).size(), weights);
        QCOMPARE(VariantInfo(v).columns.size(), columns);
        QCOMPARE(FirstScoreField(v), firstScore);
        QCOMPARE(firstScore + weights + 1, columns);
        QCOMPARE(VariantInfo(v).columns.last().header, QStringLiteral("总评成绩"));
        // The statement has a single placeholder, so exactly one value must be bound when it runs.
        QCOMPARE(GradeStatement(v).count(u'?'), 1);
        for (const QString& t : ScoreTables(v)) QVERIFY(!t.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGradeLogic)
#include "tst_grade_logic.moc"
