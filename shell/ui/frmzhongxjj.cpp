/*
 * Builds the introduction window and paints its pages. Each IntroPage puts three pictures, drawn
 * here in code, into a QTextDocument, fills it with HTML from the program's resources, and draws
 * the laid-out text itself in paintEvent, clipped to the sheet. Frmzhongxjj places three such
 * pages on one frame much taller than the window; scrolling shifts that frame, and the pages keep
 * their places on it. Names ending in Tw hold twips and names ending in Px hold pixels, so a value
 * has to be converted before the two are combined.
 */
#include "shell/ui/frmzhongxjj.h"

#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Holds all three pages: the third ends at 28440 + 13500 = 41940 twips, which leaves 4060 of frame
// below it.
constexpr double kFrameHeightTw = 46000;
// Measured from the frame's top. With pages 13500 tall, the first ends at 14340, 420 above the
// second, and the second ends at 28260, 180 above the third.
constexpr double kPageTopsTw[3] = {840, 14760, 28440};
constexpr double kPageWidthTw = 10980;
// The pages are a little shorter than their designed 13900 twips, so that
// each one ends before the next begins (the third page is designed to start
// 220 twips above the second one's foot) and the desk shows between them.
constexpr double kPageHeightTw = 13500;
// Room below the last page when the page is scrolled to its end.
constexpr double kDeskFootTw = 600;
// Taken off the width twice to get the text column. resizeEvent and showsAllText must agree on it,
// or the fit would be judged with other line breaks than those drawn.
constexpr double kPageMarginPx = 56;
constexpr double kPageTopPx = 48;
// Taken off the sheet's height to get the height left for text. It includes the 48 pixels above
// the text, so 32 stay free at the foot.
constexpr double kPageFootPx = 80;

