// The report kinds and the arithmetic of the averages, without a window.
#include "shell/maths/numbers.h"
#include "teacher/scores/score_report.h"

#include <QSet>
#include <QTest>
#include <limits>

// Lets an optional text be a column of test data, which Qt Test stores by metatype. An empty
// optional means no text at all and differs from one that holds an empty string.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestScoreReport : public QObject {
    Q_OBJECT

private slots:
    void averageText_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        // The fraction is dropped after adding 0.005: 84.67 shows 84.
        QTest::newRow("80 85 89") << 254.0 << 3 << "84";
        QTest::newRow("80 85 85") << 250.0 << 3 << "83";
        QTest::newRow("83 84") << 167.0 << 2 << "83";
        QTest::newRow("90 85") << 175.0 << 2 << "87";
        QTest::newRow("90 80") << 170.0 << 2 << "85";
        QTest::newRow("one mark") << 60.0 << 1 << "60";
        QTest::newRow("79.99 stays 79") << 159.98 << 2 << "79";
        // 79.9975 + 0.005 = 80.0025 drops to 80, while 79.99 + 0.005 = 79.995 in the row above
        // still drops to 79. Without the 0.005 both would show 79.
        QTest::newRow("79.9975 reaches 80") << 319.99 << 4 << "80";
        QTest::newRow("zero") << 0.0 << 5 << "0";
        // Averages far beyond any fraction: a double holds them, so they
        // show, whole numbers in the general form.
        QTest::newRow("one mark of 1E+308") << 1e308 << 1 << "1E+308";
        QTest::newRow("two marks of 8E+307") << 1.6e308 << 2 << "8E+307";
        QTest::newRow("one mark of -1E+308") << -1e308 << 1 << "-1E+308";
        // 2^60 is 1152921504606846976; the text keeps 15 significant digits, the last one rounded.
        QTest::newRow("2^60") << 0x1p60 << 1 << "1.15292150460685E+18";
    }
    void averageText()
    {
        QFETCH(double, sum);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QCOMPARE(AverageText(sum, count), std::optional<QString>(shown));
    }

    // No marks give no text, unlike marks that are all zero, which show 0 in the rows above. A
    // count of 0 must therefore be caught before it is used as a divisor.
    void averageOfNoMarksStaysEmpty() { QCOMPARE(AverageText(10, 0), std::optional<QString>()); }

    // The percent sign is put after the plain average, which follows the same 0.005 rule: 7999/100
    // = 79.99 shows 79% and 31999/400 = 79.9975 shows 80%.
    void topicAverage_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("count");
        QTest::addColumn<std::optional<QString>>("shown");
        QTest::newRow("7999/100") << 7999 << 100 << std::optional<QString>("79%");
        QTest::newRow("31999/400") << 31999 << 400 << std::optional<QString>("80%");
        QTest::newRow("235/3") << 235 << 3 << std::optional<QString>("78%");
        // The limit comes from the sum times 100 in 32 bits: 21474836 gives 2147483600, which is
        // within 2147483647, and one more gives 2147483700, which is not.
        QTest::newRow("largest that fits") << 21474836 << 1 << std::optional<QString>("21474836%");
        QTest::newRow("product overflows") << 21474837 << 1 << std::optional<QString>();
        // The product decides, not the quotient: -2147483700 is below -2147483648, although a
        // third of it would fit. The result is then no text instead of a wrapped number.
        QTest::newRow("negative overflow") << -21474837 << 3 << std::optional<QString>();
    }
    void topicAverage()
    {
        QFETCH(int, sum);
        QFETCH(int, count);
        QFETCH(std::optional<QString>, shown);
        QCOMPARE(TopicAverageText(sum, count), shown);
    }

    // Rounding at each step makes the result depend on the steps. 85.5 becomes 86, and 86 + 70.5 =
    // 156.5 goes to the even 156; 1.5 becomes 2, and 2 + 1.5 = 3.5 goes to 4, though the plain sum
    // is 3.
    void addRounded_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("sum");
        // Rounded after every addition, halves to the even neighbour.
        QTest::newRow("85.5 then 70.5") << QList<double>{85.5, 70.5} << 156;
        QTest::newRow("1.5 then 1.5") << QList<double>{1.5, 1.5} << 4;
        QTest::newRow("2.5") << QList<double>{2.5} << 2;
        // 2147483000 + 1000 passes 2147483647, so that value is left out and the sum stays as it
        // was. Later values still count: the 7 is added.
        QTest::newRow("past the range keeps the sum") << QList<double>{2147483000.0, 1000.0, 7.0} << 2147483007;
        QTest::newRow("below the range keeps the sum") << QList<double>{-2147483000.0, -1000.0} << -2147483000;
    }
    void addRounded()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, sum);
        int32_t s = 0;
        for (double v : values) AddRounded(s, v);
        QCOMPARE(s, sum);
    }

    // An empty optional is the answer for null, which keeps a missing value apart from a text.
    // Numbers come out without needless decimals: 85.0 as 85, but 85.25 in full.
    void fieldText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("null") << QVariant() << std::optional<QString>();
        // A variant can carry a type and still be null, as a NULL from a text column does; it has
        // to count as null like the untyped one above.
        QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << std::optional<QString>();
        QTest::newRow("whole double") << QVariant(85.0) << std::optional<QString>("85");
        QTest::newRow("fraction") << QVariant(85.25) << std::optional<QString>("85.25");
        QTest::newRow("small") << QVariant(0.5) << std::optional<QString>("0.5");
        QTest::newRow("integer") << QVariant(qint64(20230001)) << std::optional<QString>("20230001");
        QTest::newRow("blanks trimmed") << QVariant(QStringLiteral("  张三 ")) << std::optional<QString>("张三");
        QTest::newRow("text kept") << QVariant(QStringLiteral("缺考")) << std::optional<QString>("缺考");
    }
    void fieldText()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(FieldText(value), text);
    }

    // The optional is empty for null and for a number that a double can't hold. Text that doesn't
    // start with a number gives 0, so 缺考 is a value here and not a missing one.
    void fieldNumber_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("null") << QVariant() << std::optional<double>();
        QTest::newRow("double") << QVariant(70.5) << std::optional<double>(70.5);
        // Blanks inside the number are skipped too, so 8 and 5 join to 85. Reading stops at the
        // first character that doesn't belong to a number, which gives 60 for 60分.
        QTest::newRow("text number") << QVariant(QStringLiteral(" 8 5 ")) << std::optional<double>(85);
        QTest::newRow("not a number") << QVariant(QStringLiteral("缺考")) << std::optional<double>(0);
        QTest::newRow("leading number") << QVariant(QStringLiteral("60分")) << std::optional<double>(60);
        QTest::newRow("too large") << QVariant(QStringLiteral("1e400")) << std::optional<double>();
    }
    void fieldNumber()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<double>, number);
        QCOMPARE(FieldNumber(value), number);
    }

    // Stricter than FieldNumber: after trimming, the text must be digits throughout and fit 32
    // bits. So 12ab gives nothing instead of 12, and 20230000001 is refused because it passes
    // 2147483647.
    void userIdValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<int32_t>>("data");
        QTest::newRow("digits") << QVariant(QStringLiteral("20230001")) << std::optional<int32_t>(20230001);
        QTest::newRow("leading zeros") << QVariant(QStringLiteral("000123")) << std::optional<int32_t>(123);
        QTest::newRow("blanks") << QVariant(QStringLiteral(" 42 ")) << std::optional<int32_t>(42);
        QTest::newRow("largest") << QVariant(QStringLiteral("2147483647")) << std::optional<int32_t>(2147483647);
        QTest::newRow("eleven digits") << QVariant(QStringLiteral("20230000001")) << std::optional<int32_t>();
        QTest::newRow("letters") << QVariant(QStringLiteral("A001")) << std::optional<int32_t>();
        QTest::newRow("digits then letters") << QVariant(QStringLiteral("12ab")) << std::optional<int32_t>();
        QTest::newRow("empty") << QVariant(QString("")) << std::optional<int32_t>();
        QTest::newRow("null") << QVariant() << std::optional<int32_t>();
    }
    void userIdValue()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<int32_t>, data);
        QCOMPARE(UserIdValue(value), data);
    }

    // Exact comparison: a blank, a letter's case or another number is no kind.
    void dispatch_data()
    {
        // The kinds are split over two lookups, and the number alone doesn't tell which: Class6
        // and Class18 are in the first, Only6 and Only18 in the second.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("part");  // 1, 2 or 0 for neither
        for (const char* t : {"Only1", "Only2", "Only3", "Only4", "Only5", "Only0", "Class1", "Class2", "Class3",
                              "Class4", "Class5", "Class0", "Class6", "Class18"})
            QTest::newRow(t) << QString::fromLatin1(t) << 1;
        for (const char* t : {"Only6", "Only11", "Only12", "Only13", "Only14", "Only15", "Only16", "Only17", "Only18",
                              "Only19", "Only20", "Class11", "Class12", "Class13", "Class14", "Class15", "Class16",
                              "Class17", "Class19", "Class20"})
            QTest::newRow(t) << QString::fromLatin1(t) << 2;
        // The quotes make blanks visible in the tag and give the empty type a tag that isn't
        // empty. Only7, Class8 and Class21 have the usual form but name no kind.
        for (const char* t : {"", "Class6 ", " Class6", "class6", "only6", "ONLY1", "Class8", "Only7", "Only10",
                              "Class21", "UserID"})
            QTest::newRow(qPrintable(QStringLiteral("none '%1'").arg(QString::fromLatin1(t)))) << QString::fromLatin1(t) << 0;
    }
    void dispatch()
    {
        QFETCH(QString, type);
        QFETCH(int, part);
        // Both lookups are asked for each type, so a kind found in both, or in the wrong one,
        // fails.
        QCOMPARE(FirstPartKind(type) != nullptr, part == 1);
        QCOMPARE(SecondPartKind(type) != nullptr, part == 2);
        if (const ReportKind* k = part == 1 ? FirstPartKind(type) : SecondPartKind(type)) QCOMPARE(k->type, type);
    }

    // Headers and widths run in parallel, five fixed columns first and then the topics: Only2 has
    // 5 + 7 = 12. Only and Class kinds of one number need rows of their own because details
    // differ: 矩阵的秩 is 800 twips wide in Only3 and 1000 in Class3.
    void kindShapes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("Only2") << "Only2" << "exam_analyse_02" << "第二章"
                               << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "矩阵基本运算", "矩阵行列式",
                                              "逆矩阵", "线性变换", "矩阵方程", "分块矩阵", "几何题证明题"}
                               << QList<int>{1600, 1000, 1500, 1000, 500, 1300, 1100, 800, 1000, 1000, 1000, 1200};
        QTest::newRow("Class2") << "Class2" << "exam_analyse_02" << "第二章"
                                << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "矩阵的基本运算",
                                               "矩阵的行列式", "逆矩阵", "线性变换", "矩阵方程", "分块矩阵", "几何题证明题"}
                                << QList<int>{1600, 1000, 1500, 1000, 500, 1300, 1100, 800, 1000, 1000, 1000, 1200};
        QTest::newRow("Only3") << "Only3" << "exam_analyse_03" << "第三章"
                               << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "初等变换", "矩阵的秩",
                                              "方程组有解的条件", "初等变换的应用", "几何题证明题"}
                               << QList<int>{1600, 1000, 1500, 1000, 500, 1000, 800, 1500, 1500, 1200};
        QTest::newRow("Class3") << "Class3" << "exam_analyse_03" << "第三章"
                                << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "初等变换", "矩阵的秩",
                                               "方程组有解的条件", "初等变换的应用", "几何题证明题"}
                                << QList<int>{1600, 1000, 1500, 1000, 500, 1000, 1000, 1500, 1500, 1200};
        QTest::newRow("Only5") << "Only5" << "exam_analyse_05" << "第五章"
                               << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "正交向量组与正交矩阵",
                                              "特征值与特征向量", "二次型", "相似矩阵", "二次型的正定性", "几何题证明题"}
                               << QList<int>{1600, 1000, 1500, 1000, 500, 2000, 1500, 800, 1000, 1100, 1200};
        QTest::newRow("Class5") << "Class5" << "exam_analyse_05" << "第五章"
                                << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "正交向量组与正交矩阵",
                                               "特征值与特征向量", "二次型", "相似矩阵", "二次型的正定性", "几何题证明题"}
                                << QList<int>{1600, 1000, 1500, 1000, 500, 1800, 1500, 800, 1000, 1100, 1200};
        QTest::newRow("Only0") << "Only0" << "exam_analyse_00" << "综合测试"
                               << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "行列式", "矩阵及其运算",
                                              "初等变换", "线性相关性", "方程组的解", "相似矩阵及二次型"}
                               << QList<int>{1700, 1600, 1800, 1000, 500, 1000, 1100, 1000, 900, 900, 1500};
        QTest::newRow("Class0") << "Class0" << "exam_analyse_00" << "综合测试"
                                << QStringList{"学号", "姓名", "班级", "考试章节", "分数", "行列式", "矩阵及其运算",
                                               "初等变换", "线性相关性", "方程组的解", "相似矩阵及二次型"}
                                << QList<int>{1700, 1600, 1800, 1000, 500, 1000, 1100, 1000, 1000, 1000, 1500};
        // A kind with a single mark has just the five fixed columns, and its label is also the
        // fourth header. In these rows that column is 1200 wide for Class kinds and 1000 for Only
        // kinds.
        QTest::newRow("Class6") << "Class6" << "exam_analyse_06" << "卷面成绩"
                                << QStringList{"学号", "姓名", "班级", "卷面成绩", "分数"}
                                << QList<int>{1800, 1800, 1800, 1200, 800};
        // For the experiments the table number is the type number less 10: 18 goes with
        // exam_experiment_08, 20 with exam_experiment_10.
        QTest::newRow("Class18") << "Class18" << "exam_experiment_08" << "实验八"
                                 << QStringList{"学号", "姓名", "班级", "实验八", "分数"}
                                 << QList<int>{1800, 1800, 1800, 1200, 800};
        QTest::newRow("Only6") << "Only6" << "exam_analyse_06" << "卷面成绩"
                               << QStringList{"学号", "姓名", "班级", "卷面成绩", "分数"}
                               << QList<int>{1800, 1800, 1800, 1000, 800};
        QTest::newRow("Only18") << "Only18" << "exam_experiment_08" << "实验八"
                                << QStringList{"学号", "姓名", "班级", "实验八", "分数"}
                                << QList<int>{1800, 1800, 1800, 1000, 800};
        QTest::newRow("Only20") << "Only20" << "exam_experiment_10" << "实验十"
                                << QStringList{"学号", "姓名", "班级", "实验十", "分数"}
                                << QList<int>{1800, 1800, 1800, 1000, 800};
        QTest::newRow("Class11") << "Class11" << "exam_experiment_01" << "实验一"
                                 << QStringList{"学号", "姓名", "班级", "实验一", "分数"}
                                 << QList<int>{1800, 1800, 1800, 1200, 800};
        QTest::newRow("Class19") << "Class19" << "exam_experiment_09" << "实验九"
                                 << QStringList{"学号", "姓名", "班级", "实验九", "分数"}
                                 << QList<int>{1800, 1800, 1800, 1200, 800};
    }
    void kindShapes()
    {
        QFETCH(QString, type);
        QFETCH(QString, table);
        QFETCH(QString, label);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        const ReportKind* k = FirstPartKind(type) ? FirstPartKind(type) : SecondPartKind(type);
        QVERIFY(k);
        QCOMPARE(k->table, table);
        QCOMPARE(k->label, label);
        QStringList h;
        QList<int> w;
        for (const ReportColumn& c : k->columns) {
            h << c.header;
            w << c.widthTw;
        }
        QCOMPARE(h, headers);
        QCOMPARE(w, widths);
    }

    // Every topic column has its own running sum; the proof column uses 8.
    void topicSumsAreDistinct()
    {
        // topicSum[i] names the running sum of topics[i], so the lists must be equally long, and
        // the inner loop relies on that check. A kind without topics has 5 + 0 columns and skips
        // the loop.
        for (const ReportKind* k : AllReportKinds()) {
            QCOMPARE(k->topicSum.size(), k->topics.size());
            QCOMPARE(k->columnCount(), 5 + int(k->topics.size()));
            // New for each kind: two kinds may use the same sum, two topics of one kind may not.
            QSet<int> used;
            for (int i = 0; i < k->topics.size(); ++i) {
                const int e = k->topicSum[i];
                QVERIFY2(e >= 1 && e <= 8 && e != 7, qPrintable(k->type));
                QVERIFY2(!used.contains(e), qPrintable(k->type));
                used.insert(e);
                // Works both ways: a topic ending in _0 must use 8, and no other topic may.
                QCOMPARE(e == 8, k->topics[i].endsWith(QLatin1String("_0")));
            }
        }
    }

    // The name and the class travel as parameters, trimmed of blanks only.
    void parameters()
    {
        const ReportKind* only = FirstPartKind(QStringLiteral("Only1"));
        const ReportKind* klass = SecondPartKind(QStringLiteral("Class12"));
        // A kind by name passes the name first and then the class. The quote and the percent sign
        // arrive unescaped, since values that travel as parameters need no quoting. The expected
        // list stands in parentheses because the macro would otherwise split it at the comma in
        // its braces.
        QCOMPARE(ReportParameters(*only, QStringLiteral(" O'Neil% "), QStringLiteral(" 1班 ")),
                 (QVariantList{QStringLiteral("O'Neil%"), QStringLiteral("1班")}));
        // This kind ignores the name, so x doesn't appear. The tab stays, because it isn't a blank
        // to be trimmed.
        QCOMPARE(ReportParameters(*klass, QStringLiteral("x"), QStringLiteral("\t1班 ")),
                 (QVariantList{QStringLiteral("\t1班")}));
        // The placeholders must match the parameters in number: name and class for a kind by name,
        // otherwise the class alone.
        for (const ReportKind* k : AllReportKinds())
            QCOMPARE(ReportStatement(*k).count(QLatin1Char('?')), k->byName() ? 2 : 1);
    }
};

// Starts a QCoreApplication, which needs no display; that is enough as long as no test here makes
// a widget.
QTEST_GUILESS_MAIN(TestScoreReport)
#include "tst_score_report.moc"
