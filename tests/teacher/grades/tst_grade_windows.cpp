// The weight dialogs and the class grade tables on a small SQLite catalog.
#include "teacher/grades/grade_windows.h"

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "teacher/users/export.h"
#include "dbkit.h"
#include "testkit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Drives the weight dialogs and the class grade tables from typed weights to shown cells, on a
// SQLite catalog under a temporary home. A typical test empties the catalog, adds students, sets
// ChosenClass and calls openTable, which fills in and confirms the dialog and returns the table
// whose grid and legend are then checked. ChosenClass and the screen override are global and act
// on a window as it opens, so tests set them before openTable, and cleanup resets them. Recorders
// for messages, log and exports must likewise exist before the action they watch.
void RegisterGradesWindows();

namespace {

// One student's scores, box order; a missing entry is no row at all, an
// invalid QVariant a row whose score is NULL.
struct Student {
    QString id, name, cls;
    // Entry i belongs to the i-th table of ScoreTables. A list shorter than that leaves the
    // remaining tables without a row for the student.
    QList<std::optional<QVariant>> scores;
};

// Each variant's dialog and table, by name, the caption both carry, the
// captions of the dialog's boxes and how much narrower than the screen the
// table is, written out here apart from the program's own list.
struct Names {
    QString dialog, table, caption;
    QStringList boxes;
    // In twips: the expected table width is the screen width in twips less this margin, checked in
    // layoutAndExit.
    double widthMarginTw;
};
// The order is that of the boxes and of the score tables: five chapters, the comprehensive test,
// the paper mark if there is one, then ten experiments. This gives 6, 7, 17 or 16 captions, and
// tests rely on the positions, such as 6 for the paper mark.
QStringList BoxCaptions(bool paper, bool labs)
{
    QStringList c{"第一章：", "第二章：", "第三章：", "第四章：", "第五章：", "综合测试："};
    if (paper) c << "卷面成绩：";
    // Each Chinese numeral here is a single QChar, so walking the string gives exactly ten
    // captions.
    if (labs)
        for (QChar n : QStringLiteral("一二三四五六七八九十")) c << QStringLiteral("实验") + n + QStringLiteral("：");
    return c;
}
Names NamesOf(GradeVariant v)
{
    switch (v) {
    case GradeVariant::Tests: return {"FrmPSCJ", "FrmPingShiChengJi", "无卷面无实验", BoxCaptions(false, false), 1400};
    case GradeVariant::Paper: return {"FrmZPCJ", "frmZongPingChengJi", "有卷面无实验", BoxCaptions(true, false), 1400};
    case GradeVariant::PaperAndLabs:
        return {"FrmZPCJ1", "frmZongPingChengJi1", "有卷面有实验", BoxCaptions(true, true), 4};
    case GradeVariant::Labs: return {"FrmPSCJ1", "FrmPingShiChengJi1", "无卷面有实验", BoxCaptions(false, true), 1};
    }
    // Reached only for a value outside the four variants. The switch has no default, so a compiler
    // can warn when a new variant is not handled.
    return {};
}

} // namespace

// Lets a GradeVariant be a column type of the data tables and be fetched with QFETCH.
Q_DECLARE_METATYPE(GradeVariant)

