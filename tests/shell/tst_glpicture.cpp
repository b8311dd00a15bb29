// A picture's lines and points are as thick, in the window's own pixels, as
// asked, whatever the screen's device pixel ratio: the program runs here at
// scale factor 2 (as on a 1920 × 1080 laptop at 200 %), where the picture's
// framebuffer has two device pixels for each of the window's.
#include "testkit.h"

#include "shell/ui/glpicture.h"

#include <GL/gl.h>
#include <QApplication>
#include <functional>

namespace {

// A picture that draws what the test gives it, black on white.
class Drawing : public GlPicture {
public:
    explicit Drawing(std::function<void()> draw) : m_draw(std::move(draw)) {}

protected:
    void paintGL() override
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(0, 0, 0);
        m_draw();
    }

private:
    std::function<void()> m_draw;
};

bool Dark(QRgb c) { return qGray(c) < 128; }

// The dark pixels across the middle row of the image, and in all of it.
int DarkAcross(const QImage& img)
{
    int n = 0;
    for (int x = 0; x < img.width(); ++x) n += Dark(img.pixel(x, img.height() / 2));
    return n;
}
int DarkAll(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += Dark(img.pixel(x, y));
    return n;
}

}  // namespace

class TestGlPicture : public QObject {
    Q_OBJECT

private slots:
    void thickness_data()
    {
        // The width asked for in window pixels, or none (the picture's
        // default), and whether a point is drawn instead of a line.
        QTest::addColumn<float>("width");
        QTest::addColumn<bool>("point");
        QTest::addColumn<int>("windowPx");  // expected thickness in window pixels
        QTest::newRow("line, default width") << 0.0f << false << 1;
        QTest::newRow("line, width 1") << 1.0f << false << 1;
        QTest::newRow("line, width 2") << 2.0f << false << 2;
        QTest::newRow("line, width 3") << 3.0f << false << 3;
        QTest::newRow("point, default size") << 0.0f << true << 1;
    }
    void thickness()
    {
        QFETCH(float, width);
        QFETCH(bool, point);
        QFETCH(int, windowPx);
        Drawing pic([&] {
            if (width > 0) GlLineWidth(width);
            // A vertical line through the middle, or a point a little off it
            // (the middle is a pixel corner, where a point's square is cut).
            if (point) {
                glBegin(GL_POINTS);
                glVertex2f(0.05f, 0.05f);
            } else {
                glBegin(GL_LINES);
                glVertex2f(0.05f, -1);
                glVertex2f(0.05f, 1);
            }
            glEnd();
        });
        pic.resize(40, 40);
        pic.show();
        QVERIFY(Exposed(&pic));
        const qreal ratio = pic.devicePixelRatioF();
        QCOMPARE(ratio, 2.0);
        const QImage img = GlFrame(&pic);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), QSize(80, 80));
        const int devicePx = int(windowPx * ratio);
        if (point) QCOMPARE(DarkAll(img), devicePx * devicePx);
        else QCOMPARE(DarkAcross(img), devicePx);
    }
};

int main(int argc, char** argv)
{
    // Before the application starts: the scale factor is read once.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestGlPicture t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_glpicture.moc"
