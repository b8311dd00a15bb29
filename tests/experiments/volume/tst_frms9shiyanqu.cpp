// The parallelepiped lab with its column-transformation dialog and the
// determinant calculator, driven through their controls.
#include <QtTest>

#include "experiments/volume/frms9det3.h"
#include "experiments/volume/frms9input.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "shell/maths/exacttext.h"
#include "shell/ui/msgbox.h"
#include "exactkit.h"
#include "projectkit.h"
#include "support_volume.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <random>

using namespace volume;

void RegisterVolumeWindows();

namespace {

using ExactMat3Shown = std::array<mpq_class, 9>;

// n units of 10^-places.
mpq_class Units(int n, int places)
{
    mpq_class v(n, places == 1 ? 10 : 100);
    v.canonicalize();
    return v;
}

// A terminating decimal written out in full, as GeneralText writes it:
// "-0.08", "2.06", "0".
QString Written(const mpq_class& v)
{
    const std::optional<QString> t = DecimalText(v);
    if (!t) qFatal("no terminating decimal");
    return *t;
}

// The determinant by cofactors along the first row.
mpq_class Cofactors(const ExactMat3Shown& a)
{
    auto e = [&](int r, int c) -> const mpq_class& { return a[3 * r + c]; };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
           e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

void Identity(Frms9shiyanqu* w)
{
    for (int k = 0; k < 9; ++k) w->txtIn[k]->setText(k % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

class TstFrms9shiyanqu : public QObject {
    Q_OBJECT

    Frms9shiyanqu* open()
    {
        return OpenForm<Frms9shiyanqu>();
    }
    QImage picture(Frms9shiyanqu* w)
    {
        return GlFrame(w->Picture1);
    }
    // Opens the dialog with Command1(index) and confirms column i + k column j.
    void transform(Frms9shiyanqu* w, int index, const QString& i, const QString& k, const QString& j)
    {
        w->Command1[index]->click();
        auto* d = LoadForm<Frms9input>();
        d->Text1[0]->setText(i);
        d->Text2->setText(k);
        d->Text1[1]->setText(j);
        d->cmdOK->click();
        Settle();
    }

private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
    }

    void loaded()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("frmS9shiyanqu"));
        QCOMPARE(w->windowTitle(), QStringLiteral("空间立体体积的研究实验区"));
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(w->txtIn[k]->text(), QStringLiteral("0"));
            QCOMPARE(w->Label2[k]->text(), QStringLiteral("0"));
            QCOMPARE(w->Label3[k]->text(), QStringLiteral("0"));
        }
        for (QPushButton* b : w->cmdDraw) QCOMPARE(b->text(), QStringLiteral("绘 图"));
        QCOMPARE(w->Zoom, 5.f);
        QCOMPARE(Lab().ColStep, 0);
        QCOMPARE(w->Picture1->size(), QSize(700, 500));
        // Only the axes: red, green and blue lines on the grey.
        const QImage img = picture(w);
        QVERIFY(NonBackground(img) > 50);
        QCOMPARE(PixelsNear(img, QColor(152, 1, 223), 11), 0);
        Shot(w, "volume-lab-loaded");
    }

    void openedByName()
    {
        RegisterVolumeWindows();
        for (const char* name : {"Frmtj", "frmS9shiyanqu", "frmS9input", "frmS9Det3"}) {
            QWidget* w = ShowFormByName(QLatin1String(name));
            QVERIFY2(w && w->objectName() == QLatin1String(name), name);
            w->close();
            Settle();
        }
    }

    void drawIdentityAndHideIt()
    {
        auto* w = open();
        Identity(w);
        w->cmdDraw[0]->click();
        QCOMPARE(w->cmdDraw[0]->text(), QStringLiteral("取 消"));
        QCOMPARE(Lab().VtxD[7], (Vec3{1, 1, 1}));
        const QImage img = picture(w);
        // The cube's faces: violet, the blue face colour and yellow-green.
        QVERIFY(PixelsNear(img, QColor(152, 1, 223), 11) > 500);
        QVERIFY(PixelsNear(img, QColor(3, 124, 219), 11) > 500);
        QVERIFY(PixelsNear(img, QColor(151, 218, 18), 11) > 500);
        Shot(w, "volume-lab-cube");
        w->cmdDraw[0]->click();
        QCOMPARE(w->cmdDraw[0]->text(), QStringLiteral("绘 图"));
        QCOMPARE(PixelsNear(picture(w), QColor(152, 1, 223), 11), 0);
    }

