/*
 * Draws figures and text into a retained image, which painting then only copies to the screen.
 * Each drawing call first brings the image to the widget's size, then maps its coordinates from
 * the scale in force to pixels and asks for a repaint. Lines, points, circles and text also share
 * a current point, which they leave moved for the next lineTo or print; boxes and polygons leave
 * it alone. Until setScale is called the scale follows the pixel size.
 */
#include "shell/ui/picturebox.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = font();
    ensureImage();
}

// A resize keeps the old picture unstretched at the top left: going from 200 to 300 pixels wide
// adds a 100-pixel strip in the back colour, and shrinking crops for good. The 1 by 1 minimum
// keeps the image paintable and fromPixels free of a division by zero.
void PictureBox::ensureImage()
{
    QSize s = size().expandedTo(QSize(1, 1));
    if (m_image.size() == s) return;
    QImage img(s, QImage::Format_RGB32);
    img.fill(m_back);
    if (!m_image.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, m_image);
    }
    m_image = img;
    // A scale set by the caller survives a resize, so later drawing spreads over the new size
    // while what is already drawn keeps its pixels.
    if (!m_userScale) {
        m_width = s.width();
        m_height = s.height();
    }
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    ensureImage();
    QWidget::resizeEvent(e);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

// With setScale(-10, 10, 10, -10) on a 200 by 200 image the width is 20 and the height -20, so (0,
// 5) lands on pixel (100, 50). Neither the picture nor the current point changes.
void PictureBox::setScale(double x1, double y1, double x2, double y2)
{
    m_userScale = true;
    m_left = x1;
    m_top = y1;
    m_width = x2 - x1;
    m_height = y2 - y1;
}

void PictureBox::resetScale()
{
    m_userScale = false;
    m_left = m_top = 0;
    m_width = width();
    m_height = height();
}

void PictureBox::setBackColor(const QColor& c)
{
    m_back = c;
    cls();
}

void PictureBox::cls()
{
    ensureImage();
    m_image.fill(m_back);
    m_cx = m_left;
    m_cy = m_top;
    update();
}

QPointF PictureBox::toPixels(double x, double y) const
{
    // A scale with no extent counts as 1 unit, to avoid dividing by zero.
    double w = m_width == 0 ? 1 : m_width, h = m_height == 0 ? 1 : m_height;
    return {(x - m_left) / w * m_image.width(), (y - m_top) / h * m_image.height()};
}

QPointF PictureBox::fromPixels(const QPointF& px) const
{
    return {m_left + px.x() / m_image.width() * m_width, m_top + px.y() / m_image.height() * m_height};
}

QPen PictureBox::pen(const QColor& c) const
{
    QPen p(c, std::max(1, m_drawWidth));
    p.setCapStyle(Qt::RoundCap);
    if (m_dashed) p.setStyle(Qt::DashLine);
    return p;
}

void PictureBox::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, m_fore); }

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor& c)
{
    ensureImage();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(c));
    // Only the part over the picture is handed to the painter: far-off ends
    // (a figure with huge coordinates) would overflow its rasteriser.
    const double margin = std::max(1, m_drawWidth) + 2;
    // The margin keeps the cut ends and their round caps out of sight: a pen 3 wide is cut 5
    // pixels outside the picture.
    const QRectF area = QRectF(m_image.rect()).adjusted(-margin, -margin, margin, margin);
    if (const auto seg = ClipSegment(toPixels(x1, y1), toPixels(x2, y2), area)) p.drawLine(seg->first, seg->second);
    // The point moves even when nothing was visible, so a lineTo chain can leave the picture and
    // come back.
    m_cx = x2;
    m_cy = y2;
    update();
}

void PictureBox::lineTo(double x, double y) { line(m_cx, m_cy, x, y); }

void PictureBox::box(double x1, double y1, double x2, double y2, const QColor& c, bool filled)
{
    ensureImage();
    QPainter p(&m_image);
    p.setPen(pen(c));
    if (filled) p.setBrush(c);
    // A scale with y upwards gives the corners in reverse order; normalized() makes width and
    // height positive again.
    p.drawRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized());
    update();
}

void PictureBox::pset(double x, double y) { pset(x, y, m_fore); }

void PictureBox::pset(double x, double y, const QColor& c)
{
    ensureImage();
    const QPointF at = toPixels(x, y);
    if (m_drawWidth <= 1) {
        // One whole pixel, the one the point falls in: a smoothed dot of
        // half a pixel's radius would come out as a faint grey smear.
        // (Checked in doubles first: a point far off, or not a number, must
        // not be turned into an int.)
        if (at.x() >= 0 && at.x() < m_image.width() && at.y() >= 0 && at.y() < m_image.height())
            m_image.setPixelColor(int(std::floor(at.x())), int(std::floor(at.y())), c);
    } else {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double r = m_drawWidth / 2.0;
        p.drawEllipse(at, r, r);
    }
    m_cx = x;
    m_cy = y;
    update();
}

void PictureBox::circle(double x, double y, double radius) { circle(x, y, radius, m_fore); }

void PictureBox::circle(double x, double y, double radius, const QColor& c)
{
    ensureImage();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(c));
    double w = m_width == 0 ? 1 : m_width;
    // The radius is scaled by x alone, so the circle stays round when the two axes differ: radius
    // 2 on a width of 20 over 200 pixels gives 20 pixels. The absolute value covers a scale
    // running right to left.
    double r = std::abs(radius / w * m_image.width());
    p.drawEllipse(toPixels(x, y), r, r);
    m_cx = x;
    m_cy = y;
    update();
}

void PictureBox::polygon(const QList<QPointF>& pts, bool closed)
{
    ensureImage();
    if (pts.size() < 2) return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(m_fore));
    QPolygonF poly;
    for (const auto& q : pts) poly << toPixels(q.x(), q.y());
    if (closed)
        p.drawPolygon(poly);
    else
        p.drawPolyline(poly);
    update();
}

void PictureBox::print(const QString& text) { printAt(m_cx, m_cy, text); }

void PictureBox::printAt(double x, double y, const QString& text)
{
    ensureImage();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(m_fore);
    p.setFont(m_font);
    QPointF at = toPixels(x, y);
    QFontMetricsF fm(m_font);
    // drawText places the baseline, so the ascent is added to put the top of the text at y.
    p.drawText(at + QPointF(0, fm.ascent()), text);
    // The current point moves to the start of the next line.
    m_cx = x;
    // The line height is in pixels and goes back through the scale, so the next line is lower on
    // screen even where y grows upwards.
    m_cy = fromPixels(at + QPointF(0, fm.height())).y();
    update();
}
