#include "experiments/transform3d/calculatorform.h"
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/helpform.h"
#include "experiments/transform3d/t3d_gl.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/msgbox.h"
#include "exactkit.h"
#include "projectkit.h"
#include "testkit.h"

#include <QImage>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

using namespace t3d;

namespace {

struct Buttons {
    bool generate, change, rotate, nextstep, initialize, exchange;
};

// The buttons whose enabled state is not the wanted one, each with the state
// it has ("rotate is on"); empty when every button is as wanted.
QString WrongButtons(experiment* w, const Buttons& b)
{
    const bool got[6] = {w->generate->isEnabled(), w->change->isEnabled(),     w->rotate->isEnabled(),
                         w->nextstep->isEnabled(), w->initialize->isEnabled(), w->exchange->isEnabled()};
    const bool want[6] = {b.generate, b.change, b.rotate, b.nextstep, b.initialize, b.exchange};
    const char* names[6] = {"generate", "change", "rotate", "nextstep", "initialize", "exchange"};
    QStringList wrong;
    for (int i = 0; i < 6; ++i)
        if (got[i] != want[i]) wrong << QStringLiteral("%1 is %2").arg(names[i], got[i] ? "on" : "off");
    return wrong.join(QStringLiteral(", "));
}
// Fails the test (ending it, at the caller's line) unless the buttons are as given.
#define EXPECT(w, ...)                                                                  \
    do {                                                                                \
        const QString wrongButtons = WrongButtons(w, Buttons{__VA_ARGS__});             \
        QVERIFY2(wrongButtons.isEmpty(), qPrintable(wrongButtons));                     \
    } while (false)

void TypeStep(experiment* w, const QStringList& m)
{
    for (int k = 0; k < 9; ++k) w->Text2[k]->setText(k < m.size() ? m[k] : QString());
}

bool Same(const Points& a, const Points& b, double tol = 1e-9)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            if (!(std::abs(a[i][j] - b[i][j]) <= tol)) return false;
    return true;
}

const QColor kFace1(51, 51, 255);
const QColor kBackground(51, 51, 51);

// The dark lettering pixels inside the front face (the blue face z = 1): on
// each row, those between the face's leftmost and rightmost pixels (the face
// is convex). With the lettering off its face, the face hides it.
std::vector<char> FrontLettering(const QImage& img)
{
    auto near = [](const QColor& p, const QColor& c) {
        return std::abs(p.red() - c.red()) <= 3 && std::abs(p.green() - c.green()) <= 3 &&
               std::abs(p.blue() - c.blue()) <= 3;
    };
    const QColor dark(51, 51, 51);
    const int W = img.width();
    std::vector<char> mark(size_t(W) * img.height(), 0);
    for (int y = 0; y < img.height(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < W; ++x)
            if (near(img.pixelColor(x, y), kFace1)) {
                if (left < 0) left = x;
                right = x;
            }
        for (int x = left + 1; left >= 0 && x < right; ++x)
            if (near(img.pixelColor(x, y), dark)) mark[size_t(y) * W + x] = 1;
    }
    return mark;
}

int LetteringOnFront(const QImage& img)
{
    const std::vector<char> mark = FrontLettering(img);
    return int(std::count(mark.begin(), mark.end(), 1));
}

// The pieces (8-connected) the lettering inside the front face falls into.
int LetteringPieces(const QImage& img)
{
    std::vector<char> mark = FrontLettering(img);
    const int W = img.width(), H = img.height();
    int pieces = 0;
    std::vector<int> stack;
    for (int i = 0; i < W * H; ++i) {
        if (mark[i] != 1) continue;
        ++pieces;
        stack.push_back(i);
        mark[i] = 2;
        while (!stack.empty()) {
            const int j = stack.back();
            stack.pop_back();
            const int x = j % W, y = j / W;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                    const int k = ny * W + nx;
                    if (mark[k] == 1) {
                        mark[k] = 2;
                        stack.push_back(k);
                    }
                }
        }
    }
    return pieces;
}

}  // namespace

class TestExperiment : public QObject {
    Q_OBJECT

