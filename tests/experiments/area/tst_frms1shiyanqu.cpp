#include "experiments/area/frms1shiyanqu.h"
#include "experiments/area/hlsjs.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "exactkit.h"
#include "testkit.h"

#include "shell/maths/numbers.h"
#include "shell/ui/numbershow.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <random>

void RegisterAreaWindows();

namespace {

QString Box(QWidget* w, int n) { return Find<QLineEdit>(w, "Text1", n)->text(); }
// A terminating decimal in SignedText's form, written out by the test: a
// blank for the sign of a value not negative, no 0 before the point.
QString Signed(const mpq_class& v)
{
    QString t = *DecimalText(abs(v));
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    return (sgn(v) < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

void Type(QWidget* w, int n, const QString& text) { Find<QLineEdit>(w, "Text1", n)->setText(text); }
void Click(QWidget* w, const QString& name) { QTest::mouseClick(Find<QPushButton>(w, name), Qt::LeftButton); }

// The result determinant row by row: Text1(10), Text1(9) / Text1(8), Text1(6).
QStringList Result(QWidget* w) { return {Box(w, 10), Box(w, 9), Box(w, 8), Box(w, 6)}; }

void Operate(QWidget* w, const QString& i, const QString& k, const QString& j)
{
    Type(w, 5, i);
    Type(w, 4, k);
    Type(w, 7, j);
    Click(w, "Command2");
}

void TypeMatrix(QWidget* w, const QStringList& m)
{
    for (int n = 0; n < 4; ++n) Type(w, n, m[n]);
}

// Whether the picture near the point (x, y) of its user scale has colour c.
bool ColourNear(PictureBox* pb, double x, double y, const QColor& c)
{
    return PixelNear(pb, x, y, 2, [&](const QColor& got) {
        return std::abs(got.red() - c.red()) < 40 && std::abs(got.green() - c.green()) < 40 &&
               std::abs(got.blue() - c.blue()) < 40 && (got.red() != 224 || got.green() != 224);
    });
}

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

}  // namespace

class TestFrms1shiyanqu : public QObject {
    Q_OBJECT
private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loadsEmpty()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        QCOMPARE(w->objectName(), QStringLiteral("Frms1shiyanqu"));
        QCOMPARE(w->windowTitle(), QStringLiteral("平面图形面积的研究实验区"));
        QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), QStringLiteral(" 0,"));
        QCOMPARE(Find<QLabel>(w, "Label4", 15)->text(), QStringLiteral(" 0。"));
        for (int n = 0; n <= 10; ++n) QVERIFY(Box(w, n).isEmpty());
        for (int n : {6, 8, 9, 10}) QVERIFY(!Find<QLineEdit>(w, "Text1", n)->isEnabled());
        for (int n : {0, 1, 2, 3, 4, 5, 7}) QVERIFY(Find<QLineEdit>(w, "Text1", n)->isEnabled());
        QCOMPARE(w->zoom(), 1.0);
        QCOMPARE(w->width(), 1024);
        QCOMPARE(w->height(), Tw(11520 - 600));
    }

    void typingShowsVectorsAndArea()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, {"1/2", "2", "3", "4"});
        QCOMPARE(Find<QLabel>(w, "Laby", 0)->text(), QStringLiteral("1/2"));
        QCOMPARE(Find<QLabel>(w, "Laby", 1)->text(), QStringLiteral("2"));
        QCOMPARE(Find<QLabel>(w, "Laby", 2)->text(), QStringLiteral("3"));
        // A fraction at its value: D = 1/2 * 4 - 2 * 3.
        QCOMPARE(w->matrix().a11, 0.5);
        QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), QStringLiteral("-4,"));
        QCOMPARE(Find<QLabel>(w, "Label4", 15)->text(), QStringLiteral(" 4。"));
        Type(w, 0, "0.25");
        QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), QStringLiteral("-5,"));
        Type(w, 3, "32");
        QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), QStringLiteral(" 2,"));
    }

    void columnOperationsAccumulate()
    {
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, {"1", "2", "3", "4"});
        Operate(w, "1", "-3", "2");
        QCOMPARE(Result(w), (QStringList{"-5", " 2", "-9", " 4"}));
        Operate(w, "2", ".5", "1");
        QCOMPARE(Result(w), (QStringList{"-5", "-.5", "-9", "-.5"}));
        Operate(w, "1", "2", "2");
        QCOMPARE(Result(w), (QStringList{"-6", "-.5", "-10", "-.5"}));
        // The area is kept: (-6)(-.5) − (-.5)(-10).
        QCOMPARE(w->working().a11 * w->working().a22 - w->working().a12 * w->working().a21, -2.0);
        Operate(w, "2", "0.333", "1");
        // -.5 + .333·(-6) = -2.498 -> -2.5; -.5 + .333·(-10) = -3.83
        QCOMPARE(Result(w), (QStringList{"-6", "-2.5", "-10", "-3.83"}));
        QVERIFY(rec.records.isEmpty());

        // Retyping an entry starts again from the typed matrix.
        Type(w, 3, "5");
        for (int n = 4; n <= 10; ++n) QVERIFY(Box(w, n).isEmpty());
        QCOMPARE(w->working().a22, 5.0);
        Operate(w, "2", "1", "1");
        QCOMPARE(Result(w), (QStringList{" 1", "3", " 3", "8"}));
    }

    // The largest double typed into D shows rounded up beyond it in the
    // untouched column: carried on, it is no number, and the next operation
    // is refused rather than worked on something else.
    void largestDoubleCarriedOn()
    {
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, {"1", "1.7976931348623157e308", "0", "1"});
        Operate(w, "1", "0", "2");
        QVERIFY(rec.records.isEmpty());
        QCOMPARE(WholeText(Find<QLineEdit>(w, "Text1", 9)), QStringLiteral(" 1.79769313486232E+308"));
        Operate(w, "1", "1", "2");
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(Box(w, 10), QStringLiteral("1"));
    }

    // Column numbers typed by a Chinese input method: full-width digits, the
    // ideographic space. On D = (1 2; 3 4): C1 - 3 C2 = (-5, -9); C2 + C1 =
    // (3, 7).
    void fullWidthColumns_data()
    {
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("j");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("full-width 1 and 2") << QString::fromUtf8("\uFF11") << "-3" << QString::fromUtf8("\uFF12")
                                            << QStringList{"-5", " 2", "-9", " 4"};
        QTest::newRow("ideographic blanks") << QString::fromUtf8("\u30001\u3000") << QString::fromUtf8("\uFF0D3")
                                            << QString::fromUtf8("\u30002\u3000") << QStringList{"-5", " 2", "-9", " 4"};
        QTest::newRow("full-width 2 and 1") << QString::fromUtf8("\uFF12") << "1" << QString::fromUtf8("\uFF11")
                                            << QStringList{" 1", "3", " 3", "7"};
    }
    void fullWidthColumns()
    {
        QFETCH(QString, i);
        QFETCH(QString, k);
        QFETCH(QString, j);
        QFETCH(QStringList, result);
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, {"1", "2", "3", "4"});
        Operate(w, i, k, j);
        QVERIFY(rec.records.isEmpty());
        QCOMPARE(Result(w), result);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("j");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        const QString equal = QStringLiteral("您输入的两个列标相等，错误！请重新输入！！");
        const QString range = QStringLiteral("您输入的列标只能是1或2，错误！请重新输入！！");
        QTest::newRow("equal") << "1" << "1" << "2" << equal;
        QTest::newRow("both empty") << "" << "" << "2" << equal;
        QTest::newRow("i three") << "3" << "1" << "2" << range;
        QTest::newRow("j empty") << "1" << "" << "2" << range;
        QTest::newRow("i fraction") << "1.5" << "2" << "2" << range;
        QTest::newRow("k too large") << "1" << "2" << "1e308" << QStringLiteral("您输入的数太大，错误！请重新输入！！");
        QTest::newRow("i full-width minus one") << QString::fromUtf8("\uFF0D1") << "2" << "2" << range;
        QTest::newRow("i full-width three") << QString::fromUtf8("\uFF13") << "1" << "2" << range;
        QTest::newRow("full-width equal") << QString::fromUtf8("\uFF12") << QString::fromUtf8("\u30002\u3000") << "2"
                                          << equal;
    }
    void refusals()
    {
        QFETCH(QString, i);
        QFETCH(QString, j);
        QFETCH(QString, k);
        QFETCH(QString, message);
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, {"1", "2", "3", "1e10"});
        Operate(w, "1", "-3", "2");
        const QStringList before = Result(w);
        const AreaLab::Mat2 wBefore = w->working();
        Operate(w, i, k, j);
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(Result(w), before);
        QCOMPARE(w->working().a11, wBefore.a11);
        QCOMPARE(w->working().a22, wBefore.a22);
    }

    void enterMovesFocus_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("i") << 5 << 4;
        QTest::newRow("k") << 4 << 7;
    }
    void enterMovesFocus()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        QVERIFY(Activate(w));
        QLineEdit* box = Find<QLineEdit>(w, "Text1", from);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Find<QLineEdit>(w, "Text1", to)));
    }

    // A line feed (Ctrl+J, key code 10) moves the focus as Enter does.
    void lineFeedMovesFocus_data() { enterMovesFocus_data(); }
    void lineFeedMovesFocus()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        QVERIFY(Activate(w));
        QLineEdit* box = Find<QLineEdit>(w, "Text1", from);
        box->setFocus();
        LineFeed(box);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Find<QLineEdit>(w, "Text1", to)));
    }

    void drawShowsBothFigures()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1", "0", "0", "1"});
        Operate(w, "1", "1", "2");  // W = (1 0; 1 1): the sheared square
        Click(w, "Command1");
        QCOMPARE(pb->scaleLeft(), -3000.0);
        QCOMPARE(pb->scaleHeight(), -6000.0);
        // The blue unit square's right edge at x = 800; the green first
        // column runs from the origin to (800, 800), its far edge up x = 800.
        QVERIFY(ColourNear(pb, 800, 400, kBlue));
        QVERIFY(ColourNear(pb, 400, 400, kGreen));
        QVERIFY(ColourNear(pb, 800, 1200, kGreen));
        QVERIFY(ColourNear(pb, -2000, 0, Qt::black));  // axis
        QCOMPARE(w->points()[5], QPointF(800, 1600));
        Shot(w, "lab-draw-1024");
    }

    void zoomBeforeDrawDoesNothing()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1", "0", "0", "1"});
        const QImage before = pb->image();
        Click(w, "Command4");
        Click(w, "Command5");
        QCOMPARE(w->zoom(), 1.0);
        QCOMPARE(pb->image(), before);
    }

    void zoomScalesAndStops()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1", "0", "0", "1"});
        Click(w, "Command1");
        Click(w, "Command4");
        QCOMPARE(w->zoom(), 1.2);
        QVERIFY(ColourNear(pb, 960, 480, kBlue));
        QVERIFY(!ColourNear(pb, 800, 400, kBlue));
        Shot(w, "lab-zoom-1024");
        for (int n = 0; n < 10; ++n) Click(w, "Command5");
        QCOMPARE(w->zoom(), 0.2);
        QVERIFY(ColourNear(pb, 160, 80, kBlue));
        QVERIFY(!ColourNear(pb, -160, -80, kBlue));  // never mirrored
        Click(w, "Command4");
        QCOMPARE(w->zoom(), 0.4);
    }

    void zoomDrawsTheRetypedMatrix()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1", "0", "0", "1"});
        Click(w, "Command1");
        Type(w, 0, "-1");  // clears the drawing and the zoom
        QCOMPARE(w->zoom(), 1.0);
        Click(w, "Command4");
        // The retyped first column points left now: (-960, 0) at factor 1.2.
        QVERIFY(ColourNear(pb, -960, 480, kBlue));
        QVERIFY(!ColourNear(pb, 960, 480, kBlue));
    }

    // Huge finite entries are drawn, clipped: the first column (1e300, 1e308)
    // runs almost straight up to the picture's top.
    void largeEntriesStayDrawable()
    {
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1e300", "1", "1e308", "1"});
        Click(w, "Command1");
        QVERIFY(ColourNear(pb, 0, 2900, kBlue));
        Click(w, "Command4");
        QVERIFY(ColourNear(pb, 0, 2900, kBlue));
        QVERIFY(rec.records.isEmpty());
    }

    // A parallelogram with a corner however far off, or one next to the
    // origin, is drawn where its edges cross the picture, before and after a
    // zoom in. Columns (X, 10) and (0, 5) at the scale 200 of entries above
    // 6: from X = 1e17 on, the edge from (0, 1000) to (200X, 3000) runs level
    // at y = 1000 to the right border, and at 1200 after the zoom, where it is
    // drawn from its far end. Columns (1e-300, 0) and (0, 1) at the scale 800
    // of entries up to 1: the parallelogram is the segment from the origin
    // to (0, 800), to (0, 960) after the zoom.
    void farOrTinyCorner_data()
    {
        QTest::addColumn<QStringList>("matrix");
        QTest::addColumn<QLineF>("edge");     // blue at zoom 1, within the picture
        QTest::addColumn<QPointF>("beyond");  // no blue, before or after the zoom
        for (const char* x : {"1e17", "1e200", "1e308"})
            QTest::newRow(x) << QStringList{x, "0", "10", "5"} << QLineF(0, 1000, 2900, 1000) << QPointF(-1500, 1000);
        QTest::newRow("1e-300") << QStringList{"1e-300", "0", "0", "1"} << QLineF(0, 0, 0, 800) << QPointF(0, 1100);
    }
    void farOrTinyCorner()
    {
        QFETCH(QStringList, matrix);
        QFETCH(QLineF, edge);
        QFETCH(QPointF, beyond);
        MsgRecorder rec;
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, matrix);
        for (const double zoom : {1.0, 1.2}) {
            Click(w, zoom == 1 ? "Command1" : "Command4");
            QCOMPARE(w->zoom(), zoom);
            for (int i = 0; i <= 30; ++i) {
                const QPointF at = edge.pointAt(i / 30.0) * zoom;
                if (std::fabs(at.x()) > 2950 || std::fabs(at.y()) > 2950) continue;
                QVERIFY2(ColourNear(pb, at.x(), at.y(), kBlue),
                         qPrintable(QStringLiteral("no blue at (%1, %2)").arg(at.x()).arg(at.y())));
            }
            QVERIFY(!ColourNear(pb, beyond.x(), beyond.y(), kBlue));
        }
        QVERIFY(rec.records.isEmpty());
    }

    // An entry beyond a double stops the drawing, and a zoom, with the
    // program's message: the boxes stay as typed, the picture, D, S and the
    // zoom as they were.
    void entryBeyondADouble_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        QTest::newRow("draw, 1e999 in D(1,1)") << 0 << "1e999" << "Command1";
        QTest::newRow("draw, 1e309 in D(1,1)") << 0 << "1e309" << "Command1";
        QTest::newRow("draw, -1e999 in D(1,1)") << 0 << "-1e999" << "Command1";
        QTest::newRow("draw, 1e999 in D(2,2)") << 3 << "1e999" << "Command1";
        QTest::newRow("zoom in, 1e999 in D(1,2)") << 1 << "1e999" << "Command4";
        QTest::newRow("zoom out, -1e400 in D(2,1)") << 2 << "-1e400" << "Command5";
    }
    void entryBeyondADouble()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, button);
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"2", "1", "1", "3"});
        Click(w, "Command1");
        QVERIFY(ColourNear(pb, 1100, 550, kBlue));  // the first column (2, 1) times 550
        Type(w, box, entry);
        QStringList texts;
        for (int n = 0; n <= 10; ++n) texts << Box(w, n);
        const QString d = Find<QLabel>(w, "Label4", 13)->text(), area = Find<QLabel>(w, "Label4", 15)->text();
        const QImage picture = pb->image();
        const double zoom = w->zoom();
        MsgRecorder rec;
        Click(w, button);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        for (int n = 0; n <= 10; ++n) QCOMPARE(Box(w, n), texts[n]);
        QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), d);
        QCOMPARE(Find<QLabel>(w, "Label4", 15)->text(), area);
        QCOMPARE(pb->image(), picture);
        QCOMPARE(w->zoom(), zoom);
        // Typed back to a number, the drawing goes on as before.
        Type(w, box, QStringLiteral("1"));
        Click(w, "Command1");
        QCOMPARE(rec.records.size(), 1);
        QVERIFY(pb->image() != picture);
    }

    // Past about 1e306 the corners times the scale are no longer finite
    // doubles; the green figure still runs off the picture.
    void hugeWorkingFigureIsClippedNotDropped()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        auto* pb = Find<PictureBox>(w, "Picture1");
        TypeMatrix(w, {"1.5e306", "0", "0", "1"});
        Operate(w, "2", "-1", "1");  // W = (1.5e306 -1.5e306; 0 1)
        QCOMPARE(Box(w, 9), GeneralText(-1.5e306));
        Click(w, "Command1");
        // The green second column runs from the origin far to the left.
        QVERIFY(ColourNear(pb, -1500, 0, kGreen));
        QVERIFY(ColourNear(pb, -2900, 0, kGreen));
        Click(w, "Command4");
        QVERIFY(ColourNear(pb, -1500, 0, kGreen));
    }

    // Results of ordinary size show whole in their boxes and labels, and a
    // long D moves "S =" instead of running under it.
    void resultsShowWhole_data()
    {
        QTest::addColumn<QStringList>("matrix");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("r11");
        QTest::addColumn<QString>("r21");
        QTest::newRow("four digits") << QStringList{"1", "2", "3", "4"} << "-617.78" << "-1234.56" << "-2468.12";
        QTest::newRow("other four digits") << QStringList{"-2011.73", "0", "0", "1"} << "0" << "-2011.73" << "0";
        QTest::newRow("long D") << QStringList{"-122647.65", "0", "0", "1"} << "1" << "-122647.65" << "1";
        QTest::newRow("long D and S") << QStringList{"-12345678.91", "0", "0", "1.5"} << "0.5" << "-12345678.91"
                                      << ".75";
    }
    void resultsShowWhole()
    {
        QFETCH(QStringList, matrix);
        QFETCH(QString, k);
        QFETCH(QString, r11);
        QFETCH(QString, r21);
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        TypeMatrix(w, matrix);
        Operate(w, "1", k, "2");
        QCOMPARE(Box(w, 10), r11);
        QCOMPARE(Box(w, 8), r21);
        for (int n : {10, 9, 8, 6}) {
            QLineEdit* b = Find<QLineEdit>(w, "Text1", n);
            QVERIFY2(QFontMetricsF(b->font()).horizontalAdvance(b->text()) <= TextRoom(b), qPrintable(b->text()));
        }
        // The two result columns do not overlap, and stand between their bars.
        QVERIFY(Find<QLineEdit>(w, "Text1", 10)->geometry().right() < Find<QLineEdit>(w, "Text1", 9)->x());
        QVERIFY(Find<QLineEdit>(w, "Text1", 9)->geometry().right() < Find<QWidget>(w, "Line1", 2)->x());
        // D, "S =" and S in one row, apart, before the buttons.
        QLabel* d = Find<QLabel>(w, "Label4", 13);
        QLabel* sEq = Find<QLabel>(w, "Label4", 14);
        QLabel* s = Find<QLabel>(w, "Label4", 15);
        QVERIFY(d->geometry().right() < sEq->x());
        QVERIFY(sEq->geometry().right() < s->x());
        QVERIFY(s->geometry().right() < Find<QPushButton>(w, "Command1")->x());
        const double det = NumericValue(matrix[0]) * NumericValue(matrix[3]) - NumericValue(matrix[1]) * NumericValue(matrix[2]);
        for (QLabel* l : {d, s}) {
            QVERIFY(QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->width());
            QVERIFY(l->font().pointSizeF() >= kNumberMinPointSize);
        }
        QCOMPARE(d->text(), SignedText(det) + ",");
        QCOMPARE(s->text(), SignedText(std::abs(det)) + QStringLiteral("。"));
        Shot(w, "lab-results-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void screenshots_data() { AddScreenSizes(); }
    void screenshots()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        QCOMPARE(w->width(), screen.width());
        TypeMatrix(w, {"1", "2", "3", "4"});
        Operate(w, "1", "-1", "2");
        Click(w, "Command1");
        QString tag = QString::number(screen.width());
        Shot(w, "lab-draw-" + tag);
        Click(w, "Command5");
        Shot(w, "lab-zoomout-" + tag);
        // Every control lies inside the window.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }

    void openedByNameKeepsItsState()
    {
        RegisterAreaWindows();
        auto* w = qobject_cast<Frms1shiyanqu*>(ShowFormByName("Frms1shiyanqu"));
        QVERIFY(w);
        Type(w, 0, "7");
        QCOMPARE(ShowFormByName("Frms1shiyanqu"), static_cast<QWidget*>(w));
        QCOMPARE(Box(w, 0), QStringLiteral("7"));
        w->close();
        Settle();
        w = qobject_cast<Frms1shiyanqu*>(ShowFormByName("Frms1shiyanqu"));
        QVERIFY(w);
        QVERIFY(Box(w, 0).isEmpty());
        QVERIFY(qobject_cast<hlsjs*>(ShowFormByName("hlsjs")));
    }

    void calculatorOpensOnce()
    {
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        Click(w, "Command3");
        QVERIFY(IsFormLoaded<hlsjs>());
        hlsjs* c = LoadForm<hlsjs>();
        QVERIFY(c->isVisible());
        Click(w, "Command3");
        QCOMPARE(LoadForm<hlsjs>(), c);
    }

    void calculator_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << QStringList{"1", "2", "3", "4"} << QStringLiteral(" =-2");
        QTest::newRow("positive") << QStringList{"2", "1", "1", "3"} << QStringLiteral(" = 5");
        QTest::newRow("below one") << QStringList{".5", "", "", "0.5"} << QStringLiteral(" = .25");
        QTest::newRow("negative below one") << QStringList{"0", "1", "0.5", "0"} << QStringLiteral(" =-.5");
        QTest::newRow("empty") << QStringList{"", "", "", ""} << QStringLiteral(" = 0");
        QTest::newRow("not numbers") << QStringList{"abc", "2", "3x", "4"} << QStringLiteral(" =-6");
        // 1e200·1e200 − 1e200·1e200: products beyond a double, the value 0.
        QTest::newRow("equal huge rows") << QStringList{"1e200", "1e200", "1e200", "1e200"} << QStringLiteral(" = 0");
        // Typed decimals are their exact values: singular ones give 0.
        QTest::newRow("tenths, singular") << QStringList{"0.1", "0.3", "0.3", "0.9"} << QStringLiteral(" = 0");
        QTest::newRow("singular, a third of a decimal") << QStringList{"12.3", "4.1", "36.9", "12.3"}
                                                        << QStringLiteral(" = 0");
        QTest::newRow("near singular") << QStringList{"0.4", "0.7", "0.8", "1.4000001"}
                                       << QStringLiteral(" = .00000004");
        QTest::newRow("a half") << QStringList{"1/2", "2", "3", "4"} << QStringLiteral(" =-4");
        QTest::newRow("a third") << QStringList{"1/3", "0", "0", "1"} << QStringLiteral(" = .333333333333333");
        // Finite entries whose determinant lies beyond a double.
        QTest::newRow("overflow") << QStringList{"1e200", "0", "0", "1e200"} << QStringLiteral(" =溢出");
        QTest::newRow("overflow from the other diagonal")
            << QStringList{"0", "-1e300", "1e300", "0"} << QStringLiteral(" =溢出");
    }
    void calculator()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        hlsjs* c = ShowForm<hlsjs>();
        QCOMPARE(c->windowTitle(), QStringLiteral("二阶行列式的计算"));
        QCOMPARE(c->size(), QSize(Tw(7875), Tw(3075)));
        QVERIFY(Find<QLabel>(c, "Label1")->text().isEmpty());
        for (int n = 0; n < 4; ++n) Find<QLineEdit>(c, "Text1", n)->setText(boxes[n]);
        Click(c, "Command1");
        QCOMPARE(Find<QLabel>(c, "Label1")->text(), text);
        // Typing keeps the last result until the next compute.
        QTest::keyClicks(Find<QLineEdit>(c, "Text1", 0), "7");
        QCOMPARE(Find<QLabel>(c, "Label1")->text(), text);
        Shot(c, "hlsjs-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // An entry beyond a double stops the calculator with the program's
    // message: the boxes stay as typed and the last result stays.
    void calculatorRefusesBeyondADouble_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("1e999 in row 1") << 0 << "1e999";
        QTest::newRow("-1e999 in row 2") << 3 << "-1e999";
        QTest::newRow("1e309 in row 2") << 2 << "1e309";
        QTest::newRow("1/1e-400 in row 1") << 1 << "1/1e-400";
    }
    void calculatorRefusesBeyondADouble()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        hlsjs* c = ShowForm<hlsjs>();
        const QStringList typed{"1", "2", "3", "4"};
        for (int n = 0; n < 4; ++n) Find<QLineEdit>(c, "Text1", n)->setText(typed[n]);
        Click(c, "Command1");
        QCOMPARE(Find<QLabel>(c, "Label1")->text(), QStringLiteral(" =-2"));  // 1·4 − 2·3
        Find<QLineEdit>(c, "Text1", box)->setText(entry);
        MsgRecorder rec;
        Click(c, "Command1");
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(Find<QLabel>(c, "Label1")->text(), QStringLiteral(" =-2"));
        for (int n = 0; n < 4; ++n) QCOMPARE(Box(c, n), n == box ? entry : typed[n]);
    }

    // Random 2x2 matrices of one- and two-decimal entries, a third of them
    // singular: the calculator and the lab's D and S show the exact
    // determinant, written out in full by the test.
    void determinantsAreExact()
    {
        hlsjs* c = ShowForm<hlsjs>();
        Frms1shiyanqu* w = ShowForm<Frms1shiyanqu>();
        std::mt19937 g(2105);
        std::uniform_int_distribution<int> units(-999, 999);
        for (int n = 0; n < 1200; ++n) {
            const int scale = n % 2 ? 100 : 10;
            int a[4];
            for (int& v : a) v = scale == 10 ? units(g) / 10 : units(g);
            // Singular: the second row a whole multiple of the first, or the
            // second column of the first.
            if (n % 3 == 1) a[2] = 3 * a[0], a[3] = 3 * a[1];
            if (n % 3 == 2) a[1] = -2 * a[0], a[3] = -2 * a[2];
            mpq_class e[4];
            QStringList texts;
            for (int k = 0; k < 4; ++k) {
                e[k] = mpq_class(a[k], scale);
                e[k].canonicalize();
                texts << *DecimalText(e[k]);
            }
            for (int k = 0; k < 4; ++k) Find<QLineEdit>(c, "Text1", k)->setText(texts[k]);
            Click(c, "Command1");
            TypeMatrix(w, texts);
            const mpq_class det = e[0] * e[3] - e[1] * e[2];
            if (n % 3 != 0) QCOMPARE(sgn(det), 0);
            QCOMPARE(Find<QLabel>(c, "Label1")->text(), " =" + Signed(det));
            QCOMPARE(Find<QLabel>(w, "Label4", 13)->text(), Signed(det) + ",");
            QCOMPARE(Find<QLabel>(w, "Label4", 15)->text(), Signed(abs(det)) + QStringLiteral("。"));
        }
    }

    void calculatorExitUnloads()
    {
        hlsjs* c = ShowForm<hlsjs>();
        Find<QLineEdit>(c, "Text1", 0)->setText("9");
        Click(c, "Command2");
        Settle();
        QVERIFY(!IsFormLoaded<hlsjs>());
        c = ShowForm<hlsjs>();
        QVERIFY(Find<QLineEdit>(c, "Text1", 0)->text().isEmpty());
    }
};

QTEST_MAIN(TestFrms1shiyanqu)
#include "tst_frms1shiyanqu.moc"
