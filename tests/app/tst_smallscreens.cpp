// Every window a student can reach from the menu, on the logical screens of
// laptops with display scaling (1366 × 768 at 125 %, 1920 × 1080 at 150 % and
// 200 %): the window starts on the screen, and every input box, button and
// slider of it, with the sheets' score labels and the menu's link to the
// introduction, can be brought wholly onto the screen, unclipped and not
// covered, with the window's own scroll bars where it has them; on a sheet
// every word, formula and reading document of the page can be read whole,
// left of the page's scroll bar; no button stands over a picture, nor does
// an open help box wherever the page stands. The sheets are generated first,
// so their pages show what a student works on.
//
// On the usual large test display the screens are the program's screen
// override. Run with a real small logical screen (QT_SCALE_FACTOR=2 on the
// 1920 × 1080 display gives 960 × 540 at device pixel ratio 2), the rows are
// that screen itself, and what the window system makes of each window's
// place and size is checked as it is.
#include "testkit.h"

#include "controls/helpbox.h"
#include "shell/app/windows.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/frmzhongxjj.h"
#include "shell/ui/glpicture.h"
#include "shell/ui/pagescroll.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/startup.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A window a student reaches from the menu, with what a student does first
// (the sheets' generate) and the labels that must come whole into view too.
struct Reachable {
    QString form;
    QStringList alsoWhole;  // controls besides the inputs: a sheet's score, the menu's link
    QStringList typing;     // "name=text" typed before looking: opens boxes that wait for it, shows a message line
};

}  // namespace

Q_DECLARE_METATYPE(Reachable)

namespace {

const QList<Reachable>& ReachableWindows()
{
    static const QList<Reachable> all = {
        {"Frmxdsy", {"Label1"}, {}},
        {"Frmzhongxjj", {}, {}},
        {"Frmmj", {"Label5(2)"}, {"Text4=12"}},
        {"Frms1shiyanqu", {}, {}},
        {"hlsjs", {}, {}},
        {"Frmxier", {"Label5(2)"}, {}},
        {"Frmjiami", {}, {}},
        {"Frmjiemi", {}, {}},
        {"Frmjisuanqi", {"Label2"}, {"Text3=0"}},
        {"Frmfangchengzu", {"Label5(6)"}, {}},
        {"Frmfangchengqiujie", {}, {}},
        {"Frmbianhuan", {"Label5(6)"}, {}},
        {"Frmbhshiyan", {}, {}},
        {"Frmmaerkefu", {"Label5(6)"}, {}},
        {"Frms7shiyanqu", {}, {}},
        {"Frmtezhenzhi", {"Label5(6)"}, {}},
        {"Frms5shiyanqu", {}, {}},
        {"Frms5jisuanqi", {}, {}},
        {"Frms5yuedu", {}, {}},
        {"Frms6shiyanqu", {}, {}},  // only Frmxiangliang opens it, and nothing opens that: looked at all the same
        {"Frmshiyan77", {}, {}},
        {"Frms77shiyanqu", {}, {}},
        {"frmqxxz", {}, {}},
        {"Frms88shiyanqu", {}, {}},
        {"Frmtj", {"lblScore"}, {}},
        {"frmS9shiyanqu", {}, {}},
        {"frmS9input", {}, {}},
        {"frmS9Det3", {}, {}},
        {"timu10", {"lblScore"}, {"Text9=4"}},
        {"experiment", {}, {}},
        {"xuanzhuan", {}, {}},
        {"calculatorform", {}, {}},
        {"helpform", {}, {}},
    };
    return all;
}

bool IsInput(const QWidget* c)
{
    return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c) ||
           qobject_cast<const QAbstractSlider*>(c);
}

