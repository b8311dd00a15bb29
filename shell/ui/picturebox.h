#pragma once
// A picture box: what is drawn on it stays until it is cleared. Drawing uses a
// user scale (ScaleLeft/Top/Width/Height, so a negative ScaleHeight turns y
// upwards) and a current pen (DrawWidth in pixels, ForeColor).
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "shell/maths/geometry.h"

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Scale (x1, y1)-(x2, y2): the top-left corner is (x1, y1), the
    // bottom-right (x2, y2).
    void setScale(double x1, double y1, double x2, double y2);
    // Back to pixels with (0, 0) at the top left.
    void resetScale();
    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleWidth() const { return m_width; }
    double scaleHeight() const { return m_height; }

    void setDrawWidth(int px) { m_drawWidth = px; }
    int drawWidth() const { return m_drawWidth; }
    void setForeColor(const QColor& c) { m_fore = c; }
    QColor foreColor() const { return m_fore; }
    void setBackColor(const QColor& c);  // also clears, as a picture box does
    QColor backColor() const { return m_back; }
    void setDashed(bool on) { m_dashed = on; }

    void cls();  // clear to the background; the current point goes to (ScaleLeft, ScaleTop)
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& c);
    void lineTo(double x, double y);  // from the current point
    void box(double x1, double y1, double x2, double y2, const QColor& c, bool filled = false);
    void pset(double x, double y);
    void pset(double x, double y, const QColor& c);
    void circle(double x, double y, double radius);                   // radius in x units
    void circle(double x, double y, double radius, const QColor& c);
    void polygon(const QList<QPointF>& pts, bool closed = true);
    // Prints text with its top-left corner at the current point (or at x, y).
    void print(const QString& text);
    void printAt(double x, double y, const QString& text);
    void setCurrent(double x, double y) { m_cx = x; m_cy = y; }
    QPointF current() const { return {m_cx, m_cy}; }
    void setTextFont(const QFont& f) { m_font = f; }

    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(const QPointF& px) const;
    // The retained picture (for tests and for copying).
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QPen pen(const QColor& c) const;
    void ensureImage();

    QImage m_image;
    QColor m_back{Qt::white};
    QColor m_fore{Qt::black};
    QFont m_font;
    int m_drawWidth = 1;
    bool m_dashed = false;
    bool m_userScale = false;
    double m_left = 0, m_top = 0, m_width = 1, m_height = 1;
    double m_cx = 0, m_cy = 0;
};
