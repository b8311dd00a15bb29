#pragma once
// Helpers shared by the GUI tests.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextDocument>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/picturebox.h"

// The control of a window by its specified name: Find<QLineEdit>(w, "Text2", 3).
template <class T>
T* Find(QObject* window, const QString& name, int index = -1)
{
    T* c = window->findChild<T*>(ControlName(name, index));
    if (!c) qWarning("no control %s", qPrintable(ControlName(name, index)));
    return c;
}

// How long a test waits at most for what the window system or a timer does.
// Generous on purpose: a condition wait returns as soon as the condition
// holds, and a loaded machine can take seconds to map or focus a window.
constexpr int kSlowMs = 60000;

// Makes a shown top-level window the active one and waits until it is, so
// focus changes inside it take effect (with their focus events) at once.
// Without a window manager the X server itself gives the focus, and it drops
// a request stamped earlier than its last focus change (one made when a
// focused window went away) without a word. Each request also refreshes the
// application's idea of the server time, so asking again, until the window
// is active, gets it.
[[nodiscard]] inline bool Activate(QWidget* w)
{
    QWidget* win = w->window();
    const auto active = [win] {
        return QApplication::activeWindow() == win && win->windowHandle() && win->windowHandle()->isActive();
    };
    const QDeadlineTimer deadline(kSlowMs);
    while (!active()) {
        if (deadline.hasExpired()) return false;
        win->raise();
        win->activateWindow();
        if (QTest::qWaitFor(active, 200)) break;
    }
    return true;
}

// Waits until a shown window can be seen (has been mapped and exposed).
[[nodiscard]] inline bool Exposed(QWidget* w) { return QTest::qWaitForWindowExposed(w, kSlowMs); }

// A mouse move with no button held, sent to the widget itself: the hover
// handling runs at once, wherever the real pointer is.
inline void MoveOver(QWidget* w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The picture of an OpenGL view (its grabFramebuffer()), once it can
// give one: before its window is first composed it has no context yet.
template <class GlView>
QImage GlFrame(GlView* v)
{
    QImage img;
    if (!QTest::qWaitFor([&] { return !(img = v->grabFramebuffer()).isNull(); }, kSlowMs))
        qWarning("%s gave no picture", qPrintable(v->objectName()));
    return img;
}

// Lets queued events and deferred deletes run.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `f` from inside a running event loop, the way input and timers reach
// the program. A deferred delete posted again while `f` runs then waits, as
// in the program, for a loop shallower than `f`'s; from no loop at all it
// would be carried out by any loop opened later.
inline void FromEventLoop(const std::function<void()>& f)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        f();
        loop.quit();
    });
    loop.exec();
}

// How a window is told to go while a box of its handler is open: deleted
// later, closed (the program's windows delete themselves then), or deleted
// outright.
enum class GoneBy { DeferredDelete, Close, DeleteOutright };
Q_DECLARE_METATYPE(GoneBy)

// Lets `window` go from a queued call, the way a timer or a second click would.
inline void GoLater(QWidget* window, GoneBy how)
{
    QTimer::singleShot(0, window, [window, how] {
        if (how == GoneBy::DeferredDelete) window->deleteLater();
        if (how == GoneBy::Close) window->close();
        if (how == GoneBy::DeleteOutright) delete window;
    });
}

// Has `rec` let `window` go (GoLater) while the first box it records is
// open. A box shown after that, which a window on its way out must not show,
// is answered OK, so that the test goes on and fails on what was recorded.
inline void GoOnFirstBox(MsgRecorder& rec, QWidget* window, GoneBy how)
{
    rec.whileOpen = [&rec, window, how](QMessageBox* box) {
        if (rec.records.size() > 1) return box->button(QMessageBox::Ok)->click();
        GoLater(window, how);
    };
}

// Closes whatever modal dialog is still open kSlowMs after it was made, so
// that a box the test fails to answer fails the test instead of hanging it.
class ModalWatchdog {
public:
    ModalWatchdog()
    {
        m_timer.setInterval(kSlowMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            fired = true;
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(QDialog::Rejected);
        });
        m_timer.start();
    }
    bool fired = false;

