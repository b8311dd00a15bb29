#include "shell/ui/artwork.h"

#include "shell/twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <memory>

QString ExperimentTitle(int index)
{
    static const QStringList titles = {
        QStringLiteral("平面图形面积的研究"), QStringLiteral("希尔密码"),
        QStringLiteral("线性方程组的应用"), QStringLiteral("平面图形变换"),
        QStringLiteral("马尔可夫链"), QStringLiteral("离散动力系统"),
        QStringLiteral("矩阵在计算机图形学中的应用"), QStringLiteral("二次曲线几何性质的研究"),
        QStringLiteral("空间立体体积的研究"), QStringLiteral("三维图形变换")};
    return index >= 0 && index < titles.size() ? titles[index] : QString();
}

namespace {

const QColor kNavy(16, 42, 78);
const QColor kDeep(22, 66, 110);
const QColor kSea(38, 112, 150);
const QColor kGold(242, 196, 92);

QFont artFont(double pixelSize, int weight = QFont::Normal)
{
    QFont f;
    f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPixmap blank(const QSize& size)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(Qt::transparent);
    return pm;
}

const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// The mark of the product: a square bracket pair holding a vector, used on
// the menu, the icon and the cover.
void drawMark(QPainter& p, const QRectF& r, const QColor& ink, const QColor& accent)
{
    const double s = std::min(r.width(), r.height());
    const QRectF q(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    QPen pen(ink, std::max(1.0, s * 0.085), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double in = s * 0.16, arm = s * 0.16;
    QPolygonF left{{q.left() + in + arm, q.top() + in}, {q.left() + in, q.top() + in},
                   {q.left() + in, q.bottom() - in}, {q.left() + in + arm, q.bottom() - in}};
    QPolygonF right{{q.right() - in - arm, q.top() + in}, {q.right() - in, q.top() + in},
                    {q.right() - in, q.bottom() - in}, {q.right() - in - arm, q.bottom() - in}};
    p.drawPolyline(left);
    p.drawPolyline(right);
    QPen vec(accent, std::max(1.0, s * 0.09), Qt::SolidLine, Qt::RoundCap);
    p.setPen(vec);
    const QPointF a(q.left() + s * 0.36, q.bottom() - s * 0.34), b(q.right() - s * 0.36, q.top() + s * 0.34);
    p.drawLine(a, b);
    p.setBrush(accent);
    p.setPen(Qt::NoPen);
    const double h = s * 0.13;
    QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    d /= len;
    const QPointF n(-d.y(), d.x());
    p.drawPolygon(QPolygonF{b + d * h * 0.4, b - d * h + n * h * 0.6, b - d * h - n * h * 0.6});
}

// Faint coordinate grid with a few transformed figures: the subject of the lab.
void drawBackdrop(QPainter& p, const QSize& size)
{
    const double w = size.width(), h = size.height();
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, kNavy);
    g.setColorAt(0.55, kDeep);
    g.setColorAt(1, kSea);
    p.fillRect(QRectF(0, 0, w, h), g);

    QRadialGradient glow(QPointF(w * 0.5, h * 0.16), std::max(w, h) * 0.55);
    glow.setColorAt(0, QColor(255, 255, 255, 38));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    const double step = std::max(24.0, std::min(w, h) / 16.0);
    const QPen gridPen(QColor(255, 255, 255, 16), 1);
    // The vertical lines are alike on every row: drawn once on a one-row strip
    // and tiled down, one fill instead of a tall thin fill per line (the
    // raster engine hands each of those to its worker threads).
    QImage strip(int(w), 1, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter sp(&strip);
        sp.setRenderHints(p.renderHints());
        sp.setPen(gridPen);
        for (double x = std::fmod(w / 2, step); x < w; x += step) sp.drawLine(QPointF(x, -1), QPointF(x, 2));
    }
    p.drawTiledPixmap(QRectF(0, 0, w, h), QPixmap::fromImage(strip));
    p.setPen(gridPen);
    for (double y = std::fmod(h * 0.62, step); y < h; y += step) p.drawLine(QPointF(0, y), QPointF(w, y));

    p.setRenderHint(QPainter::Antialiasing);
    // Left: a unit square and its sheared image.
    const QPointF o1(w * 0.07, h * 0.9);
    const double u = step * 2.2;
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    p.setBrush(QColor(255, 255, 255, 10));
    p.drawPolygon(QPolygonF{o1, o1 + QPointF(u, 0), o1 + QPointF(u, -u), o1 + QPointF(0, -u)});
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 70), 1.5));
    p.setBrush(QColor(kGold.red(), kGold.green(), kGold.blue(), 18));
    p.drawPolygon(QPolygonF{o1, o1 + QPointF(u, 0), o1 + QPointF(u * 1.6, -u), o1 + QPointF(u * 0.6, -u)});
    // Right: an ellipse turned by an angle, with its axes.
    p.save();
    p.translate(w * 0.9, h * 0.84);
    p.rotate(-28);
    p.setPen(QPen(QColor(255, 255, 255, 42), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), u * 1.5, u * 0.8);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1, Qt::DashLine));
    p.drawLine(QPointF(-u * 1.9, 0), QPointF(u * 1.9, 0));
    p.drawLine(QPointF(0, -u * 1.1), QPointF(0, u * 1.1));
    p.restore();
    // Upper right: faint matrix.
    p.setPen(QColor(255, 255, 255, 20));
    QFont mf = artFont(step * 0.62);
    p.setFont(mf);
    const QRectF m(w * 0.86 - step * 2, h * 0.05, step * 4, step * 3);
    QPen br(QColor(255, 255, 255, 22), 1.5);
    p.setPen(br);
    p.drawPolyline(QPolygonF{{m.left() + 8, m.top()}, {m.left(), m.top()}, {m.left(), m.bottom()}, {m.left() + 8, m.bottom()}});
    p.drawPolyline(QPolygonF{{m.right() - 8, m.top()}, {m.right(), m.top()}, {m.right(), m.bottom()}, {m.right() - 8, m.bottom()}});
    const char* cells[3][3] = {{"1", "0", "h"}, {"0", "1", "k"}, {"0", "0", "1"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawText(QRectF(m.left() + 6 + c * (m.width() - 12) / 3, m.top() + r * m.height() / 3,
                              (m.width() - 12) / 3, m.height() / 3),
                       Qt::AlignCenter, QString::fromUtf8(cells[r][c]));
}

} // namespace

