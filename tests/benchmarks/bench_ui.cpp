// How fast the program feels, measured in one run against references taken in
// the same run: start-up to the visible menu against a bare Qt window, the
// click-to-visible time of every experiment and of both 3D labs, the frame
// time while dragging each 3D view against a minimal OpenGL program of the
// view's size, and the memory with every experiment open.
//
// Run by hand (see README.md): it starts itself again as child processes,
// one per measurement, so that every figure starts from a fresh process.
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/t3d_gl.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "experiments/volume/frmtj.h"
#include "experiments/volume/solidview.h"
#include "experiments/volume/volume_gl.h"
#include "experiments/volume/maths/volume_lab.h"
#include "shell/app/windows.h"
#include "shell/ui/forms.h"
#include "shell/ui/frmxdsy.h"
#include "shell/ui/startup.h"

#include <GL/gl.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <xcb/xcb.h>

namespace {

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Waits until the X server has carried out everything sent so far (the
// pictures put on screen included).
void XRoundTrip()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

double RssMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Counts paint events of one widget; `painted` turns true at the first one
// after arm().
// The first event delivered after the paint marks the end of the repaint it
// belongs to (composition and flush included); the time is taken there, once
// the server has shown it, before whatever the window starts afterwards.
class PaintWatch : public QObject {
public:
    std::function<bool(QObject*)> match;
    bool painted = false;
    qint64 shownNs = -1;  // on the clock below
    QElapsedTimer clock;
    PaintWatch() { clock.start(); }
    // Any widget of the named window: one covered by opaque children gets no
    // paint of its own.
    void watchWindow(const QString& name)
    {
        match = [name](QObject* o) {
            return o->isWidgetType() && static_cast<QWidget*>(o)->window()->objectName() == name;
        };
    }
    void arm()
    {
        painted = false;
        shownNs = -1;
    }
    void stamp()
    {
        XRoundTrip();
        shownNs = clock.nsecsElapsed();
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            if (match && match(o)) painted = true;
        } else if (painted && shownNs < 0) {
            stamp();
        }
        return false;
    }
};

// What the program's main() does before its first window, with the watch
// seeing every event.
void StartProgram(QApplication& app, PaintWatch& watch)
{
    SetupApplication(app);
    RegisterAllWindows();
    app.installEventFilter(&watch);
}

// Processes events until the watch saw a paint and the server showed it.
bool WaitPainted(PaintWatch& w, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!w.painted && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (w.painted && w.shownNs < 0) w.stamp();
    return w.painted;
}

void Say(const QString& s)
{
    std::fputs(qPrintable(s + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// ---- Child: the program's start-up, or the bare reference.

int ChildStartup(int argc, char** argv, bool bare)
{
    QApplication app(argc, argv);
    PaintWatch watch;
    app.installEventFilter(&watch);
    QLabel* label = nullptr;
    if (bare) {
        label = new QLabel(QStringLiteral("线性代数实验"));
        watch.match = [label](QObject* o) { return o == label; };
        label->show();
    } else {
        // What the program's main() does.
        SetupApplication(app);
        RegisterAllWindows();
        watch.watchWindow(QStringLiteral("Frmxdsy"));
        ShowStartWindow();
    }
    WaitPainted(watch);
    Say(QStringLiteral("visible"));
    std::_Exit(0);
}

// ---- Child: opening every window, then the memory.

QWidget* TopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// A person's pause between two clicks: whatever a window starts once it is
// on screen runs here, not in the next click's time.
void Pause(int ms = 500)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

double TimeOpen(PaintWatch& watch, const QString& name, const std::function<void()>& click)
{
    Pause();
    watch.watchWindow(name);
    watch.arm();
    const qint64 start = watch.clock.nsecsElapsed();
    click();
    const bool ok = WaitPainted(watch);
    const double ms = (watch.shownNs - start) / 1e6;
    return ok && TopLevel(name) ? ms : -1;
}

int ChildOpen(int argc, char** argv)
{
    QApplication app(argc, argv);
    PaintWatch watch;
    StartProgram(app, watch);
    watch.watchWindow(QStringLiteral("Frmxdsy"));
    ShowStartWindow();
    WaitPainted(watch);
    auto* menu = qobject_cast<Frmxdsy*>(TopLevel(QStringLiteral("Frmxdsy")));
    Say(QStringLiteral("rss menu %1").arg(RssMiB(), 0, 'f', 1));
    for (int i = 0; i < Frmxdsy::kButtons; ++i) {
        const double ms = TimeOpen(watch, Frmxdsy::TargetForm(i), [&] { menu->Command1[i]->click(); });
        Say(QStringLiteral("open %1 %2").arg(Frmxdsy::TargetForm(i)).arg(ms, 0, 'f', 1));
    }
    Say(QStringLiteral("rss ten %1").arg(RssMiB(), 0, 'f', 1));
    // The two 3D labs, opened as their sheets' lab buttons open them.
    for (const char* lab : {"frmS9shiyanqu", "experiment"}) {
        const QString name = QString::fromLatin1(lab);
        const double ms = TimeOpen(watch, name, [&] { ShowFormByName(name); });
        Say(QStringLiteral("open %1 %2").arg(name).arg(ms, 0, 'f', 1));
    }
    Say(QStringLiteral("rss labs %1").arg(RssMiB(), 0, 'f', 1));
    std::_Exit(0);
}

// ---- Child: frame times while dragging.

constexpr int kWarmFrames = 10;
constexpr int kFrames = 120;

// Average time of one drag step: the move is sent, then the picture's
// repaint is waited for until it is on screen.
double DragFrameMs(QWidget* target, QWidget* painted, const QPoint& at)
{
    PaintWatch watch;
    watch.match = [painted](QObject* o) { return o == painted; };
    qApp->installEventFilter(&watch);
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(p), target->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QElapsedTimer t;
    int lost = 0;
    for (int k = 0; k < kWarmFrames + kFrames; ++k) {
        if (k == kWarmFrames) t.start();
        // Back and forth, so the picture turns on every step and stays in bounds.
        const QPoint p = at + QPoint(k % 2 ? 20 : 0, 0);
        watch.arm();
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        if (!WaitPainted(watch, 2000)) ++lost;
    }
    const double ms = t.nsecsElapsed() / 1e6 / kFrames;
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    qApp->removeEventFilter(&watch);
    return lost ? -1 : ms;
}

// The reference: a window holding nothing but one OpenGL widget of the
// view's size, drawing the same scene and turning it on every drag step.
class Reference : public QOpenGLWidget {
public:
    std::function<void()> draw;
    std::function<void(QMouseEvent*)> press, move;

protected:
    void initializeGL() override {}
    void paintGL() override { draw(); }
    void mousePressEvent(QMouseEvent* e) override { press(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        move(e);
        update();
    }
};

double ReferenceFrameMs(QSize size, std::function<void()> draw, std::function<void(QMouseEvent*)> press,
                        std::function<void(QMouseEvent*)> move)
{
    auto* r = new Reference;
    r->setFormat(volume::ViewFormat());
    r->draw = std::move(draw);
    r->press = std::move(press);
    r->move = std::move(move);
    r->setFixedSize(size);
    r->show();
    PaintWatch first;
    first.match = [r](QObject* o) { return o == r; };
    qApp->installEventFilter(&first);
    WaitPainted(first);
    qApp->removeEventFilter(&first);
    const double ms = DragFrameMs(r, r, QPoint(size.width() / 3, size.height() / 2));
    delete r;
    return ms;
}

// A turn about y by the pointer's horizontal steps, as the views turn.
struct Turn {
    float ry = 0;
    int lastX = 0;
    std::function<void(QMouseEvent*)> press() { return [this](QMouseEvent* e) { lastX = int(e->position().x()); }; }
    std::function<void(QMouseEvent*)> move()
    {
        return [this](QMouseEvent* e) {
            ry += float(int(e->position().x()) - lastX);
            lastX = int(e->position().x());
        };
    }
};

void SolidScene(int i, float rotX, float rotY, QSize px)
{
    using namespace volume;
    static constexpr float lift[4] = {-2.5f, -2.5f, -4.f, -4.f}, scale[4] = {0.5f, 0.5f, 0.3f, 0.3f};
    if (!GLView(px.width(), px.height())) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glRotatef(rotX, 1, 0, 0);
    glRotatef(rotY, 0, 1, 0);
    glTranslatef(0, lift[i], 0);
    DrawAxes();
    glScalef(scale[i], scale[i], scale[i]);
    const SheetData& d = Sheet();
    switch (i) {
    case 0: DrawBox(d.A0.data()); break;
    case 1: DrawTetra(d.A1.data()); break;
    case 2: DrawFrustum3(d.A2.data()); break;
    default: DrawFrustum4(d.A3.data()); break;
    }
    glPopMatrix();
}

void Report(const QString& what, QSize size, double view, double ref)
{
    Say(QStringLiteral("frame %1 %2x%3 %4 %5").arg(what).arg(size.width()).arg(size.height()).arg(view, 0, 'f', 3).arg(ref, 0, 'f', 3));
}

int ChildFrames(int argc, char** argv)
{
    QApplication app(argc, argv);
    PaintWatch watch;
    StartProgram(app, watch);

    // Experiment 9's sheet, generated, each picture scrolled into view.
    watch.watchWindow(QStringLiteral("Frmtj"));
    auto* sheet = ShowForm<Frmtj>();
    WaitPainted(watch);
    sheet->cmdCreate->click();
    for (int i = 0; i < 4; ++i) {
        volume::SolidView* v = sheet->Pictimu[i];
        sheet->VScroll1->setValue(std::min(2750, std::max(0, v->y() - 120)));
        watch.match = [v](QObject* o) { return o == v; };
        watch.arm();
        v->update();
        WaitPainted(watch);
        const double view = DragFrameMs(v, v, QPoint(v->width() / 3, v->height() / 2));
        Turn turn;
        const QSize px = v->size() * v->devicePixelRatioF();
        const double ref = ReferenceFrameMs(
            v->size(), [&, i] { SolidScene(i, 20, turn.ry, px); }, turn.press(), turn.move());
        Report(QStringLiteral("Pictimu(%1)").arg(i), v->size(), view, ref);
    }

    // Experiment 9's lab with the parallelepiped D drawn.
    {
        watch.watchWindow(QStringLiteral("frmS9shiyanqu"));
        watch.arm();
        auto* lab = ShowForm<Frms9shiyanqu>();
        WaitPainted(watch);
        if (lab->cmdDraw[0]->isEnabled()) lab->cmdDraw[0]->click();
        QWidget* v = lab->Picture1;
        const double view = DragFrameMs(v, v, QPoint(v->width() / 3, v->height() / 2));
        Turn turn;
        const QSize px = v->size() * v->devicePixelRatioF();
        const double ref = ReferenceFrameMs(
            v->size(),
            [&] {
                using namespace volume;
                if (!GLView(px.width(), px.height())) return;
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                glPushMatrix();
                glRotatef(turn.ry, 0, 1, 0);
                glTranslatef(0, -2.5f, 0);
                DrawAxes();
                glScalef(lab->Zoom, lab->Zoom, lab->Zoom);
                if (lab->shown(0)) DrawBox(Lab().VtxD.data());
                glPopMatrix();
            },
            turn.press(), turn.move());
        Report(QStringLiteral("frmS9shiyanqu.Picture1"), v->size(), view, ref);
    }

    // Experiment 10's lab: the picture of the cube before the steps. The
    // reference draws the lab's own frame in its own context.
    {
        watch.watchWindow(QStringLiteral("experiment"));
        watch.arm();
        auto* lab = ShowForm<experiment>();
        WaitPainted(watch);
        T3dPicture* v = lab->picture_origin;
        const double view = DragFrameMs(v, v, QPoint(v->width() / 3, v->height() / 2));
        // The lab stays out of sight meanwhile, so that its own picture does
        // not repaint with the reference's turns.
        const QSize size = v->size();
        lab->hide();
        const double ref = ReferenceFrameMs(size, v->frame, v->mouseDown, v->mouseMove);
        lab->show();
        Report(QStringLiteral("experiment.picture_origin"), size, view, ref);
    }
    std::_Exit(0);
}

// ---- The run: every child, then the figures and their ratios.

QStringList RunChild(const QString& exe, const QString& mode, const QStringList& env = {}, double* ms = nullptr)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env) e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(exe, {mode});
    QStringList lines;
    QByteArray buf;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        if (!p.bytesAvailable()) p.waitForReadyRead(100);
        buf += p.readAllStandardOutput();
        while (buf.contains('\n')) {
            const int n = buf.indexOf('\n');
            lines << QString::fromUtf8(buf.left(n));
            buf.remove(0, n + 1);
            if (ms && lines.last() == QLatin1String("visible")) {
                *ms = t.nsecsElapsed() / 1e6;
                ms = nullptr;
            }
        }
        if (p.state() == QProcess::NotRunning && !p.bytesAvailable()) break;
    }
    p.waitForFinished(60000);
    return lines;
}

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString exe = QCoreApplication::applicationFilePath();
    const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 9;

    std::vector<double> menu, bare;
    RunChild(exe, QStringLiteral("bare"));  // warms the disk cache for both
    RunChild(exe, QStringLiteral("menu"));
    for (int r = 0; r < rounds; ++r) {
        double a = -1, b = -1;
        RunChild(exe, QStringLiteral("menu"), {}, &a);
        RunChild(exe, QStringLiteral("bare"), {}, &b);
        menu.push_back(a);
        bare.push_back(b);
    }
    const double m = Median(menu), b = Median(bare);
    Say(QStringLiteral("(a) start-up to visible window, median of %1 (ms):").arg(rounds));
    Say(QStringLiteral("    menu %1  bare Qt label %2  ratio %3  (goal <= 1.3)").arg(m, 0, 'f', 1).arg(b, 0, 'f', 1).arg(m / b, 0, 'f', 2));

    // Each window's median over fresh processes; memory from the last.
    const int openRounds = std::max(1, rounds / 3);
    Say(QStringLiteral("(b) click to visible window, median of %1 (ms, goal < 100):").arg(openRounds));
    std::map<QString, double> rss;
    QStringList order;
    std::map<QString, std::vector<double>> times;
    for (int r = 0; r < openRounds; ++r)
        for (const QString& line : RunChild(exe, QStringLiteral("open"))) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.value(0) == QLatin1String("open")) {
                if (!order.contains(f.value(1))) order << f.value(1);
                const double ms = f.value(2).toDouble();
                times[f.value(1)].push_back(ms < 0 ? 1e9 : ms);
            } else if (f.value(0) == QLatin1String("rss")) {
                rss[f.value(1)] = f.value(2).toDouble();
            }
        }
    std::vector<double> opens;
    double worst = 0;
    for (const QString& name : order) {
        const double ms = Median(times[name]);
        opens.push_back(ms);
        worst = std::max(worst, ms);
        Say(QStringLiteral("    %1 %2").arg(name, -16).arg(ms >= 1e9 ? QStringLiteral("not shown") : QString::number(ms, 'f', 1)));
    }
    Say(QStringLiteral("    median %1  worst %2").arg(Median(opens), 0, 'f', 1).arg(worst, 0, 'f', 1));

    Say(QStringLiteral("(c) frame time while dragging, LP_NUM_THREADS=1 (ms; view / minimal program of the view's size; goal <= 1.2):"));
    for (const QString& line : RunChild(exe, QStringLiteral("frames"), {QStringLiteral("LP_NUM_THREADS=1")})) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.value(0) != QLatin1String("frame")) continue;
        const double v = f.value(3).toDouble(), r = f.value(4).toDouble();
        Say(QStringLiteral("    %1 %2  view %3 (%4 fps)  reference %5 (%6 fps)  ratio %7")
                .arg(f.value(1), -26)
                .arg(f.value(2), -8)
                .arg(v, 0, 'f', 2)
                .arg(v > 0 ? 1000 / v : 0, 0, 'f', 0)
                .arg(r, 0, 'f', 2)
                .arg(r > 0 ? 1000 / r : 0, 0, 'f', 0)
                .arg(r > 0 ? v / r : 0, 0, 'f', 2));
    }

    Say(QStringLiteral("(d) memory (RSS, MiB): menu %1  ten experiments open %2 (goal <= 208)  with both labs %3")
            .arg(rss[QStringLiteral("menu")], 0, 'f', 1)
            .arg(rss[QStringLiteral("ten")], 0, 'f', 1)
            .arg(rss[QStringLiteral("labs")], 0, 'f', 1));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "menu") return ChildStartup(argc, argv, false);
    if (mode == "bare") return ChildStartup(argc, argv, true);
    if (mode == "open") return ChildOpen(argc, argv);
    if (mode == "frames") return ChildFrames(argc, argv);
    return Run(argc, argv);
}