private:
    QTimer m_timer;
};

// Saves a window's picture when LUMIDEX_SHOTS names a folder (for looking at it).
inline void Shot(QWidget* w, const QString& name)
{
    QByteArray dir = qgetenv("LUMIDEX_SHOTS");
    if (dir.isEmpty() || !w) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Types a line feed (Ctrl+J, key code 10) into a widget.
inline void LineFeed(QWidget* w)
{
    QKeyEvent lf(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(w, &lf);
}

// Types text into a widget key by key, as an input method hands over
// characters that QTest::keyClicks cannot send (full-width digits, 存在).
inline void TypeKeys(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Waits until a shown window is on screen; one that never comes fails the
// test that showed it.
inline void ExpectOnScreen(QWidget* w)
{
    if (!Exposed(w))
        QTest::qFail(qPrintable(QStringLiteral("%1 never came on screen").arg(w->objectName())), __FILE__, __LINE__);
}

// Shows a form's single instance and waits until it is on screen.
template <class T>
T* OpenForm()
{
    T* w = ShowForm<T>();
    ExpectOnScreen(w);
    return w;
}

// Shows a form by its name, as the main menu does, and waits until it is on screen.
template <class T>
T* OpenFormByName(const QString& name)
{
    auto* w = qobject_cast<T*>(ShowFormByName(name));
    if (w) ExpectOnScreen(w);
    return w;
}

// Closes a form and shows its next instance on a screen of the given size.
template <class T>
T* ReopenOnScreen(QWidget* open, const QSize& screen)
{
    if (open) open->close();
    Settle();
    SetScreenOverride(screen);
    return ShowForm<T>();
}

// The shown top-level windows of a form name.
inline QList<QWidget*> VisibleWindows(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) found << w;
    return found;
}

// A task sheet's test starts on a 1024 × 768 screen with a student signed in.
inline void SheetTestInit(const QString& name, const QString& klass)
{
    SetScreenOverride(QSize(1024, 768));
    LoginName = name;
    LoginClass = klass;
}

// Closes the forms that are loaded, lets their deletes run and gives the real
// screen back.
template <class... T>
void CloseForms()
{
    ((IsFormLoaded<T>() ? void(LoadForm<T>()->close()) : void()), ...);
    Settle();
    SetScreenOverride(QSize());
}

// The two screens every window is looked at on: a _data function's "screen" column.
inline void AddScreenSizes()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Fills boxes first, first + 1, … of a control array with the texts, the way
// a student leaves them (each box's change handler runs); texts beyond the
// last box are not typed anywhere.
template <class Boxes>
void FillBoxes(const Boxes& boxes, int first, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (first + i >= int(std::size(boxes))) {
            qWarning("more texts than boxes");
            return;
        }
        boxes[first + i]->setText(texts[i]);
    }
}

// A decimal text ("0.05", "-0.35", " 10", "-.5") as a whole number of units
// of 10^-places, read digit by digit with no binary rounding: "0.05" at four
// places is 500, "-.5" at two is -50. Empty when the text is no plain decimal
// (blanks around it aside) or has more than `places` decimals.
inline std::optional<qint64> DecimalUnits(const QString& text, int places)
{
    QStringView t = QStringView(text).trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative) t = t.mid(1);
    const qsizetype point = t.indexOf(u'.');
    const QStringView whole = point < 0 ? t : t.left(point);
    const QStringView decimals = point < 0 ? QStringView() : t.mid(point + 1);
    auto digits = [](QStringView d) {
        return std::all_of(d.begin(), d.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // 18 digits always fit in 64 bits.
    if ((whole.isEmpty() && decimals.isEmpty()) || decimals.size() > places || !digits(whole) || !digits(decimals) ||
        whole.size() + places > 18)
        return std::nullopt;
    qint64 units = 0;
    for (QChar c : whole) units = 10 * units + (c.unicode() - u'0');
    for (int i = 0; i < places; ++i) units = 10 * units + (i < decimals.size() ? decimals[i].unicode() - u'0' : 0);
    return negative ? -units : units;
}

// The pixels of a picture whose colour passes test(QColor).
template <class Test>
int CountPixels(const QImage& img, Test test)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += test(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The pixels of a picture within `tolerance` of a colour in each of red,
// green and blue (a difference of exactly `tolerance` still counts).
inline int PixelsNear(const QImage& img, const QColor& colour, int tolerance)
{
    return CountPixels(img, [&](const QColor& c) {
        return std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
               std::abs(c.blue() - colour.blue()) <= tolerance;
    });
}

// Whether some pixel of a picture within `reach` pixels (across and down,
// inside the picture) of its point (x, y) in the picture's own scale passes
// test(QColor): a point of a drawn figure, give or take where the smoothing
// of its strokes puts it.
template <class Test>
bool PixelNear(const PictureBox* pb, double x, double y, int reach, Test test)
{
    const QPointF at = pb->toPixels(x, y);
    const QImage& img = pb->image();
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p(int(at.x()) + dx, int(at.y()) + dy);
            if (img.rect().contains(p) && test(img.pixelColor(p))) return true;
        }
    return false;
}

// What is wrong with a picture whose ink (the pixels passing
// isInk(QColor)) should be the given segments and nothing else, or an empty
// text: every two pixels along each segment (given in the picture's own
// scale) some pixel within `reach` passes, and every pixel that passes lies
// within three pixels of one of the segments.
template <class Test>
QString InkOnlyAlong(const PictureBox* pb, const QList<QLineF>& segments, int reach, Test isInk)
{
    QList<QLineF> px;
    for (const QLineF& l : segments) px << QLineF(pb->toPixels(l.x1(), l.y1()), pb->toPixels(l.x2(), l.y2()));
    for (qsizetype n = 0; n < segments.size(); ++n) {
        const int steps = std::max(1, int(px[n].length() / 2));
        for (int i = 0; i <= steps; ++i) {
            const QPointF at = segments[n].pointAt(double(i) / steps);
            if (!PixelNear(pb, at.x(), at.y(), reach, isInk))
                return QStringLiteral("no ink at (%1, %2) on segment %3").arg(at.x()).arg(at.y()).arg(n);
        }
    }
    // The distance from the centre of a pixel to a segment, in pixels.
    auto distance = [](QPointF p, const QLineF& l) {
        const QPointF d = l.p2() - l.p1();
        const double len2 = QPointF::dotProduct(d, d);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / len2, 0.0, 1.0) : 0.0;
        const QPointF q = l.p1() + t * d - p;
        return std::sqrt(QPointF::dotProduct(q, q));
    };
    const QImage& img = pb->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!isInk(img.pixelColor(x, y))) continue;
            const QPointF centre(x + 0.5, y + 0.5);
            double nearest = HUGE_VAL;
            for (const QLineF& l : px) nearest = std::min(nearest, distance(centre, l));
            if (nearest > 3) return QStringLiteral("ink at pixel (%1, %2) off the segments").arg(x).arg(y);
        }
    return {};
}