// Qt refuses a pixel size of zero or less, so small values end at 1. The second family serves
// where the first is not installed.
QFont pictureFont(double px, int weight = QFont::Normal)
{
    QFont f;
    f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// The centre's emblem for the first page.
QImage logoPicture()
{
    QImage img(150, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPixmap mark = WindowIcon().pixmap(128, 128);
    QLinearGradient ring(0, 0, 150, 150);
    ring.setColorAt(0, QColor(38, 112, 150));
    ring.setColorAt(1, QColor(16, 42, 78));
    p.setPen(QPen(QBrush(ring), 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 4, 142, 142));
    p.drawPixmap(QRect(35, 35, 80, 80), mark);
    return img;
}

// A small picture of the program's main menu, for the page on products.
QImage screenshotPicture()
{
    const QSize full(1024, 768);
    QImage img(full, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.drawPixmap(0, 0, MenuArtwork(full));
    // Two columns of five buttons, centred: 1024 - 784 - 67 leaves 173, halved to 86 in integers,
    // so the columns start at 86 and 545 and the rows run from 216 to 568 in steps of 88.
    const int w = 392, gap = 67, left = (1024 - 2 * w - gap) / 2;
    for (int i = 0; i < 10; ++i) {
        const int x = i < 5 ? left : left + w + gap, y = 216 + (i % 5) * 88;
        p.fillRect(QRect(x, y, w, 49), QColor(224, 224, 224));
        p.drawPixmap(x + 4, y + 1, ButtonFace(i, QSize(383, 46)));
    }
    // Painting has to end before the image is read for scaling. Both sizes are 4:3, so keeping the
    // ratio still gives the full 420 by 315.
    p.end();
    QImage small = img.scaled(420, 315, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter q(&small);
    q.setPen(QPen(QColor(90, 110, 140), 1));
    // A one pixel outline reaches one pixel past the rectangle's width and height; without the -1
    // its right and bottom edges would fall outside the picture.
    q.drawRect(small.rect().adjusted(0, 0, -1, -1));
    return small;
}

// A framed certificate of merit, as hung in the centre's hall.
QImage certificatePicture()
{
    QImage img(300, 210, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 36));
    p.drawRoundedRect(QRectF(2, 2, 296, 206), 6, 6);
    p.setBrush(QColor(253, 248, 236));
    p.drawRect(QRectF(12, 12, 276, 186));
    p.setPen(QPen(QColor(200, 160, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(20, 20, 260, 170));
    p.setPen(QColor(150, 30, 36));
    p.setFont(pictureFont(26, QFont::Bold));
    p.drawText(QRectF(20, 30, 260, 40), Qt::AlignCenter, QStringLiteral("荣 誉 证 书"));
    p.setPen(QColor(70, 60, 50));
    p.setFont(pictureFont(12));
    p.drawText(QRectF(40, 78, 220, 60), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Lumidex 线性代数数学实验软件\n在教学软件评比中荣获一等奖"));
    p.setFont(pictureFont(11));
    p.drawText(QRectF(40, 150, 150, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("特发此证"));
    // The seal.
    p.setPen(QPen(QColor(200, 40, 40, 200), 2.5));
    p.drawEllipse(QPointF(228, 150), 26, 26);
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate between radius 12 (the tips) and 5 (the notches).
    // The start at -90 degrees puts the first tip straight up, at (228, 138), because y grows
    // downwards.
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = (k % 2) ? 5 : 12;
        const QPointF pt(228 + r * std::cos(a), 150 + r * std::sin(a));
        k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40, 200));
    p.drawPath(star);
    return img;
}

// The desk the pages lie on: a quiet grid, like squared paper.
QPixmap deskTile()
{
    // Only the left and top edges get a line, since the neighbouring tiles supply the other two;
    // drawing all four would double the lines. The fainter pair at 24 halves each square.
    QPixmap tile(48, 48);
    tile.fill(QColor(214, 222, 233));
    QPainter p(&tile);
    p.setPen(QColor(204, 213, 226));
    p.drawLine(0, 0, 47, 0);
    p.drawLine(0, 0, 0, 47);
    p.setPen(QColor(209, 218, 230));
    p.drawLine(0, 24, 47, 24);
    p.drawLine(24, 0, 24, 47);
    return tile;
}

// Returns an empty string when the resource cannot be opened, which leaves the page blank rather
// than failing.
QString pageSource(int number)
{
    QFile f(QStringLiteral(":/content/intro/page%1.html").arg(number));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

IntroPage::IntroPage(int number, QWidget* parent) : QWidget(parent), m_doc(new QTextDocument(this))
{
    SetControlName(this, QStringLiteral("OLE%1").arg(number));
    QFont f = pictureFont(15);
    m_doc->setDefaultFont(f);
    m_doc->setDocumentMargin(0);
    // Registered before setHtml, so the HTML can show the pictures by these names as soon as it is
    // laid out. Every page gets all three, whatever its number.
    m_doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("art:logo")), logoPicture());
    m_doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("art:screenshot")), screenshotPicture());
    m_doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("art:certificate")), certificatePicture());
    m_doc->setHtml(pageSource(number));
    // Reading text wants more leading than the rich-text default.
    // Blocks that hold a picture keep their own height.
    QTextBlockFormat bf;
    bf.setLineHeight(148, QTextBlockFormat::ProportionalHeight);
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        // An inline picture stands in the block's text as this one character. Proportional spacing
        // would stretch its line too: a picture 150 pixels high would take about 222.
        if (b.text().contains(QChar::ObjectReplacementCharacter)) continue;
        QTextCursor c(b);
        // Merging changes the line height alone; setting the format outright would drop the
        // alignment and margins that came from the HTML.
        c.mergeBlockFormat(bf);
    }
}

// The document is a child object of the page, so Qt deletes it along with the page.
IntroPage::~IntroPage() = default;

QString IntroPage::plainText() const { return m_doc->toPlainText().trimmed(); }

// Lays the text out at the current width and compares its height with the clip height of
// paintEvent: the widget's height less 4 for the shadow and less the foot allowance. Although
// const, it changes the document's text width.
bool IntroPage::showsAllText() const
{
    // A page that was never shown has had no resize event yet.
    m_doc->setTextWidth(std::max(10.0, width() - 2 * kPageMarginPx));
    return m_doc->size().height() <= height() - 4 - kPageFootPx;
}

