/*
 * Draws a table's rules and a two-row chart of headers over maximum points. A rule is a widget
 * whose geometry is the line, so painting just fills it. The chart caches no layout: each paint
 * picks a font for the present size, derives the column edges from that font, then draws fills,
 * grid and texts in that order, so a resize needs no extra step.
 */
#include "teacher/letters/letter_widgets.h"

#include "shell/twips.h"
#include "shell/ui/forms.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    SetControlName(this, name);
    // Sorting the ends keeps the size positive when a line is given right to left or bottom to
    // top.
    const int l = Tw(std::min(x1, x2)), t = Tw(std::min(y1, y2));
    const int r = Tw(std::max(x1, x2)), b = Tw(std::max(y1, y2));
    // One pixel across, and the end point included, so that the frame's
    // corners meet.
    setGeometry(l, t, r - l + 1, b - t + 1);
    // Clicks on the line go to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::WindowText));
}

namespace {
const int kPad = 6;  // pixels of air on each side of a cell's text
}

PointsChart::PointsChart(QWidget* parent, const QStringList& headers, const std::vector<int>& maxima)
    : QWidget(parent), m_headers(headers), m_maxima(maxima)
{
    SetControlName(this, QStringLiteral("OLE1"));
}

QFont PointsChart::cellFont() const
{
    QFont f = font();
    f.setBold(false);
    const int rowHeight = std::max(1, height() / 2);
    // Tries 10.5 down to 6 points and stops at the first size where the padded headers fit one
    // row. If none fits, 6 stays. The maxima are not measured here.
    for (double pt = 10.5; pt >= 6; pt -= 0.5) {
        f.setPointSizeF(pt);
        QFontMetrics fm(f);
        int natural = 0;
        for (const QString& h : m_headers) natural += fm.horizontalAdvance(h) + 2 * kPad;
        if (natural <= width() - 1 && fm.height() <= rowHeight) break;
    }
    return f;
}

std::vector<int> PointsChart::columnEdges() const
{
    const int n = int(m_headers.size());
    std::vector<int> edges{0};
    // Also keeps the division by n below from meeting zero.
    if (n == 0) return edges;
    QFontMetrics fm(cellFont());
    std::vector<int> natural;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        int w = fm.horizontalAdvance(m_headers[i]);
        if (i < int(m_maxima.size())) w = std::max(w, fm.horizontalAdvance(QString::number(m_maxima[i])));
        natural.push_back(w + 2 * kPad);
        sum += natural.back();
    }
    // The air left over is shared evenly, so short headers do not get
    // squeezed next to long ones.
    const int inner = width() - 1;
    // Negative when the texts are too wide, which narrows each column equally. With inner 300 and
    // naturals 60, 100 and 80, extra is 20 and the edges are 0, 80, 200, 300.
    const double extra = double(inner - sum) / n;
    double x = 0;
    for (int i = 0; i < n; ++i) {
        x += natural[i] + extra;
        // Rounding the running sum keeps errors from piling up; the last edge is pinned to the
        // frame.
        edges.push_back(i == n - 1 ? inner : int(std::lround(x)));
    }
    return edges;
}

void PointsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFont f = cellFont();
    p.setFont(f);
    const int inner = width() - 1, bottom = height() - 1, middle = height() / 2;
    const QColor grid(150, 160, 170), headerFill(232, 239, 247), text(20, 20, 20);
    p.fillRect(QRect(0, 0, width(), middle), headerFill);
    p.fillRect(QRect(0, middle, width(), height() - middle), Qt::white);
    p.setPen(grid);
    p.drawRect(0, 0, inner, bottom);
    p.drawLine(0, middle, inner, middle);
    const std::vector<int> edges = columnEdges();
    // Inner edges only, as the frame already draws the outer two.
    for (std::size_t i = 1; i + 1 < edges.size(); ++i) p.drawLine(edges[i], 0, edges[i], bottom);
    p.setPen(text);
    for (int i = 0; i + 1 < int(edges.size()); ++i) {
        const QRect top(edges[i], 0, edges[i + 1] - edges[i], middle);
        const QRect low(edges[i], middle, edges[i + 1] - edges[i], height() - middle);
        p.drawText(top, Qt::AlignCenter, m_headers.value(i));
        // A header without a maximum leaves its lower cell blank.
        if (i < int(m_maxima.size())) p.drawText(low, Qt::AlignCenter, QString::number(m_maxima[i]));
    }
}