    experiment* open()
    {
        auto* w = OpenForm<experiment>();
        Settle();
        return w;
    }

private slots:
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup()
    {
        for (QWidget* w : {LoadedForm("xuanzhuan"), LoadedForm("calculatorform"), LoadedForm("helpform"),
                           LoadedForm("experiment")})
            if (w) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void loaded()
    {
        auto* w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("三维图形变换实验区"));
        EXPECT(w, false, false, true, false, false, false);
        for (QPushButton* b : {w->enlarge, w->reduce, w->calculator, w->help}) QVERIFY(b->isEnabled());
        QCOMPARE(w->exchange->text(), QStringLiteral("显示初始图"));
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(w->Text1[k]->text(), k % 4 == 0 ? QStringLiteral("1") : QString());
            QVERIFY(w->Text2[k]->text().isEmpty());
        }
        QVERIFY(w->picture_origin->isVisible());
        QVERIFY(!w->picture_change->isVisible());
        QVERIFY(Same(w->now_point, UnitCube()));
        QVERIFY(Same(w->first_point, UnitCube()));
        QCOMPARE(w->camera.theta, 45.0);
        QCOMPARE(w->camera.phi, 45.0);
        // Typing into the step grid offers a step.
        w->Text2[0]->setText("2");
        QVERIFY(w->change->isEnabled());
    }

    void layout1024_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<double>>("rect");  // left, top, width, height (twips; -1: not checked)
        QTest::newRow("picture_origin") << "picture_origin" << QList<double>{384, 2304, 6144, 6144};
        QTest::newRow("picture_change") << "picture_change" << QList<double>{8832, 2304, 6144, 6144};
        QTest::newRow("generate") << "generate" << QList<double>{6912, 2611.2, 1536, 614.4};
        QTest::newRow("calculator") << "calculator" << QList<double>{6912, 2611.2 + 8 * 614.4, 1536, 614.4};
        QTest::newRow("Text1(0)") << "Text1(0)" << QList<double>{1893.5, 576, 975, 460.8};
        QTest::newRow("Text1(5)") << "Text1(5)" << QList<double>{4043.5, 921.6, 975, 460.8};
        QTest::newRow("Text1(7)") << "Text1(7)" << QList<double>{2968.5, 1267.2, 975, 460.8};
        QTest::newRow("OLE_bracket_l1") << "OLE_bracket_l1" << QList<double>{1653.5, 417.024, 615, 1728};
        QTest::newRow("OLE_bracket_r1") << "OLE_bracket_r1" << QList<double>{4603.5, 417.024, 735, 1728};
        QTest::newRow("label_oria") << "label_oria" << QList<double>{153.5, 1024.5, 1500, 255};
        QTest::newRow("D") << "D" << QList<double>{1193.5, 994.5, 375, 375};
        QTest::newRow("label_origin") << "label_origin" << QList<double>{2668.5, 8548, 1575, -1};
        QTest::newRow("help") << "help" << QList<double>{13985, 10025, 975, 495};
    }
    void layout1024()
    {
        QFETCH(QString, control);
        QFETCH(QList<double>, rect);
        auto* w = open();
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        const double got[4] = {LeftTw(c), TopTw(c), WidthTw(c), HeightTw(c)};
        for (int i = 0; i < 4; ++i)
            if (rect[i] >= 0) QVERIFY2(std::abs(got[i] - rect[i]) <= 15, qPrintable(QString::number(got[i])));
    }

    void layout1920()
    {
        SetScreenOverride(QSize(1920, 1080));
        auto* w = open();
        QVERIFY(std::abs(WidthTw(w->picture_origin) - 10530) <= 15);
        QVERIFY(std::abs(HeightTw(w->picture_origin) - 10530) <= 15);
        // The data grid stays centred on 0.225 of the screen's width.
        QVERIFY(std::abs(LeftTw(w->Text1[1]) + 975 / 2.0 - 6480) <= 15);
        w->Text2[4]->setText("1");
        w->Text2[0]->setText("1");
        w->Text2[7]->setText("0.5");
        w->Text2[8]->setText("1");
        w->change->click();
        Settle();
        Shot(w, "t3d-lab-1920");
    }

    void renders()
    {
        auto* w = open();
        const QImage left = GlFrame(w->picture_origin);
        QVERIFY(!left.isNull());
        QCOMPARE(left.size(), w->picture_origin->size() * w->picture_origin->devicePixelRatio());
        QVERIFY(PixelsNear(left, kBackground, 3) > left.width() * left.height() / 2);
        // The blue face z = 1 faces the camera; the red axis is drawn.
        QVERIFY(PixelsNear(left, kFace1, 3) > 500);
        QVERIFY(PixelsNear(left, QColor(255, 0, 0), 3) > 20);
        // The lettering's dark strokes lie on the faces.
        QVERIFY(PixelsNear(left, QColor(51, 51, 51), 3) > 0);
        Shot(w, "t3d-lab-1024");
    }

    void stepThrough()
    {
        auto* w = open();
        TypeStep(w, {"2", "0", "0", "0", "1", "0", "0", "0", "1"});
        QVERIFY(w->change->isEnabled());
        w->change->click();
        Settle();
        EXPECT(w, false, false, false, true, true, false);
        QVERIFY(w->picture_change->isVisible());
        for (QLineEdit* t : w->Text1) QVERIFY(!t->isEnabled());
        QCOMPARE(w->new_point[0][2], 2.0);
        const QImage right = GlFrame(w->picture_change);
        QVERIFY(PixelsNear(right, kFace1, 3) > 500);
        Shot(w, "t3d-lab-step");

        w->nextstep->click();
        Settle();
        EXPECT(w, false, true, true, false, true, true);
        QVERIFY(Same(w->now_point, w->new_point));
        QCOMPARE(w->chan_array_l, w->chan_array_r);

        // Exchange to the initial figure and back.
        w->exchange->click();
        QCOMPARE(w->exchange->text(), QStringLiteral("显示当前图"));
        EXPECT(w, false, false, false, false, true, true);
        QVERIFY(Same(w->now_point, UnitCube()));
        QCOMPARE(w->chan_array_l, Identity());
        w->exchange->click();
        QCOMPARE(w->exchange->text(), QStringLiteral("显示初始图"));
        EXPECT(w, false, true, true, false, true, true);
        QCOMPARE(w->now_point[0][2], 2.0);

        // A second step multiplies on the left.
        TypeStep(w, {"1", "0", "0", "0", "3", "0", "0", "0", "1"});
        w->change->click();
        Settle();
        QCOMPARE(w->chan_array_r, (Mat3{2, 0, 0, 0, 3, 0, 0, 0, 1}));
        QCOMPARE(w->new_point[1][2], 3.0);

        // Restore: back to the figure as drawn, data grid open again.
        w->initialize->click();
        EXPECT(w, false, false, true, false, false, false);
        QVERIFY(!w->picture_change->isVisible());
        QVERIFY(Same(w->now_point, UnitCube()));
        QCOMPARE(w->chan_array_r, Identity());
        for (QLineEdit* t : w->Text2) QVERIFY(t->text().isEmpty());
        for (QLineEdit* t : w->Text1) QVERIFY(t->isEnabled());
    }

    void stepFromInitialFigure()
    {
        auto* w = open();
        TypeStep(w, {"2", "0", "0", "0", "1", "0", "0", "0", "1"});
        w->change->click();
        w->nextstep->click();
        w->exchange->click();
        EXPECT(w, false, false, false, false, true, true);
        // While the initial figure is shown no step can be made, whatever is typed.
        w->Text2[4]->setText("3");
        EXPECT(w, false, false, false, false, true, true);
        TypeStep(w, {"1", "0", "0", "0", "3", "0", "0", "0", "1"});
        EXPECT(w, false, false, false, false, true, true);
        // Back at the current figure the saved states return, and the accepted
        // step is still there: the next step multiplies onto it.
        w->exchange->click();
        EXPECT(w, false, true, true, false, true, true);
        w->change->click();
        QCOMPARE(w->new_point[1][2], 3.0);
        QCOMPARE(w->new_point[0][2], 2.0);  // diag(1, 3, 1) after diag(2, 1, 1)
        QCOMPARE(w->chan_array_r, (Mat3{2, 0, 0, 0, 3, 0, 0, 0, 1}));
        w->nextstep->click();
        QCOMPARE(w->chan_array_l, (Mat3{2, 0, 0, 0, 3, 0, 0, 0, 1}));
        QCOMPARE(w->now_point[0][2], 2.0);
    }

    // The rotation dialog's "旋转" follows the lab's, also while the dialog
    // stays open: it replaces no pending step and starts from no initial figure.
    void rotationDialogFollowsLab()
    {
        auto* w = open();
        TypeStep(w, {"2", "0", "0", "0", "1", "0", "0", "0", "1"});
        w->change->click();
        w->nextstep->click();
        w->rotate->click();
        auto* d = qobject_cast<xuanzhuan*>(LoadedForm("xuanzhuan"));
        QVERIFY(d);
        d->Text1->setText("0");
        d->Text2->setText("0");
        d->Text3->setText("1");
        d->Text4->setText("90");
        QVERIFY(d->Command1->isEnabled());
        w->exchange->click();
        QVERIFY(!d->Command1->isEnabled());
        d->Command1->click();
        QVERIFY(LoadedForm("xuanzhuan"));
        QCOMPARE(w->change_array, (Mat3{2, 0, 0, 0, 1, 0, 0, 0, 1}));
        w->exchange->click();
        QVERIFY(d->Command1->isEnabled());
        // A typed step is pending: the dialog cannot replace it.
        TypeStep(w, {"1", "0", "0", "0", "3", "0", "0", "0", "1"});
        w->change->click();
        QVERIFY(!d->Command1->isEnabled());
        d->Command1->click();
        QCOMPARE(w->change_array, (Mat3{1, 0, 0, 0, 3, 0, 0, 0, 1}));
        QCOMPARE(w->new_point[1][2], 3.0);
        w->nextstep->click();
        QVERIFY(d->Command1->isEnabled());
        d->Command1->click();
        Settle();
        QVERIFY(!LoadedForm("xuanzhuan"));
        QVERIFY(std::abs(w->change_array[1] + 1) < 1e-4 && std::abs(w->change_array[3] - 1) < 1e-4);
    }

    void editedDataWithoutDrawing()
    {
        auto* w = open();
        w->Text1[0]->setText("3");
        QVERIFY(w->generate->isEnabled());
        TypeStep(w, {"1", "0", "0", "0", "2", "0", "0", "0", "1"});
        w->change->click();
        // The step works on the figure last drawn (the unit cube).
        QCOMPARE(w->new_point[0][2], 1.0);
        QCOMPARE(w->new_point[1][2], 2.0);
        w->initialize->click();
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("3"));
        QVERIFY(!w->generate->isEnabled());
        w->Text1[0]->setText("4");
        QVERIFY(w->generate->isEnabled());
    }

    void flatFirstStep_data()
    {
        QTest::addColumn<QStringList>("step");
        QTest::addColumn<QColor>("marker");
        QTest::newRow("class 0, empty grid") << QStringList{} << QColor(255, 255, 255);
        QTest::newRow("class 1") << QStringList{"1", "1", "1", "2", "2", "2", "0", "0", "0"} << QColor(255, 255, 0);
        QTest::newRow("class 2") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "0"} << QColor(0, 204, 0);
    }
    void flatFirstStep()
    {
        QFETCH(QStringList, step);
        QFETCH(QColor, marker);
        auto* w = open();
        w->Text2[0]->setText("9");  // offers the step
        TypeStep(w, step);
        QVERIFY(w->change->isEnabled());
        w->change->click();
        Settle();
        // The picture's first paint after showing it takes "下一次" away again.
        EXPECT(w, false, false, false, false, true, false);
        const QImage right = GlFrame(w->picture_change);
        QVERIFY(PixelsNear(right, marker, 3) > 0);
    }

    void flatStepAfterNext()
    {
        auto* w = open();
        TypeStep(w, {"2", "0", "0", "0", "1", "0", "0", "0", "1"});
        w->change->click();
        Settle();
        w->nextstep->click();
        TypeStep(w, {"1", "2", "3", "2", "4", "6", "0", "1", "0"});
        w->change->click();
        Settle();
        // The right picture was already shown: "下一次" stays on.
        EXPECT(w, false, false, false, true, true, true);
        w->nextstep->click();
        Settle();
        EXPECT(w, false, true, true, false, true, true);
        // A zoom repaints the right picture: its flat step turns them off.
        w->enlarge->click();
        EXPECT(w, false, false, false, false, true, true);
        // Typing into the step grid gives the saved states back.
        w->Text2[0]->setText("5");
        EXPECT(w, false, true, true, false, true, true);
    }

    // Whether a step keeps a solid is told from its rows as the numbers they
    // are, whatever their size: rows of 1e-300 along the axes are no more
    // parallel than rows of 1, and two equal rows of 1e200 are parallel. A
    // solid step is drawn as a box, its blue face showing, and the lab goes
    // on; a flat one is drawn flat and takes the next steps away.
    void stepClassAtTheEnds_data()
    {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("step");
        QTest::addColumn<bool>("solid");
        const QStringList identity{"1", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("1e-300, 1e-300, 1 after 1e300, 1e300, 1: the unit cube")
            << QStringList{"1e300", "0", "0", "0", "1e300", "0", "0", "0", "1"}
            << QStringList{"1e-300", "0", "0", "0", "1e-300", "0", "0", "0", "1"} << true;
        QTest::newRow("1e-200 thrice after 1e200 thrice: the unit cube")
            << QStringList{"1e200", "0", "0", "0", "1e200", "0", "0", "0", "1e200"}
            << QStringList{"1e-200", "0", "0", "0", "1e-200", "0", "0", "0", "1e-200"} << true;
        QTest::newRow("1e200 along two axes")
            << identity << QStringList{"1e200", "0", "0", "0", "1e200", "0", "0", "0", "1"} << true;
        // (1, 2, 0)·1e-300 and (2, 4, 0)·1e-300.
        QTest::newRow("rows of 1e-300 in one direction")
            << identity << QStringList{"1e-300", "2e-300", "0", "2e-300", "4e-300", "0", "0", "0", "1"} << false;
        QTest::newRow("two equal rows of 1e200")
            << identity << QStringList{"1e200", "1e200", "0", "1e200", "1e200", "0", "0", "0", "1"} << false;
        // Parallel as typed, though 0.2·0.9 and 0.3·0.6 differ in doubles.
        QTest::newRow("rows of tenths in one direction")
            << identity << QStringList{"0.1", "0.2", "0.3", "0.3", "0.6", "0.9", "0", "0", "1"} << false;
    }
    void stepClassAtTheEnds()
    {
        QFETCH(QStringList, data);
        QFETCH(QStringList, step);
        QFETCH(bool, solid);
        auto* w = open();
        MsgRecorder rec;
        for (int k = 0; k < 9; ++k) w->Text1[k]->setText(data[k]);
        w->generate->click();
        TypeStep(w, step);
        w->change->click();
        Settle();
        QVERIFY(rec.texts().isEmpty());
        Shot(w, "t3d-lab-class-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        if (solid) {
            EXPECT(w, false, false, false, true, true, false);
            QVERIFY(PixelsNear(GlFrame(w->picture_change), kFace1, 3) > 500);
        } else {
            EXPECT(w, false, false, false, false, true, false);
        }
    }

    void zoom()
    {
        auto* w = open();
        const Points before = w->now_point;
        for (int i = 0; i < 3; ++i) w->enlarge->click();
        QCOMPARE(w->zoom, 3);
        QVERIFY(std::abs(w->now_point[0][2] - 1.728) < 1e-12);
        for (int i = 0; i < 3; ++i) w->reduce->click();
        QCOMPARE(w->zoom, 0);
        QVERIFY(Same(w->now_point, before, 1e-12));
        // Bounded: the figure never leaves the double range.
        for (int i = 0; i < 5000; ++i) w->enlarge->click();
        QCOMPARE(w->zoom, experiment::kZoomLimit);
        QVERIFY(AllFinite(w->now_point));
        for (int i = 0; i < 10000; ++i) w->reduce->click();
        QCOMPARE(w->zoom, -experiment::kZoomLimit);
        QVERIFY(w->now_point[0][2] > 0);
    }

    void restoreAfterZoom()
    {
        auto* w = open();
        w->enlarge->click();
        TypeStep(w, {"1", "0", "0", "0", "1", "0", "0", "0", "2"});
        w->change->click();
        w->initialize->click();
        QCOMPARE(w->zoom, 0);
        QVERIFY(Same(w->now_point, UnitCube()));
    }

    // "还原" after a "绘图" made at a zoom gives that zoom back with the
    // figure, so the lettering lies on the faces and shows.
    void restoreAfterZoomedDraw()
    {
        auto* w = open();
        w->enlarge->click();
        w->enlarge->click();
        w->Text1[0]->setText("2");
        w->generate->click();
        QCOMPARE(w->zoom, 2);
        Settle();
        const int drawn = LetteringOnFront(w->picture_origin->grabFramebuffer());
        QVERIFY2(drawn > 50, qPrintable(QString::number(drawn)));
        w->enlarge->click();
        TypeStep(w, {"1", "0", "0", "0", "1", "0", "0", "0", "2"});
        w->change->click();
        w->nextstep->click();
        w->initialize->click();
        Settle();
        QCOMPARE(w->zoom, 2);
        QVERIFY(Same(w->now_point, w->first_point));
        // D = diag(2, 1, 1) at 1.2²: V3 = (1, 0, 1) lies at (2.88, 0, 1.44).
        QVERIFY(std::abs(w->now_point[0][3] - 2.88) < 1e-12 && std::abs(w->now_point[2][3] - 1.44) < 1e-12);
        const int restored = LetteringOnFront(w->picture_origin->grabFramebuffer());
        QVERIFY2(restored * 10 > drawn * 9, qPrintable(QStringLiteral("%1 of %2").arg(restored).arg(drawn)));
        Shot(w, "t3d-lab-restored-after-zoomed-draw");
        // A zoom step from there and back keeps figure and lettering together.
        w->reduce->click();
        w->enlarge->click();
        QCOMPARE(w->zoom, 2);
        QVERIFY(Same(w->now_point, w->first_point, 1e-12));
    }

    // The letters x x d s on the front face read as whole strokes from many
    // camera angles: four glyphs, a few more pieces where thin joins part.
    // Lettering that fights the face for depth breaks up into many pieces.
    void letteringReadsCleanly()
    {
        auto* w = open();
        int total = 0, views = 0;
        QStringList pieces;
        for (double dphi : {0.0, 7.0, 13.0, 20.0, -9.0, -17.0})
            for (double dth : {0.0, 11.0, -13.0}) {
                w->camera = StartCamera();
                w->seteyepoint(dphi, dth);
                Settle();
                const int n = LetteringPieces(w->picture_origin->grabFramebuffer());
                pieces << QString::number(n);
                QVERIFY2(n >= 4 && n <= 8, qPrintable(pieces.join(u' ')));
                total += n;
                ++views;
            }
        QVERIFY2(total <= views * 11 / 2, qPrintable(pieces.join(u' ')));
    }

    void dataGrid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<double>("value");
        QTest::newRow("same value") << "1.0" << false << 1.0;
        QTest::newRow("same with letters") << "1abc" << false << 1.0;
        QTest::newRow("other") << "2" << true << 2.0;
        QTest::newRow("empty") << "" << true << 0.0;
    }
    void dataGrid()
    {
        QFETCH(QString, text);
        QFETCH(bool, offered);
        QFETCH(double, value);
        auto* w = open();
        w->Text1[4]->setText(text);
        QCOMPARE(w->generate->isEnabled(), offered);
        if (!offered) return;
        w->generate->click();
        QVERIFY(!w->generate->isEnabled());
        COMPARE_BITS(w->now_point[1][2], value);
        QVERIFY(Same(w->first_point, w->now_point));
    }

    // An entry beyond a double, or a figure that would be, stops "绘图" or
    // "变换" with the program's message, before anything changes; a figure
    // beyond single precision is drawn (clipped).
    void hugeEntries_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("refused");  // "data", "step" or ""
        QTest::newRow("data too large") << "1e400" << "" << "data";
        QTest::newRow("step too large") << "1" << "1e999" << "step";
        QTest::newRow("product overflows") << "1e300" << "1e300" << "step";
        QTest::newRow("beyond single precision") << "1e20" << "1e20" << "";
    }
    void hugeEntries()
    {
        QFETCH(QString, data);
        QFETCH(QString, step);
        QFETCH(QString, refused);
        const QString tooLarge = QStringLiteral("您输入的数太大，错误！请重新输入！！");
        auto* w = open();
        MsgRecorder rec;
        w->Text1[0]->setText(data);
        const QImage left = GlFrame(w->picture_origin);
        w->generate->click();
        Settle();
        if (refused == "data") {
            QCOMPARE(rec.texts(), QStringList{tooLarge});
            QCOMPARE(w->Text1[0]->text(), data);
            QVERIFY(w->generate->isEnabled());  // still offered
            QCOMPARE(w->data_array, Identity());
            QVERIFY(Same(w->now_point, UnitCube()));
            QCOMPARE(GlFrame(w->picture_origin), left);
            return;
        }
        QVERIFY(rec.texts().isEmpty());
        QVERIFY(PixelsNear(GlFrame(w->picture_origin), kFace1, 3) > 500);
        TypeStep(w, {step, "0", "0", "0", "1", "0", "0", "0", "1"});
        const Points now = w->now_point;
        w->change->click();
        Settle();
        if (refused == "step") {
            QCOMPARE(rec.texts(), QStringList{tooLarge});
            QCOMPARE(w->Text2[0]->text(), step);
            QVERIFY(w->picture_change->isHidden());
            EXPECT(w, false, true, true, false, false, false);
            for (QLineEdit* t : w->Text1) QVERIFY(t->isEnabled());
            QCOMPARE(w->chan_array_r, Identity());
            QVERIFY(Same(w->now_point, now));
            return;
        }
        QVERIFY(rec.texts().isEmpty());
        QVERIFY(PixelsNear(GlFrame(w->picture_change), kFace1, 3) > 500);
    }

    // A figure however large is drawn clipped to its picture: its faces fill
    // the outline that an independent projection gives, and nothing of them
    // lies outside it.
    void hugeFigureIsClipped_data()
    {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("step");  // empty: the left picture is checked
        const QStringList identity{"1", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("A(1,1) = 1e308") << identity << QStringList{"1e308", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("A(1,1) = 1e20") << identity << QStringList{"1e20", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("shear A(2,1) = 1e308")
            << identity << QStringList{"1", "0", "0", "1e308", "1", "0", "0", "0", "1"};
        QTest::newRow("D(2,2) = -1e300") << QStringList{"1", "0", "0", "0", "-1e300", "0", "0", "0", "1"}
                                         << QStringList{};
    }
    void hugeFigureIsClipped()
    {
        using namespace projectkit;
        QFETCH(QStringList, data);
        QFETCH(QStringList, step);
        auto* w = open();
        MsgRecorder rec;
        for (int k = 0; k < 9; ++k) w->Text1[k]->setText(data[k]);
        if (w->generate->isEnabled()) w->generate->click();
        if (!step.isEmpty()) {
            TypeStep(w, step);
            w->change->click();
        }
        Settle();
        QVERIFY(rec.texts().isEmpty());
        // The step is made as after any other.
        if (!step.isEmpty()) EXPECT(w, false, false, false, true, true, false);
        const QImage img = GlFrame(step.isEmpty() ? w->picture_origin : w->picture_change);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        Shot(w, "t3d-lab-huge-" + QString(tag).replace(QRegularExpression("\\W+"), "-"));

        // The figure: the unit cube mapped by D, then by A.
        auto matrix = [](const QStringList& t) {
            std::array<L, 9> m{};
            for (int k = 0; k < 9; ++k)
                m[k] = std::strtold(t.value(k, k % 4 == 0 ? "1" : "0").toLatin1().constData(), nullptr);
            return m;
        };
        const std::array<L, 9> d = matrix(data), a = matrix(step);
        std::vector<P3> corners;
        for (int n = 0; n < 8; ++n) {
            const P3 unit{L(n & 1), L((n >> 1) & 1), L((n >> 2) & 1)};
            P3 p{}, q{};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) p[r] += d[3 * r + c] * unit[c];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) q[r] += a[3 * r + c] * p[c];
            corners.push_back(q);
        }
        // The camera at polar angle and azimuth 45 degrees (turned into
        // radians with 0.017453), distance 1, looking at the origin; the box
        // -3..3, -3..3, -100..100 before it.
        const L t = 45 * L(0.017453);
        const P3 eye{std::sin(t) * std::cos(t), std::cos(t), std::sin(t) * std::sin(t)};
        const M4 m = Ortho(-3, 3, -3, 3, -100, 100) * LookAt(eye, {0, 0, 0}, {0, 1, 0});
        const std::vector<QColor> faces{QColor(51, 51, 255), QColor(204, 0, 204), QColor(255, 51, 51),
                                        QColor(0, 204, 204), QColor(0, 204, 0),   QColor(204, 204, 0)};
        const Split split = SplitByOutline(img, m, corners, [&](const QColor& c) { return OneOf(c, faces); });
        QString seen;
        QVERIFY2(ShownInOutline(split, img, 0.05, 0.1, &seen), qPrintable(seen));
    }

    void drag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("dxPx");
        QTest::addColumn<int>("dyPx");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("theta");
        // 500 twips a degree: 100 px is 1500 twips, three degrees.
        QTest::newRow("right") << int(Qt::LeftButton) << 100 << 0 << 48.0 << 45.0;
        QTest::newRow("up") << int(Qt::LeftButton) << 0 << -100 << 45.0 << 48.0;
        QTest::newRow("right button") << int(Qt::RightButton) << 100 << 0 << 45.0 << 45.0;
    }
    void drag()
    {
        QFETCH(int, button);
        QFETCH(int, dxPx);
        QFETCH(int, dyPx);
        QFETCH(double, phi);
        QFETCH(double, theta);
        auto* w = open();
        QWidget* p = w->picture_origin;
        const QPoint start(100, 100);
        QTest::mousePress(p, Qt::MouseButton(button), {}, start);
        // The left button takes the drag cursor; release gives the default back.
        QCOMPARE(p->testAttribute(Qt::WA_SetCursor), button == Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dxPx, dyPx)), p->mapToGlobal(QPointF(start + QPoint(dxPx, dyPx))),
                         Qt::NoButton, Qt::MouseButtons(button), {});
        QApplication::sendEvent(p, &move);
        QVERIFY(std::abs(w->camera.phi - phi) < 1e-4);
        QVERIFY(std::abs(w->camera.theta - theta) < 1e-4);
        QTest::mouseRelease(p, Qt::MouseButton(button), {}, start + QPoint(dxPx, dyPx));
        QVERIFY(!p->testAttribute(Qt::WA_SetCursor));
    }

    void rotationDialog()
    {
        auto* w = open();
        w->rotate->click();
        auto* d = qobject_cast<xuanzhuan*>(LoadedForm("xuanzhuan"));
        QVERIFY(d);
        for (QLineEdit* t : {d->Text1, d->Text2, d->Text3, d->Text4}) QVERIFY(t->text().isEmpty());
        {
            MsgRecorder rec;
            d->Text1->setText("0");
            d->Text2->setText("0");
            d->Text3->setText("1");
            d->Command1->click();
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("参数不全，无法进行旋转")});
            // An axis without a direction builds no rotation.
            d->Text3->setText("0");
            d->Text4->setText("90");
            d->Command1->click();
            QCOMPARE(rec.records.size(), 2);
            QVERIFY(d->isVisible());
            QCOMPARE(w->change_array, Mat3{});
        }
        Shot(d, "t3d-rotate");
        d->Text3->setText("1");
        d->Command1->click();
        Settle();
        QVERIFY(!LoadedForm("xuanzhuan"));
        EXPECT(w, false, false, false, true, true, false);
        QVERIFY(w->picture_change->isVisible());
        QVERIFY(std::abs(w->change_array[1] + 1) < 1e-4 && std::abs(w->change_array[3] - 1) < 1e-4);
        // V7 = (1, 0, 0) turns onto the y axis.
        QVERIFY(std::abs(w->new_point[1][7] - 1) < 1e-4);
        QCOMPARE(w->chan_array_r, w->change_array);
        w->nextstep->click();
        EXPECT(w, false, true, true, false, true, true);
    }

    // Every parameter typed but one beyond a double: the dialog says the
    // number is too large, not that parameters are missing; an empty box is
    // still a missing parameter, whatever the others hold. Either way the
    // dialog stays open with the boxes as typed and the lab has no step.
    void rotationDialogRefuses_data()
    {
        QTest::addColumn<QStringList>("boxes");  // Text1, Text2, Text3 (the axis), Text4 (the angle)
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral("您输入的数太大，错误！请重新输入！！");
        const QString missing = QStringLiteral("参数不全，无法进行旋转");
        QTest::newRow("all four 1e999") << QStringList{"1e999", "1e999", "1e999", "1e999"} << tooLarge;
        QTest::newRow("axis 1e309") << QStringList{"1e309", "0", "1", "90"} << tooLarge;
        QTest::newRow("angle -1e400") << QStringList{"0", "0", "1", "-1e400"} << tooLarge;
        QTest::newRow("an empty box") << QStringList{"0", "", "1", "90"} << missing;
        QTest::newRow("an empty box and 1e999") << QStringList{"1e999", "0", "1", ""} << missing;
    }
    void rotationDialogRefuses()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        auto* w = open();
        w->rotate->click();
        auto* d = qobject_cast<xuanzhuan*>(LoadedForm("xuanzhuan"));
        QVERIFY(d);
        QLineEdit* const box[4] = {d->Text1, d->Text2, d->Text3, d->Text4};
        for (int i = 0; i < 4; ++i) box[i]->setText(boxes[i]);
        MsgRecorder rec;
        d->Command1->click();
        Settle();
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QCOMPARE(LoadedForm("xuanzhuan"), static_cast<QWidget*>(d));
        QVERIFY(d->isVisible());
        for (int i = 0; i < 4; ++i) QCOMPARE(box[i]->text(), boxes[i]);
        QCOMPARE(w->change_array, Mat3{});
        QVERIFY(!w->picture_change->isVisible());
    }

    void calculator_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<QStringList>("c");
        const QStringList zeros{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("empty") << QStringList{} << QStringList{} << zeros;
        QTest::newRow("identity") << QStringList{"1", "", "", "", "1", "", "", "", "1"}
                                  << QStringList{"1.50", "2", "3", "4", "5", "6", "7", "8", "9"}
                                  << QStringList{"1.5", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("letters") << QStringList{"2abc", "x", "", "", "1", "", "", "", "1"}
                                 << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1"}
                                 << QStringList{"2", "2", "2", "1", "1", "1", "1", "1", "1"};
        QTest::newRow("order") << QStringList{"1", "2", "", "", "1", "", "", "", "1"}
                               << QStringList{"1", "", "", "3", "1", "", "", "", "1"}
                               << QStringList{"7", "2", "0", "3", "1", "0", "0", "0", "1"};
        // The first entry is 1e200·1e200 + 1e200·(−1e200) + 0 = 0: its
        // products lie beyond a double, the entry does not.
        QTest::newRow("products beyond a double that cancel")
            << QStringList{"1e200", "1e200", "", "", "1", "", "", "", "1"}
            << QStringList{"1e200", "", "", "-1e200", "1", "", "", "", "1"}
            << QStringList{"0", "1E+200", "0", "-1E+200", "1", "0", "0", "0", "1"};
        // Typed decimals are their exact values: the row (0.4, 0.7, 1.1)
        // times the column (0.7, 0.7, -0.7) is 0, and 0.56 − 0.64 is −0.08.
        QTest::newRow("decimals cancel") << QStringList{"0.4", "0.7", "1.1", "0.3", "1", "", "", "", "1"}
                                         << QStringList{"0.7", "", "", "0.7", "", "", "-0.7", "", ""}
                                         << QStringList{"0", "0", "0", "0.91", "0", "0", "-0.7", "0", "0"};
        QTest::newRow("decimals") << QStringList{"-0.8", "-0.8", "", "", "1", "", "", "", "1"}
                                  << QStringList{"-0.7", "", "", "0.8", "", "", "", "", ""}
                                  << QStringList{"-0.08", "0", "0", "0.8", "0", "0", "0", "0", "0"};
        QTest::newRow("a third") << QStringList{"1/3", "", "", "", "", "", "", "", ""}
                                 << QStringList{"1", "2", "", "", "", "", "", "", ""}
                                 << QStringList{"0.333333333333333", "0.666666666666667", "0", "0", "0", "0", "0",
                                                "0", "0"};
        // Finite entries whose products lie beyond a double: 1e200·1e200.
        QTest::newRow("products beyond a double")
            << QStringList{"1e200", "", "", "", "1", "", "", "", "1"} << QStringList{"1e200", "", "", "", "1", "", "", "", "1"}
            << QStringList{OverflowText(), "0", "0", "0", "1", "0", "0", "0", "1"};
    }
    void calculator()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(QStringList, c);
        auto* w = open();
        w->calculator->click();
        auto* calc = qobject_cast<calculatorform*>(LoadedForm("calculatorform"));
        QVERIFY(calc);
        for (int k = 0; k < 9; ++k) {
            calc->Text1[k]->setText(k < a.size() ? a[k] : QString());
            calc->Text2[k]->setText(k < b.size() ? b[k] : QString());
        }
        calc->compute->click();
        for (int k = 0; k < 9; ++k) QCOMPARE(WholeText(calc->Text3[k]), c[k]);
        calc->compute->click();
        for (int k = 0; k < 9; ++k) QCOMPARE(WholeText(calc->Text3[k]), c[k]);
    }

    void calculatorChain()
    {
        auto* calc = ShowForm<calculatorform>();
        // "下一次" before any compute empties A.
        calc->Text1[0]->setText("5");
        calc->next->click();
        QVERIFY(calc->Text1[0]->text().isEmpty());
        const QStringList m{"1", "1", "", "", "1", "", "", "", "1"};
        for (int k = 0; k < 9; ++k) {
            calc->Text1[k]->setText(m[k]);
            calc->Text2[k]->setText(m[k]);
        }
        calc->compute->click();
        calc->next->click();
        QCOMPARE(calc->Text1[1]->text(), QStringLiteral("2"));
        for (int k = 0; k < 9; ++k) {
            QVERIFY(calc->Text2[k]->text().isEmpty());
            calc->Text2[k]->setText(m[k]);
        }
        calc->compute->click();
        QCOMPARE(calc->Text3[1]->text(), QStringLiteral("3"));
        Shot(calc, "t3d-calculator");
        calc->clean->click();
        for (QLineEdit** g : {calc->Text1, calc->Text2, calc->Text3})
            for (int k = 0; k < 9; ++k) QVERIFY(g[k]->text().isEmpty());
    }

    // A number beyond a double stops "计算" and "下一次" with the program's
    // message: every box stays as it was.
    void calculatorRefusesBeyondADouble_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        QTest::newRow("计算, 1e999 in A") << "Text1" << 4 << "1e999" << "compute";
        QTest::newRow("计算, -1e999 in B") << "Text2" << 8 << "-1e999" << "compute";
        QTest::newRow("计算, 1/1e-400 in A") << "Text1" << 0 << "1/1e-400" << "compute";
        QTest::newRow("计算, 1/1e-400 in B") << "Text2" << 3 << "1/1e-400" << "compute";
        QTest::newRow("下一次, 1e999 typed over the product") << "Text3" << 1 << "1e999" << "next";
        QTest::newRow("下一次, 1/1e-400 typed over the product") << "Text3" << 7 << "1/1e-400" << "next";
    }
    void calculatorRefusesBeyondADouble()
    {
        QFETCH(QString, grid);
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, button);
        auto* calc = ShowForm<calculatorform>();
        for (int k = 0; k < 9; ++k) {
            calc->Text1[k]->setText(QString::number(k + 1));
            calc->Text2[k]->setText(k % 4 == 0 ? QStringLiteral("2") : QString());
        }
        calc->compute->click();
        QCOMPARE(WholeText(calc->Text3[1]), QStringLiteral("4"));  // 2 · 2
        Find<QLineEdit>(calc, grid, box)->setText(entry);
        QStringList before;
        for (QLineEdit** g : {calc->Text1, calc->Text2, calc->Text3})
            for (int k = 0; k < 9; ++k) before << WholeText(g[k]);
        MsgRecorder rec;
        Find<QPushButton>(calc, button)->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("您输入的数太大，错误！请重新输入！！")});
        QCOMPARE(rec.records.first().kind, MsgKind::Plain);
        QStringList after;
        for (QLineEdit** g : {calc->Text1, calc->Text2, calc->Text3})
            for (int k = 0; k < 9; ++k) after << WholeText(g[k]);
        QCOMPARE(after, before);
    }

    // "下一次" carries what the product boxes show, read as typed: a third
    // of the identity, carried on and times 3, is what typing the shown
    // digits gives.
    void calculatorCarriesTheShownDigits_data()
    {
        QTest::addColumn<bool>("carried");
        QTest::newRow("carried by 下一次") << true;
        QTest::newRow("typed") << false;
    }
    void calculatorCarriesTheShownDigits()
    {
        QFETCH(bool, carried);
        auto* calc = ShowForm<calculatorform>();
        // 0.333333333333333 · 3, worked out exactly by the test.
        const QString want = *DecimalText(mpq_class(DecimalValue("0.333333333333333") * 3));
        QCOMPARE(want, QStringLiteral("0.999999999999999"));
        if (carried) {
            for (int k = 0; k < 9; ++k) {
                calc->Text1[k]->setText(k % 4 == 0 ? QStringLiteral("1/3") : QString());
                calc->Text2[k]->setText(k % 4 == 0 ? QStringLiteral("1") : QString());
            }
            calc->compute->click();
            calc->next->click();
        } else {
            for (int k = 0; k < 9; ++k) calc->Text1[k]->setText(k % 4 == 0 ? QStringLiteral("0.333333333333333") : "0");
        }
        QCOMPARE(WholeText(calc->Text1[0]), QStringLiteral("0.333333333333333"));
        for (int k = 0; k < 9; ++k) calc->Text2[k]->setText(k % 4 == 0 ? QStringLiteral("3") : QString());
        calc->compute->click();
        for (int k = 0; k < 9; ++k) QCOMPARE(WholeText(calc->Text3[k]), k % 4 == 0 ? want : QStringLiteral("0"));
    }

    // Within one "计算" the product is exact; "下一次" carries its shown
    // digits: a third of 1.03 shows as 0.343333333333333, which times 600,
    // less 203.94, is 2.0599999999998.
    void calculatorChainIsExact()
    {
        auto* calc = ShowForm<calculatorform>();
        const QStringList a{"1/3", "1", "", "", "1", "", "", "", "1"};
        const QStringList b1{"1.03", "", "", "", "1", "", "", "", "1"};
        const QStringList b2{"600", "", "", "-203.94", "1", "", "", "", "1"};
        for (int k = 0; k < 9; ++k) {
            calc->Text1[k]->setText(a[k]);
            calc->Text2[k]->setText(b1[k]);
        }
        calc->compute->click();
        QCOMPARE(WholeText(calc->Text3[0]), QStringLiteral("0.343333333333333"));
        calc->next->click();
        QCOMPARE(WholeText(calc->Text1[0]), QStringLiteral("0.343333333333333"));
        for (int k = 0; k < 9; ++k) calc->Text2[k]->setText(b2[k]);
        calc->compute->click();
        const mpq_class want = DecimalValue("0.343333333333333") * 600 - DecimalValue("203.94");
        QCOMPARE(*DecimalText(want), QStringLiteral("2.0599999999998"));
        QCOMPARE(WholeText(calc->Text3[0]), *DecimalText(want));
        QCOMPARE(calc->Text3[1]->text(), QStringLiteral("1"));
        Shot(calc, "t3d-calculator-exact-chain");
        calc->compute->click();
        QCOMPARE(WholeText(calc->Text3[0]), *DecimalText(want));
        // Typed, the same digits and a 0 count the same.
        calc->Text1[0]->setText(QStringLiteral("0.3433333333333330"));
        calc->compute->click();
        QCOMPARE(WholeText(calc->Text3[0]), *DecimalText(want));
    }

    // Random 3x3 factors of one- and two-decimal entries, a third of the
    // products' entries cancelling to 0: each box shows the exact entry,
    // written out in full by the test.
    void calculatorProductsAreExact()
    {
        auto* calc = ShowForm<calculatorform>();
        std::mt19937 g(11108);
        std::uniform_int_distribution<int> units(-999, 999);
        for (int n = 0; n < 1000; ++n) {
            const int scale = n % 2 ? 100 : 10;
            int a[9], b[9];
            for (int k = 0; k < 9; ++k) {
                a[k] = scale == 10 ? units(g) / 10 : units(g);
                b[k] = scale == 10 ? units(g) / 10 : units(g);
            }
            // Column c of B orthogonal to row c of A: entry (c, c) is 0.
            if (n % 3 == 1)
                for (int c = 0; c < 3; ++c) {
                    b[c] = a[3 * c + 1], b[3 + c] = -a[3 * c], b[6 + c] = 0;
                }
            mpq_class ea[9], eb[9];
            for (int k = 0; k < 9; ++k) {
                ea[k] = mpq_class(a[k], scale);
                eb[k] = mpq_class(b[k], scale);
                ea[k].canonicalize();
                eb[k].canonicalize();
                calc->Text1[k]->setText(*DecimalText(ea[k]));
                calc->Text2[k]->setText(*DecimalText(eb[k]));
            }
            calc->compute->click();
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    mpq_class e;
                    for (int k = 0; k < 3; ++k) e += ea[3 * r + k] * eb[3 * k + c];
                    if (n % 3 == 1 && r == c) QCOMPARE(sgn(e), 0);
                    QCOMPARE(calc->Text3[3 * r + c]->text(), *DecimalText(e));
                }
        }
    }

    // Long products show fitted or shortened with their exponent; overflowed
    // ones show the overflow word and are not carried on by "下一次".
    void calculatorLongAndOverflow()
    {
        auto* calc = ShowForm<calculatorform>();
        const QStringList a{"1e200", "0.2", "0.3", "2e200", "0.5", "0.6", "-3e200", "0.8", "0.9"};
        const QStringList b{"0.1", "-0.1", "1e200", "-2.77555756156289e-17", "1", "1", "1", "1", "1"};
        for (int k = 0; k < 9; ++k) {
            calc->Text1[k]->setText(a[k]);
            calc->Text2[k]->setText(b[k]);
        }
        calc->compute->click();
        Shot(calc, "t3d-calculator-long");
        for (int k = 0; k < 9; ++k) {
            QLineEdit* t = calc->Text3[k];
            QVERIFY2(TextFits(t), qPrintable(t->text()));
            QVERIFY(!t->text().contains("nan", Qt::CaseInsensitive) && !t->text().contains("inf", Qt::CaseInsensitive));
        }
        // Column 2 (A's 1e200 times B's) overflows in every row; column 0 is
        // a·0.1 plus terms below 1, for a of 1e200, 2e200 and -3e200: to 15
        // digits 1e199, 2e199 and -3e199.
        const QStringList column0{"1E+199", "2E+199", "-3E+199"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(calc->Text3[3 * r + 2]->text(), OverflowText());
            QVERIFY(ShownFaithfully(calc->Text3[3 * r]->text(), calc->Text3[3 * r]->toolTip(), column0[r]));
            QCOMPARE(WholeText(calc->Text3[3 * r]), column0[r]);
        }
        {
            MsgRecorder rec;
            calc->next->click();
            QCOMPARE(rec.texts().size(), 1);
        }
        QCOMPARE(calc->Text1[0]->text(), QStringLiteral("1e200"));
        QCOMPARE(calc->Text3[2]->text(), OverflowText());

        // Without the overflow the whole values go on.
        calc->Text2[2]->setText("0");
        calc->compute->click();
        const QString whole = WholeText(calc->Text3[0]);
        calc->next->click();
        QCOMPARE(WholeText(calc->Text1[0]), whole);
        QVERIFY(TextFits(calc->Text1[0]));
        for (int k = 0; k < 9; ++k) calc->Text2[k]->setText(k % 4 == 0 ? "1" : "");
        calc->compute->click();
        QCOMPARE(WholeText(calc->Text3[0]), whole);
    }

    void helpWindow()
    {
        auto* w = open();
        w->help->click();
        auto* h = qobject_cast<helpform*>(LoadedForm("helpform"));
        QVERIFY(h);
        QVERIFY(h->OLE1->toPlainText().contains(QStringLiteral("三维图形变换实验区操作说明")));
        Shot(h, "t3d-help");
    }

    void noPixelFormat()
    {
        bool ended = false;
        SetGlProbeForTest([] { return false; });
        SetEndProgramForTest([&] { ended = true; });
        {
            // The message comes once the lab is on screen, over the whole
            // lab, which takes events while it is open; the program ends
            // after it.
            ModalWatchdog dog;
            MsgRecorder rec;
            bool overShownLab = false;
            rec.whileOpen = [&](QMessageBox* box) {
                auto* lab = LoadForm<experiment>();
                overShownLab = box->parentWidget() == lab && lab->windowHandle() && lab->windowHandle()->isExposed();
                QResizeEvent resize(lab->size(), lab->size());
                QApplication::sendEvent(lab, &resize);
                MoveOver(lab->picture_origin, QPoint(5, 5));
                QVERIFY(!ended);
                box->button(QMessageBox::Ok)->click();
            };
            auto* w = LoadForm<experiment>();
            QVERIFY(rec.records.isEmpty());
            ShowForm<experiment>();
            QTRY_VERIFY_WITH_TIMEOUT(ended, kSlowMs);
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("there has no PixelFormat")});
            QVERIFY(overShownLab);
            QVERIFY(!dog.fired);
            w->close();
        }
        SetGlProbeForTest(nullptr);
        SetEndProgramForTest(nullptr);
    }
};

QTEST_MAIN(TestExperiment)
#include "tst_experiment.moc"
