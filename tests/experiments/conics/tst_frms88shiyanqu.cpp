/*
 * Works the lab window through its three text boxes and scroll bars, and reads back labels,
 * messages and pixels. Text1 0, 1 and 2 take m, n and the angle. A change of m or n updates the
 * stored values, the scale and the standard equation, while the plot and the turned equation wait
 * for a change of the angle, so the plotting tests set m and n first and the angle last. The box
 * and the bar of one input can drive each other, which decides what remains in the box after an
 * entry.
 */
#include "experiments/conics/frms88shiyanqu.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/picturebox.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kBothNegative = QStringLiteral("输入错误！！m 和 n 不能同时为负，请重新输入！！");

// The two colour tests cannot both hold, since one wants blue over 200 and the other under 80.
// White fails both through its red and green.
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 100 && c.green() < 100; }
bool IsBlack(const QColor& c) { return c.blue() < 80 && c.red() < 80 && c.green() < 80; }

} // namespace

class TestFrms88shiyanqu : public QObject {
    Q_OBJECT

    Frms88shiyanqu* open()
    {
        return OpenForm<Frms88shiyanqu>();
    }
    // Reads x sign, x denominator, y sign, y denominator, the order in which the equation is
    // written; the label indexes do not follow that order.
    QStringList standard(Frms88shiyanqu* w)
    {
        return {w->Label4[3]->text(), w->Label4[0]->text(), w->Label4[1]->text(), w->Label4[2]->text()};
    }
    QStringList rotated(Frms88shiyanqu* w)
    {
        return {w->Label4[4]->text(), w->Label4[5]->text(), w->Label4[6]->text()};
    }

private slots:
    // A fixed screen size for each test, so that layout and plot checks do not hang on the
    // machine; largeScreen replaces it for itself alone.
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseForms<Frms88shiyanqu>(); }

    void loads()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("Frms88shiyanqu"));
        QCOMPARE(w->windowTitle(), QStringLiteral("二次曲线几何性质的研究实验区"));
        QCOMPARE(w->m(), 3.0);
        QCOMPARE(w->n(), 2.0);
        QCOMPARE(w->theta(), 0.0);
        QCOMPARE(int(w->scale()), 600);
        // Loading draws nothing. The labels hold opening texts that differ from computed ones: 9
        // here, but a space and 9 after an entry, and 0.11 here, but 0.111 once drawn.
        QCOMPARE(w->plots(), 0);
        QCOMPARE(Find<QLineEdit>(w, "Text1", 0)->text(), QStringLiteral("3"));
        QCOMPARE(Find<QLineEdit>(w, "Text1", 1)->text(), QStringLiteral("2"));
        QCOMPARE(Find<QLineEdit>(w, "Text1", 2)->text(), QStringLiteral("0"));
        QCOMPARE(standard(w), (QStringList{"", "9", "+", "4"}));
        QCOMPARE(rotated(w), (QStringList{"0.11", "+ 0", "+ 0.25"}));
        QCOMPARE(w->Label7->text(), QStringLiteral("0"));
        // The bars start at 0 even though the boxes show 3 and 2, so box and bar need not agree.
        for (int i = 0; i < 3; ++i) QCOMPARE(Find<QScrollBar>(w, "VScroll1", i)->value(), 0);
        QCOMPARE(w->VScroll1[0]->minimum(), -30);
        QCOMPARE(w->VScroll1[2]->maximum(), 180);
        // Everything fits in the window.
        QVERIFY(w->Frame2->geometry().bottom() < w->height());
        QVERIFY(w->Picture1->geometry().right() < w->width());
        Shot(w, "conic-lab-loaded");
    }

    void parameters_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("wantM");
        QTest::addColumn<double>("wantN");
        QTest::addColumn<int>("scale");
        QTest::newRow("3 2") << "3" << "2" << QStringList{"", " 9", "+", " 4"} << 3.0 << 2.0 << 600;
        QTest::newRow("-3 2") << "-3" << "2" << QStringList{"-", " 9", "+", " 4"} << -3.0 << 2.0 << 600;
        QTest::newRow("-3 5") << "-3" << "5" << QStringList{"-", " 9", "+", " 25"} << -3.0 << 5.0 << 600;
        QTest::newRow("3 -2") << "3" << "-2" << QStringList{"", " 9", "-", " 4"} << 3.0 << -2.0 << 600;
        QTest::newRow("4 -2") << "4" << "-2" << QStringList{"", " 16", "-", " 4"} << 4.0 << -2.0 << 600;
        QTest::newRow("6.5 2") << "6.5" << "2" << QStringList{"", " 42.25", "+", " 4"} << 6.5 << 2.0 << 90;
        // An empty box, a lone minus, a zero or a text counts as the default, 3 for m and 2 for n,
        // without a message, so a user can pass through these states while typing. The scale
        // follows the values in force: m = 3 with n = 7 gives 300.
        QTest::newRow("empty m") << "" << "2" << QStringList{"", " 9", "+", " 4"} << 3.0 << 2.0 << 600;
        QTest::newRow("minus m") << "-" << "7" << QStringList{"", " 9", "+", " 49"} << 3.0 << 7.0 << 300;
        QTest::newRow("zero n") << "10" << "0" << QStringList{"", " 100", "+", " 4"} << 10.0 << 2.0 << 120;
        QTest::newRow("text n") << "3" << "abc" << QStringList{"", " 9", "+", " 4"} << 3.0 << 2.0 << 600;
    }
    void parameters()
    {
        QFETCH(QString, m);
        QFETCH(QString, n);
        QFETCH(QStringList, labels);
        QFETCH(double, wantM);
        QFETCH(double, wantN);
        QFETCH(int, scale);
        auto* w = open();
        MsgRecorder rec;
        // From other values, so that every box below is a change.
        w->Text1[1]->setText(QStringLiteral("1"));
        w->Text1[0]->setText(QStringLiteral("1"));
        w->Text1[0]->setText(m);
        w->Text1[1]->setText(n);
        QCOMPARE(standard(w), labels);
        QCOMPARE(w->m(), wantM);
        QCOMPARE(w->n(), wantN);
        QCOMPARE(int(w->scale()), scale);
        QVERIFY(rec.records.isEmpty());
        // A parameter alone does not redraw.
        QCOMPARE(w->plots(), 0);
    }

    // A parameter beyond a double, or whose size lies beyond 1e75 or below
    // 1e-75, is refused with a message; its box goes back to its default,
    // which counts as typed, and the plot stays as it was.
    void parameterRefused_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString large = QStringLiteral("您输入的数太大，错误！请重新输入！！");
        const QString small = QStringLiteral("您输入的数太小，错误！请重新输入！！");
        QTest::newRow("m 1e999") << 0 << "1e999" << large;
        QTest::newRow("n -1e999") << 1 << "-1e999" << large;
        QTest::newRow("m 1/1e-400") << 0 << "1/1e-400" << large;
        QTest::newRow("n 1e300") << 1 << "1e300" << large;
        QTest::newRow("m -1.5e75") << 0 << "-1.5e75" << large;
        QTest::newRow("n 1e-76") << 1 << "1e-76" << small;
        QTest::newRow("m -1e-200") << 0 << "-1e-200" << small;
        QTest::newRow("m 1e-400, below a double") << 0 << "1e-400" << small;
    }
    void parameterRefused()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        auto* w = open();
        // m = 5, n = 4 and a plot at 30 degrees to keep.
        w->Text1[0]->setText(QStringLiteral("5"));
        w->Text1[1]->setText(QStringLiteral("4"));
        w->Text1[2]->setText(QStringLiteral("30"));
        const int plots = w->plots();
        const QImage picture = w->Picture1->image();
        const QStringList equation = rotated(w);
        MsgRecorder rec;
        w->Text1[box]->setText(entry);
        // Exactly one message: writing the default back is a change of the box too, and it must
        // not bring a second one.
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        // The default, 3 for m and 2 for n, stands as if typed.
        QCOMPARE(w->Text1[box]->text(), box == 0 ? QStringLiteral("3") : QStringLiteral("2"));
        QCOMPARE(w->m(), box == 0 ? 3.0 : 5.0);
        QCOMPARE(w->n(), box == 1 ? 2.0 : 4.0);
        // The equation is rebuilt from the default and the other, kept parameter: a refused m
        // gives 9 and 16, a refused n gives 25 and 4.
        QCOMPARE(standard(w), box == 0 ? (QStringList{"", " 9", "+", " 16"}) : (QStringList{"", " 25", "+", " 4"}));
        QCOMPARE(w->plots(), plots);
        QCOMPARE(w->Picture1->image(), picture);
        QCOMPARE(rotated(w), equation);
    }

    // An angle beyond a double is refused with the message and its box set
    // back to 0, which is drawn as typed.
    void angleBeyondADouble_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("1e999") << "1e999";
        QTest::newRow("-1e999") << "-1e999";
        QTest::newRow("1/1e-400") << "1/1e-400";
    }
    void angleBeyondADouble()
    {
        QFETCH(QString, entry);
        auto* w = open();
        // Drawn at 0 (the box's first text draws nothing until it changes).
        w->Text1[2]->setText(QStringLiteral("5"));
        w->Text1[2]->setText(QStringLiteral("0"));
        const QImage atZero = w->Picture1->image();
        const QStringList equationAtZero = rotated(w);
        w->Text1[2]->setText(QStringLiteral("30"));
        // Makes sure that the image at 30° differs from the one at 0°; without this the last
        // comparison would pass even if nothing were redrawn.
        QVERIFY(w->Picture1->image() != atZero);
        MsgRecorder rec;
        w->Text1[2]->setText(entry);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(w->Text1[2]->text(), QStringLiteral("0"));
        QCOMPARE(w->theta(), 0.0);
        QCOMPARE(w->VScroll1[2]->value(), 0);
        QCOMPARE(w->Label7->text(), QStringLiteral("0"));
        QCOMPARE(rotated(w), equationAtZero);
        QCOMPARE(w->Picture1->image(), atZero);
    }

    // The lab told to go while the refusal is open: the box closes, the
    // handler sets nothing back, and the window is deleted once it returns.
    void refusedWhileTheWindowGoes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<GoneBy>("how");
        QTest::newRow("m, deferred delete") << 0 << GoneBy::DeferredDelete;
        QTest::newRow("n, closed") << 1 << GoneBy::Close;
        QTest::newRow("angle, closed") << 2 << GoneBy::Close;
    }
    void refusedWhileTheWindowGoes()
    {
        QFETCH(int, box);
        QFETCH(GoneBy, how);
        auto* w = open();
        // A QPointer turns null when its object is deleted, which lets the end of the test ask
        // about the window without touching it.
        QPointer<Frms88shiyanqu> alive(w);
        ModalWatchdog dog;
        MsgRecorder rec;
        GoOnFirstBox(rec, w, how);
        // The box is looked up while the window surely exists and is captured by value. The entry
        // is then made from inside the event loop, as real typing would be, so a deferred delete
        // can wait until the handler has returned.
        QLineEdit* t = w->Text1[box];
        FromEventLoop([t] { t->setText(QStringLiteral("1e999")); });
        QVERIFY(!dog.fired);
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        // Lets the pending events run, the deletion among them, before the pointer is read.
        Settle();
        QVERIFY(alive.isNull());
    }

    // The parameter whose change would make both negative is put back to its default, and the
    // other keeps its value. With n = -2, moving m to -1 ends at 3 and -2; with m = -4, typing -5
    // into n ends at -4 and 2.
    void bothNegativeRefused()
    {
        auto* w = open();
        QVERIFY(Activate(w));
        MsgRecorder rec;
        w->Text1[1]->setText(QStringLiteral("-2"));
        QVERIFY(rec.records.isEmpty());
        // The m scroll bar one step down onto -1.
        w->VScroll1[0]->setValue(-1);
        QCOMPARE(rec.texts(), QStringList{kBothNegative});
        QCOMPARE(rec.records[0].title, ApplicationTitle());
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("3"));
        // The bar stays at -1 while its box returns to 3: the refusal sets back the box alone.
        QCOMPARE(w->VScroll1[0]->value(), -1);
        QCOMPARE(w->m(), 3.0);
        QCOMPARE(standard(w), (QStringList{"", " 9", "-", " 4"}));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->Text1[0]));
        // Typed into n while m is negative.
        rec.clear();
        // n must be positive again before m goes to -4, or that step would already be refused.
        w->Text1[1]->setText(QStringLiteral("2"));
        w->Text1[0]->setText(QStringLiteral("-4"));
        w->Text1[1]->setText(QStringLiteral("-5"));
        QCOMPARE(rec.texts(), QStringList{kBothNegative});
        QCOMPARE(w->Text1[1]->text(), QStringLiteral("2"));
        QCOMPARE(w->n(), 2.0);
        QCOMPARE(standard(w), (QStringList{"-", " 16", "+", " 4"}));
    }

    void scrollStepsParameters()
    {
        auto* w = open();
        w->VScroll1[1]->setValue(7);
        QCOMPARE(w->Text1[1]->text(), QStringLiteral("7"));
        QCOMPARE(w->n(), 7.0);
        QCOMPARE(int(w->scale()), 300);
        // A step onto 0 becomes the default.
        w->VScroll1[1]->setValue(0);
        QCOMPARE(w->Text1[1]->text(), QStringLiteral("2"));
        QCOMPARE(w->n(), 2.0);
    }

    // Each row follows one chain: the typed text gives the angle, the bar goes to a whole number
    // for it, and a bar that really moves writes its number back into the box. Pasting 30.5 with
    // the bar at 0 moves it to 30, which makes box and angle 30; with the bar already at 30
    // nothing moves and 30.5 stays. In the same way 200 counts as 0, but stays in the box when the
    // bar is at 0.
    void angle_data()
    {
        QTest::addColumn<int>("barBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("theta");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label7");
        QTest::newRow("45") << 0 << "45" << 45.0 << 45 << "45" << "45";
        QTest::newRow("200 with bar at 30") << 30 << "200" << 0.0 << 0 << "0" << "0";
        QTest::newRow("200 with bar at 0") << 0 << "200" << 0.0 << 0 << "200" << "0";
        QTest::newRow("pasted 30.5") << 0 << "30.5" << 30.0 << 30 << "30" << "30";
        QTest::newRow("30.5 with bar at 30") << 30 << "30.5" << 30.5 << 30 << "30.5" << "30.5";
        QTest::newRow("negative") << 10 << "-5" << 0.0 << 0 << "0" << "0";
    }
    void angle()
    {
        QFETCH(int, barBefore);
        QFETCH(QString, typed);
        QFETCH(double, theta);
        QFETCH(int, bar);
        QFETCH(QString, box);
        QFETCH(QString, label7);
        auto* w = open();
        w->VScroll1[2]->setValue(barBefore);
        w->Text1[2]->setText(typed);
        QCOMPARE(w->theta(), theta);
        QCOMPARE(w->VScroll1[2]->value(), bar);
        QCOMPARE(w->Text1[2]->text(), box);
        QCOMPARE(w->Label7->text(), label7);
        QVERIFY(w->plots() > 0);
    }

    // An angle with decimals shows whole, before "度后的方程", which stays
    // clear of the coefficient A.
    void angleWithDecimalsShowsWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("179.25") << "179.25";
        QTest::newRow("0.5") << "0.5";
        QTest::newRow("long") << "123.456789012345";
    }
    void angleWithDecimalsShowsWhole()
    {
        QFETCH(QString, typed);
        auto* w = open();
        // The bar is put on the whole number first, 179 for 179.25, so that the typed text does
        // not move it and lose its decimals.
        w->VScroll1[2]->setValue(*RoundToInt16(NumericValue(typed)));
        w->Text1[2]->setText(typed);
        QVERIFY(TextFits(w->Label7));
        QVERIFY(ShownFaithfully(w->Label7->text(), w->Label7->toolTip(), typed));
        // Up to six characters must stand in the label exactly as typed; a longer angle is held
        // only to the check above, which also takes the tool tip.
        if (typed.size() <= 6) QCOMPARE(w->Label7->text(), typed);
        QVERIFY(w->Label7->geometry().right() < w->Label8_0->x());
        const QLabel* a = w->Label4[4];
        // The text sits at the right end of its label, so its left edge is the label's right edge
        // less the text width: a label at 100, 60 wide, with 35 of text, starts its text at 125.
        const int aTextLeft = a->x() + a->width() - int(QFontMetricsF(a->font()).horizontalAdvance(a->text()));
        QVERIFY(w->Label8_0->geometry().right() < aTextLeft);
        QVERIFY(TextFits(w->Label4[4]));
        Shot(w, "conic-lab-angle-" + QString::fromLatin1(QTest::currentDataTag()));
    }

    // Long squared parameters show whole; the fraction bars and the frame
    // grow with them.
    void longDenominatorsShowWhole_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("n");
        QTest::newRow("12.3456789") << "12.3456789" << "2";
        QTest::newRow("both long") << "-12.3456789" << "98.7654321";
        // Both sizes lie within 1e-75 to 1e75, and their squares, about 1.5e140 and 9.8e-139,
        // still fit a double.
        QTest::newRow("huge") << "1.23456789012345e70" << "-9.87654321098765e-70";
    }
    void longDenominatorsShowWhole()
    {
        QFETCH(QString, m);
        QFETCH(QString, n);
        auto* w = open();
        w->Text1[0]->setText(m);
        w->Text1[1]->setText(n);
        const double mv = NumericValue(m), nv = NumericValue(n);
        QCOMPARE(w->Label4[0]->text(), SignedText(mv * mv));
        QCOMPARE(w->Label4[2]->text(), SignedText(nv * nv));
        for (int i : {0, 2}) {
            QVERIFY2(TextFits(w->Label4[i]), qPrintable(w->Label4[i]->text()));
            // Long text may be set in a smaller font, but not below this size; beyond that the
            // label needs more room instead.
            QVERIFY(w->Label4[i]->font().pointSizeF() >= kNumberMinPointSize);
            QVERIFY(w->Label4[i]->geometry().right() <= w->Frame1->width());
        }
        // In order, apart: x denominator, the sign, the y denominator.
        QVERIFY(w->Label4[0]->geometry().right() < w->Label4[1]->x());
        QVERIFY(w->Label4[1]->geometry().right() < w->Label4[2]->x());
        QVERIFY(w->Frame1->geometry().right() < w->width());
        Shot(w, "conic-lab-denominators-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void typedKeyByKey()
    {
        auto* w = open();
        w->Text1[2]->clear();
        // The bar settles on 30 at the second text, so the last two do not move it and the box is
        // left alone. This is why typing reaches 30.5, while pasting it with the bar at 0 ends at
        // 30.
        for (const char* t : {"3", "30", "30.", "30.5"}) w->Text1[2]->setText(QString::fromLatin1(t));
        QCOMPARE(w->theta(), 30.5);
        QCOMPARE(w->VScroll1[2]->value(), 30);
        QCOMPARE(w->Label7->text(), QStringLiteral("30.5"));
    }

    void plotAndEquation_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("theta");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ellipse 0") << "3" << "2" << "0" << QStringList{"0.111", "+0", "+.25"};
        QTest::newRow("ellipse 45") << "3" << "2" << "45" << QStringList{"0.18", "-0.139", "+.18"};
        QTest::newRow("hyperbola y 0") << "-3" << "2" << "0" << QStringList{"-0.112", "+0", "+.25"};
    }
    void plotAndEquation()
    {
        QFETCH(QString, m);
        QFETCH(QString, n);
        QFETCH(QString, theta);
        QFETCH(QStringList, shown);
        auto* w = open();
        w->Text1[0]->setText(m);
        w->Text1[1]->setText(n);
        // The box opens with 0, and writing 0 again would be no change and draw nothing, so 1 goes
        // in first.
        w->Text1[2]->setText(QStringLiteral("1"));
        w->Text1[2]->setText(theta);
        QCOMPARE(rotated(w), shown);
    }

    void ellipsePlot()
    {
        auto* w = open();
        w->Text1[2]->setText(QStringLiteral("1"));
        w->Text1[2]->setText(QStringLiteral("0"));
        PictureBox* pb = w->Picture1;
        // θ = 0: the blue ellipse covers the black one; blue half-axes up and left.
        QVERIFY(PixelNear(pb, 1800, 0, 2, IsBlue));
        QVERIFY(PixelNear(pb, 0, 1200, 2, IsBlue));
        QVERIFY(PixelNear(pb, 0, 3000, 2, IsBlue));
        QVERIFY(PixelNear(pb, -3000, 0, 2, IsBlue));
        QVERIFY(PixelNear(pb, 3000, 0, 2, IsBlack));
        QVERIFY(PixelNear(pb, 0, -3000, 2, IsBlack));
        Shot(w, "conic-lab-ellipse-0");
        w->Text1[2]->setText(QStringLiteral("90"));
        // Turned a quarter: (1800, 0) goes to (0, 1800); the black curve stays.
        QVERIFY(PixelNear(pb, 0, 1800, 2, IsBlue));
        QVERIFY(PixelNear(pb, 1800, 0, 2, IsBlack));
        QVERIFY(PixelNear(pb, 0, 3000, 2, IsBlue));
        w->Text1[2]->setText(QStringLiteral("30"));
        // The turned x axis on the right, the turned y axis on the left.
        const double t = std::tan(30 * 3.1415926 / 180);
        QVERIFY(PixelNear(pb, 3000, 3000 * t, 2, IsBlue));
        QVERIFY(PixelNear(pb, -1000, 1000 / t, 2, IsBlue));
        Shot(w, "conic-lab-ellipse-30");
    }

    void hyperbolaPlot()
    {
        auto* w = open();
        // n alone draws nothing; the angle entry after it makes the plot, with n = -2 already in
        // force.
        w->Text1[1]->setText(QStringLiteral("-2"));
        w->Text1[2]->setText(QStringLiteral("30"));
        PictureBox* pb = w->Picture1;
        // The standard vertex (1800, 0) in black, the turned one in blue.
        QVERIFY(PixelNear(pb, 1800, 0, 2, IsBlack));
        const double c = std::cos(30 * 3.1415926 / 180), s = std::sin(30 * 3.1415926 / 180);
        QVERIFY(PixelNear(pb, 1800 * c, 1800 * s, 2, IsBlue));
        Shot(w, "conic-lab-hyperbola");
    }

    void largeScreen()
    {
        SetScreenOverride(QSize(1920, 1080));
        auto* w = open();
        w->Text1[0]->setText(QStringLiteral("-3"));
        w->Text1[2]->setText(QStringLiteral("60"));
        QVERIFY(w->Frame2->geometry().bottom() < w->height());
        Shot(w, "conic-lab-1920");
    }
};

// Widgets need an application object, which this main function creates before the tests run.
QTEST_MAIN(TestFrms88shiyanqu)
#include "tst_frms88shiyanqu.moc"
