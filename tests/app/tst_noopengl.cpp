// Experiments 9 and 10 on an X display without GLX, and with the toolkit given
// no OpenGL integration: each runs in a child process of this program on a
// display of its own, so that a crash or an exit from inside a library ends
// the child, not the test.
#include "testkit.h"

#include "experiments/transform3d/timu10.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "experiments/volume/frmtj.h"
#include "shell/app/windows.h"
#include "shell/twips.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/startup.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// ---- The child: opens one experiment the way a student would.

MsgRecorder* g_child = nullptr;

// Printed at every end of the child, the library's own exit included.
void PrintMessages()
{
    if (!g_child) return;
    for (const QString& t : g_child->texts()) std::printf("MESSAGE %s\n", t.toUtf8().constData());
    std::fflush(stdout);
}

void Report(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void Hover(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &move);
}

// The box is shown for real: while it is open the window under it is sent
// events (a resize, a mouse move), as a window system may; then it is answered.
void AnswerOver(QWidget* window)
{
    g_child->whileOpen = [window](QMessageBox* box) {
        const bool shown = box->parentWidget() == window && window->windowHandle()
                           && window->windowHandle()->isExposed();
        Report(shown ? "BOX OVER SHOWN WINDOW" : "BOX BEFORE THE WINDOW WAS SHOWN");
        QResizeEvent resize(window->size(), window->size());
        QApplication::sendEvent(window, &resize);
        Hover(window);
        Report("EVENTS DURING BOX");
        box->button(QMessageBox::Ok)->click();
    };
}

int RunChild(int argc, char** argv, const QString& which)
{
    QApplication app(argc, argv);
    SetupApplication(app);
    RegisterAllWindows();
    static MsgRecorder recorder;
    g_child = &recorder;
    std::atexit(PrintMessages);
    SetScreenOverride(QSize(1024, 768));
    if (which == QLatin1String("exp10")) {
        auto* sheet = ShowForm<timu10>();
        QTimer::singleShot(0, sheet, [sheet] {
            sheet->cmdCreate->click();
            Report("OPENING");
            sheet->cmdShiyanqu->click();
            if (QWidget* lab = LoadedForm(QStringLiteral("experiment"))) AnswerOver(lab);
            Report("OPENED");
        });
        return app.exec();
    }
    // Experiment 9: the sheet with its four views, a generate, a hover over a
    // view, the lab window and its picture; then the program goes on.
    auto* sheet = ShowForm<Frmtj>();
    AnswerOver(sheet);
    QTimer::singleShot(0, sheet, [sheet] {
        if (!Exposed(sheet)) Report("NOT EXPOSED");
        sheet->cmdCreate->click();
        QWidget* picture = sheet->findChild<QWidget*>(ControlName(QStringLiteral("Pictimu"), 0));
        if (!picture) return Report("NO PICTURE");
        sheet->VScroll1->setValue(picture->y() - sheet->Picture1->height());
        Settle();
        Hover(picture);
        sheet->cmdShiyanqu->click();
        auto* lab = qobject_cast<Frms9shiyanqu*>(LoadedForm(QStringLiteral("frmS9shiyanqu")));
        if (lab) {
            if (!Exposed(lab)) Report("NOT EXPOSED");
            lab->cmdDraw[0]->click();
            lab->cmdFangda->click();
        }
        Settle();
        // A second opening of the sheet's lab and the sheet itself show nothing more.
        if (lab) lab->close();
        sheet->cmdShiyanqu->click();
        Settle();
        Report(sheet->isVisible() && lab ? "ALIVE" : "BROKEN");
        QCoreApplication::exit(0);
        return;
    });
    return app.exec();
}

// ---- The parent: a display without GLX, the child on it.

struct ChildResult {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList messages;
    QStringList lines;
};

class DisplayWithoutGlx {
public:
    // An X server without the GLX extension; empty name when it did not start.
    DisplayWithoutGlx()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-extension"),
                               QStringLiteral("GLX"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(20000)) return;
        QByteArray out;
        const QDeadlineTimer deadline(20000);
        while (!out.contains('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
            out += m_server.readAllStandardOutput();
        }
        if (out.contains('\n')) m_name = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    }
    ~DisplayWithoutGlx()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) m_server.kill();
        m_server.waitForFinished(10000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

ChildResult RunOnDisplay(const QString& display, const QString& which, bool noIntegration)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (noIntegration) env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    else env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), which});
    ChildResult r;
    if (!child.waitForStarted(20000)) return r;
    r.finished = child.waitForFinished(120000);
    if (!r.finished) {
        child.kill();
        child.waitForFinished(10000);
    }
    r.status = child.exitStatus();
    r.code = child.exitCode();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString& l : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (l.startsWith(QLatin1String("MESSAGE "))) r.messages << l.mid(8);
        else r.lines << l;
    }
    const QByteArray err = child.readAllStandardError();
    if (r.status != QProcess::NormalExit || r.code != 0) qInfo("child stderr:\n%s", err.constData());
    return r;
}

}  // namespace

class TestNoOpenGL : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) QSKIP("needs Xvfb");
    }

    void experiments_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("noIntegration");
        QTest::newRow("exp10, no GLX") << "exp10" << false;
        QTest::newRow("exp10, no GLX, no integration") << "exp10" << true;
        QTest::newRow("exp9, no GLX") << "exp9" << false;
        QTest::newRow("exp9, no GLX, no integration") << "exp9" << true;
    }
    void experiments()
    {
        QFETCH(QString, which);
        QFETCH(bool, noIntegration);
        DisplayWithoutGlx display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        const ChildResult r = RunOnDisplay(display.name(), which, noIntegration);
        QVERIFY2(r.finished, "the child did not end in time");
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        // The message once, whichever experiment.
        QCOMPARE(r.messages, QStringList{QStringLiteral("there has no PixelFormat")});
        // The box comes over the window on screen, which takes events
        // while it is open.
        const QStringList box{QStringLiteral("BOX OVER SHOWN WINDOW"), QStringLiteral("EVENTS DURING BOX")};
        if (which == QLatin1String("exp10")) {
            // The lab opens, then tells, and the program ends after its box.
            QCOMPARE(r.lines, QStringList({QStringLiteral("OPENING"), QStringLiteral("OPENED")}) + box);
        } else {
            QCOMPARE(r.lines.filter(QStringLiteral("BOX")), box);
            QVERIFY2(r.lines.contains(QStringLiteral("ALIVE")), qPrintable(r.lines.join(u'|')));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(1, argv, QString::fromLatin1(argv[2]));
    QApplication app(argc, argv);
    TestNoOpenGL t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_noopengl.moc"
