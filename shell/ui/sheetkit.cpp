/*
 * Builds the windows of the experiment sheets out of controls placed in twips. Row lists describe
 * a header bar, BuildHeader turns them into controls through the Place functions, and TaskSheet
 * puts the bar, a cover and a scroll bar over one long page. BuildHeader leaves the designed
 * places of the score and its caption on the labels as properties, and HeaderBar::keepScoreWhole
 * reads them back at each resize. On small screens fitPageToScreen first narrows texts that run
 * off the right, then lengthens the page, then sets the scroll range, since each step uses the
 * sizes left by the one before.
 */
#include "shell/ui/sheetkit.h"

#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/readingdoc.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

// The family and style come from a throwaway widget, so this needs a running QApplication.
QFont PageFont(double pt)
{
    QFont f = QWidget().font();
    f.setPointSizeF(pt);
    return f;
}

QFont HeaderFont()
{
    QFont f = QWidget().font();
    f.setPointSizeF(10.5);
    return f;
}

QFont BoldPageFont(double pt)
{
    QFont f = PageFont(pt);
    f.setBold(true);
    return f;
}

// The palette is copied and one role changed, so text colours stay. Without auto-fill a plain
// child widget would not paint the colour at all.
void FillBackground(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

// Call it before the controls are placed: PlaceLabel and its siblings copy the font their parent
// has at that moment.
void SetUpWindow(QWidget* w, const QString& name, const QString& caption, const WindowLook& look)
{
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setWindowIcon(WindowIcon());
    if (look.font) w->setFont(*look.font);
    if (look.pageColour) FillBackground(w, kPageColor);
}

QFont HeaderLabelFont()
{
    QFont f = HeaderFont();
    f.setPointSizeF(14.25);
    f.setBold(true);
    return f;
}

// The label starts empty; ShowLogin fills it in. It is given a width, so a long name does not
// widen it.
QLabel* PlaceLoginLabel(QWidget* header, const QString& name, double leftTw, double topTw,
                        double widthTw, double heightTw)
{
    QLabel* l = PlaceLabel(header, name, -1, QString(), leftTw, topTw, widthTw, heightTw);
    SetForeColor(l, kBlue);
    return l;
}

// Both labels must exist, as SetCaption uses them unchecked.
void ShowLogin(QLabel* nameLabel, QLabel* classLabel)
{
    SetCaption(nameLabel, LoginName);
    SetCaption(classLabel, LoginClass);
}

namespace {
// The header's score label and its caption, and where each is designed (px).
const char* const kScoreRole = "headerScore";
const char* const kScoreCaptionRole = "headerScoreCaption";
// Kept in pixels on the label itself, so that a bar that narrows and widens again puts the label
// back where it was designed, not where it was last moved.
const char* const kDesignX = "headerDesignX";
}  // namespace

// The controls are returned in the order of `items`, one for each row handled. The order also
// picks the score's caption: the last Caption row before the Score row, even with buttons between
// them.
SheetHeader BuildHeader(QWidget* bar, const QList<HeaderItem>& items, const HeaderLook& look)
{
    // Set before any control is made, since the labels and buttons take their font from the bar.
    bar->setFont(look.font);
    QFont bold = look.font;
    bold.setBold(true);
    SheetHeader h;
    QLabel* lastCaption = nullptr;
    for (const HeaderItem& it : items) {
        switch (it.kind) {
        case HeaderItem::Caption: {
            QLabel* l = PlaceLabel(bar, it.name, it.index, it.text, it.left, it.top, it.width, it.height);
            l->setFont(bold);
            // PlaceLabel measured the text in the bar's plain font; bold text is wider and would
            // be cut off without measuring again.
            if (it.width < 0) l->adjustSize();
            h.controls << l;
            lastCaption = l;
            break;
        }
        case HeaderItem::UserName:
        case HeaderItem::UserClass: {
            QLabel* l = PlaceLoginLabel(bar, it.name, it.left, it.top, it.width, it.height);
            // PlaceLabel turns wrapping on for a label of fixed width; a long name would break
            // onto a second line that the bar has no room for.
            l->setWordWrap(false);
            h.controls << l;
            break;
        }
        case HeaderItem::Button: {
            QPushButton* b = PlaceButton(bar, it.name, it.index, it.text, it.left, it.top, it.width, it.height);
            SetBackColor(b, HeaderButtonColor());
            h.controls << b;
            break;
        }
        case HeaderItem::Score: {
            QLabel* l = PlaceLabel(bar, it.name, it.index, it.text, it.left, it.top, it.width, it.height);
            l->setFont(look.scoreFont.value_or(bold));
            l->setWordWrap(false);
            l->setAlignment(Qt::AlignCenter);
            if (look.framedScore) l->setFrameShape(QFrame::Box);
            SetBackColor(l, HeaderScoreColor());
            h.controls << l;
            l->setProperty(kScoreRole, true);
            // Read after placing, so it holds whole pixels and can be compared with the bar's
            // width directly.
            l->setProperty(kDesignX, l->x());
            // "实验成绩" stands just before the score.
            if (lastCaption) {
                lastCaption->setProperty(kScoreCaptionRole, true);
                lastCaption->setProperty(kDesignX, lastCaption->x());
            }
            break;
        }
        }
    }
    return h;
}

// The rows are in twips. The buttons are 1575 wide but stand 1560 apart (7440, 9000, 10560), so
// neighbours overlap by 15 twips and the later one lies on top at the shared edge.
QList<HeaderItem> ShortBarRows(const ShortBarNames& n)
{
    return {
        {HeaderItem::Caption, QStringLiteral("Label5"), 7, QStringLiteral("班级"), 720, 300},
        {HeaderItem::UserClass, QStringLiteral("LblClass"), -1, {}, 1680, 310, 1935, 375},
        {HeaderItem::Caption, QStringLiteral("Label5"), 4, QStringLiteral("姓名"), 3720, 300},
        {HeaderItem::UserName, QStringLiteral("LblName"), -1, {}, 4680, 310, 1935, 375},
        {HeaderItem::Button, n.generate.name, n.generate.index, QStringLiteral("生成实验"), 7440, 180, 1575, 615},
        {HeaderItem::Button, n.submit.name, n.submit.index, QStringLiteral("提交实验"), 9000, 180, 1575, 615},
        {HeaderItem::Button, n.lab.name, n.lab.index, n.labText, 10560, 180, 1575, 615},
        {HeaderItem::Caption, n.scoreCaption.name, n.scoreCaption.index, QStringLiteral("实验成绩"), 12360, 340},
        {HeaderItem::Score, n.score.name, n.score.index, {}, 13920, 300, 690, 375},
    };
}

// No Score row, so keepScoreWhole finds nothing to move on such a bar. The name rows come before
// the class rows although they stand to their right: the order sets creation and the returned
// list, not the place.
QList<HeaderItem> ReadingBarRows(const ControlRef& generate, const ControlRef& lab)
{
    return {
        {HeaderItem::Caption, QStringLiteral("Label5"), 4, QStringLiteral("姓名"), 3720, 300, 855},
        {HeaderItem::Caption, QStringLiteral("Label5"), 7, QStringLiteral("班级"), 720, 300, 855},
        {HeaderItem::UserName, QStringLiteral("LblName"), -1, {}, 4680, 310, 1935},
        {HeaderItem::UserClass, QStringLiteral("LblClass"), -1, {}, 1680, 310, 1935},
        {HeaderItem::Button, generate.name, generate.index, QStringLiteral("生成实验"), 8280, 180, 1575, 615},
        {HeaderItem::Button, lab.name, lab.index, QStringLiteral("实验区"), 9840, 180, 1575, 615},
    };
}

// `c` and `n` are the twip rectangles of the class and name labels. The captions have fixed widths
// here, so BuildHeader does not fit them to their bold text.
QList<HeaderItem> TallBarRows(const QRectF& c, const QRectF& n)
{
    return {
        {HeaderItem::Caption, QStringLiteral("Label1"), 0, QStringLiteral("班级"), 720, 275, 735, 375},
        {HeaderItem::UserClass, QStringLiteral("LblClass"), -1, {}, c.x(), c.y(), c.width(), c.height()},
        {HeaderItem::Caption, QStringLiteral("Label1"), 1, QStringLiteral("姓名"), 3840, 270, 735, 375},
        {HeaderItem::UserName, QStringLiteral("LblName"), -1, {}, n.x(), n.y(), n.width(), n.height()},
        {HeaderItem::Button, QStringLiteral("cmdCreate"), -1, QStringLiteral("生成实验"), 7440, 200, 1575, 615},
        {HeaderItem::Button, QStringLiteral("cmdTijiao"), -1, QStringLiteral("提交实验"), 9000, 200, 1575, 615},
        {HeaderItem::Button, QStringLiteral("cmdShiyanqu"), -1, QStringLiteral("实验区"), 10560, 200, 1575, 615},
        {HeaderItem::Caption, QStringLiteral("Label1"), 2, QStringLiteral("实验成绩"), 12360, 320, 1455, 375},
        {HeaderItem::Score, QStringLiteral("lblScore"), -1, {}, 13920, 320, 735, 375},
    };
}

void MoveTw(QWidget* w, double leftTw, double topTw) { w->move(Tw(leftTw), Tw(topTw)); }

// A negative width or height becomes 0 pixels.
void SetGeometryTw(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw)
{
    w->setGeometry(Tw(leftTw), Tw(topTw), std::max(0, Tw(widthTw)), std::max(0, Tw(heightTw)));
}

// Widgets stand on whole pixels, so these getters can differ from the twips last set by up to the
// rounding.
double LeftTw(const QWidget* w) { return PxToTw(w->x()); }
double TopTw(const QWidget* w) { return PxToTw(w->y()); }
double WidthTw(const QWidget* w) { return PxToTw(w->width()); }
double HeightTw(const QWidget* w) { return PxToTw(w->height()); }

// A negative `widthTw` makes a label that fits its text, and `heightTw` is then ignored. Otherwise
// the label keeps its size and wraps from the top left, 375 twips high when `heightTw` is
// negative.
QLabel* PlaceLabel(QWidget* parent, const QString& name, int index, const QString& text,
                   double leftTw, double topTw, double widthTw, double heightTw)
{
    auto* l = new QLabel(parent);
    // A caption is shown exactly as it is: names, classes and numbers come
    // from the database or from typing, and must never be read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    SetControlName(l, name, index);
    // A parent marked as the page gives the page font whatever its own font is; so does having no
    // parent.
    l->setFont(parent && parent->property("lumidexPage").toBool() ? PageFont() : parent ? parent->font() : PageFont());
    // Lets the picture or colour behind the label show through until SetBackColor gives it a
    // ground of its own.
    l->setAttribute(Qt::WA_TranslucentBackground);
    // Remembered for SetCaption, which must know later whether the label may change size.
    l->setProperty("autoSize", widthTw < 0);
    if (widthTw < 0) {
        MoveTw(l, leftTw, topTw);
        l->adjustSize();
    } else {
        SetGeometryTw(l, leftTw, topTw, widthTw, heightTw < 0 ? 375 : heightTw);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return l;
}

// A label without the "autoSize" property counts as fixed and keeps its size.
void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->property("autoSize").toBool()) label->adjustSize();
}

