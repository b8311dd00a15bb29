/*
 * Checks the rules that turn a pupil's points into the wording of a letter, for chapters 2 to 5.
 * Small tests pin the rating bands at their exact edges, first through the single rating functions
 * and then through PlanLetter, which joins points, questions, name and total text into one plan.
 * Others compare the chapter tables with texts, maxima and label numbers written out here a second
 * time. Points travel in fixed arrays counted from 1, so slot 0 stays zero throughout. The tests
 * share no state; each builds its own arrays and can run alone.
 */
#include "teacher/letters/maths/letter_rules.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <set>

using namespace Letters;

// Lets Mastery travel inside a QVariant, which addColumn<Mastery> and QFETCH(Mastery, ...) in
// rateTopic need in order to compile.
Q_DECLARE_METATYPE(Letters::Mastery)

namespace {
using Topics = std::array<int16_t, 9>;
using Questions = std::array<int16_t, 19>;

// Builds a topic array from a short list: the first value lands in slot 1, and slots that are not
// given stay 0. The array has 9 slots, so a list may hold at most 8 values; nothing checks this.
Topics MakeTopics(std::initializer_list<int> points)
{
    Topics t{};
    int k = 1;
    // k starts at 1 and moves on after each write, so {1, 1, 1, 1, 1} fills slots 1 to 5 and
    // leaves 6 to 8 at zero.
    for (int p : points) t[k++] = int16_t(p);
    return t;
}
}  // namespace