// The texts of one row of a grid (a FlexGrid or anything with Cols() and
// TextMatrix(row, col)), column by column.
template <class Grid>
QStringList GridRowTexts(const Grid* g, int r)
{
    QStringList t;
    for (int c = 0; c < g->Cols(); ++c) t << g->TextMatrix(r, c);
    return t;
}

// Whether a line edit shows the text whole within the room its style gives it.
inline bool ShowsWhole(const QLineEdit* e, const QString& text)
{
    return QFontMetricsF(e->font()).horizontalAdvance(text) <= TextRoom(e);
}

// Whether a label's or box's text fits its width by the metrics of its own
// type; a label of several lines fits when each of its lines does.
inline bool TextFits(const QLabel* l)
{
    const QFontMetricsF metrics(l->font());
    for (const QString& line : l->text().split(u'\n'))
        if (metrics.horizontalAdvance(line) > l->contentsRect().width()) return false;
    return true;
}
inline bool TextFits(const QLineEdit* e) { return ShowsWhole(e, e->text()); }

// The first non-zero digit of a number's text before its exponent, or a
// null character when it has none.
inline QChar FirstSignificantDigit(const QString& t)
{
    for (QChar c : t) {
        if (c == u'E' || c == u'e') break;
        if (c >= u'1' && c <= u'9') return c;
    }
    return QChar();
}