QLineEdit* PlaceTextBox(QWidget* parent, const QString& name, int index,
                        double leftTw, double topTw, double widthTw, double heightTw)
{
    auto* t = new QLineEdit(parent);
    SetControlName(t, name, index);
    t->setFont(parent && parent->property("lumidexPage").toBool() ? PageFont() : parent->font());
    SetGeometryTw(t, leftTw, topTw, widthTw, heightTw);
    return t;
}

QPushButton* PlaceButton(QWidget* parent, const QString& name, int index, const QString& text,
                         double leftTw, double topTw, double widthTw, double heightTw)
{
    auto* b = new QPushButton(text, parent);
    SetControlName(b, name, index);
    b->setFont(parent->font());
    // In a dialog, Enter typed in a text box would otherwise press an auto-default button.
    b->setAutoDefault(false);
    SetGeometryTw(b, leftTw, topTw, widthTw, heightTw);
    return b;
}

FormulaView* PlaceFormula(QWidget* parent, const QString& name, int index, const QString& markup,
                          double leftTw, double topTw)
{
    auto* f = new FormulaView(QString(), parent);
    SetControlName(f, name, index);
    f->setFont(parent && parent->property("lumidexPage").toBool() ? PageFont() : parent->font());
    // Given after the font, so that the formula gets its markup with its final font in place.
    f->setFormula(markup);
    MoveTw(f, leftTw, topTw);
    return f;
}