// Qt Test runs the private slots as tests. A slot named like a test plus "_data" is called first
// to fill the table, and the test then runs once per row; sentences and chapter2Full have no table
// and run once.
class TestLetterRules : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on and just beside the two limits, because a mix-up of "above" and "at least"
    // shows up nowhere else. The share needed for Fair is a column, as it differs between
    // chapters.
    void rateTopic_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<double>("fairFrom");
        QTest::addColumn<Mastery>("rating");
        // Chapter 2: the middle band is 0.6 to 0.8, both ends included.
        QTest::newRow("ch2 21/25 above .8") << 21 << 25 << 0.6 << Mastery::Good;
        // 20/25 is 0.8 and belongs to the middle band, so Good needs more than 0.8; the next
        // better score, 21/25 = 0.84, gets it.
        QTest::newRow("ch2 20/25 exactly .8") << 20 << 25 << 0.6 << Mastery::Fair;
        QTest::newRow("ch2 15/25 exactly .6") << 15 << 25 << 0.6 << Mastery::Fair;
        QTest::newRow("ch2 14/25 below .6") << 14 << 25 << 0.6 << Mastery::Poor;
        QTest::newRow("ch2 13/25 between .5 and .6") << 13 << 25 << 0.6 << Mastery::Poor;
        // 30/25 gives 1.2. Points over the maximum rate as Good rather than being rejected, and
        // the negative row below likewise falls to Poor.
        QTest::newRow("above the maximum") << 30 << 25 << 0.6 << Mastery::Good;
        QTest::newRow("negative points") << -1 << 25 << 0.6 << Mastery::Poor;
        // Chapters 3 to 5: the middle band starts at 0.5.
        QTest::newRow("ch3 13/15") << 13 << 15 << 0.5 << Mastery::Good;
        QTest::newRow("ch3 12/15 exactly .8") << 12 << 15 << 0.5 << Mastery::Fair;
        QTest::newRow("ch3 4/8 exactly .5") << 4 << 8 << 0.5 << Mastery::Fair;
        // The same 13/25 = 0.52 is Poor in the chapter 2 rows above. Here the middle band starts
        // at 0.5, so it is Fair; the pair proves that the limit passed in is really used.
        QTest::newRow("ch3 13/25 between .5 and .6") << 13 << 25 << 0.5 << Mastery::Fair;
        QTest::newRow("ch3 7/15 below .5") << 7 << 15 << 0.5 << Mastery::Poor;
        QTest::newRow("ch3 zero") << 0 << 19 << 0.5 << Mastery::Poor;
    }
    void rateTopic()
    {
        QFETCH(int, points);
        QFETCH(int, maximum);
        QFETCH(double, fairFrom);
        QFETCH(Mastery, rating);
        // The cast comes before the division; with two ints 21/25 would be 0. Exact edges are
        // reliable here because a correctly rounded 15/25 is the same double as the literal 0.6.
        QCOMPARE(RateTopic(double(points) / maximum, fairFrom), rating);
    }

    // Chapter 2 uses three ability bands on a 45-point share. 37/45 is about 0.822 and gets the
    // top one, while 36/45 is exactly 0.8 and drops to the middle, as in rateTopic.
    void abilityCh2_data()
    {
        QTest::addColumn<int>("of45");
        QTest::addColumn<QString>("rating");
        QTest::newRow("45") << 45 << QStringLiteral("较好。");
        QTest::newRow("37") << 37 << QStringLiteral("较好。");
        QTest::newRow("36 exactly .8") << 36 << QStringLiteral("一般。");
        QTest::newRow("27 exactly .6") << 27 << QStringLiteral("一般。");
        QTest::newRow("26") << 26 << QStringLiteral("非常差，有待提高。");
        QTest::newRow("0") << 0 << QStringLiteral("非常差，有待提高。");
    }
    void abilityCh2()
    {
        QFETCH(int, of45);
        QFETCH(QString, rating);
        QCOMPARE(AbilityRatingCh2(of45 / 45.0), rating);
    }

    // The four-band ability scale keeps its limits in the better band: 0.6, 0.8 and 0.9 each
    // belong to the band they open. So 36/45 earns the second-best wording here, though the
    // chapter 2 scale puts it in the middle.
    void ability_data()
    {
        QTest::addColumn<double>("ability");
        QTest::addColumn<QString>("rating");
        QTest::newRow("26/45") << 26 / 45.0 << QStringLiteral("有待提高！！");
        QTest::newRow("27/45 exactly .6") << 27 / 45.0 << QStringLiteral("一般。");
        QTest::newRow("35/45") << 35 / 45.0 << QStringLiteral("一般。");
        QTest::newRow("36/45 exactly .8") << 36 / 45.0 << QStringLiteral("很好。");
        QTest::newRow("40/45") << 40 / 45.0 << QStringLiteral("很好。");
        // No whole number of points out of 45 gives 0.9 (it would take 40.5), so the edge is
        // tested with a plain fraction. The neighbours are 40/45, about 0.889, and 41/45, about
        // 0.911.
        QTest::newRow("9/10 exactly .9") << 9 / 10.0 << QStringLiteral("很棒！！");
        QTest::newRow("41/45") << 41 / 45.0 << QStringLiteral("很棒！！");
        QTest::newRow("negative") << -0.1 << QStringLiteral("有待提高！！");
    }
    void ability()
    {
        QFETCH(double, ability);
        QFETCH(QString, rating);
        QCOMPARE(AbilityRating(ability), rating);
    }

    // For chapter 2 the top band starts above 80, the middle one runs from 60 to 80 with both ends
    // included. The wish changes only between 60 and 59, so the two upper bands share one.
    void overallCh2_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("wish");
        QTest::newRow("81") << 81.0 << QStringLiteral("较好，") << QStringLiteral("再接再厉。");
        QTest::newRow("80") << 80.0 << QStringLiteral("一般，") << QStringLiteral("再接再厉。");
        QTest::newRow("60") << 60.0 << QStringLiteral("一般，") << QStringLiteral("再接再厉。");
        QTest::newRow("59") << 59.0 << QStringLiteral("很糟糕，") << QStringLiteral("迎头赶上！！");
        QTest::newRow("negative") << -3.0 << QStringLiteral("很糟糕，") << QStringLiteral("迎头赶上！！");
        QTest::newRow("above 100") << 130.0 << QStringLiteral("较好，") << QStringLiteral("再接再厉。");
    }
    void overallCh2()
    {
        QFETCH(double, total);
        QFETCH(QString, rating);
        QFETCH(QString, wish);
        // Rating and wish come back together from one call, so a row fails if the two were taken
        // from different bands.
        const Overall o = OverallRatingCh2(total);
        QCOMPARE(o.rating, rating);
        QCOMPARE(o.wish, wish);
    }

    // Four bands with limits 60, 75 and 85, each limit belonging to the upper band. The wish has
    // its own steps: the two middle bands share one, the outer bands have their own.
    void overall_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("wish");
        // Infinity is a real input here: totalValue expects the text "1e999" to be read as
        // infinity, and such a total must still land in an outer band.
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("59") << 59.0 << QStringLiteral("很糟糕！！") << QStringLiteral("迎头赶上。");
        // A total just under a limit must not be rounded up before it is compared: 59.99 stays in
        // the lowest band, and 84.9 further down stays below the 85 band.
        QTest::newRow("59.99") << 59.99 << QStringLiteral("很糟糕！！") << QStringLiteral("迎头赶上。");
        QTest::newRow("60") << 60.0 << QStringLiteral("一般，") << QStringLiteral("更加努力。");
        QTest::newRow("74.5") << 74.5 << QStringLiteral("一般，") << QStringLiteral("更加努力。");
        QTest::newRow("75") << 75.0 << QStringLiteral("较好，") << QStringLiteral("更加努力。");
        QTest::newRow("84.9") << 84.9 << QStringLiteral("较好，") << QStringLiteral("更加努力。");
        QTest::newRow("85") << 85.0 << QStringLiteral("很棒，") << QStringLiteral("再接再厉。");
        QTest::newRow("101") << 101.0 << QStringLiteral("很棒，") << QStringLiteral("再接再厉。");
        QTest::newRow("negative") << -5.0 << QStringLiteral("很糟糕！！") << QStringLiteral("迎头赶上。");
        QTest::newRow("too large") << inf << QStringLiteral("很棒，") << QStringLiteral("再接再厉。");
        QTest::newRow("too large negative") << -inf << QStringLiteral("很糟糕！！") << QStringLiteral("迎头赶上。");
    }
    void overall()
    {
        QFETCH(double, v);
        QFETCH(QString, rating);
        QFETCH(QString, wish);
        const Overall o = OverallRating(v);
        QCOMPARE(o.rating, rating);
        QCOMPARE(o.wish, wish);
    }

    // The scale reader every rating goes through: a bound "above" lets its
    // own value fall to the next band, "at least" keeps it; a value that
    // meets no bound gets the last band.
    void rateOn_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rating");
        const double inf = std::numeric_limits<double>::infinity();
        // The three-band test scale has one bound of each kind, so 0.8 must pass by "above" and
        // stop at the second band, while 0.6 is kept by "at least".
        QTest::newRow("above: just over") << 0.81 << QStringLiteral("above");
        QTest::newRow("above: at its bound") << 0.8 << QStringLiteral("at least");
        QTest::newRow("at least: at its bound") << 0.6 << QStringLiteral("at least");
        QTest::newRow("otherwise: just under") << 0.59 << QStringLiteral("otherwise");
        // The last band carries the number 0, yet -5.0 must still get it: that number is no lower
        // limit.
        QTest::newRow("otherwise: far under") << -5.0 << QStringLiteral("otherwise");
        QTest::newRow("infinitely large") << inf << QStringLiteral("above");
        QTest::newRow("infinitely small") << -inf << QStringLiteral("otherwise");
    }
    void rateOn()
    {
        QFETCH(double, value);
        QFETCH(QString, rating);
        // Static storage keeps the bands alive for the whole test, and having them in one array
        // lets the test work out which entry the returned reference points to.
        static constexpr Band scale[] = {
            {Band::Above, 0.8, u"above", u"wish 1"},
            {Band::AtLeast, 0.6, u"at least", u"wish 2"},
            {Band::Otherwise, 0, u"otherwise", u"wish 3"},
        };
        const Band& b = RateOn(scale, value);
        QCOMPARE(b.rating.toString(), rating);
        // The distance from the start of the array gives the index of the band. For 0.6 it is 1,
        // so "wish 2" is expected. This needs RateOn to return a reference into the scale itself;
        // a copy would make the subtraction meaningless.
        QCOMPARE(b.wish.toString(), QStringLiteral("wish %1").arg(&b - scale + 1));
    }

    // Each chapter's own scales, a row per chapter and band: 45 points decide
    // the ability (questions 11 to 15, in chapter 3 "初等变换的应用"), the
    // total the whole chapter.
    void chapterBands_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("abilityOf45");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("ability");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("wish");
        // Chapter 2 rows use the lowest points that still reach their band: 37/45 is just above
        // 0.8 and 81 just above 80, while 27/45 and 60 lie exactly on the lower limits. Band 3 is
        // one point under these.
        QTest::newRow("ch2 band 1") << 2 << 37 << 81 << QStringLiteral("较好。") << QStringLiteral("较好，")
                                    << QStringLiteral("再接再厉。");
        QTest::newRow("ch2 band 2") << 2 << 27 << 60 << QStringLiteral("一般。") << QStringLiteral("一般，")
                                    << QStringLiteral("再接再厉。");
        QTest::newRow("ch2 band 3") << 2 << 26 << 59 << QStringLiteral("非常差，有待提高。")
                                    << QStringLiteral("很糟糕，") << QStringLiteral("迎头赶上！！");
        // Chapters 3 to 5 share the four-band scales, so the same rows are made for each; addRow
        // formats the chapter into the row name to keep failures apart.
        for (int ch = 3; ch <= 5; ++ch) {
            QTest::addRow("ch%d band 1", ch) << ch << 41 << 85 << QStringLiteral("很棒！！") << QStringLiteral("很棒，")
                                             << QStringLiteral("再接再厉。");
            QTest::addRow("ch%d band 2", ch) << ch << 36 << 75 << QStringLiteral("很好。") << QStringLiteral("较好，")
                                             << QStringLiteral("更加努力。");
            QTest::addRow("ch%d band 3", ch) << ch << 27 << 60 << QStringLiteral("一般。") << QStringLiteral("一般，")
                                             << QStringLiteral("更加努力。");
            QTest::addRow("ch%d band 4", ch) << ch << 26 << 59 << QStringLiteral("有待提高！！")
                                             << QStringLiteral("很糟糕！！") << QStringLiteral("迎头赶上。");
        }
    }
    void chapterBands()
    {
        QFETCH(int, chapter);
        QFETCH(int, abilityOf45);
        QFETCH(int, total);
        QFETCH(QString, ability);
        QFETCH(QString, rating);
        QFETCH(QString, wish);
        Topics t{};
        Questions q{};
        // The ability points go where the chapter looks for them: topic 4 in chapter 3, questions
        // 11 to 15 otherwise. Putting the whole sum into question 11 is enough, as only the sum
        // counts.
        if (chapter == 3) {
            t[4] = int16_t(abilityOf45);
        } else {
            q[11] = int16_t(abilityOf45);
            // Question 1 takes the rest so that the sum matches the wanted total: for band 1, 81 -
            // 37 = 44, and 44 + 37 is 81 again. The other chapters take their total from the text
            // passed to PlanLetter.
            q[1] = int16_t(total - abilityOf45);  // chapter 2 adds up its total
        }
        const LetterPlan p = PlanLetter(ChapterData(chapter), t, q, QStringLiteral("吴"), QString::number(total));
        // The kind is checked first because the ratings belong to the Rated letter; for Zero and
        // Full the plan leaves the overall rating empty, as callerTotal checks.
        QCOMPARE(p.kind, LetterKind::Rated);
        QCOMPARE(p.total, double(total));
        QCOMPARE(p.abilityRating, ability);
        QCOMPARE(p.overall.rating, rating);
        QCOMPARE(p.overall.wish, wish);
    }

    // What each chapter says: its introduction, the lead of the overall row,
    // and its knowledge points as the rows, the table and the chart name them.
    void chapterTexts_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QStringList>("lines");  // Label1(1), (2) and, in chapter 2, (34)
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("chart");
        QTest::addColumn<QList<int>>("maxima");
        QTest::addColumn<double>("fairFrom");
        // Rows and table use the same names in chapter 2, but the chart writes the last one with a
        // blank inside, "应 用". That is why the chart has a list of its own.
        const QStringList names2{"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换", "矩阵方程", "分块矩阵", "应用"};
        QTest::newRow("ch2")
            << 2
            << QStringList{"本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆",
                           "矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点",
                           "的分数分布如下："}
            << QStringLiteral("从总体上看，您第二章学得") << names2 << names2
            << QStringList{"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换", "矩阵方程", "分块矩阵", "应 用"}
            << QList<int>{25, 6, 26, 5, 14, 9, 15} << 0.6;
        const QStringList names3{"初等变换", "矩阵的秩", "方程组有解的条件", "初等变换的应用", "几何题和证明题"};
        QTest::newRow("ch3")
            << 3
            << QStringList{"本次测试的内容有：初等变换的定义与性质、矩阵的秩的定义与计算、线性方程组有解的条",
                           "件、初等行变换的应用等。各知识点的分数分布如下："}
            << QStringLiteral("从总体上看，您第三章学得") << names3 << names3 << names3 << QList<int>{19, 13, 8, 45, 15}
            << 0.5;
        // The table and chart headings are shorter than the names used in the letter's rows:
        // "线性相关性" stands for "向量组的线性相关性". Swapping the two lists would change the sentences of the
        // letter.
        const QStringList headers4{"向量的运算", "线性相关性", "最大无关组", "解的结构", "基与坐标", "过渡矩阵", "几何题", "证明题"};
        QTest::newRow("ch4")
            << 4
            << QStringList{"本次测试的内容有：向量的运算、向量组的线性相关性的定义和判别定理及线性表示、最大",
                           "无关组的求法、向量空间的基与坐标、过渡矩阵等。各知识点的分数分布如下："}
            << QStringLiteral("从总体上看，您第四章学得")
            << QStringList{"向量的运算", "向量组的线性相关性", "最大无关组", "方程组解的结构", "向量空间的基与坐标",
                           "过渡矩阵", "几何题", "证明题"}
            << headers4 << headers4 << QList<int>{5, 25, 9, 25, 12, 9, 10, 5} << 0.5;
        // One heading differs from the topic's full name: "正定性" against "二次型的正定性". The other six
        // are the same in both lists.
        const QStringList headers5{"正交向量组与正交矩阵", "特征值与特征向量", "二次型", "相似矩阵", "正定性", "几何题", "证明题"};
        QTest::newRow("ch5")
            << 5
            << QStringList{"本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及",
                           "计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下："}
            << QStringLiteral("从总体上看，您第五章学得")
            << QStringList{"正交向量组与正交矩阵", "特征值与特征向量", "二次型", "相似矩阵", "二次型的正定性", "几何题",
                           "证明题"}
            << headers5 << headers5 << QList<int>{11, 22, 13, 30, 9, 10, 5} << 0.5;
    }
    void chapterTexts()
    {
        QFETCH(int, chapter);
        QFETCH(QStringList, lines);
        QFETCH(QString, lead);
        QFETCH(QStringList, names);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, chart);
        QFETCH(QList<int>, maxima);
        QFETCH(double, fairFrom);
        const Chapter& c = ChapterData(chapter);
        QStringList haveLines{c.line1, c.line2};
        // The third line is added only if there is one, so chapters 3 to 5 compare two lines and
        // chapter 2 three. A stray third line would make the list too long and fail the
        // comparison.
        if (!c.line3.isEmpty()) haveLines << c.line3;
        QCOMPARE(haveLines, lines);
        QCOMPARE(c.overallLead, lead);
        // Gathering the fields into lists checks count, order and content in one comparison, and a
        // failure shows which field is wrong.
        QStringList haveNames, haveHeaders, haveChart;
        QList<int> haveMaxima;
        for (const Topic& t : c.topics) {
            haveNames << t.name;
            haveHeaders << t.header;
            haveChart << t.chartHeader;
            haveMaxima << t.maximum;
        }
        QCOMPARE(haveNames, names);
        QCOMPARE(haveHeaders, headers);
        QCOMPARE(haveChart, chart);
        QCOMPARE(haveMaxima, maxima);
        QCOMPARE(c.fairFrom, fairFrom);
        QCOMPARE(c.formName, QStringLiteral("ch%1report").arg(chapter));
    }

    void totalValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("100") << QStringLiteral("100") << 100.0;
        // Text without a number counts as 0, whether it is empty or a word such as "缺考".
        // PlanLetter then treats it like a real zero, as the callerTotal rows show.
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("no number") << QStringLiteral("缺考") << 0.0;
        // Blanks are dropped even between digits, so " 8 5 " is 85 and not 8.
        QTest::newRow("blanks inside") << QStringLiteral(" 8 5 ") << 85.0;
        // Reading stops where the number ends, so a unit after it does no harm: "74.5分" gives
        // 74.5.
        QTest::newRow("decimal with unit") << QStringLiteral("74.5分") << 74.5;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        // 1e999 is beyond the range of a double. It has to become infinity and keep its sign, not
        // fall back to 0, which would turn the letter into the Zero kind.
        QTest::newRow("too large") << QStringLiteral("1e999") << inf;
        QTest::newRow("too large negative") << QStringLiteral(" -1e999") << -inf;
    }
    void totalValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(TotalValue(text), value);
    }

    // An empty name must leave a greeting that still reads well, "亲爱的同学：". The zero and full
    // sentences address the pupil themselves and run on without the greeting's colon.
    void sentences()
    {
        QCOMPARE(Greeting(QString()), QStringLiteral("亲爱的同学："));
        QCOMPARE(Greeting(QStringLiteral("李明")), QStringLiteral("亲爱的李明同学："));
        QCOMPARE(ZeroSentence(QStringLiteral("李明")),
                 QStringLiteral("亲爱的李明同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"));
        QCOMPARE(FullSentence(QStringLiteral("李明")),
                 QStringLiteral("亲爱的李明同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。"));
    }

    // The chapter tables are typed by hand: their maxima must add up to 100
    // and each form must own exactly its specified labels, each once.
    void chapterTables_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("topics");
        QTest::addColumn<QList<int>>("labels");
        QList<int> ch2, ch3, ch4, ch5;
        for (int i = 0; i <= 36; ++i) ch2 << i;
        // Chapter 3 has a gap: labels 16 and 17 do not exist there, which leaves 32 labels. The
        // other chapters number theirs without a break, from 0 up to 36, 37 and 35.
        for (int i = 0; i <= 33; ++i)
            if (i != 16 && i != 17) ch3 << i;
        for (int i = 0; i <= 37; ++i) ch4 << i;
        for (int i = 0; i <= 35; ++i) ch5 << i;
        QTest::newRow("ch2") << 2 << 7 << ch2;
        QTest::newRow("ch3") << 3 << 5 << ch3;
        QTest::newRow("ch4") << 4 << 8 << ch4;
        QTest::newRow("ch5") << 5 << 7 << ch5;
    }
    void chapterTables()
    {
        QFETCH(int, chapter);
        QFETCH(int, topics);
        QFETCH(QList<int>, labels);
        const Chapter& c = ChapterData(chapter);
        QCOMPARE(c.number, chapter);
        QCOMPARE(int(c.topics.size()), topics);
        int sum = 0;
        for (const Topic& t : c.topics) sum += t.maximum;
        QCOMPARE(sum, 100);
        const std::vector<int> have = c.labelIndices();
        // A set drops duplicates, so a label listed twice makes it smaller than the vector.
        // Without this check the set comparison below would pass despite the duplicate.
        QCOMPARE(std::set<int>(have.begin(), have.end()).size(), have.size());
        // Comparing sets leaves the order free: a label may move within the table as long as it is
        // still there.
        QCOMPARE(std::set<int>(have.begin(), have.end()), std::set<int>(labels.begin(), labels.end()));
    }

    void lists_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("fair");
        QTest::addColumn<QString>("poor");
        // The shares in order are 0.8, 1, 0.577, 0.6, 0.571, 0.667 and 1. Topics 1, 4 and 6 are
        // therefore fair, 3 and 5 poor, 2 and 7 good, and each list keeps the topic order.
        QTest::newRow("ch2 edges") << 2 << QList<int>{20, 6, 15, 3, 8, 6, 15}
                                   << QStringLiteral("矩阵的行列式、应用")
                                   << QStringLiteral("矩阵的基本运算、线性变换、分块矩阵")
                                   << QStringLiteral("逆矩阵、矩阵方程");
        // With the middle band from 0.5, 4/8 and 12/15 are fair as exact edges; 6/13, about 0.46,
        // and 20/45, about 0.44, are poor, and 19/19 is good.
        QTest::newRow("ch3 edges") << 3 << QList<int>{19, 6, 4, 20, 12}
                                   << QStringLiteral("初等变换") << QStringLiteral("方程组有解的条件、几何题和证明题")
                                   << QStringLiteral("矩阵的秩、初等变换的应用");
        // A band without topics gives an empty string, with no separator or filler text. Here
        // 13/15, about 0.87, is the single good topic and the other four are poor.
        QTest::newRow("ch3 one topic per row") << 3 << QList<int>{0, 0, 0, 0, 13}
                                               << QStringLiteral("几何题和证明题") << QString()
                                               << QStringLiteral("初等变换、矩阵的秩、方程组有解的条件、初等变换的应用");
        // Chapter 4 rates the topic by its full name, not its table header.
        QTest::newRow("ch4 full names") << 4 << QList<int>{5, 25, 0, 0, 0, 0, 0, 0}
                                        << QStringLiteral("向量的运算、向量组的线性相关性") << QString()
                                        << QStringLiteral("最大无关组、方程组解的结构、向量空间的基与坐标、过渡矩阵、几何题、证明题");
        // Chapter 5 rates all seven, the proofs included.
        QTest::newRow("ch5 all seven") << 5 << QList<int>{11, 22, 13, 30, 9, 10, 5}
                                       << QStringLiteral("正交向量组与正交矩阵、特征值与特征向量、二次型、相似矩阵、二次型的正定性、几何题、证明题")
                                       << QString() << QString();
    }
    void lists()
    {
        QFETCH(int, chapter);
        QFETCH(QList<int>, points);
        QFETCH(QString, good);
        QFETCH(QString, fair);
        QFETCH(QString, poor);
        Topics t{};
        // The row's list counts from 0 and the topic array from 1, hence the shift by one.
        for (int k = 0; k < points.size(); ++k) t[k + 1] = int16_t(points[k]);
        Questions q{};
        q[1] = 50;  // chapter 2: a total that is neither 0 nor 100
        const LetterPlan p = PlanLetter(ChapterData(chapter), t, q, QStringLiteral("王"), QStringLiteral("50"));
        QCOMPARE(p.kind, LetterKind::Rated);
        QCOMPARE(p.lists[0], good);
        QCOMPARE(p.lists[1], fair);
        QCOMPARE(p.lists[2], poor);
    }

    // In chapter 2 the total is the sum of questions 1 to 15 and topic 7. The full row shows this:
    // 15 * 5 + 25 = 100.
    void chapter2Total_data()
    {
        QTest::addColumn<int>("questionsEach");  // questions 1 to 15 each
        QTest::addColumn<int>("application");    // topic 7
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<int>("kind");
        QTest::newRow("zero") << 0 << 0 << QStringLiteral("0") << int(LetterKind::Zero);
        QTest::newRow("full") << 5 << 25 << QStringLiteral("100") << int(LetterKind::Full);
        QTest::newRow("application alone") << 0 << 15 << QStringLiteral("15") << int(LetterKind::Rated);
        // Zero means a sum of exactly 0. Fifteen times -1 is -15, which is still a Rated letter.
        QTest::newRow("negative") << -1 << 0 << QStringLiteral("-15") << int(LetterKind::Rated);
        // Far outside the maxima the 16-bit range is left; the letter still
        // shows the true sum.
        QTest::newRow("beyond 16 bits") << 32767 << 32767 << QStringLiteral("524272") << int(LetterKind::Rated);
    }
    void chapter2Total()
    {
        QFETCH(int, questionsEach);
        QFETCH(int, application);
        QFETCH(QString, totalText);
        QFETCH(int, kind);
        Questions q{};
        // The largest value an int16_t can hold is 32767. Fifteen questions and topic 7 at that
        // value make 16 * 32767 = 524272, so the sum has to be built in a wider type.
        for (int i = 1; i <= 15; ++i) q[i] = int16_t(questionsEach);
        q[16] = q[17] = q[18] = 9;  // not part of the test total
        Topics t{};
        t[7] = int16_t(application);
        t[8] = 7;  // no eighth topic in chapter 2
        // The text "99" matches none of the expected totals, so the test fails if chapter 2 ever
        // takes the caller's text instead of its own sum.
        const LetterPlan p = PlanLetter(ChapterData(2), t, q, QString(), QStringLiteral("99"));
        QCOMPARE(p.totalText, totalText);
        QCOMPARE(int(p.kind), kind);
        // The plan keeps one entry per topic of the chapter, so the 7 points put into slot 8 above
        // must not show up.
        QCOMPARE(p.points.size(), 7);
    }

    void chapter2Full()
    {
        // All 100 points sit in one question and the total text is empty, so the Full letter can
        // only come from the sum. Such a letter is a single sentence and carries no ability
        // rating.
        Questions q{};
        q[1] = 100;
        const LetterPlan p = PlanLetter(ChapterData(2), Topics{}, q, QStringLiteral("张三"), {});
        QCOMPARE(p.sentence, FullSentence(QStringLiteral("张三")));
        QVERIFY(p.abilityRating.isEmpty());
    }

    void abilitySource_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("topic4");
        QTest::addColumn<int>("questionSum");
        QTest::addColumn<QString>("rating");
        // Chapter 3 rates ability on "初等变换的应用" (45 points), not the questions.
        QTest::newRow("ch3 26") << 3 << 26 << 45 << QStringLiteral("有待提高！！");
        QTest::newRow("ch3 27") << 3 << 27 << 0 << QStringLiteral("一般。");
        QTest::newRow("ch3 36") << 3 << 36 << 0 << QStringLiteral("很好。");
        QTest::newRow("ch3 41") << 3 << 41 << 0 << QStringLiteral("很棒！！");
        // The source that must be ignored is filled on purpose. Adding the 25 points of topic 4 to
        // the 26 from the questions would give 51/45 and the best rating instead of the lowest.
        QTest::newRow("ch4 26") << 4 << 25 << 26 << QStringLiteral("有待提高！！");
        QTest::newRow("ch4 40") << 4 << 0 << 40 << QStringLiteral("很好。");
        QTest::newRow("ch5 27") << 5 << 25 << 27 << QStringLiteral("一般。");
        QTest::newRow("ch5 41") << 5 << 0 << 41 << QStringLiteral("很棒！！");
        QTest::newRow("ch2 36") << 2 << 0 << 36 << QStringLiteral("一般。");
        QTest::newRow("ch2 37") << 2 << 0 << 37 << QStringLiteral("较好。");
    }
    void abilitySource()
    {
        QFETCH(int, chapter);
        QFETCH(int, topic4);
        QFETCH(int, questionSum);
        QFETCH(QString, rating);
        Topics t{};
        t[4] = int16_t(topic4);
        Questions q{};
        // Spread over questions 11 to 15; question 10 and 16 must not count.
        for (int i = 11; i <= 15; ++i) q[i] = int16_t(questionSum / 5);
        // The division drops a remainder, which goes to question 11: 26 becomes five times 5 plus
        // 1, so question 11 holds 6 and the sum is right again.
        q[11] = int16_t(q[11] + questionSum % 5);
        q[10] = q[16] = 20;
        // The total must be neither 0 nor 100, or there would be no ability rating to check.
        // Chapters 3 to 5 get it from "70"; chapter 2 adds up its own, for example 36 + 20 from
        // question 10 = 56.
        const LetterPlan p = PlanLetter(ChapterData(chapter), t, q, QString(), QStringLiteral("70"));
        QCOMPARE(p.kind, LetterKind::Rated);
        QCOMPARE(p.abilityRating, rating);
    }

    void callerTotal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("rating");
        QTest::newRow("100") << QStringLiteral("100") << QStringLiteral("100") << int(LetterKind::Full) << QString();
        // The kind follows the value, the letter shows the text: " 100.0 " counts as full marks
        // but appears as "100.0", with the outer blanks removed and the decimal kept.
        QTest::newRow("100.0 with blanks") << QStringLiteral(" 100.0 ") << QStringLiteral("100.0")
                                           << int(LetterKind::Full) << QString();
        QTest::newRow("empty") << QString() << QString() << int(LetterKind::Zero) << QString();
        // The word is shown in the letter as it was given, although its value is 0 and the letter
        // becomes the Zero kind.
        QTest::newRow("no number") << QStringLiteral("缺考") << QStringLiteral("缺考") << int(LetterKind::Zero)
                                   << QString();
        QTest::newRow("74.5") << QStringLiteral("74.5") << QStringLiteral("74.5") << int(LetterKind::Rated)
                              << QStringLiteral("一般，");
        // The number 85 at the start decides the rating, and the quotes and percent sign after it
        // must reach the letter unchanged.
        QTest::newRow("quotes travel as text") << QStringLiteral("85'%\"") << QStringLiteral("85'%\"")
                                               << int(LetterKind::Rated) << QStringLiteral("很棒，");
    }
    void callerTotal()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(QString, rating);
        // Each row runs for the three chapters that take their total from the caller, so one row
        // covers them all.
        for (int chapter = 3; chapter <= 5; ++chapter) {
            Questions q{};
            q[1] = 50;  // ignored: the caller's total counts
            // The topics add up to 5 and the questions to 50, which fits none of the rows. A total
            // taken from either would give a wrong kind or rating.
            const LetterPlan p = PlanLetter(ChapterData(chapter), MakeTopics({1, 1, 1, 1, 1}), q,
                                            QStringLiteral("赵"), text);
            QCOMPARE(p.totalText, shown);
            QCOMPARE(int(p.kind), kind);
            QCOMPARE(p.overall.rating, rating);
            if (p.kind == LetterKind::Zero) QCOMPARE(p.sentence, ZeroSentence(QStringLiteral("赵")));
        }
    }
};

QTEST_GUILESS_MAIN(TestLetterRules)
#include "tst_letter_rules.moc"