double MenuRowTopTw(int row)
{
    constexpr double kFirstTop = 3240, kPitch = 1320, kButtonHeight = 735;
    // Room kept below the last row: the panel's edge and a little more.
    constexpr double kFoot = 360;
    const double fits = (ScreenHeightTw() - kFoot - kFirstTop - kButtonHeight) / 4;
    return kFirstTop + row * std::clamp(fits, kButtonHeight, kPitch);
}

namespace {

// The places the artwork shares with the menu's twip layout, read on the GUI
// thread (they depend on the screen).
struct MenuPlaces {
    QRectF nameArea = TwRect(600, 120, 5895, 615);
    double buttonsTop = Tw(MenuRowTopTw(0)), buttonWidth = Tw(5875), columnGap = Tw(1000),
           buttonsBottom = Tw(MenuRowTopTw(4) + 735);
};

void paintMenuArtwork(QImage& pm, const MenuPlaces& m)
{
    const double w = pm.width(), h = pm.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackdrop(p, pm.size());

    // The centre's name where the menu's introduction area (Label1) lies.
    // That area is placed in twips, so the name is too, whatever the size.
    const QRectF nameArea = m.nameArea;
    const QRectF markRect(nameArea.left(), nameArea.top() + 2, nameArea.height() - 4, nameArea.height() - 4);
    drawMark(p, markRect, QColor(255, 255, 255, 230), kGold);
    p.setPen(QColor(255, 255, 255, 235));
    p.setFont(artFont(nameArea.height() * 0.58, QFont::DemiBold));
    p.drawText(QRectF(markRect.right() + nameArea.height() * 0.25, nameArea.top(),
                      nameArea.width() - markRect.width(), nameArea.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Varnholt"));

    // Title band between the name and the first row of buttons (3240 twips).
    const double buttonsTop = m.buttonsTop;
    const double bandTop = nameArea.bottom() + 6, bandBottom = buttonsTop - 14;
    const double band = std::max(40.0, bandBottom - bandTop);
    QFont title = artFont(band * 0.5, QFont::Bold);
    title.setLetterSpacing(QFont::PercentageSpacing, 104);
    QFont sub = artFont(std::max(12.0, band * 0.15));
    sub.setLetterSpacing(QFont::AbsoluteSpacing, band * 0.05);
    const QString titleText = QStringLiteral("Lumidex");
    const QString subText = QStringLiteral("线性代数数学实验");
    const double titleH = QFontMetricsF(title).height(), subH = QFontMetricsF(sub).height();
    const double gap = band * 0.06;
    double y = bandTop + (band - titleH - gap - subH) / 2;
    const QRectF titleRect(0, y, w, titleH);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(titleRect.translated(2, 3), Qt::AlignCenter, titleText);
    p.setPen(Qt::white);
    p.drawText(titleRect, Qt::AlignCenter, titleText);
    y += titleH + gap;
    p.setFont(sub);
    p.setPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 235));
    p.drawText(QRectF(0, y, w, subH), Qt::AlignCenter, subText);
    const double tw = QFontMetricsF(title).horizontalAdvance(titleText);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    const double ly = y + subH / 2;
    const double sw = QFontMetricsF(sub).horizontalAdvance(subText) / 2 + 18;
    p.drawLine(QPointF(w / 2 - tw * 0.75, ly), QPointF(w / 2 - sw, ly));
    p.drawLine(QPointF(w / 2 + sw, ly), QPointF(w / 2 + tw * 0.75, ly));

    // A soft panel behind the two columns of buttons (their places follow the
    // menu's own rule: 5875 twips wide, 1000 apart, centred as a pair).
    const double bw = m.buttonWidth, gapPx = m.columnGap;
    const double left = std::max(0.0, (w - 2 * bw - gapPx) / 2);
    const QRectF panel(left - 18, buttonsTop - 18, 2 * bw + gapPx + 36, m.buttonsBottom - buttonsTop + 36);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawRoundedRect(panel, 10, 10);

    // Footer rule.
    const double fy = std::min(h - 28.0, panel.bottom() + std::max(30.0, (h - panel.bottom()) * 0.55));
    if (fy > panel.bottom() + 10) {
        QLinearGradient lg(0, 0, w, 0);
        lg.setColorAt(0, QColor(255, 255, 255, 0));
        lg.setColorAt(0.5, QColor(255, 255, 255, 90));
        lg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(lg), 1));
        p.drawLine(QPointF(w * 0.2, fy), QPointF(w * 0.8, fy));
    }
}

} // namespace