PictureBox* PlacePicture(QWidget* parent, const QString& name, int index,
                         double leftTw, double topTw, double widthTw, double heightTw)
{
    auto* p = new PictureBox(parent);
    SetControlName(p, name, index);
    SetGeometryTw(p, leftTw, topTw, widthTw, heightTw);
    return p;
}

void SetBackColor(QWidget* w, const QColor& c)
{
    // Kept for BackColor: a button's colour lives in its style sheet, where the palette does not
    // show it.
    w->setProperty("backColor", c);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        // The pressed colour is the same hue with its brightness divided by 1.15, so a brightness
        // of 230 becomes 200.
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #5a7d99;"
                                        " border-radius: 3px; padding: 2px; }"
                                        "QPushButton:pressed { background-color: %2; }"
                                        "QPushButton:disabled { color: #6b7f8c; }")
                             .arg(c.name(), c.darker(115).name()));
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w)) {
        // Both attributes must go: turning translucency on also sets WA_NoSystemBackground, and
        // turning it off does not clear that one.
        w->setAttribute(Qt::WA_TranslucentBackground, false);
        w->setAttribute(Qt::WA_NoSystemBackground, false);
        w->setAutoFillBackground(true);
    }
}

// The colour given to SetBackColor wins. Failing that, a text box answers with the Base role it
// paints its field in, other widgets with Window.
QColor BackColor(const QWidget* w)
{
    QVariant v = w->property("backColor");
    if (v.isValid()) return v.value<QColor>();
    if (qobject_cast<const QLineEdit*>(w)) return w->palette().color(QPalette::Base);
    return w->palette().color(QPalette::Window);
}