// Whether a widget hides what lies beneath it (a transparent label does not;
// nor does the help box, which folds away to its title strip).
bool Hides(const QWidget* w)
{
    if (qobject_cast<const HelpBox*>(w)) return false;
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// Why a rectangle of the window (r) is cut by a widget that holds w, or an
// empty text when every one up to the window holds it whole.
QString CutByHolder(const QWidget* w, const QRect& r)
{
    const QWidget* win = w->window();
    for (const QWidget* holder = w->parentWidget();; holder = holder->parentWidget()) {
        const QPoint at = holder == win ? QPoint(0, 0) : holder->mapTo(win, QPoint(0, 0));
        if (!QRect(at, holder->size()).contains(r)) return QStringLiteral("cut by ") + holder->objectName();
        if (holder == win) return QString();
    }
}

// Why a rectangle of the window (r) is covered, or an empty text when it is
// not: nothing opaque stacked above w or above a widget that holds it may
// cross r short of its outer two pixels (an edge shared with a neighbour is
// no cover). What passes `harmless` does not count.
QString CoveredAbove(const QWidget* w, const QRect& r, const std::function<bool(const QWidget*)>& harmless)
{
    const QWidget* win = w->window();
    const QRect inner = r.adjusted(2, 2, -2, -2);
    for (; w != win; w = w->parentWidget()) {
        const QObjectList& stack = w->parentWidget()->children();
        for (qsizetype i = stack.indexOf(const_cast<QWidget*>(w)) + 1; i < stack.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(stack[i]);
            if (!above || above->isWindow() || !above->isVisibleTo(win) || !Hides(above) || harmless(above)) continue;
            if (QRect(above->mapTo(win, QPoint(0, 0)), above->size()).intersects(inner))
                return QStringLiteral("under ") + above->objectName();
        }
    }
    return QString();
}

// Why the control is not seen whole now, or an empty text when it is: it
// must lie inside every widget that holds it, under nothing opaque stacked
// above it or above one of those, and inside the screen where its window
// stands.
QString NotSeenWhole(const QWidget* c, const QRect& screen)
{
    const QWidget* win = c->window();
    const QRect r(c->mapTo(win, QPoint(0, 0)), c->size());
    QString why = CutByHolder(c, r);
    // Controls that overlap by design (a spinner on its box, grid rows) do
    // not hide each other; the page's scroll bar does hide.
    if (why.isEmpty())
        why = CoveredAbove(c, r, [c](const QWidget* above) {
            return IsInput(c) && IsInput(above) && !qobject_cast<const PageScrollBar*>(above);
        });
    if (why.isEmpty() && !screen.contains(r.translated(win->geometry().topLeft()))) why = QStringLiteral("off the screen");
    return why;
}

// The scroll bars a window moves its own content with: the page bar of a
// long window, the bars of the area that holds a window too large for the screen.
QList<QScrollBar*> OwnScrollBars(QWidget* w)
{
    QList<QScrollBar*> bars;
    for (PageScrollBar* b : w->findChildren<PageScrollBar*>())
        if (b->isVisibleTo(w)) bars << b;
    for (QScrollArea* a : w->findChildren<QScrollArea*>())
        if (a->isVisibleTo(w))
            for (QScrollBar* b : {a->verticalScrollBar(), a->horizontalScrollBar()})
                if (b->maximum() > b->minimum()) bars << b;
    return bars;
}

// Steps each bar through its whole range by its small change, every
// combination of them, calling `look` at every place (and once with none).
void StepThrough(const QList<QScrollBar*>& bars, qsizetype first, const std::function<void()>& look)
{
    if (first == bars.size()) {
        look();
        return;
    }
    QScrollBar* b = bars[first];
    b->setValue(b->minimum());
    const int steps = (b->maximum() - b->minimum()) / std::max(1, b->singleStep()) + 2;
    for (int n = 0; n < steps; ++n) {
        StepThrough(bars, first + 1, look);
        const int before = b->value();
        if (before >= b->maximum()) break;
        b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // A bar that steps back at its end (experiment 1's) has been through.
        if (b->value() <= before) {
            StepThrough(bars, first + 1, look);
            break;
        }
    }
}

// A piece of text on a sheet's page: a label's written text, a formula, a
// reading document, or a band of one too tall to be seen at once.
struct TextPiece {
    QWidget* widget;
    QRect part;  // in the widget's coordinates
};

// Where a label's text stands inside it: plain text where its alignment
// puts it (wrapped at the label's width where it wraps); rich text fills
// the label.
QRect InkOf(const QLabel* l)
{
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (ShowsRichText(l)) return area;
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(l->font()).boundingRect(area, flags, l->text()) & l->rect();
}

// The text of a sheet's page, each piece short enough to come whole into
// view: what is taller goes in bands, each of which must.
QList<TextPiece> PageTexts(QWidget* page)
{
    constexpr int kBand = 100;
    QList<TextPiece> pieces;
    for (QWidget* c : page->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(page->window())) continue;
        QRect ink;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->text().isEmpty()) ink = InkOf(l);
        } else if (c->inherits("FormulaView") || c->inherits("BracketView") || c->inherits("ReadingDoc") ||
                   c->inherits("dyn::Fragment") || c->inherits("volume::VolumeDocument")) {
            ink = c->rect();
        }
        if (ink.isEmpty()) continue;
        if (ink.height() <= 3 * kBand / 2) {
            pieces.append({c, ink});
            continue;
        }
        for (int top = ink.top(); top <= ink.bottom(); top += kBand)
            pieces.append({c, QRect(ink.left(), top, ink.width(), std::min(kBand, ink.bottom() + 1 - top))});
    }
    return pieces;
}

