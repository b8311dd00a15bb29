/*
 * Opens the score letters of chapters 2 to 5 with chosen scores and checks the text, position and
 * visibility of what they show. A test fills the shared inputs (name, total, topic scores and
 * question scores), opens a form and then reads its labels, lines and chart back. Inputs and
 * screen override must be in place before the form opens, because the checks follow with no
 * refresh between. After a data row, cleanup drops the forms and resets the screen, but the inputs
 * stay until FillInputs overwrites them.
 */
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/sheetkit.h"
#include "teacher/letters/letter_inputs.h"
#include "teacher/letters/letter_widgets.h"
#include "teacher/letters/scoreletter.h"
#include "testkit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Letters;

namespace {

// Twips read back from pixels are exact to one pixel (15 twips).
bool Near(double a, double b) { return std::abs(a - b) <= 16; }

double Right(QLabel* l) { return LeftTw(l) + WidthTw(l); }

// Topics are numbered from 1: {3, 1, 4} fills TopicScore[1] to TopicScore[3] and leaves slot 0 at
// 0. The list must fit behind slot 0, as the loop checks no bound. A test whose topics come from a
// data row passes an empty list and writes TopicScore itself, which has to happen after this call,
// since the fill would wipe it.
void FillInputs(const QString& name, const QString& total, std::initializer_list<int> topics,
                int question1 = 0, int abilitySum = 0)
{
    LetterStudentName = name;
    LetterTotalText = total;
    TopicScore.fill(0);
    QuestionScore.fill(0);
    int k = 1;
    for (int t : topics) TopicScore[k++] = int16_t(t);
    QuestionScore[1] = int16_t(question1);
    QuestionScore[11] = int16_t(abilitySum);
}

// Deleting a null pointer does nothing, so DropAll can call this for form types that the test
// never opened.
template <class W>
void Drop()
{
    delete FormSlot<W>().data();
    Settle();
}

// Drops a form left from before, so the new one starts from the current inputs. The caller must
// not delete the result: cleanup or the next Open of the same type does so through FormSlot.
template <class W>
W* Open()
{
    Drop<W>();
    W* w = LoadForm<W>();
    w->show();
    ExpectOnScreen(w);
    return w;
}

// Turns a number from a data row into a form type, which the template needs at compile time.
// Numbers other than 3, 4 and 5 open chapter 2.
ScoreLetter* OpenChapter(int chapter)
{
    switch (chapter) {
    case 3: return Open<ch3report>();
    case 4: return Open<ch4report>();
    case 5: return Open<ch5report>();
    default: return Open<ch2report>();
    }
}

// Nothing records which form a test opened, so this goes through the same four types as
// OpenChapter; a type added there belongs here too.
void DropAll()
{
    Drop<ch2report>();
    Drop<ch3report>();
    Drop<ch4report>();
    Drop<ch5report>();
}

}  // namespace