void SetForeColor(QWidget* w, const QColor& c)
{
    // Labels, text boxes and buttons each draw their text in a different one of these roles, so
    // one call serves all three.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

HeaderBar::HeaderBar(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("Picture1"));
    setFont(HeaderFont());
    // The picture covers every pixel: what lies beneath is not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HeaderBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is made again only when the size has changed; other repaints reuse it.
    if (m_picture.size() != size()) m_picture = HeaderBarPicture(size());
    p.drawPixmap(0, 0, m_picture);
}

void HeaderBar::resizeEvent(QResizeEvent* e)
{
    // Moves only the labels and never resizes the bar, so it cannot call itself again from here.
    keepScoreWhole();
    QWidget::resizeEvent(e);
}

// Moves the score left until the visible part of the bar holds it, and its caption along with it.
// With a gap of 4 pixels, a score 49 wide designed at 928 and 940 visible pixels, the score goes
// to 940 - 4 - 49 = 887, and a caption 70 wide to 887 - 4 - 70 = 813, if the controls before it
// leave that free.
void HeaderBar::keepScoreWhole()
{
    QLabel* score = nullptr;
    QLabel* caption = nullptr;
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->property(kScoreRole).toBool()) score = l;
        else if (l->property(kScoreCaptionRole).toBool()) caption = l;
    }
    if (!score) return;
    // The part of the bar that its window shows.
    int right = width();
    if (QWidget* win = window(); win != this) right = std::min(right, win->width() - mapTo(win, QPoint(0, 0)).x());
    const int gap = Tw(60);
    // The minimum with the designed place means the score never stands right of it, however wide
    // the bar.
    const int scoreX = std::min(score->property(kDesignX).toInt(), right - gap - score->width());
    score->move(scoreX, score->y());
    if (!caption) return;
    // Compared with the designed place, not the present one, so the same controls count as left of
    // the caption after it has moved.
    const int designX = caption->property(kDesignX).toInt();
    int before = 0;  // the right edge of the controls left of the caption
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != caption && c != score && c->x() < designX) before = std::max(before, c->x() + c->width());
    // The caption stays between the controls before it and its designed place. The inner minimum
    // keeps the lower bound from passing the upper one, which std::clamp requires.
    caption->move(std::clamp(scoreX - gap - caption->width(), std::min(before + gap, designX), designX), caption->y());
}