std::future<QImage> StartMenuArtwork(const QSize& size)
{
    // Qt's raster engine hands every fill taller than about a hundred rows
    // (here the full-screen gradients and grid, the figures, the panel) in
    // slices to the threads of the global pool and waits for the slowest: at
    // start-up that started the whole pool, and on a busy machine each fill
    // waited for all its workers to be scheduled. It does not slice fills
    // made on a thread of that pool, so the whole picture is painted on one
    // such thread, which also lets the menu build its buttons meanwhile.
    // Opaque: the backdrop covers every pixel, so there is nothing to clear
    // first and the window copies the picture instead of blending it.
    auto paint = std::make_shared<std::packaged_task<QImage()>>([size, places = MenuPlaces()] {
        QImage pm(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        paintMenuArtwork(pm, places);
        return pm;
    });
    std::future<QImage> picture = paint->get_future();
    QThreadPool::globalInstance()->start([paint] { (*paint)(); });
    return picture;
}

QPixmap MenuArtwork(const QSize& size) { return QPixmap::fromImage(StartMenuArtwork(size).get()); }

QPixmap ButtonFace(int index, const QSize& size)
{
    QPixmap pm = blank(size);
    const double w = pm.width(), h = pm.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(250, 252, 255));
    g.setColorAt(1, QColor(222, 232, 243));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);

    // Badge "实验一" in the experiment's hue, then the title.
    const int i = std::clamp(index, 0, 9);
    const QColor hue = QColor::fromHsv((205 + i * 36) % 360, 150, 170);
    const QRectF badge(4, 4, h * 1.9, h - 8);
    QLinearGradient bg(0, badge.top(), 0, badge.bottom());
    bg.setColorAt(0, hue.lighter(118));
    bg.setColorAt(1, hue.darker(112));
    p.setBrush(bg);
    p.drawRoundedRect(badge, 4, 4);
    p.setPen(Qt::white);
    p.setFont(artFont(h * 0.4, QFont::Bold));
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("实验") + QString::fromUtf8(kNumerals[i]));

    const QRectF textRect(badge.right() + h * 0.32, 0, w - badge.right() - h * 0.45, h);
    QFont tf = artFont(h * 0.42, QFont::DemiBold);
    const QString title = ExperimentTitle(i);
    while (QFontMetricsF(tf).horizontalAdvance(title) > textRect.width() && tf.pixelSize() > 8)
        tf.setPixelSize(tf.pixelSize() - 1);
    p.setFont(tf);
    p.setPen(QColor(24, 52, 92));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    return pm;
}