void IntroPage::resizeEvent(QResizeEvent* e)
{
    m_doc->setTextWidth(std::max(10.0, width() - 2 * kPageMarginPx));
    QWidget::resizeEvent(e);
}

void IntroPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet stops 4 pixels short on the right and at the bottom, which leaves room inside the
    // widget for the shadow drawn next.
    const QRectF sheet = QRectF(rect()).adjusted(0, 0, -4, -4);
    p.fillRect(sheet.translated(4, 4), QColor(0, 0, 0, 40));
    p.fillRect(sheet, Qt::white);
    p.setPen(QColor(176, 188, 204));
    // The half pixel inset centres the outline on whole pixels, so antialiasing does not smear it
    // over two.
    p.drawRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5));
    p.translate(kPageMarginPx, kPageTopPx);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, QColor(32, 36, 44));
    // In the translated coordinates, where the text starts at (0, 0). The layout uses this clip to
    // skip what lies outside; the painter's own clip below does the actual cutting.
    ctx.clip = QRectF(0, 0, m_doc->textWidth(), sheet.height() - kPageFootPx);
    p.setClipRect(ctx.clip);
    m_doc->documentLayout()->draw(&p, ctx);
}

Frmzhongxjj::Frmzhongxjj(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Frmzhongxjj"));
    setWindowTitle(QStringLiteral("Varnholt简介"));
    setWindowIcon(WindowIcon());

    Frame1 = new PageFrame(this);
    SetControlName(Frame1, QStringLiteral("Frame1"));
    Frame1->setBackground(QColor(214, 222, 233));
    // Read back after setBackground, so that the tile replaces the plain colour as the window
    // brush and the rest of the palette stays.
    QPalette pal = Frame1->palette();
    pal.setBrush(QPalette::Window, QBrush(deskTile()));
    Frame1->setPalette(pal);
    OLE1 = new IntroPage(1, Frame1);
    OLE2 = new IntroPage(2, Frame1);
    OLE3 = new IntroPage(3, Frame1);
    VScroll1 = new PageScrollBar(this);
    SetControlName(VScroll1, QStringLiteral("VScroll1"));
    Frame1->setScrollBar(VScroll1);
    // The bar belongs to the window, not to the frame, so it stays put while the frame moves. The
    // two overlap by 110 twips, and the bar has to stay on top there.
    VScroll1->raise();

    // Form_Load.
    SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw() - 800);
    const QSize screen = ScreenPx();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // Read only after the window has its final size, because the frame, the bar and the scroll
    // range are all derived from these two.
    const double W = WidthTw(this), H = HeightTw(this);
    const double barW = PxToTw(VScroll1->sizeHint().width());
    SetGeometryTw(Frame1, 10, 10, W - barW, kFrameHeightTw);
    SetGeometryTw(VScroll1, W - barW - 100, 10, barW, H - 610);
    IntroPage* pages[3] = {OLE1, OLE2, OLE3};
    for (int i = 0; i < 3; ++i) SetGeometryTw(pages[i], 1200, kPageTopsTw[i], kPageWidthTw, kPageHeightTw);

    // The bar's range ends at 32767, or, on a screen too low for that to
    // bring the last page's foot into view, where it does.
    const double end = kPageTopsTw[2] + kPageHeightTw + kDeskFootTw - H;
    // The foot of the last page needs 42540 - H twips of travel. At H = 12000 that is 30540 and
    // 32767 stands; at H = 9000 it is 33540, which becomes the end. Rounding up avoids stopping a
    // fraction short.
    VScroll1->setup(0, std::max(32767, int(std::ceil(end))), 100, 300, 0);
    // Connected after setup, so setting the range does not move the frame yet.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Frmzhongxjj::VScroll1_Change);
}

// The value is the distance scrolled in twips, hence the minus sign: at 14760 the second page's
// top reaches the window's top.
void Frmzhongxjj::VScroll1_Change(int value) { Frame1->move(Frame1->x(), Tw(-value)); }