CoverPicture::CoverPicture(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("Picture2"));
    // The page under the cover (its OpenGL pictures too) is not painted while
    // it is hidden.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.size() != size()) m_picture = CoverArtwork(size());
    p.drawPixmap(0, 0, m_picture);
}

TaskSheet::TaskSheet(const QString& formName, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setWindowIcon(WindowIcon());
    // Made first, so the bar, cover and scroll bar created after it lie above the page, and it can
    // slide beneath them.
    Frame1 = new PageFrame(this);
    SetControlName(Frame1, QStringLiteral("Frame1"));
    // The mark by which PlaceLabel, PlaceTextBox and PlaceFormula choose the page font.
    Frame1->setProperty("lumidexPage", true);
    Frame1->setFont(PageFont());
    Picture1 = new HeaderBar(this);
    Picture2 = new CoverPicture(this);
    VScroll1 = new PageScrollBar(this);
    SetControlName(VScroll1, QStringLiteral("VScroll1"));
    Frame1->setScrollBar(VScroll1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { onScroll(v); });
}

void TaskSheet::setFrameTopTw(double topTw) { Frame1->move(Frame1->x(), Tw(topTw)); }
double TaskSheet::frameTopTw() const { return PxToTw(Frame1->y()); }

void TaskSheet::resizeEvent(QResizeEvent* e)
{
    // The bar keeps its size when its window narrows.
    Picture1->keepScoreWhole();
    QWidget::resizeEvent(e);
}

// Measured from the page's left edge, up to the scroll bar or the window's right edge, whichever
// comes first. With the bar at 1000, the window 960 wide and the page at 10, that is 950 pixels,
// returned in twips.
double TaskSheet::pageRightTw() const { return PxToTw(std::min(VScroll1->x(), width()) - Frame1->x()); }

namespace {
// The page's foot: room below its lowest control.
constexpr double kPageFootTw = 600;
// Blank kept between a narrowed document and the page's scroll bar.
constexpr double kReadingMarginTw = 120;

// One of the two is the other or holds it.
bool Nested(const QWidget* a, const QWidget* b)
{
    // False when either is null, so MoveBelow without a document leaves nothing out.
    return a && b && (a == b || a->isAncestorOf(b) || b->isAncestorOf(a));
}

// Moves down by `shift` pixels what stands on `page` lower than `docTop`
// (not `doc` itself, nor what holds it: that grows by as much; `doc` may be
// null). A widget moves with the widget that holds it.
void MoveBelow(QWidget* page, QWidget* doc, int docTop, int shift)
{
    QList<QWidget*> below;
    // All are collected before the first is moved, since moving a holder changes the page position
    // of what it holds. Widgets level with `docTop` stay, as they stand beside the document.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!Nested(w, doc) && w->mapTo(page, QPoint(0, 0)).y() > docTop) below << w;
    // A child whose parent is in the list is carried along by it; moving it too would shift it
    // twice.
    for (QWidget* w : std::as_const(below))
        if (!below.contains(w->parentWidget())) w->move(w->x(), w->y() + shift);
    // Stops short of the page, whose height growPageForScreen sets afterwards.
    for (QWidget* w = doc ? doc->parentWidget() : nullptr; w && w != page; w = w->parentWidget())
        w->resize(w->width(), w->height() + shift);
}
}  // namespace

// Moves what starts at `topTw` or lower down until that line stands at `clearTw`. At 15 twips to
// the pixel, 3000 and 3600 give a shift of 40, and a widget at 200 goes to 240.
void TaskSheet::clearPageFrom(double topTw, double clearTw)
{
    if (!SmallScreen()) return;
    const int shift = Tw(clearTw) - Tw(topTw);
    // One pixel less, because MoveBelow takes only what is strictly lower than the line it is
    // given.
    if (shift > 0) MoveBelow(Frame1, nullptr, Tw(topTw) - 1, shift);
}