static QPixmap iconPixmap(int s)
{
    QPixmap pm = blank(QSize(s, s));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, kSea);
    g.setColorAt(1, kNavy);
    // Drawn in clipped bands of a few rows: a band holds too few spans for
    // the raster engine to hand them to its worker threads (see MenuArtwork),
    // which the largest size drawn in one go would start before the menu shows.
    // Clipping changes the coverage of no pixel, so the icon is the same.
    constexpr int kBand = 8;
    for (int y = 0; y < s; y += kBand) {
        p.setClipRect(QRect(0, y, s, kBand));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
        drawMark(p, QRectF(0, 0, s, s), Qt::white, kGold);
    }
    return pm;
}

QIcon WindowIcon()
{
    // Asked for by the application and again by the menu at start-up.
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 24, 32, 48, 64, 128}) i.addPixmap(iconPixmap(s));
        return i;
    }();
    return icon;
}

QPixmap HeaderBarPicture(const QSize& size)
{
    QPixmap pm = blank(size);
    const double w = pm.width(), h = pm.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Light, so the black captions and the blue user labels on it stay legible.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(238, 245, 252));
    g.setColorAt(1, QColor(206, 223, 241));
    p.fillRect(QRectF(0, 0, w, h), g);
    // A band of faint diagonal strokes at the right end, fading in.
    QLinearGradient fade(w - h * 5, 0, w - h * 1.5, 0);
    fade.setColorAt(0, QColor(107, 171, 209, 0));
    fade.setColorAt(1, QColor(107, 171, 209, 80));
    p.setPen(QPen(QBrush(fade), 1));
    for (double x = w - h * 6; x < w + h; x += 9) p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    p.setPen(QPen(QColor(84, 134, 181), 2));
    p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    return pm;
}

QPixmap CoverArtwork(const QSize& size)
{
    QPixmap pm = blank(size);
    const double w = pm.width(), h = pm.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(232, 240, 250));
    g.setColorAt(1, QColor(188, 208, 233));
    p.fillRect(QRectF(0, 0, w, h), g);

    // Axes and a parallelogram spanned by two vectors, very light.
    const double u = std::min(w, h) / 10;
    const QPointF o(w * 0.08, h * 0.9);
    p.setPen(QPen(QColor(84, 134, 181, 70), 1.5));
    p.drawLine(o - QPointF(u * 0.4, 0), o + QPointF(u * 3.2, 0));
    p.drawLine(o + QPointF(0, u * 0.4), o - QPointF(0, u * 2.6));
    p.setBrush(QColor(107, 171, 209, 40));
    p.setPen(QPen(QColor(84, 134, 181, 110), 1.5));
    p.drawPolygon(QPolygonF{o, o + QPointF(u * 2, -u * 0.5), o + QPointF(u * 2.7, -u * 1.9), o + QPointF(u * 0.7, -u * 1.4)});
    p.save();
    p.translate(w * 0.86, h * 0.26);
    p.rotate(-30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(84, 134, 181, 80), 1.5));
    p.drawEllipse(QPointF(0, 0), u * 1.3, u * 0.7);
    p.restore();

    // Welcome, centred.
    const double base = std::min(w / 20.0, h / 10.0);
    const QRectF markRect(w / 2 - base * 0.7, h * 0.5 - base * 2.3, base * 1.4, base * 1.4);
    p.setBrush(QColor(22, 66, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(markRect, base * 0.28, base * 0.28);
    drawMark(p, markRect, Qt::white, kGold);
    QFont big = artFont(base * 0.95, QFont::Bold);
    big.setLetterSpacing(QFont::AbsoluteSpacing, base * 0.2);
    p.setFont(big);
    p.setPen(QColor(22, 58, 100));
    const double bh = QFontMetricsF(big).height();
    const QRectF welcome(0, markRect.bottom() + base * 0.3, w, bh);
    p.drawText(welcome, Qt::AlignCenter, QStringLiteral("欢迎进入实验"));
    QFont small = artFont(std::max(12.0, base * 0.32));
    small.setLetterSpacing(QFont::AbsoluteSpacing, base * 0.06);
    p.setFont(small);
    p.setPen(QColor(60, 96, 140));
    p.drawText(QRectF(0, welcome.bottom() + base * 0.2, w, QFontMetricsF(small).height()), Qt::AlignCenter,
               QStringLiteral("Lumidex · 线性代数数学实验"));
    return pm;
}