    // An entry beyond a double, or a box whose corners would be, stops the
    // draw with the program's message: boxes, button and picture stay.
    void drawRefused_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("1e999 in D(1,1)") << QStringList{"1e999", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("-1e400 in D(3,3)") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "-1e400"};
        // Row 1 is 1e308, 1e308, 0: the corner e1 + e2 is beyond a double.
        QTest::newRow("corner beyond a double") << QStringList{"1e308", "0", "0", "1e308", "1", "0", "0", "0", "1"};
    }
    void drawRefused()
    {
        QFETCH(QStringList, entries);
        auto* w = open();
        Identity(w);
        w->cmdDraw[0]->click();
        for (int k = 0; k < 9; ++k) w->txtIn[k]->setText(entries[k]);
        const QImage before = picture(w);
        MsgRecorder rec;
        w->cmdDraw[0]->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        for (int k = 0; k < 9; ++k) QCOMPARE(w->txtIn[k]->text(), entries[k]);
        QCOMPARE(w->cmdDraw[0]->text(), QStringLiteral("绘 图"));
        QCOMPARE(picture(w), before);
        QVERIFY(Lab().MatD == ExactMat3{});
        // Corrected, the box draws.
        for (int k = 0; k < 9; ++k) w->txtIn[k]->setText(k % 4 == 0 ? "1e300" : "0");
        w->cmdDraw[0]->click();
        QCOMPARE(rec.texts().size(), 1);
        QCOMPARE(w->cmdDraw[0]->text(), QStringLiteral("取 消"));
    }

    // A box however large is drawn, clipped to the picture: its faces fill
    // the outline that an independent projection gives, and nothing of them
    // lies outside it. A box 1e-300 thin is drawn as the rectangle it nearly is.
    void hugeBoxIsClipped_data()
    {
        QTest::addColumn<QStringList>("diagonal");  // D = diag(x, y, z)
        QTest::addColumn<float>("angleX");
        QTest::addColumn<float>("angleY");
        QTest::newRow("1e30") << QStringList{"1e30", "1e30", "1"} << 0.f << 0.f;
        QTest::newRow("1e200") << QStringList{"1e200", "1e200", "1"} << 0.f << 0.f;
        QTest::newRow("1e200 turned") << QStringList{"1e200", "1e200", "1"} << 10.f << -20.f;
        QTest::newRow("1.7e308 turned") << QStringList{"1.7e308", "1.7e308", "1"} << -15.f << 25.f;
        QTest::newRow("1e-300 thin, turned") << QStringList{"3", "1e-300", "3"} << 10.f << -20.f;
        QTest::newRow("1e300 long and 1e-300 thin") << QStringList{"1e300", "1e-300", "3"} << 0.f << 0.f;
    }
    void hugeBoxIsClipped()
    {
        using namespace projectkit;
        QFETCH(QStringList, diagonal);
        QFETCH(float, angleX);
        QFETCH(float, angleY);
        auto* w = open();
        Frms9shiyanqu::AngleX = angleX;
        Frms9shiyanqu::AngleY = angleY;
        const QStringList entries{diagonal[0], "0", "0", "0", diagonal[1], "0", "0", "0", diagonal[2]};
        for (int k = 0; k < 9; ++k) w->txtIn[k]->setText(entries[k]);
        w->cmdDraw[0]->click();
        const QImage img = picture(w);
        Shot(w, "volume-lab-huge-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        Frms9shiyanqu::AngleX = Frms9shiyanqu::AngleY = 0;

        L d[3];
        for (int c = 0; c < 3; ++c) d[c] = std::strtold(diagonal[c].toLatin1().constData(), nullptr);
        const L wide = L(10) * img.width() / img.height();
        const M4 m = Ortho(-wide, wide, -10, 10, -900, 900) * LookAt({90, 90, 90}, {0, 0, 0}, {0, 1, 0}) *
                     Rotate(angleX, 1, 0, 0) * Rotate(angleY, 0, 1, 0) * Translate(0, L(-2.5), 0) * Scale(5);
        std::vector<P3> corners;
        for (int n = 0; n < 8; ++n) corners.push_back({n & 1 ? d[0] : 0, n & 2 ? d[1] : 0, n & 4 ? d[2] : 0});
        const std::vector<QColor> faces{QColor(152, 1, 223), QColor(3, 124, 219), QColor(151, 218, 18)};
        const Split split = SplitByOutline(img, m, corners, [&](const QColor& c) { return OneOf(c, faces); });
        QString seen;
        QVERIFY2(ShownInOutline(split, img, 0.1, 0.1, &seen), qPrintable(seen));
    }

    void columnStepsAndNext()
    {
        auto* w = open();
        const int axesBlue = PixelsNear(picture(w), QColor(0, 0, 255), 11);  // the z axis
        Identity(w);
        w->cmdDraw[0]->click();
        transform(w, 0, "1", "2", "2");
        QVERIFY(!IsFormLoaded<Frms9input>());
        QVERIFY(!w->Command1[0]->isEnabled());
        QCOMPARE(Lab().ColStep, 1);
        // D1's first column reads 1, 2, 0 from top to bottom.
        QCOMPARE(w->Label2[0]->text(), QStringLiteral(" 1"));
        QCOMPARE(w->Label2[1]->text(), QStringLiteral(" 2"));
        QCOMPARE(w->Label2[2]->text(), QStringLiteral(" 0"));
        QCOMPARE(w->Label2[4]->text(), QStringLiteral(" 1"));
        w->cmdDraw[1]->click();
        QVERIFY(PixelsNear(picture(w), QColor(0, 0, 255), 11) > axesBlue + 100);  // blue edges

        transform(w, 1, "2", "-1", "3");
        QCOMPARE(Lab().ColStep, 2);
        QCOMPARE(w->Command1[1]->text(), QStringLiteral("下一次"));
        QCOMPARE(w->Label3[5]->text(), QStringLiteral("-1"));  // row 2 of column 1
        w->cmdDraw[2]->click();
        Shot(w, "volume-lab-three");

        w->Command1[1]->click();  // 下一次: D1 takes D2's values
        QCOMPARE(w->Command1[1]->text(), QStringLiteral("列变换"));
        QCOMPARE(w->Label2[5]->text(), QStringLiteral("-1"));
        QCOMPARE(w->Label3[5]->text(), QStringLiteral("-1"));
        QCOMPARE(w->cmdDraw[1]->text(), QStringLiteral("绘 图"));
        QVERIFY(Lab().MatD1 == Lab().MatD2);

        // An edit clears everything at once.
        w->txtIn[4]->setText(QStringLiteral("3"));
        for (int k = 0; k < 9; ++k) QCOMPARE(w->Label2[k]->text(), QStringLiteral("0"));
        for (QPushButton* b : w->cmdDraw) QCOMPARE(b->text(), QStringLiteral("绘 图"));
        QVERIFY(w->Command1[0]->isEnabled());
        QVERIFY(Lab().MatD == ExactMat3{});
        QCOMPARE(PixelsNear(picture(w), QColor(0, 0, 255), 11), axesBlue);
    }

    void dialogRejects()
    {
        auto* w = open();
        Identity(w);
        w->cmdDraw[0]->click();
        w->Command1[0]->click();
        auto* d = LoadForm<Frms9input>();
        QCOMPARE(d->windowTitle(), QStringLiteral("列变换"));
        QVERIFY(d->Text1[0]->text().isEmpty() && d->Text2->text().isEmpty());
        MsgRecorder rec;
        d->Text1[0]->setText("4");
        d->Text1[1]->setText("1");
        d->cmdOK->click();
        QVERIFY(rec.records.isEmpty());
        QVERIFY(IsFormLoaded<Frms9input>());
        d->Text1[0]->setText("2");
        d->Text1[1]->setText("2");
        d->cmdOK->click();
        QCOMPARE(rec.last(), QStringLiteral("您输入的列标相等，错误！请重新输入"));
        QVERIFY(IsFormLoaded<Frms9input>());
        QCOMPARE(d->Text1[0]->text(), QStringLiteral("2"));
        Shot(d, "volume-lab-dialog");
    }

    // A multiplier beyond a double, or a step whose matrix a double cannot
    // hold, is refused with the program's message; the dialog stays open
    // with its boxes as typed and D1 keeps its zeros.
    void dialogRefusesHugeMultiplier_data()
    {
        QTest::addColumn<QString>("diagonal");
        QTest::addColumn<QString>("k");
        QTest::newRow("-1e999") << "1" << "-1e999";
        QTest::newRow("a fraction beyond a double") << "1" << "1/1e-400";
        QTest::newRow("2 times 1e308") << "2" << "1e308";
    }
    void dialogRefusesHugeMultiplier()
    {
        QFETCH(QString, diagonal);
        QFETCH(QString, k);
        auto* w = open();
        for (int n = 0; n < 9; ++n) w->txtIn[n]->setText(n % 4 == 0 ? diagonal : QStringLiteral("0"));
        w->cmdDraw[0]->click();
        w->Command1[0]->click();
        auto* d = LoadForm<Frms9input>();
        d->Text1[0]->setText("1");
        d->Text2->setText(k);
        d->Text1[1]->setText("2");
        MsgRecorder rec;
        d->cmdOK->click();
        Settle();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QVERIFY(IsFormLoaded<Frms9input>());
        QVERIFY(d->isVisible());
        QCOMPARE(d->Text1[0]->text(), QStringLiteral("1"));
        QCOMPARE(d->Text2->text(), k);
        QCOMPARE(d->Text1[1]->text(), QStringLiteral("2"));
        for (int c = 0; c < 9; ++c) QCOMPARE(w->Label2[c]->text(), QStringLiteral("0"));
        QVERIFY(Lab().MatD1 == ExactMat3{});
        // A multiplier that fits is then taken.
        d->Text2->setText("3");
        d->cmdOK->click();
        Settle();
        QVERIFY(!IsFormLoaded<Frms9input>());
        QCOMPARE(w->Label2[1]->text(), " " + QString::number(3 * diagonal.toInt()));
    }

    void zoomAndDrag()
    {
        auto* w = open();
        w->cmdFangda->click();
        w->cmdFangda->click();
        QVERIFY(std::fabs(w->Zoom - 7.2f) < 1e-5);
        w->cmdSuoxiao->click();
        QVERIFY(std::fabs(w->Zoom - 6.f) < 1e-5);
        const float y0 = Frms9shiyanqu::AngleY;
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(190, 100), w->Picture1->mapToGlobal(QPointF(190, 100)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Picture1, &move);
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, QPoint(190, 100));
        QCOMPARE(Frms9shiyanqu::AngleY, y0 + 90);
        // The turn outlives the window; the zoom does not.
        w->close();
        Settle();
        auto* again = open();
        QCOMPARE(Frms9shiyanqu::AngleY, y0 + 90);
        QCOMPARE(again->Zoom, 5.f);
    }

    // The zoom stops 60 steps either way from the start: the figure stays
    // finite and shown, and as many steps back return to the start.
    void zoomBound()
    {
        auto* w = open();
        Identity(w);
        w->cmdDraw[0]->click();
        for (int i = 0; i < 1000; ++i) w->cmdFangda->click();
        float up = 5;
        for (int i = 0; i < 60; ++i) up *= 1.2f;
        QCOMPARE(w->Zoom, up);
        QVERIFY(std::isfinite(w->Zoom));
        for (int i = 0; i < 60; ++i) w->cmdSuoxiao->click();
        QVERIFY(std::fabs(w->Zoom - 5.f) < 5e-4f);
        for (int i = 0; i < 1000; ++i) w->cmdSuoxiao->click();
        QVERIFY(w->Zoom > 0 && std::fabs(w->Zoom - 5 * std::pow(1.2, -60)) < 1e-6);
        for (int i = 0; i < 60; ++i) w->cmdFangda->click();
        QVERIFY(std::fabs(w->Zoom - 5.f) < 5e-4f);
        // The parallelepiped is drawn again at the start's size.
        QVERIFY(PixelsNear(picture(w), QColor(152, 1, 223), 11) > 100);
    }

    void calculator_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"} << "=0";
        QTest::newRow("identity") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "1"} << "=1";
        QTest::newRow("1..10") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "10"} << "=-3";
        QTest::newRow("halves") << QStringList{"0.5", "0", "0", "0", "0.5", "0", "0", "0", "0.5"} << "=0.125";
        // (1 2 3; 4 5 6; 7 8 0) is 27; its first entry a half takes 24 off.
        QTest::newRow("a half typed as a fraction")
            << QStringList{"1/2", "2", "3", "4", "5", "6", "7", "8", "0"} << "=51";
        QTest::newRow("full-width and a blank") << QStringList{QString::fromUtf8("\uFF11"), "0", "0", "0", " 1 ", "0",
                                                               "0", "0", "1"}
                                                << "=1";
        // Three coplanar edges: the volume is 0, not a binary rounding.
        QTest::newRow("tenths, singular")
            << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"} << "=0";
    }
    void calculator()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        auto* lab = open();
        lab->cmdCalculate->click();
        auto* c = LoadForm<Frms9det3>();
        QVERIFY(Exposed(c));
        QCOMPARE(c->windowTitle(), QStringLiteral("三阶行列式的计算"));
        QVERIFY(c->Label1->text().isEmpty());
        for (int k = 0; k < 9; ++k) QCOMPARE(c->Text1[k]->text(), QStringLiteral("0"));
        for (int k = 0; k < 9; ++k) c->Text1[k]->setText(entries[k]);
        c->cmdCal->click();
        QCOMPARE(c->Label1->text(), shown);
        Shot(c, "volume-calculator-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        c->cmdExit->click();
        Settle();
        QVERIFY(!IsFormLoaded<Frms9det3>());
    }

    // An entry that is no number, or none, empties the result with the
    // message of experiment 3's solver; one beyond a double with the lab's
    // message for a number too large.
    void calculatorRefusals_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("请输入整数、分数（分母不能为0）或有限小数！");
        QTest::newRow("letters") << 0 << "abc" << bad;
        QTest::newRow("empty") << 4 << "" << bad;
        QTest::newRow("blank") << 8 << "   " << bad;
        QTest::newRow("a number and letters") << 3 << "5abc" << bad;
        QTest::newRow("over 0") << 2 << "1/0" << bad;
        QTest::newRow("beyond a double") << 1 << "1e999" << QStringLiteral("您输入的数太大，错误！请重新输入！！");
    }
    void calculatorRefusals()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        auto* c = ShowForm<Frms9det3>();
        const QStringList m{"1", "2", "3", "4", "5", "6", "7", "8", "0"};
        for (int k = 0; k < 9; ++k) c->Text1[k]->setText(m[k]);
        c->cmdCal->click();
        QCOMPARE(c->Label1->text(), QStringLiteral("=27"));
        c->Text1[box]->setText(entry);
        MsgRecorder rec;
        c->cmdCal->click();
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QVERIFY(c->Label1->text().isEmpty());
        QVERIFY(c->Label1->toolTip().isEmpty());
        QCOMPARE(c->Text1[box]->text(), entry);
        Shot(c, "volume-calculator-refused-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Random matrices of one- and two-decimal entries, a third of them
    // singular: the shown text is "=" and the exact determinant, written
    // out in full by the test (at most 8 significant digits here).
    void calculatorShowsExactDeterminants()
    {
        auto* c = ShowForm<Frms9det3>();
        std::mt19937 g(10110);
        std::uniform_int_distribution<int> hundredths(-999, 999);
        for (int n = 0; n < 1200; ++n) {
            const int places = 1 + n % 2;
            int a[3][3];
            for (auto& row : a)
                for (int& v : row) v = places == 1 ? hundredths(g) / 10 : hundredths(g);
            // Singular: the third row the sum of the first two, or a
            // whole multiple of one of them.
            if (n % 3 == 1)
                for (int j = 0; j < 3; ++j) a[2][j] = a[0][j] + a[1][j];
            if (n % 3 == 2)
                for (int j = 0; j < 3; ++j) a[2][j] = -2 * a[(n / 3) % 2][j];
            ExactMat3Shown entries;
            for (int k = 0; k < 9; ++k) {
                entries[k] = Units(a[k / 3][k % 3], places);
                c->Text1[k]->setText(Written(entries[k]));
            }
            c->cmdCal->click();
            const mpq_class det = Cofactors(entries);
            if (n % 3 != 0) QCOMPARE(sgn(det), 0);
            QCOMPARE(c->Label1->text(), "=" + Written(det));
        }
    }

    // Results whose general form is long show whole, fitted, or shortened
    // with the whole value as tool tip: never without their exponent.
    void calculatorLongResults_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("whole");
        // Rounded once, from the exact value, to 15 digits.
        QTest::newRow("thirds") << QStringList{"1/3", "0", "0", "0", "1/3", "0", "0", "0", "1/3"}
                                << "0.037037037037037";
        QTest::newRow("huge") << QStringList{"1e100", "0", "0", "0", "-1.23456789e100", "0", "0", "0", "1e100"}
                              << "-1.23456789E+300";
        QTest::newRow("overflow") << QStringList{"1e200", "0", "0", "0", "1e200", "0", "0", "0", "1"}
                                  << OverflowText();
        // The determinants are 1e300·1e300·1e-300 and 1e-300·1e-300·1e300:
        // a product on the way leaves the doubles, the value does not.
        QTest::newRow("beyond a double on the way")
            << QStringList{"1e300", "0", "0", "0", "1e300", "0", "0", "0", "1e-300"} << "1E+300";
        QTest::newRow("below a double on the way")
            << QStringList{"1e-300", "0", "0", "0", "1e-300", "0", "0", "0", "1e300"} << "1E-300";
    }
    void calculatorLongResults()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, whole);
        auto* c = ShowForm<Frms9det3>();
        for (int k = 0; k < 9; ++k) c->Text1[k]->setText(entries[k]);
        c->cmdCal->click();
        const QString shown = c->Label1->text();
        QVERIFY(shown.startsWith(u'='));
        QVERIFY2(TextFits(c->Label1), qPrintable(shown));
        if (whole == OverflowText()) {
            QCOMPARE(shown, "=" + OverflowText());
            QVERIFY(!c->Label1->toolTip().isEmpty());
        } else {
            QVERIFY2(ShownFaithfully(shown.mid(1), c->Label1->toolTip(), whole), qPrintable(shown));
        }
        Shot(c, "volume-calculator-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The cells show D1 and D2 exactly: 2.9 + 0.1·1 is 3; a step that
    // would leave the doubles is refused and leaves its cells.
    void cellsShowWhole_data()
    {
        QTest::addColumn<QString>("diagonal");
        QTest::addColumn<QString>("k");
        QTest::newRow("tenth") << "2.9" << "0.1";
        QTest::newRow("tenth negative") << "-14.9" << "0.1";
        QTest::newRow("thirds") << "1/3" << "1/3";
        QTest::newRow("huge") << "1e200" << "1e200";
        QTest::newRow("too large to read") << "1e999" << "1";
    }
    void cellsShowWhole()
    {
        QFETCH(QString, diagonal);
        QFETCH(QString, k);
        MsgRecorder rec;  // 1e999 is refused: D stays zero
        auto* w = open();
        for (int n = 0; n < 9; ++n) w->txtIn[n]->setText(n % 4 == 0 ? diagonal : QStringLiteral("1"));
        w->cmdDraw[0]->click();
        transform(w, 0, "1", k, "2");
        if (IsFormLoaded<Frms9input>()) LoadForm<Frms9input>()->close();
        transform(w, 1, "2", k, "3");
        for (int n = 0; n < 9; ++n) {
            for (auto [cell, m] : {std::pair{w->Label2[n], Lab().MatD1}, std::pair{w->Label3[n], Lab().MatD2}}) {
                const mpq_class& v = m[n % 3][n / 3];
                QVERIFY2(TextFits(cell), qPrintable(cell->text()));
                QVERIFY2(ShownFaithfully(cell->text(), cell->toolTip(), ExactSignedText(v)), qPrintable(cell->text()));
            }
        }
        if (QTest::currentDataTag() == QByteArray("tenth")) {
            QCOMPARE(w->Label2[0]->text(), QStringLiteral(" 3"));
            QCOMPARE(w->Label3[4]->text(), QStringLiteral(" 3"));
        }
        Shot(w, "volume-lab-cells-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }
};

QTEST_MAIN(TstFrms9shiyanqu)
#include "tst_frms9shiyanqu.moc"