// Narrows each text that crosses the page's visible right edge; it then wraps taller, and what
// lies below is pushed down by what the blank beneath it cannot take up.
void TaskSheet::keepReadingInView()
{
    const int right = Tw(pageRightTw() - kReadingMarginTw);
    for (QWidget* c : Frame1->findChildren<QWidget*>()) {
        auto* doc = qobject_cast<ReadingDoc*>(c);
        auto* label = qobject_cast<QLabel*>(c);
        // A document is a ReadingDoc, laid out whole with its paragraphs, or
        // a rich-text label that wraps; data labels keep their cells.
        const bool richText = label && label->textFormat() == Qt::RichText && label->wordWrap() &&
                              !qobject_cast<ReadingDoc*>(c->parentWidget());
        if (!doc && !richText) continue;
        // Measured inside the loop, since an earlier text may have pushed this one down.
        const QRect was(c->mapTo(Frame1, QPoint(0, 0)), c->size());
        // Texts that end in time keep their width. One that starts beyond the edge would be left
        // with no width at all.
        if (was.x() + was.width() <= right || was.x() >= right) continue;
        const int width = right - was.x();
        if (doc) {
            doc->setWidth(width);
        } else {
            // The minimum goes down first: Qt holds a resize to the minimum width, so a larger one
            // would keep the label wide.
            label->setMinimumWidth(std::min(label->minimumWidth(), width));
            label->setMaximumWidth(width);
            // The height never shrinks, so a label with spare room may absorb the extra lines
            // without moving anything.
            label->resize(width, std::max(label->height(), label->heightForWidth(width)));
        }
        const int grown = c->height() - was.height();
        if (grown <= 0) continue;
        // The nearest thing below keeps its distance where the document
        // reached it already, else takes up the blank first.
        const int oldBottom = was.y() + was.height();
        int nearest = INT_MAX;
        for (QWidget* w : Frame1->findChildren<QWidget*>()) {
            const int top = w->mapTo(Frame1, QPoint(0, 0)).y();
            if (!Nested(w, c) && top > was.y()) nearest = std::min(nearest, top);
        }
        if (nearest == INT_MAX) continue;
        // With an old bottom of 300 and 50 pixels of growth, a widget at 320 gives up its 20 blank
        // pixels and moves 30; one at 290, already beside the text, moves the full 50.
        const int shift = oldBottom + grown - std::max(nearest, oldBottom);
        if (shift > 0) MoveBelow(Frame1, c, was.y(), shift);
    }
}

// Call it once the controls are placed. The page only grows, so a designed height that already
// leaves room at the foot stays.
void TaskSheet::growPageForScreen()
{
    if (!SmallScreen()) return;
    keepReadingInView();
    // Every control of the page counts, also one shown only later.
    int lowest = 0;
    for (const QWidget* c : Frame1->findChildren<QWidget*>())
        lowest = std::max(lowest, c->mapTo(Frame1, QPoint(0, c->height())).y());
    const int height = std::max(Frame1->height(), lowest + Tw(kPageFootTw));
    if (height != Frame1->height()) Frame1->resize(Frame1->width(), height);
}

// Sets the last scroll value so that the page's foot reaches `bottomTw`, or the window's lower
// edge when that is negative. `topAt0Tw` is the page's top at value 0 and `unitTw`, which must be
// above zero, how far one step moves it. The window needs its final height by now.
void TaskSheet::fitPageToScreen(double topAt0Tw, double unitTw, double bottomTw)
{
    if (!SmallScreen()) return;
    growPageForScreen();
    // With a top of 1200, a page of 15000, a bottom of 9000 and steps of 100, this is (1200 +
    // 15000 - 9000) / 100 = 72.
    const double end = (topAt0Tw + HeightTw(Frame1) - (bottomTw < 0 ? HeightTw(this) : bottomTw)) / unitTw;
    // Rounded up so that a part step still shows the foot. A page that fits gives a negative end,
    // and the range then closes at the minimum.
    VScroll1->setMaximum(std::max(VScroll1->minimum(), int(std::ceil(end))));
}