// Qt Test runs a test once per row of the function with the same name plus _data. A failed check
// returns from the test at once, so what must happen afterwards in any case belongs in cleanup.
class TestLetters : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        DropAll();
        SetScreenOverride(QSize());
    }

    // Total 0 or 100: the sentence replaces the ratings, while the points,
    // the total and the chart stay.
    void zeroAndFull_data()
    {
        // Chapter 2 rows leave the total empty and give the score as question1, from which 0 or
        // 100 is shown. The other chapters take the total as text.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("question1");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ch2 zero") << 2 << QString() << 0 << false << QStringLiteral("0");
        QTest::newRow("ch2 full") << 2 << QString() << 100 << true << QStringLiteral("100");
        // Text without a number counts as zero for the sentence, yet label 4 keeps what was
        // entered: here nothing, in the last row 缺考. In the row between, the blanks around 100 are
        // trimmed.
        QTest::newRow("ch3 empty total") << 3 << QString() << 0 << false << QString();
        QTest::newRow("ch4 full") << 4 << QStringLiteral(" 100 ") << 0 << true << QStringLiteral("100");
        QTest::newRow("ch5 no number") << 5 << QStringLiteral("缺考") << 0 << false << QStringLiteral("缺考");
    }
    void zeroAndFull()
    {
        QFETCH(int, chapter);
        QFETCH(QString, total);
        QFETCH(int, question1);
        QFETCH(bool, full);
        QFETCH(QString, shown);
        FillInputs(QStringLiteral("  李明 "), total, {3, 1, 4, 1, 5}, question1);
        ScoreLetter* w = OpenChapter(chapter);
        QCOMPARE(w->label(0)->text(), QStringLiteral("亲爱的李明同学："));
        QCOMPARE(w->label(18)->text(), full ? FullSentence(QStringLiteral("李明")) : ZeroSentence(QStringLiteral("李明")));
        // Labels 19 to 27 are the three topic rows, 28 and 29 the ability line and 30 to 33 the
        // overall rating, so the loop covers the whole block that the sentence in label 18
        // replaces.
        for (int i = 19; i <= 33; ++i) QVERIFY2(w->label(i)->isHidden(), qPrintable(QString::number(i)));
        QCOMPARE(w->label(4)->text(), shown);
        QVERIFY(w->label(4)->isVisible());
        // topics counts from 0 and TopicScore from 1, so topics[2] shows TopicScore[3], the 4 in
        // {3, 1, 4, 1, 5}.
        QCOMPARE(w->label(w->chapter().topics[2].pointsLabel)->text(), QStringLiteral("4"));
        QVERIFY(Find<PointsChart>(w, "OLE1")->isVisible());
        Shot(w, QStringLiteral("ch%1-%2").arg(chapter).arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Empty rows close up by 480 twips, and the rows below follow.
    void rowsCloseUp_data()
    {
        QTest::addColumn<QList<int>>("topics");
        QTest::addColumn<QList<bool>>("rowShown");
        QTest::addColumn<QList<double>>("rowTops");  // of the shown rows, in order
        QTest::addColumn<double>("abilityTop");
        QTest::addColumn<double>("overallTop");
        QTest::newRow("all three rows") << QList<int>{25, 4, 5, 5, 14, 9, 15} << QList<bool>{true, true, true}
                                        << QList<double>{5280, 5760, 6240} << 6720.0 << 7200.0;
        QTest::newRow("every topic above .8") << QList<int>{25, 6, 26, 5, 14, 9, 15} << QList<bool>{true, false, false}
                                              << QList<double>{5280} << 5760.0 << 6240.0;
        QTest::newRow("only row 2") << QList<int>{20, 4, 20, 4, 10, 6, 10} << QList<bool>{false, true, false}
                                    << QList<double>{5280} << 5760.0 << 6240.0;
        // A score of 0 puts a topic in row 3 and a high one in row 1. With none between, row 2 is
        // hidden and row 3 moves up into its place at 5760.
        QTest::newRow("rows 1 and 3") << QList<int>{25, 0, 26, 0, 14, 0, 15} << QList<bool>{true, false, true}
                                      << QList<double>{5280, 5760} << 6240.0 << 6720.0;
        QTest::newRow("only row 3") << QList<int>{0, 0, 0, 0, 0, 0, 1} << QList<bool>{false, false, true}
                                    << QList<double>{5280} << 5760.0 << 6240.0;
    }
    void rowsCloseUp()
    {
        QFETCH(QList<int>, topics);
        QFETCH(QList<bool>, rowShown);
        QFETCH(QList<double>, rowTops);
        QFETCH(double, abilityTop);
        QFETCH(double, overallTop);
        // The question scores keep the chapter 2 total away from 0 and 100, where labels 19 to 33
        // would be hidden and no row could be checked.
        FillInputs(QStringLiteral("王芳"), {}, {}, 40, 30);
        for (int k = 0; k < topics.size(); ++k) TopicScore[k + 1] = int16_t(topics[k]);
        auto* w = Open<ch2report>();
        int shown = 0;
        for (int r = 1; r <= 3; ++r) {
            // Row 1 has labels 19, 20 and 21, row 3 has 25, 26 and 27; the three are shown or
            // hidden together.
            QLabel* lead = w->label(16 + 3 * r);
            QLabel* list = w->label(17 + 3 * r);
            QLabel* tail = w->label(18 + 3 * r);
            QCOMPARE(list->isVisible(), rowShown[r - 1]);
            QCOMPARE(lead->isVisible(), rowShown[r - 1]);
            QCOMPARE(tail->isVisible(), rowShown[r - 1]);
            if (!rowShown[r - 1]) continue;
            // rowTops has entries just for shown rows, so the index moves on after the continue
            // above. For rows 1 and 3, r = 3 reads the second entry, 5760.
            const double top = rowTops[shown++];
            QVERIFY(Near(TopTw(lead), top));
            QVERIFY(Near(TopTw(list), top));
            QVERIFY(Near(TopTw(tail), top));
        }
        QVERIFY(Near(TopTw(w->label(28)), abilityTop));
        QVERIFY(Near(TopTw(w->label(29)), abilityTop));
        for (int i = 30; i <= 33; ++i) QVERIFY(Near(TopTw(w->label(i)), overallTop));
        Shot(w, QStringLiteral("ch2-rows-") + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The sentences stay closed: each tail 40 twips after its list, "希望您"
    // 40 twips after the rating and the wish 40 twips after "希望您".
    void sentencesClosed_data()
    {
        // Ratings are compared with their punctuation, which differs by chapter: 很糟糕 ends in a
        // comma in chapter 2 and in two exclamation marks in chapter 3.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("question1");
        QTest::addColumn<QList<int>>("topics");
        QTest::addColumn<QString>("rating");
        QTest::newRow("ch2 很糟糕") << 2 << QString() << 20 << QList<int>{25, 5, 5, 5, 14, 9, 15}
                                 << QStringLiteral("很糟糕，");
        QTest::newRow("ch2 较好") << 2 << QString() << 66 << QList<int>{25, 0, 26, 0, 14, 0, 15}
                                << QStringLiteral("较好，");
        QTest::newRow("ch3 很糟糕") << 3 << QStringLiteral("59") << 0 << QList<int>{19, 8, 4, 30, 7}
                                 << QStringLiteral("很糟糕！！");
        QTest::newRow("ch3 一般") << 3 << QStringLiteral("74.5") << 0 << QList<int>{19, 13, 8, 45, 15}
                                << QStringLiteral("一般，");
        QTest::newRow("ch4 较好") << 4 << QStringLiteral("75") << 0 << QList<int>{5, 10, 9, 25, 0, 9, 10, 5}
                                << QStringLiteral("较好，");
        QTest::newRow("ch5 很棒") << 5 << QStringLiteral("101") << 0 << QList<int>{11, 10, 13, 30, 1, 6, 5}
                                << QStringLiteral("很棒，");
    }
    void sentencesClosed()
    {
        QFETCH(int, chapter);
        QFETCH(QString, total);
        QFETCH(int, question1);
        QFETCH(QList<int>, topics);
        QFETCH(QString, rating);
        FillInputs(QStringLiteral("陈"), total, {}, question1, 0);
        for (int k = 0; k < topics.size(); ++k) TopicScore[k + 1] = int16_t(topics[k]);
        ScoreLetter* w = OpenChapter(chapter);
        QCOMPARE(w->label(31)->text(), rating);
        for (int r = 1; r <= 3; ++r) {
            QLabel* list = w->label(17 + 3 * r);
            if (!list->isVisible()) continue;
            // The names in a list are joined by 、, and none may be left over after the last name.
            // For a list that ends at 4000 the tail may start from 4024 to 4056; the gap of 40
            // exceeds the tolerance of 16, so a tail that touches its list fails.
            QVERIFY(!list->text().endsWith(QStringLiteral("、")));
            QVERIFY2(Near(LeftTw(w->label(18 + 3 * r)), Right(list) + 40), qPrintable(list->text()));
        }
        QVERIFY(Near(LeftTw(w->label(32)), Right(w->label(31)) + 40));
        QVERIFY(Near(LeftTw(w->label(33)), Right(w->label(32)) + 40));
        QCOMPARE(w->label(32)->text(), QStringLiteral("希望您"));
        QVERIFY(Near(LeftTw(w->label(0)), chapter == 2 ? 600 : 720));
    }

    // A name or a total that looks like markup is shown as it was typed: the
    // label's text is all there, tags included, and it takes the room of
    // every character.
    void markupShownAsTyped_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("total");
        QTest::newRow("ch2 underline") << 2 << QStringLiteral("<u>李</u>明") << QString();
        QTest::newRow("ch3 image total") << 3 << QStringLiteral("<b>王</b>") << QStringLiteral("<img src=\"x.png\">88");
        QTest::newRow("ch5 entity") << 5 << QStringLiteral("张&amp;三") << QStringLiteral("<font color=red>70</font>");
    }
    void markupShownAsTyped()
    {
        QFETCH(int, chapter);
        QFETCH(QString, name);
        QFETCH(QString, total);
        FillInputs(name, total, {3, 1, 4, 1, 5}, 40, 30);
        ScoreLetter* w = OpenChapter(chapter);
        const QString greeting = QStringLiteral("亲爱的") + name + QStringLiteral("同学：");
        QList<QPair<QLabel*, QString>> shown{{w->label(0), greeting}};
        // Chapter 2 gets its total from the question scores, so there is no typed total to
        // compare.
        if (chapter != 2) shown.append({w->label(4), total});
        for (const auto& [label, text] : shown) {
            QCOMPARE(label->text(), text);
            // Comparing text() isn't enough, because QLabel returns its source string even when it
            // draws it as rich text. The width tells the two apart: as rich text the chapter 2
            // name would take the room of two characters, while the typed one has nine.
            const int typedWidth = QFontMetrics(label->font()).horizontalAdvance(text);
            QVERIFY2(label->sizeHint().width() >= typedWidth, qPrintable(text));
            QVERIFY2(label->width() >= typedWidth, qPrintable(text));
        }
        Shot(w, QStringLiteral("ch%1-markup").arg(chapter));
    }

    // The two lines of each introduction join into one sentence: nothing of
    // the first line is said again at the start of the second.
    void introductionReadsOn_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("joined");
        QTest::newRow("ch3") << 3 << QStringLiteral("线性方程组有解的条件、初等行变换的应用等。");
        QTest::newRow("ch4") << 4 << QStringLiteral("线性表示、最大无关组的求法、向量空间");
    }
    void introductionReadsOn()
    {
        QFETCH(int, chapter);
        QFETCH(QString, joined);
        FillInputs(QStringLiteral("钱"), QStringLiteral("80"), {1, 1, 1, 1, 1, 1, 1, 1});
        ScoreLetter* w = OpenChapter(chapter);
        const QString line1 = w->label(1)->text(), line2 = w->label(2)->text();
        QVERIFY(line1.startsWith(QStringLiteral("本次测试的内容有：")));
        QVERIFY(line2.endsWith(QStringLiteral("各知识点的分数分布如下：")));
        QVERIFY2((line1 + line2).contains(joined), qPrintable(line1 + line2));
    }

    // Chapters 3 to 5 take the whole screen; chapter 2 keeps its size.
    void windowSize_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        // At 15 twips a pixel this is 762 x 595, smaller than the screen.
        QTest::newRow("ch2 small") << 2 << QSize(1024, 768) << QSize(Tw(11430), Tw(8925));
        QTest::newRow("ch3 small") << 3 << QSize(1024, 768) << QSize(1024, 768);
        QTest::newRow("ch4 large") << 4 << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("ch5 small") << 5 << QSize(1024, 768) << QSize(1024, 768);
    }
    void windowSize()
    {
        QFETCH(int, chapter);
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        SetScreenOverride(screen);
        FillInputs(QStringLiteral("周"), QStringLiteral("80"), {25, 0, 26, 0, 14, 0, 15}, 50);
        ScoreLetter* w = OpenChapter(chapter);
        QCOMPARE(w->size(), expected);
        if (chapter != 2) QCOMPARE(w->pos(), QPoint(0, 0));
    }

    // The points table: a frame, a middle rule and one separator per column
    // boundary; every header and point sits inside its own column.
    void pointsTable_data()
    {
        // Four frame lines, the middle rule and the separators, one fewer than the columns:
        // chapter 2 has 7 columns, so 4 + 1 + 6 = 11.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("lines");
        QTest::newRow("ch2") << 2 << 11;
        QTest::newRow("ch3") << 3 << 9;
        QTest::newRow("ch4") << 4 << 12;
        QTest::newRow("ch5") << 5 << 11;
    }
    void pointsTable()
    {
        QFETCH(int, chapter);
        QFETCH(int, lines);
        FillInputs(QStringLiteral("孙"), QStringLiteral("66"), {11, 22, 13, 30, 9, 10, 5, 5}, 50);
        ScoreLetter* w = OpenChapter(chapter);
        const Chapter& c = w->chapter();
        QCOMPARE(int(w->page()->findChildren<LineControl*>().size()), lines);
        QVERIFY(Find<LineControl>(w, QStringLiteral("Line%1").arg(lines)));
        auto* middle = Find<LineControl>(w, "Line5");
        QCOMPARE(middle->y1(), c.tableMiddle);
        // Column k lies between edges[k] and edges[k + 1], so chapter 3 with 5 topics and 4
        // separators needs 6 edges.
        std::vector<double> edges{c.tableLeft};
        edges.insert(edges.end(), c.separators.begin(), c.separators.end());
        edges.push_back(c.tableRight);
        QCOMPARE(edges.size(), c.topics.size() + 1);
        for (std::size_t k = 0; k < c.topics.size(); ++k) {
            for (int index : {c.topics[k].headerLabel, c.topics[k].pointsLabel}) {
                QLabel* l = w->label(index);
                // Strict and without Near: a label that touches a line fails, where Near would let
                // it pass.
                QVERIFY2(LeftTw(l) > edges[k] && Right(l) < edges[k + 1], qPrintable(l->text()));
                const bool header = index == c.topics[k].headerLabel;
                const double rowTop = header ? c.tableTop : c.tableMiddle;
                const double rowBottom = header ? c.tableMiddle : c.tableBottom;
                QVERIFY2(TopTw(l) > rowTop && TopTw(l) + HeightTw(l) < rowBottom, qPrintable(l->text()));
            }
        }
        // The chart carries the chapter's headers and maxima, every text whole.
        auto* chart = Find<PointsChart>(w, "OLE1");
        QCOMPARE(chart->headers().size(), qsizetype(c.topics.size()));
        const std::vector<int> cols = chart->columnEdges();
        QFontMetrics fm(chart->cellFont());
        for (int i = 0; i < chart->headers().size(); ++i)
            QVERIFY2(fm.horizontalAdvance(chart->headers()[i]) < cols[i + 1] - cols[i], qPrintable(chart->headers()[i]));
        // Two rows share the chart's height. The halving is in whole pixels: a height of 41 gives
        // 20, and the 1 makes up for the lost half.
        QVERIFY(fm.height() <= chart->height() / 2 + 1);
    }

    // However long the lists and the name, no visible text covers another,
    // and all of it can be reached: within the window or on a scrolled page.
    void nothingCoveredOrCut_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("total");
        for (int ch = 2; ch <= 5; ++ch) {
            for (QSize s : {QSize(1024, 768), QSize(1920, 1080)}) {
                QTest::addRow("ch%d %dx%d all good", ch, s.width(), s.height()) << ch << s << QStringLiteral("59");
                QTest::addRow("ch%d %dx%d all poor", ch, s.width(), s.height()) << ch << s << QStringLiteral("100.5");
            }
        }
    }
    void nothingCoveredOrCut()
    {
        QFETCH(int, chapter);
        QFETCH(QSize, screen);
        QFETCH(QString, total);
        SetScreenOverride(screen);
        // The score set is read from the end of the tag, so renaming a row can change what it
        // tests.
        const bool good = QString(QTest::currentDataTag()).endsWith(QStringLiteral("good"));
        FillInputs(QStringLiteral("欧阳明月"), total, {}, good ? 20 : 50, good ? 45 : 0);
        const Chapter& c = ChapterData(chapter);
        // Full marks put the topics together in the first list and zeros put them in the last,
        // which makes that one list as long as it can get. ChapterData supplies the maxima before
        // a form exists.
        for (std::size_t k = 0; k < c.topics.size(); ++k) TopicScore[k + 1] = int16_t(good ? c.topics[k].maximum : 0);
        ScoreLetter* w = OpenChapter(chapter);
        Settle();
        QList<QLabel*> shown;
        for (QLabel* l : w->page()->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) shown << l;
        // j starts after i, so a pair is compared once and a label never with itself. Rectangles
        // that merely lie side by side don't intersect.
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " / " + shown[j]->objectName()));
        // Everything lies on the page, and the page can be scrolled to its end.
        auto* area = w->findChild<QScrollArea*>();
        for (QLabel* l : shown) QVERIFY(w->page()->rect().contains(l->geometry()));
        // The scroll bar's maximum is how far the page can move, so the sum is the rightmost point
        // that can be seen: a viewport of 1000 and a maximum of 200 reach 1200.
        const int reach = area->viewport()->width() + area->horizontalScrollBar()->maximum();
        QVERIFY(reach >= w->page()->width());
        // At these sizes the letter fits its window: nothing to scroll to.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w->width() <= screen.width());
        Shot(w, QString(QTest::currentDataTag()).replace(' ', '-'));
    }
};

// Starts a QApplication, which widgets need. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestLetters)
#include "tst_letters.moc"