// Why a piece of a page's text is not in view now, or an empty text when it
// is: it must lie inside every widget that holds it, under nothing opaque
// that the window stacks over its page (the header bar, the cover, the
// scroll bar), wholly left of the page's scroll bar and on the screen. What
// the page itself lays over its text (answer boxes in a document's blanks)
// is the page's design.
QString TextNotInView(const TextPiece& t, const QWidget* page, const QWidget* bar, const QRect& screen)
{
    const QWidget* win = page->window();
    const QRect r = t.part.translated(t.widget->mapTo(win, QPoint(0, 0)));
    if (QString why = CutByHolder(t.widget, r); !why.isEmpty()) return why;
    if (QString why = CoveredAbove(page, r, [](const QWidget*) { return false; }); !why.isEmpty()) return why;
    if (bar->isVisibleTo(win) && r.right() >= bar->mapTo(win, QPoint(0, 0)).x())
        return QStringLiteral("past ") + bar->objectName();
    if (!screen.contains(r.translated(win->geometry().topLeft()))) return QStringLiteral("off the screen");
    return QString();
}

QString Describe(const QWidget* c)
{
    const QWidget* win = c->window();
    const QRect r(c->mapTo(win, QPoint(0, 0)), c->size());
    return QStringLiteral("%1 [%2,%3 %4x%5]").arg(c->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The pictures of a window: picture boxes and OpenGL views.
QList<QWidget*> Pictures(QWidget* w)
{
    QList<QWidget*> found;
    for (QWidget* p : w->findChildren<QWidget*>())
        if (qobject_cast<PictureBox*>(p) || qobject_cast<GlPicture*>(p)) found << p;
    return found;
}

// One of `above` that stands over one of the pictures now, short of the
// picture's outer two pixels.
struct OverPicture {
    QWidget* above;
    QWidget* picture;
    QString text() const { return Describe(above) + QStringLiteral(" over ") + Describe(picture); }
};
QList<OverPicture> OverPictures(QWidget* w, const QList<QWidget*>& above, const QList<QWidget*>& pictures)
{
    QList<OverPicture> found;
    for (QWidget* b : above) {
        if (!b->isVisibleTo(w)) continue;
        const QRect br(b->mapTo(w, QPoint(0, 0)), b->size());
        for (QWidget* p : pictures) {
            if (p->isAncestorOf(b)) continue;
            const QRect pr(p->mapTo(w, QPoint(0, 0)), p->size());
            if (br.intersects(pr.adjusted(2, 2, -2, -2))) found.append(OverPicture{b, p});
        }
    }
    return found;
}

bool RealScreenIsSmall()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return s.width() < 1024 || s.height() < 768;
}

// The screens the rows run on: the real one where it is small, else the
// three laptop screens by the program's screen override.
QList<QSize> Screens()
{
    if (RealScreenIsSmall()) return {QSize()};
    return {QSize(960, 540), QSize(1093, 614), QSize(1280, 720)};
}

QString ScreenName(const QSize& s)
{
    return s.isEmpty() ? QStringLiteral("real") : QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

}  // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetupApplication(*qApp);
        RegisterAllWindows();
        LoginName = QStringLiteral("欧阳明日");
        LoginClass = QStringLiteral("数学二〇二三级一班");
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        SetScreenOverride(QSize());
    }

    void reachable_data()
    {
        QTest::addColumn<QSize>("screen");  // empty: the real screen
        QTest::addColumn<Reachable>("window");
        for (const QSize& s : Screens())
            for (const Reachable& r : ReachableWindows()) {
                QTest::newRow(qPrintable(ScreenName(s) + " " + r.form)) << s << r;
            }
    }
    void reachable()
    {
        QFETCH(QSize, screen);
        QFETCH(Reachable, window);
        MsgRecorder boxes;
        SetScreenOverride(screen);
        const QRect shown = screen.isEmpty() ? QGuiApplication::primaryScreen()->geometry() : QRect(QPoint(0, 0), screen);

        QWidget* w = ShowFormByName(window.form);
        QVERIFY(w);
        QVERIFY(Exposed(w));
        QVERIFY2(w->frameGeometry().left() >= shown.left() && w->frameGeometry().top() >= shown.top(),
                 qPrintable(QStringLiteral("window at %1,%2").arg(w->frameGeometry().left()).arg(w->frameGeometry().top())));
        QVERIFY2(shown.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("window %1x%2 at %3,%4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y())));

        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("生成实验") && b->isEnabled()) {
                b->click();
                break;
            }
        for (const QString& t : window.typing) {
            auto* box = Find<QLineEdit>(w, t.section(u'=', 0, 0));
            QVERIFY(box);
            box->setText(t.section(u'=', 1));
        }
        Settle();
        const QString shot = QStringLiteral("smallscreen-%1-%2").arg(ScreenName(screen), window.form);
        Shot(w, shot);

        // No button stands over a picture, one shown now or one the window
        // shows later (a lab's second picture appears after a step).
        const QList<QWidget*> pictures = Pictures(w);
        QList<QWidget*> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) buttons << b;
        QStringList overPictures;
        for (const OverPicture& o : OverPictures(w, buttons, pictures)) overPictures << o.text();
        QVERIFY2(overPictures.isEmpty(), qPrintable(overPictures.join(QStringLiteral(", "))));

        QHash<QWidget*, QString> why;
        QList<QWidget*> pending;
        const QList<QScrollBar*> bars = OwnScrollBars(w);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool looked = IsInput(c) || qobject_cast<PictureBox*>(c) || qobject_cast<GlPicture*>(c);
            // The bars of a scroll area and of a box that scrolls its own text
            // are parts of those, not controls of their own.
            const bool part = qobject_cast<QScrollBar*>(c) && c->parentWidget() &&
                              qobject_cast<QAbstractScrollArea*>(c->parentWidget()->parentWidget());
            if (looked && !part && c->isVisibleTo(w)) pending << c;
        }
        for (const QString& name : window.alsoWhole) {
            auto* c = w->findChild<QWidget*>(name);
            QVERIFY2(c, qPrintable(name));
            pending << c;
        }
        // A sheet's words, formulas and documents must each be read whole
        // somewhere, left of the page's scroll bar.
        QList<TextPiece> texts;
        QHash<qsizetype, QString> textWhy;
        auto* page = w->findChild<PageFrame*>(QStringLiteral("Frame1"));
        auto* pageBar = w->findChild<PageScrollBar*>(QStringLiteral("VScroll1"));
        if (page && pageBar) texts = PageTexts(page);
        QList<qsizetype> textsPending;
        for (qsizetype i = 0; i < texts.size(); ++i) textsPending << i;
        auto readTexts = [&] {
            textsPending.erase(std::remove_if(textsPending.begin(), textsPending.end(),
                                              [&](qsizetype i) {
                                                  textWhy[i] = TextNotInView(texts[i], page, pageBar, shown);
                                                  return textWhy[i].isEmpty();
                                              }),
                               textsPending.end());
        };
        // Nor does an open help box, wherever the window's bars stand: a
        // sheet's pictures scroll beneath the box in its corner.
        QList<QWidget*> helpBoxes;
        for (HelpBox* h : w->findChildren<HelpBox*>()) helpBoxes << h;
        QMap<std::pair<QWidget*, QWidget*>, QString> helpOver;  // each box over each picture: the first place
        auto lookHelp = [&] {
            for (const OverPicture& o : OverPictures(w, helpBoxes, pictures)) {
                if (helpOver.contains({o.above, o.picture})) continue;
                QString place = o.text() + QStringLiteral(" at");
                for (QScrollBar* b : bars) place += QStringLiteral(" %1=%2").arg(b->objectName()).arg(b->value());
                helpOver.insert({o.above, o.picture}, place);
            }
        };
        // The page as the window opens it shows its first lines, wherever
        // the bar's range puts them later.
        readTexts();
        lookHelp();
        StepThrough(bars, 0, [&] {
            pending.erase(std::remove_if(pending.begin(), pending.end(),
                                         [&](QWidget* c) { return (why[c] = NotSeenWhole(c, shown)).isEmpty(); }),
                          pending.end());
            readTexts();
            lookHelp();
        });
        Shot(w, shot + QStringLiteral("-end"));
        QVERIFY2(helpOver.isEmpty(), qPrintable(QStringList(helpOver.values()).join(QStringLiteral(", "))));
        QStringList never;
        for (QWidget* c : pending) never << Describe(c) + QStringLiteral(" (last ") + why.value(c) + u')';
        for (qsizetype i : textsPending) {
            const TextPiece& t = texts[i];
            const QRect r = t.part.translated(t.widget->mapTo(w, QPoint(0, 0)));
            never << QStringLiteral("%1 %2 text [%3,%4 %5x%6] (last %7)")
                         .arg(QString::fromLatin1(t.widget->metaObject()->className()), t.widget->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(textWhy.value(i));
        }
        QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("never seen whole in %1x%2: %3")
                                                 .arg(w->width())
                                                 .arg(w->height())
                                                 .arg(never.join(QStringLiteral(", ")))));
    }

    // The introduction has no controls but its scroll bar: its text must be
    // readable to the end, the last page's foot inside the window when the
    // bar is at its end.
    void introductionEnds_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize& s : Screens()) QTest::newRow(qPrintable(ScreenName(s))) << s;
    }
    void introductionEnds()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        auto* w = qobject_cast<Frmzhongxjj*>(ShowFormByName(QStringLiteral("Frmzhongxjj")));
        QVERIFY(w);
        QVERIFY(Exposed(w));
        w->VScroll1->setValue(w->VScroll1->maximum());
        const int foot = w->OLE3->mapTo(w, QPoint(0, w->OLE3->height())).y();
        QVERIFY2(foot <= w->height(), qPrintable(QStringLiteral("the last page ends at %1 in a window %2 high")
                                                      .arg(foot)
                                                      .arg(w->height())));
    }
};

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
