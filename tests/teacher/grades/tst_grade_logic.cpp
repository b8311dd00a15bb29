// The weight check, the weighted total and the field conversions of the
// grade tables, without windows.
#include "teacher/grades/grade_logic.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(std::optional<qint32>)

class TestGradeLogic : public QObject {
    Q_OBJECT

private slots:
    void weightCheck_data()
    {
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fifths and tenths") << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"} << true;
        QTest::newRow("six 0.1667 is 1.0002") << QStringList(6, "0.1667") << false;
        QTest::newRow("six 0.16667 is 1.00002") << QStringList(6, "0.16667") << true;
        QTest::newRow("empty boxes count 0") << QStringList{"0.5", "0.5", "", "", "", ""} << true;
        QTest::newRow("all empty") << QStringList(6, "") << false;
        QTest::newRow("percent reads its number") << QStringList{"50%", "", "", "", "", ""} << false;
        QTest::newRow("fraction reads its numerator") << QStringList{"1/6", "", "", "", "", ""} << true;
        QTest::newRow("negative weights") << QStringList{"2", "-1", "", "", "", ""} << true;
        QTest::newRow("blanks around") << QStringList{" 0.5 ", " 0.5", "", "", "", ""} << true;
        QTest::newRow("letters after the number") << QStringList{"0.3abc", "0.7x", "", "", "", ""} << true;
        QTest::newRow("letters only") << QStringList{"abc", "1", "", "", "", ""} << true;
        QTest::newRow("too large a number") << QStringList{"1e400", "-1e400", "1"} << false;
        QTest::newRow("seventeen") << (QStringList(16, "0.0625") << "0") << true;
        QTest::newRow("sixteen, one short") << (QStringList(15, "0.0625") << "0") << false;
    }
    void weightCheck()
    {
        QFETCH(QStringList, weights);
        QFETCH(bool, accepted);
        QCOMPARE(WeightsAccepted(weights), accepted);
    }

    void total_data()
    {
        QTest::addColumn<QVariantList>("scores");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QString>("text");
        const QList<double> fifths{0.2, 0.2, 0.2, 0.2, 0.1, 0.1};
        QTest::newRow("78.5 rounds up") << QVariantList{80.0, 90.0, 70.0, 60.0, 100.0, 85.0} << fifths << "79";
        QTest::newRow("84.49 rounds down") << QVariantList{84.49} << QList<double>{1} << "84";
        QTest::newRow("84.5 rounds up") << QVariantList{84.5} << QList<double>{1} << "85";
        QTest::newRow("NULL adds nothing")
            << QVariantList{80.0, QVariant(), 70.0, 60.0, 100.0, 85.0} << fifths << "61";
        QTest::newRow("text scores") << QVariantList{"80", " 90 ", "7e1", "x", "60", "100"} << fifths << "64";
        QTest::newRow("mean of two") << QVariantList{81.0, 84.0, 0.0, 0.0, 0.0, 0.0}
                                     << QList<double>{0.5, 0.5, 0, 0, 0, 0} << "83";
        QTest::newRow("negative truncates toward zero") << QVariantList{-3.0} << QList<double>{0.5} << "-1";
        QTest::newRow("small negative is 0, not -0") << QVariantList{-1.0} << QList<double>{0.7} << "0";
        QTest::newRow("sixteenths with a paper mark")
            << (QVariantList(6, 80.0) << 88.0 << QVariantList(10, 80.0))
            << (QList<double>(16, 0.0625) << 0.0) << "81";
        QTest::newRow("paper mark 84") << (QVariantList(6, 80.0) << 84.0 << QVariantList(10, 80.0))
                                       << (QList<double>(16, 0.0625) << 0.0) << "80";
        QTest::newRow("large total, digits only") << QVariantList{1e6} << QList<double>{1e6} << "1000000000000";
    }
    void total()
    {
        QFETCH(QVariantList, scores);
        QFETCH(QList<double>, weights);
        QFETCH(QString, text);
        const std::optional<double> t = WeightedTotal(scores, weights);
        QVERIFY(t.has_value());
        QCOMPARE(TotalText(*t), text);
    }

    void totalThatIsNoNumber()
    {
        QVERIFY(!WeightedTotal({1e300}, {1e300}).has_value());
        QVERIFY(!WeightedTotal({1.0, 1.0}, {std::nan(""), 1.0}).has_value());
    }

    void fieldText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant() << "";
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<double>()) << "";
        QTest::newRow("whole double") << QVariant(80.0) << "80";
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
        QCOMPARE(FirstScoreField(v) + weights + 1, columns);
        QCOMPARE(VariantInfo(v).columns.last().header, QStringLiteral("总评成绩"));
        QCOMPARE(GradeStatement(v).count(u'?'), 1);
        for (const QString& t : ScoreTables(v)) QVERIFY(!t.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGradeLogic)
#include "tst_grade_logic.moc"