class TestGradeWindows : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Leaves the connection open. A failed QVERIFY in a helper returns from the helper only, so
    // the calling test runs on with the failure recorded.
    static void clearCatalog()
    {
        QVERIFY(OpenConn());
        QVERIFY(ClearCatalog());
    }

    // Writes one user_info row and at most one row for each score table, all under Testid "T1".
    // The connection is opened here too, since loading a table can have closed it.
    static void addStudent(GradeVariant v, const Student& s)
    {
        QVERIFY(OpenConn());
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO user_info (UserID, UserName, Class) VALUES (?, ?, ?)"),
                        {s.id, s.name, s.cls}));
        const QStringList tables = ScoreTables(v);
        for (int i = 0; i < s.scores.size(); ++i) {
            // No entry means no row, which drops the student from the joined result. That differs
            // from a NULL score, which keeps the student.
            if (!s.scores.at(i)) continue;
            QVariant score = *s.scores.at(i);
            // The invalid QVariant is replaced by a null of type double, so that the value bound
            // is a NULL of the score's own type.
            if (!score.isValid()) score = QVariant(QMetaType::fromType<double>());
            // A table name cannot be bound as a parameter, so it is joined into the text. The name
            // comes from ScoreTables, and the values are bound.
            QVERIFY(ExecSql(QStringLiteral("INSERT INTO ") + tables.at(i) + QStringLiteral(" (Userid, Testid, score) VALUES (?, ?, ?)"),
                            {s.id, QStringLiteral("T1"), score}));
        }
    }

    static QList<std::optional<QVariant>> Same(int n, double score)
    {
        return QList<std::optional<QVariant>>(n, QVariant(score));
    }

    // Opens the variant's dialog, types the weights and confirms.
    static GradeTable* openTable(GradeVariant v, const QStringList& weights)
    {
        auto* dlg = qobject_cast<WeightDialog*>(ShowFormByName(NamesOf(v).dialog));
        if (!dlg) return nullptr;
        // There may be fewer weights than boxes, and the rest stay empty and count 0. There must
        // not be more, as at() requires a valid index.
        for (int i = 0; i < weights.size(); ++i) dlg->Text1.at(i)->setText(weights.at(i));
        // click() does nothing on a disabled button, so weights that are all empty confirm nothing
        // and no table opens.
        dlg->Command1->click();
        Settle();
        // Null when the weights were refused, which is how the confirm test tells refusal from
        // acceptance.
        auto* table = qobject_cast<GradeTable*>(LoadedForm(NamesOf(v).table));
        // What the table has to say comes once it is on screen.
        if (table) ExpectOnScreen(table);
        Settle();
        return table;
    }

    static void closeAll()
    {
        // topLevelWidgets returns its list by value, so closing a window does not change the list
        // being walked.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
    }

    // The legend in one size, its names apart: every head, name and weight
    // label in the same point size, and between two names' ink at least a
    // quarter of that size in pixels.
    static void verifyLegendOneSize(GradeTable* t)
    {
        QList<QLabel*> legend = t->headLabels + t->nameLabels + t->weightLabels;
        QCOMPARE(t->headLabels.size(), 2);
        for (QLabel* l : legend) QCOMPARE(l->font().pointSizeF(), t->headLabels.first()->font().pointSizeF());
        const QFont f = t->nameLabels.first()->font();
        // Whole pixels, rounded down: a 14 pixel font asks for a gap of more than 3.
        const int space = QFontInfo(f).pixelSize() / 4;
        QList<QRect> inks;
        // The tight rectangle is measured from the text's origin, so shifting it by the label's
        // position gives the ink's left and right in the window. Its height is measured from the
        // baseline and does not fit the label's top, but only left and right are used.
        for (QLabel* l : t->nameLabels)
            inks << QFontMetrics(l->font()).tightBoundingRect(l->text()).translated(l->pos());
        // Neighbours are found by where the ink stands, so the gap check does not depend on the
        // order of the label list.
        std::sort(inks.begin(), inks.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        for (int k = 0; k + 1 < inks.size(); ++k)
            QVERIFY2(inks.at(k + 1).left() - inks.at(k).right() > space,
                     qPrintable(t->nameLabels.at(k)->text() + " " + t->nameLabels.at(k + 1)->text()));
    }

    // No two labels of a legend row overlap, nor the texts they show: each
    // label holds the ink of its text (a weight's label its whole advance),
    // lies in the window, and keeps its text apart from the next one's. Each
    // weight stands under its own name and shows as typed, or shortened
    // visibly: its start, then "…", with the whole text as its tool tip.
    static void verifyLegendApart(GradeTable* t, const QStringList& weights)
    {
        // A label's ink, across, in the window's pixels.
        auto inkOf = [](const QLabel* l) {
            const QRect ink = QFontMetrics(l->font()).tightBoundingRect(l->text());
            return QPair<int, int>(l->x() + ink.left(), l->x() + ink.right());
        };
        for (const QList<QLabel*>& row : {t->nameLabels, t->weightLabels}) {
            QList<QLabel*> shown;
            for (QLabel* l : row) {
                // An empty weight shows no ink and could not be compared with its neighbours.
                if (l->text().isEmpty()) continue;
                const auto ink = inkOf(l);
                // QRect::right() is the last pixel inside, so right() + 1 is the first one
                // outside. A label at 10 with width 20 may hold ink up to pixel 29.
                QVERIFY2(l->x() <= ink.first && ink.second < l->geometry().right() + 1, qPrintable(l->text()));
                QVERIFY2(t->rect().contains(l->geometry()), qPrintable(l->text()));
                shown << l;
            }
            std::sort(shown.begin(), shown.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
            for (int k = 0; k + 1 < shown.size(); ++k) {
                const QString pair = shown.at(k)->text() + " | " + shown.at(k + 1)->text();
                // Both checks are needed: labels that are apart could still draw text past their
                // edges, and the ink could be apart while the labels cover each other.
                QVERIFY2(!shown.at(k)->geometry().intersects(shown.at(k + 1)->geometry()), qPrintable(pair));
                QVERIFY2(inkOf(shown.at(k)).second < inkOf(shown.at(k + 1)).first, qPrintable(pair));
            }
        }
        QCOMPARE(t->weightLabels.size(), weights.size());
        for (int k = 0; k < weights.size(); ++k) {
            const QLabel* w = t->weightLabels.at(k);
            QVERIFY2(w->width() >= QFontMetrics(w->font()).horizontalAdvance(w->text()), qPrintable(w->text()));
            const auto weight = inkOf(w), name = inkOf(t->nameLabels.at(k));
            // Two spans meet when each starts no later than the other ends. A weight at 10 to 30
            // and a name at 25 to 40 pass, but a name starting at 31 would not stand over its
            // weight.
            QVERIFY2(weight.first <= name.second && name.first <= weight.second, qPrintable(t->nameLabels.at(k)->text()));
            // A weight shown whole keeps the blanks it was typed with and needs no tool tip. The
            // shortened form is compared with the trimmed text.
            if (w->text() == weights.at(k)) {
                QCOMPARE(w->toolTip(), QString());
                continue;
            }
            const QChar ellipsis(0x2026);
            QVERIFY2(w->text().endsWith(ellipsis), qPrintable(w->text()));
            // At least one character must stand before the ellipsis, and it must be the start of
            // what was typed: "0.02…" is a fair form of "0.02000000", a lone "…" is not.
            QVERIFY2(w->text().size() > 1 && weights.at(k).trimmed().startsWith(w->text().chopped(1)),
                     qPrintable(w->text()));
            QCOMPARE(w->toolTip(), weights.at(k).trimmed());
        }
    }

private slots:
    // Runs once before all tests. The settings file has to name the test catalog before any
    // connection opens, and the windows must be registered before ShowFormByName can find them.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        WriteSettingsFile(UseTestHome(home_), TestDbSettings(QStringLiteral("sqlite"), QStringLiteral("tst_grades")));
        RegisterGradesWindows();
    }

    // Runs after every data row, also after a failed one. Closing the windows matters because a
    // table that is still open keeps its old contents, so the next test would see the rows of this
    // one. The class and the screen size go back to their defaults for the same reason.
    void cleanup()
    {
        closeAll();
        CloseConn();
        ChosenClass.clear();
        SetScreenOverride({});
    }

    void dialogStartsEmptyAndDisabled_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        for (GradeVariant v : kGradeVariants) QTest::newRow(qPrintable(VariantInfo(v).dialogForm)) << v;
    }
    void dialogStartsEmptyAndDisabled()
    {
        QFETCH(GradeVariant, variant);
        auto* dlg = qobject_cast<WeightDialog*>(ShowFormByName(NamesOf(variant).dialog));
        QVERIFY(dlg);
        QCOMPARE(dlg->objectName(), NamesOf(variant).dialog);
        QCOMPARE(dlg->windowTitle(), NamesOf(variant).caption);
        QCOMPARE(dlg->Text1.size(), WeightCount(variant));
        for (int i = 0; i < WeightCount(variant); ++i) {
            // The name with its index and the position in Text1 must lead to the same box, as
            // tests use both ways to reach it.
            QCOMPARE(Find<QLineEdit>(dlg, "Text1", i), dlg->Text1.at(i));
            QCOMPARE(dlg->Text1.at(i)->text(), QString());
        }
        QVERIFY(!dlg->Command1->isEnabled());
        QCOMPARE(dlg->Command1->text(), QStringLiteral("确 定"));
        QCOMPARE(dlg->Command2->text(), QStringLiteral("取 消"));
        // Text in any one box is enough to enable the button, and the last box is the one a loop
        // that stops short would miss. Clearing it must disable the button again.
        dlg->Text1.last()->setText("1");
        QVERIFY(dlg->Command1->isEnabled());
        dlg->Text1.last()->clear();
        QVERIFY(!dlg->Command1->isEnabled());

        // Every caption fits beside its neighbours: no two caption labels or
        // boxes overlap, and everything lies inside the dialog.
        QList<QWidget*> parts;
        for (int i = 0; i < WeightCount(variant); ++i) {
            QLabel* caption = Find<QLabel>(dlg, "Label2", i);
            QVERIFY(caption);
            QCOMPARE(caption->text(), NamesOf(variant).boxes.at(i));
            // The caption stands wholly above its box.
            QVERIFY(caption->geometry().bottom() < dlg->Text1.at(i)->geometry().top());
            parts << caption << dlg->Text1.at(i);
        }
        parts << dlg->Command1 << dlg->Command2 << dlg->Label1;
        // Every pair is compared, in both orders. A widget is left out against itself, since it
        // would always intersect.
        for (QWidget* a : parts) {
            QVERIFY2(dlg->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget* b : parts)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " " + b->objectName()));
        }
        Shot(dlg, QStringLiteral("dialog_") + dlg->objectName());
    }

    void enterMovesFocus()
    {
        auto* dlg = qobject_cast<WeightDialog*>(ShowFormByName(QStringLiteral("FrmZPCJ")));
        // Keyboard focus is reported only for the active window, so the dialog must be activated
        // before the focus checks mean anything.
        QVERIFY(Activate(dlg));
        dlg->Text1.at(2)->setFocus();
        dlg->Text1.at(2)->setText("0.5");
        QTest::keyClick(dlg->Text1.at(2), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dlg->Text1.at(3));
        QCOMPARE(dlg->Text1.at(2)->text(), QStringLiteral("0.5"));
        // Index 6 is the last of this dialog's seven boxes, so the next stop is the confirm
        // button.
        dlg->Text1.at(6)->setFocus();
        QTest::keyClick(dlg->Text1.at(6), Qt::Key_J, Qt::ControlModifier);  // a line feed
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg->Command1));
        QVERIFY(IsFormLoaded<FrmZPCJ>());  // moving on never confirms
    }

    // The limits of the weight check again, now as typed into the dialog. Lists shorter than six
    // leave boxes empty, and "50%" with 0.5 sums to 50.5.
    void confirm_data()
    {
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fifths and tenths") << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"} << true;
        QTest::newRow("1.0002 rejected") << QStringList(6, "0.1667") << false;
        QTest::newRow("1.00002 accepted") << QStringList(6, "0.16667") << true;
        QTest::newRow("two halves, four empty") << QStringList{"0.5", "0.5"} << true;
        QTest::newRow("percent") << QStringList{"50%", "0.5"} << false;
        QTest::newRow("negative") << QStringList{"2", "-1"} << true;
        QTest::newRow("blanks around") << QStringList{" 0.5 ", "0.5"} << true;
    }
    void confirm()
    {
        QFETCH(QStringList, weights);
        QFETCH(bool, accepted);
        // Must exist before the dialog is confirmed, because the refusal message comes up inside
        // openTable.
        MsgRecorder rec;
        GradeTable* table = openTable(GradeVariant::Tests, weights);
        QVERIFY(!IsFormLoaded<FrmPSCJ>());  // the dialog closes either way
        QCOMPARE(table != nullptr, accepted);
        if (accepted) {
            QVERIFY(rec.records.isEmpty());
            QVERIFY(table->isVisible());
        } else {
            QCOMPARE(rec.records.size(), 1);
            QCOMPARE(rec.records.first().text, QStringLiteral("你输入的权值有误！权值相加应等于1！"));
            QCOMPARE(rec.records.first().title, QStringLiteral("提示"));
            QCOMPARE(rec.records.first().kind, MsgKind::Information);
        }
    }

    void cancelOpensNothing()
    {
        auto* dlg = qobject_cast<WeightDialog*>(ShowFormByName(QStringLiteral("FrmPSCJ1")));
        // A single 1 would be accepted if confirmed, so it is the cancel button alone that keeps
        // the table from opening.
        dlg->Text1.at(0)->setText("1");
        dlg->Command2->click();
        Settle();
        QVERIFY(!IsFormLoaded<FrmPSCJ1>());
        QVERIFY(!IsFormLoaded<FrmPingShiChengJi1>());
        // A dialog opened again starts afresh: the cancelled weight is gone and the confirm button
        // is disabled.
        dlg = qobject_cast<WeightDialog*>(ShowFormByName(QStringLiteral("FrmPSCJ1")));
        QCOMPARE(dlg->Text1.at(0)->text(), QString());
        QVERIFY(!dlg->Command1->isEnabled());
    }

    // The frame's example: two students of the class, one of another class.
    void testsTable()
    {
        clearCatalog();
        const GradeVariant v = GradeVariant::Tests;
        QList<std::optional<QVariant>> a{80.0, 90.0, 70.0, 60.0, 100.0, 85.0};
        addStudent(v, {"20230001", "张三", "数学1班", a});
        // The blanks around the name are stored as they are and must be gone in the grid. The
        // invalid second score becomes a NULL row.
        addStudent(v, {"20230002", " 李四 ", "数学1班", {84.0, QVariant(), 84.0, 84.0, 84.0, 84.0}});
        addStudent(v, {"20230003", "王五", "数学2班", a});
        // The blanks around the chosen class must not matter: both students of the class are still
        // found.
        ChosenClass = QStringLiteral("  数学1班 ");
        GradeTable* t = openTable(v, {"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"});
        QVERIFY(t);
        FlexGrid* g = t->GrdTBL;
        QCOMPARE(g->Cols(), 10);
        // The header, one blank row and two students. Student rows start at row 2 in every table.
        QCOMPARE(g->Rows(), 4);
        QCOMPARE(GridRowTexts(g, 0), (QStringList{"学号", "姓名", "班级", "第一章", "第二章", "第三章", "第四章", "第五章",
                                             "综合测试", "总评成绩"}));
        QCOMPARE(g->ColWidth(0), 1400);
        QCOMPARE(g->ColWidth(9), 1000);
        QCOMPARE(GridRowTexts(g, 1), QStringList(10, QString()));
        // The rows are joined into texts and sorted, so the test does not depend on the order in
        // which the database returns them.
        QStringList rows{GridRowTexts(g, 2).join('|'), GridRowTexts(g, 3).join('|')};
        rows.sort();
        QCOMPARE(rows.at(0), QStringLiteral("20230001|张三|数学1班|80|90|70|60|100|85|79"));
        // NULL chapter 2: empty cell, 84·(0.2·3 + 0.1·2) + 0.5 = 67.7 -> 67
        QCOMPARE(rows.at(1), QStringLiteral("20230002|李四|数学1班|84||84|84|84|84|67"));
        // Each row also carries its student's id as a number, next to the text in column 0.
        for (int r = 2; r <= 3; ++r) QCOMPARE(g->RowData(r), g->TextMatrix(r, 0).toLongLong());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(t->weightLabels.at(i)->text(), (QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"}).at(i));
        // Once students have been loaded the connection is closed. With no student found it stays
        // open, which the legend test checks.
        QVERIFY(!Conn().isOpen());
    }

    // Students are those with a row in every table of the variant, once per
    // combination of rows; the class travels as data.
    void joinAndClass_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<int>("missingPart");
        QTest::addColumn<int>("doubledPart");
        QTest::newRow("tests: no comprehensive test") << GradeVariant::Tests << 5 << 2;
        QTest::newRow("paper: no paper mark") << GradeVariant::Paper << 6 << 6;
        // Part 13 is experiment 7, as the experiments start at 7 after five chapters, the
        // comprehensive test and the paper mark. Without a paper mark they start at 6, so the next
        // row uses 12.
        QTest::newRow("paper and labs: no experiment 7") << GradeVariant::PaperAndLabs << 13 << 10;
        QTest::newRow("labs: no experiment 7") << GradeVariant::Labs << 12 << 15;
    }
    void joinAndClass()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(int, missingPart);
        QFETCH(int, doubledPart);
        clearCatalog();
        const int n = WeightCount(variant);
        // The apostrophe would end a quoted SQL text, and % and _ are wildcards for LIKE. The name
        // is found, and found alone, only if it is bound as a value and compared for equality.
        const QString cls = QStringLiteral("O'Brien 100% _班");
        auto missing = Same(n, 70);
        // Resetting the entry leaves no row at all in that one table, so the join must drop this
        // student.
        missing[missingPart].reset();
        addStudent(variant, {"1", "缺一", cls, missing});
        addStudent(variant, {"2", "双行", cls, Same(n, 60)});
        // A second row in one table gives the join two combinations for this student, one with 60
        // and one with 90 in the doubled part.
        QVERIFY(ExecSql(QStringLiteral("INSERT INTO ") + ScoreTables(variant).at(doubledPart)
                            + QStringLiteral(" (Userid, Testid, score) VALUES (?, ?, ?)"),
                        {"2", "T2", 90.0}));
        // As a LIKE pattern the chosen class would match this one too, since % stands for the X. A
        // fifth grid row would show it.
        addStudent(variant, {"3", "别班", QStringLiteral("O'Brien 100X _班"), Same(n, 50)});
        ChosenClass = cls;
        QStringList w(n, QString());
        // With the whole weight on the doubled part, the two combinations differ in their totals:
        // 60 and 90.
        w[doubledPart] = "1";
        GradeTable* t = openTable(variant, w);
        QVERIFY(t);
        FlexGrid* g = t->GrdTBL;
        QCOMPARE(g->Rows(), 4);
        QStringList totals{g->TextMatrix(2, g->Cols() - 1), g->TextMatrix(3, g->Cols() - 1)};
        totals.sort();
        QCOMPARE(totals, (QStringList{"60", "90"}));
        for (int r = 2; r <= 3; ++r) QCOMPARE(g->TextMatrix(r, 1), QStringLiteral("双行"));
    }

    // Weight 1 in one box: every total is that part's score, and the part's
    // score stands in its own column.
    void eachBoxWeighsItsPart_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<int>("box");
        // One row for each box of each variant, 6 + 7 + 17 + 16 = 46 in all, grouped by variant.
        for (GradeVariant v : kGradeVariants)
            for (int k = 0; k < WeightCount(v); ++k)
                QTest::addRow("%s box %d", qPrintable(VariantInfo(v).tableForm), k) << v << k;
    }
    void eachBoxWeighsItsPart()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(int, box);
        // The rows of one variant follow each other, so the catalog is filled only when the
        // variant changes and is reused by the rest. The start value is no real variant, so the
        // first row run fills it, even when a single row is run alone.
        static GradeVariant filled = GradeVariant(-1);
        const int n = WeightCount(variant);
        if (filled != variant) {
            clearCatalog();
            QList<std::optional<QVariant>> s;
            // Each part has a score of its own, 50 + k, so a total or a column taken from the
            // wrong part shows at once. Box 6 must give 56.
            for (int k = 0; k < n; ++k) s << QVariant(50.0 + k);
            addStudent(variant, {"7", "甲", "A", s});
            filled = variant;
        }
        ChosenClass = "A";
        QStringList w(n, "0");
        w[box] = "1";
        GradeTable* t = openTable(variant, w);
        QVERIFY(t);
        FlexGrid* g = t->GrdTBL;
        QCOMPARE(g->Cols(), VariantInfo(variant).columns.size());
        QCOMPARE(g->TextMatrix(2, g->Cols() - 1), QString::number(50 + box));
        QCOMPARE(g->TextMatrix(2, FirstScoreField(variant) + box), QString::number(50 + box));
        // Two characters identify a chapter, such as 第一. For the experiments they are 实验 in all
        // ten, and there the score check above tells the columns apart.
        QCOMPARE(g->TextMatrix(0, FirstScoreField(variant) + box).left(2),
                 NamesOf(variant).boxes.at(box).left(2));
    }

    // The worked examples of the variants with the paper exam.
    void paperExamples_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<double>("paper");
        QTest::addColumn<QString>("total");
        // Six eighths and a quarter make 1. With 80 everywhere else, a paper mark of 82 gives 60 +
        // 20.5 = 80.5, shown as 81, and 81 gives 80.25, shown as 80.
        const QStringList eighths = QStringList(6, "0.125") << "0.25";
        // Sixteen sixteenths make 1 and the last experiment counts 0. A paper mark of 88 gives 75
        // + 5.5 = 80.5, shown as 81, and 84 gives 80.25, shown as 80.
        const QStringList sixteenths = QStringList(16, "0.0625") << "0";
        QTest::newRow("paper 82") << GradeVariant::Paper << eighths << 82.0 << "81";
        QTest::newRow("paper 81") << GradeVariant::Paper << eighths << 81.0 << "80";
        QTest::newRow("with labs, paper 88") << GradeVariant::PaperAndLabs << sixteenths << 88.0 << "81";
        QTest::newRow("with labs, paper 84") << GradeVariant::PaperAndLabs << sixteenths << 84.0 << "80";
    }
    void paperExamples()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(QStringList, weights);
        QFETCH(double, paper);
        QFETCH(QString, total);
        clearCatalog();
        auto s = Same(WeightCount(variant), 80);
        // The paper mark is part 6 in both variants that have one.
        s[6] = QVariant(paper);
        addStudent(variant, {"11", "乙", "B", s});
        ChosenClass = "B";
        GradeTable* t = openTable(variant, weights);
        QVERIFY(t);
        QCOMPARE(t->GrdTBL->TextMatrix(2, t->GrdTBL->Cols() - 1), total);
    }

    void nullExperimentMark()
    {
        clearCatalog();
        auto s = Same(16, 80);
        s[9] = QVariant();  // experiment 4 held as NULL
        addStudent(GradeVariant::Labs, {"12", "丙", "C", s});
        ChosenClass = "C";
        GradeTable* t = openTable(GradeVariant::Labs, QStringList(16, "0.0625"));
        QVERIFY(t);
        // Scores start at column 2, so part 9 stands in column 11. A NULL leaves the cell empty,
        // not 0, and the total in column 18 just lacks its share.
        QCOMPARE(t->GrdTBL->TextMatrix(2, 11), QString());
        QCOMPARE(t->GrdTBL->TextMatrix(2, 18), QStringLiteral("75"));  // 80 · 15/16 + 0.5
    }

    // The legend shows the typed texts and stands each under its part.
    void legend_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        for (GradeVariant v : kGradeVariants) QTest::newRow(qPrintable(VariantInfo(v).tableForm)) << v;
    }
    void legend()
    {
        QFETCH(GradeVariant, variant);
        clearCatalog();
        const int n = WeightCount(variant);
        // The texts below still add up to 1, as 0.5 + 0.3 + 0.2 with everything else counting 0,
        // so the dialog accepts them.
        QStringList w(n, "0");
        w[0] = " 0.5";
        w[1] = "0.3abc";
        w[2] = "<b>0";  // markup-like texts count 0 and show as typed
        w[3] = "<i>";
        w[n - 1] = "0.2";
        MsgRecorder rec;
        GradeTable* t = openTable(variant, w);
        QVERIFY(t);
        QVERIFY(rec.records.isEmpty());
        QVERIFY(Conn().isOpen());        // an empty result leaves the connection open
        QCOMPARE(t->GrdTBL->Rows(), 2);  // header only
        QCOMPARE(t->GrdTBL->TextMatrix(0, 0), QStringLiteral("学号"));
        QCOMPARE(GridRowTexts(t->GrdTBL, 1), QStringList(t->GrdTBL->Cols(), QString()));
        QCOMPARE(t->weightLabels.size(), n);
        for (int k = 0; k < n; ++k) {
            // The weights' labels are numbered from 2 within Label1, so part k has index k + 2.
            QLabel* weight = Find<QLabel>(t, "Label1", k + 2);
            QCOMPARE(weight, t->weightLabels.at(k));
            QCOMPARE(weight->text(), w.at(k));
            // If the label took the text for markup, "<b>0" would need room for the 0 alone, so a
            // width for all the characters shows that it is drawn as plain text.
            QVERIFY2(weight->sizeHint().width() >= QFontMetrics(weight->font()).horizontalAdvance(w.at(k)),
                     qPrintable(w.at(k)));
        }
        // Each part name's horizontal span meets its weight's centre, and no
        // other weight label meets it.
        QList<QLabel*> names;
        // The names are picked by place, above the weights and outside the Label1 group, so this
        // check does not rely on the table's own list of them.
        for (QLabel* l : t->findChildren<QLabel*>())
            if (l->y() < t->weightLabels.first()->y() && !l->objectName().startsWith("Label1(")) names << l;
        QCOMPARE(names.size(), n);
        std::sort(names.begin(), names.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        for (int k = 0; k < n; ++k) {
            const int centre = t->weightLabels.at(k)->geometry().center().x();
            // The centre may lie up to 2 pixels left of the name or 240 twips beyond its right
            // edge, which leaves room for a short name over a wider weight.
            QVERIFY2(names.at(k)->x() <= centre + 2 && centre <= names.at(k)->geometry().right() + Tw(240),
                     qPrintable(names.at(k)->text()));
            QVERIFY(NamesOf(variant).boxes.at(k).startsWith(names.at(k)->text().left(2)));
        }
        for (int k = 0; k + 1 < n; ++k)
            QVERIFY(!t->weightLabels.at(k)->geometry().intersects(t->weightLabels.at(k + 1)->geometry()));
        verifyLegendOneSize(t);
        Shot(t, QStringLiteral("legend_") + t->objectName());
    }

    // Weights too long for their places, even in the smallest type: the
    // legend labels still never overlap; the weights that have no room are
    // shown shortened. On a screen narrower than the legend's design the
    // last names and weights stay inside the window, apart.
    void longWeights_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QStringList>("weights");
        // The trailing zeros make the texts long without changing the sum: 0.1 + 0.1 + 0.5 + 0.3 =
        // 1.
        const QStringList seventeen =
            QStringList(5, "0.02000000") << "0.1000000" << "0.5000000" << QStringList(10, "0.03000000");
        QTest::newRow("paper and labs, 1024") << GradeVariant::PaperAndLabs << QSize(1024, 768) << seventeen;
        QTest::newRow("paper and labs, 960") << GradeVariant::PaperAndLabs << QSize(960, 540) << seventeen;
        QTest::newRow("paper and labs, 1093") << GradeVariant::PaperAndLabs << QSize(1093, 614) << seventeen;
        QTest::newRow("labs, 960") << GradeVariant::Labs << QSize(960, 540)
                                   << (QStringList(5, "0.05") << "0.15" << QStringList(10, "0.06"));
    }
    void longWeights()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(QSize, screen);
        QFETCH(QStringList, weights);
        // Set before the window opens, because the table takes its width from the screen.
        SetScreenOverride(screen);
        clearCatalog();
        GradeTable* t = openTable(variant, weights);
        QVERIFY(t);
        verifyLegendOneSize(t);
        verifyLegendApart(t, weights);
        Shot(t, QStringLiteral("legend_long_%1_%2").arg(t->objectName()).arg(screen.width()));
    }

    // A table that is still open only comes to the front: its legend and
    // rows stay those of its first loading.
    void openTableKeepsItsContents()
    {
        clearCatalog();
        addStudent(GradeVariant::Paper, {"5", "丁", "E", Same(7, 70)});
        ChosenClass = "E";
        GradeTable* t = openTable(GradeVariant::Paper, {"1"});
        QVERIFY(t);
        // Column 9 is the total of this variant, two leading columns and seven scores before it.
        // The weight of 1 on the first part gives 70.
        QCOMPARE(t->GrdTBL->TextMatrix(2, 9), QStringLiteral("70"));
        addStudent(GradeVariant::Paper, {"6", "戊", "E", Same(7, 90)});
        // The same window must come back, although the dialog was filled in again with other
        // weights and the class now has a second student.
        QCOMPARE(openTable(GradeVariant::Paper, {"0.5", "0.5"}), t);
        QVERIFY(!IsFormLoaded<FrmZPCJ>());
        QCOMPARE(t->GrdTBL->Rows(), 3);
        QCOMPARE(t->weightLabels.at(0)->text(), QStringLiteral("1"));
        QCOMPARE(t->weightLabels.at(1)->text(), QString());
    }

    // A database that cannot be read says so, in one box; an empty class
    // (the legend test) says nothing.
    void unreachableDatabase()
    {
        // The path is kept so that the working settings can be written back to the same file.
        const QString ini = QString::fromLocal8Bit(qgetenv("LUMIDEX_SETTINGS"));
        QVERIFY(UseUnreadableCatalog(ini));
        MsgRecorder rec;
        GradeTable* t = openTable(GradeVariant::Paper, {"1"});
        // Put back before any check, since a failed QVERIFY leaves the function at once and the
        // tests after it would run on the unreadable catalog.
        WriteSettingsFile(ini, TestDbSettings(QStringLiteral("sqlite"), QStringLiteral("tst_grades")));
        QVERIFY(t);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QCOMPARE(rec.records.first().informative, QString());
        QCOMPARE(rec.records.first().title, QStringLiteral("提示"));
        QCOMPARE(rec.records.first().kind, MsgKind::Information);
        // After a failed read the grid has two columns and two rows and not even its headings,
        // unlike an empty class, which gets its headings. The legend is filled all the same.
        QCOMPARE(t->GrdTBL->Cols(), 2);
        QCOMPARE(t->GrdTBL->Rows(), 2);
        QCOMPARE(t->GrdTBL->TextMatrix(0, 0), QString());
        QCOMPARE(t->weightLabels.at(0)->text(), QStringLiteral("1"));
    }

    // A settings file that exists but cannot be used reads as a database
    // that cannot be read, and makes no local catalog from the defaults.
    void unusableSettingsFile_data() { AddBrokenSettingsRows(); }
    void unusableSettingsFile()
    {
        QFETCH(QString, how);
        const QString ini = QString::fromLocal8Bit(qgetenv("LUMIDEX_SETTINGS"));
        // Returns the path where a catalog made from default settings would lie, so the test can
        // check at the end that opening the table created no file there.
        const QString defaultCatalog = UseBrokenSettings(ini, how);
        QVERIFY(!defaultCatalog.isEmpty());
        MsgRecorder rec;
        GradeTable* t = openTable(GradeVariant::Paper, {"1"});
        WriteSettingsFile(ini, TestDbSettings(QStringLiteral("sqlite"), QStringLiteral("tst_grades")));
        QVERIFY(t);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QCOMPARE(t->GrdTBL->Rows(), 2);
        QCOMPARE(t->GrdTBL->Cols(), 2);
        QVERIFY(!QFileInfo::exists(defaultCatalog));
    }

    // A class with a control character holds no student: the header alone,
    // no message, and no statement run with it.
    void controlCharacterClass()
    {
        clearCatalog();
        addStudent(GradeVariant::Tests, {"31", "辛", "C1", Same(6, 80)});
        // If the text were cut at the null character it would read "C1" and find the student just
        // added, giving a third row.
        ChosenClass = QStringLiteral("C1") + QChar(0);
        // The table then starts without an open connection, and the log recorded from here on must
        // hold no database entry.
        CloseConn();
        MsgRecorder rec;
        LogRecorder log;
        GradeTable* t = openTable(GradeVariant::Tests, {"0.5", "0.5"});
        QVERIFY(t);
        QCOMPARE(rec.texts(), QStringList());
        QCOMPARE(t->GrdTBL->Rows(), 2);
        QCOMPARE(t->GrdTBL->TextMatrix(0, 0), QStringLiteral("学号"));
        QCOMPARE(log.matching(QStringLiteral("lumidex.db")), QStringList());
    }

    void missingScoreTable()
    {
        clearCatalog();
        addStudent(GradeVariant::Labs, {"13", "己", "F", Same(16, 70)});
        // The statement joins all the score tables, so taking away one of them makes the whole
        // read fail, although the student has every other mark.
        QVERIFY(ExecSql(QStringLiteral("ALTER TABLE exam_experiment_07 RENAME TO away_07")));
        ChosenClass = "F";
        MsgRecorder rec;
        GradeTable* t = openTable(GradeVariant::Labs, QStringList(16, "0.0625"));
        // The table gets its name back before the checks, so that a failed check cannot leave the
        // catalog incomplete for later tests. The connection is opened first, as loading may have
        // closed it.
        QVERIFY(OpenConn());
        QVERIFY(ExecSql(QStringLiteral("ALTER TABLE away_07 RENAME TO exam_experiment_07")));
        QVERIFY(t);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("无法读取数据库！")});
        QCOMPARE(t->GrdTBL->Rows(), 2);
    }

    // Rows whose products, added in binary doubles, come to just below a half
    // (77.49999999999999 for 77.5): the grid shows the total of the exact
    // decimal sum, computed here in hundredths.
    void exactHalves_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QStringList>("weights");
        QTest::newRow("tests 77.5") << GradeVariant::Tests << QList<int>{81, 76, 57, 99, 63, 86}
                                    << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"};
        QTest::newRow("tests 72.5") << GradeVariant::Tests << QList<int>{54, 80, 80, 77, 100, 43}
                                    << QStringList{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"};
        QTest::newRow("paper 60.5") << GradeVariant::Paper << QList<int>{75, 60, 55, 42, 96, 59, 53}
                                    << QStringList{"0.1", "0.1", "0.1", "0.1", "0.1", "0.2", "0.3"};
        QTest::newRow("paper and labs 79.5")
            << GradeVariant::PaperAndLabs
            << QList<int>{72, 76, 93, 92, 91, 41, 92, 83, 77, 91, 97, 85, 83, 84, 81, 54, 45}
            << (QStringList(5, "0.05") << "0.1" << "0.25" << QStringList(10, "0.04"));
        QTest::newRow("labs 65.5") << GradeVariant::Labs
                                   << QList<int>{62, 60, 54, 63, 48, 75, 98, 63, 93, 93, 56, 55, 43, 42, 46, 76}
                                   << (QStringList(5, "0.05") << "0.15" << QStringList(10, "0.06"));
    }
    void exactHalves()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(QList<int>, scores);
        QFETCH(QStringList, weights);
        clearCatalog();
        QList<std::optional<QVariant>> s;
        qint64 hundredths = 0;
        double binary = 0;
        for (int i = 0; i < scores.size(); ++i) {
            s << QVariant(double(scores.at(i)));
            // The weights here have at most two decimals, so hundredths hold them exactly: "0.05"
            // is 5.
            const std::optional<qint64> units = DecimalUnits(weights.at(i), 2);
            QVERIFY2(units, qPrintable(weights.at(i)));
            hundredths += scores.at(i) * *units;
            binary += scores.at(i) * weights.at(i).toDouble();
        }
        // Guards the data: only a sum that ends in exactly one half tests the rounding. For the
        // first row it is 6260 + 1490 = 7750 hundredths.
        QCOMPARE(hundredths % 100, qint64(50));
        QVERIFY(binary < double(hundredths) / 100);  // the row is one the doubles get wrong
        addStudent(variant, {"21", "庚", "G", s});
        ChosenClass = "G";
        GradeTable* t = openTable(variant, weights);
        QVERIFY(t);
        // Half a unit is added before the integer division, so 7750 becomes 7800 / 100 = 78, where
        // a sum in doubles would show 77.
        QCOMPARE(t->GrdTBL->TextMatrix(2, t->GrdTBL->Cols() - 1), QString::number((hundredths + 50) / 100));
    }

    void layoutAndExit_data()
    {
        QTest::addColumn<GradeVariant>("variant");
        QTest::addColumn<QSize>("screen");
        for (GradeVariant v : kGradeVariants) {
            QTest::addRow("%s 1024", qPrintable(VariantInfo(v).tableForm)) << v << QSize(1024, 768);
            QTest::addRow("%s 1920", qPrintable(VariantInfo(v).tableForm)) << v << QSize(1920, 1080);
            QTest::addRow("%s 960", qPrintable(VariantInfo(v).tableForm)) << v << QSize(960, 540);
            QTest::addRow("%s 1093", qPrintable(VariantInfo(v).tableForm)) << v << QSize(1093, 614);
        }
    }
    void layoutAndExit()
    {
        QFETCH(GradeVariant, variant);
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        clearCatalog();
        const int n = WeightCount(variant);
        for (int s = 0; s < 3; ++s) {
            QList<std::optional<QVariant>> sc;
            for (int k = 0; k < n; ++k) sc << QVariant(60.0 + 3 * s + k % 7);
            addStudent(variant, {QString::number(20230101 + s), QStringList{"张三", "李四四", "欧阳小明"}.at(s), "D", sc});
        }
        ChosenClass = "D";
        // Four significant digits seldom add up to 1, so the first weight takes what the others
        // leave. For six parts these are 0.1667 each, and the first is 1 - 0.8335 = 0.1665.
        QStringList w(n, QString::number(1.0 / n, 'g', 4));
        w[0] = QString::number(1.0 - (n - 1) * QString::number(1.0 / n, 'g', 4).toDouble(), 'g', 6);
        GradeTable* t = openTable(variant, w);
        QVERIFY(t);
        QCOMPARE(t->objectName(), NamesOf(variant).table);
        QCOMPARE(t->windowTitle(), NamesOf(variant).caption);
        QCOMPARE(t->x(), 0);
        QCOMPARE(t->y(), 0);
        // 15 twips are one pixel at 96 dpi, which allows for rounding the width to whole pixels.
        QVERIFY(qAbs(WidthTw(t) - (PxToTw(screen.width()) - NamesOf(variant).widthMarginTw)) <= 15);
        QVERIFY(t->rect().contains(t->cmdExit->geometry()));
        QVERIFY(t->cmdBaobiao->geometry().right() < t->cmdExit->geometry().left());
        QCOMPARE(t->cmdBaobiao->y(), t->cmdExit->y());
        QVERIFY(t->GrdTBL->geometry().bottom() < t->cmdExit->y());
        for (QLabel* l : t->findChildren<QLabel*>()) {
            QVERIFY2(t->rect().contains(l->geometry()), qPrintable(l->objectName()));
            // Every label, legend and heads alike, ends above the grid.
            QVERIFY2(l->geometry().bottom() < t->GrdTBL->y(), qPrintable(l->objectName()));
        }
        for (int k = 0; k + 1 < n; ++k)
            QVERIFY2(!t->weightLabels.at(k)->geometry().intersects(t->weightLabels.at(k + 1)->geometry()),
                     qPrintable(t->weightLabels.at(k)->text()));
        // The header, the blank row and three students.
        QCOMPARE(t->GrdTBL->Rows(), 5);
        verifyLegendOneSize(t);
        verifyLegendApart(t, w);
        // The table opens with no cell highlighted.
        QVERIFY(!t->GrdTBL->selectionModel()->hasSelection());
        QVERIFY(!t->GrdTBL->currentMovedByUser());
        Shot(t, QStringLiteral("table_%1_%2").arg(t->objectName()).arg(screen.width()));
        {
            // The print button hands the whole grid, header included, to the export.
            ExportRecorder exports;
            t->cmdBaobiao->click();
            QCOMPARE(exports.records.size(), 1);
            const SheetModel& sheet = exports.records.first().sheet;
            // The sheet counts from 1 and has the grid's header in its row 3. Grid cell (r, c)
            // therefore lands in (r + 3, c + 1), so grid cell (2, 1), the first student's name, is
            // checked at (5, 2).
            QCOMPARE(sheet.displayText(3, 1), QStringLiteral("学号"));
            QCOMPARE(sheet.displayText(3, t->GrdTBL->Cols()), QStringLiteral("总评成绩"));
            QCOMPARE(sheet.displayText(5, 2), t->GrdTBL->TextMatrix(2, 1));
        }
        t->cmdExit->click();
        Settle();
        // Leaving by the button must unload the table, not just hide it, or the next opening would
        // bring back the old rows.
        QVERIFY(!LoadedForm(NamesOf(variant).table));
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates before the test object runs.
QTEST_MAIN(TestGradeWindows)
#include "tst_grade_windows.moc"