// Whether a control lies wholly on the shown part of its window: inside the
// window and, when a top band is given (a sheet's header bar), below it.
inline bool WhollyShown(const QWidget* c, const QWidget* band = nullptr)
{
    const QWidget* win = c->window();
    QRect shown = win->rect();
    if (band) shown.setTop(band->mapTo(win, QPoint(0, band->height())).y());
    return c->isVisibleTo(win) && shown.contains(QRect(c->mapTo(win, QPoint(0, 0)), c->size()));
}

// Whether a label shows its text as rich text, as QLabel decides it.
inline bool ShowsRichText(const QLabel* l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The labels and boxes on the shown part of a window whose text does not fit
// (TextFits), each as "name: text"; empty when every one fits. Labels that
// size themselves to their text, wrapped labels and rich text are left out.
inline QStringList CutTexts(const QWidget* window)
{
    auto onScreen = [window](const QWidget* c) {
        return c->isVisibleTo(window) && QRect(c->mapTo(window, QPoint(0, 0)), c->size()).intersects(window->rect());
    };
    QStringList cut;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!onScreen(l) || l->text().isEmpty() || l->wordWrap() || ShowsRichText(l) || l->property("autoSize").toBool())
            continue;
        if (!TextFits(l)) cut << l->objectName() + ": " + l->text();
    }
    for (const QLineEdit* e : window->findChildren<QLineEdit*>())
        if (onScreen(e) && !TextFits(e)) cut << e->objectName() + ": " + e->text();
    return cut;
}

// Whether the first `chars` characters of a box's text are in view where the
// box draws its text now: the text's start lies inside the box's text area
// and those characters end inside it. The start is found from the box's own
// answer to "which cursor place is under x": it turns from 0 to 1 at the
// middle of the first character. The box works out how far its text is
// scrolled when it paints, so it is painted first.
inline bool StartInView(QLineEdit* e, int chars = 2)
{
    if (e->text().isEmpty()) return true;
    e->repaint();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e) - e->textMargins();
    const int y = area.center().y();
    int lo = area.left() - (1 << 16), hi = area.right() + (1 << 16);
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (e->cursorPositionAt(QPoint(mid, y)) >= 1) hi = mid;
        else lo = mid + 1;
    }
    const QFontMetricsF fm(e->font());
    const double start = lo - fm.horizontalAdvance(e->text().left(1)) / 2;
    return start >= area.left() - 1 && start + fm.horizontalAdvance(e->text().left(chars)) <= area.right() + 2;
}

// The tool tip a pointer resting on the middle of `w` brings up (empty for
// none), asked of the widget as the application asks it.
inline QString TipShown(QWidget* w)
{
    const QPoint at = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::text();
}

// Whether the shown text stands for the number whose whole text is given: the
// whole text itself, or, with the whole text as its tool tip, the same value
// in exponent form ("1E-12"), or a visibly shortened one ("…") that keeps the
// sign, the first significant digit, the order of magnitude and any exponent.
inline bool ShownFaithfully(const QString& shown, const QString& toolTip, const QString& whole)
{
    if (shown.trimmed() == whole.trimmed()) return true;
    if (toolTip != whole.trimmed() || FirstSignificantDigit(shown) != FirstSignificantDigit(whole)) return false;
    const double all = NumericValue(whole);
    const qsizetype at = shown.indexOf(QChar(0x2026));
    if (at < 0) return shown.contains(u'E') && NumericValue(shown) == all;
    const qsizetype e = whole.indexOf(u'E');
    if (e >= 0 && !shown.endsWith(whole.mid(e))) return false;
    const double part = NumericValue(QString(shown).remove(at, 1));
    if (!std::isfinite(all) || all == 0) return std::signbit(part) == std::signbit(all);
    const double ratio = part / all;
    return ratio > 0.1 && ratio <= 1 + 1e-12;
}
