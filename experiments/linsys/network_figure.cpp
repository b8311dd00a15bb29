#include "experiments/linsys/network_figure.h"

#include "shell/twips.h"
#include "shell/ui/sheetkit.h"

#include <QPainter>
#include <cmath>

NetworkFigure::NetworkFigure(QWidget* page, double leftTw, double topTw, double widthTw, double heightTw)
    : QWidget(page), m_left(leftTw), m_top(topTw)
{
    SetGeometryTw(this, leftTw, topTw, widthTw, heightTw);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {
// Crossing centres in page twips: columns under the boxes T0, T1, T2, rows
// through the side boxes T3/T4 and T5/T6.
constexpr double kX[3] = {4750, 7150, 9670};
constexpr double kY[2] = {18795, 19875};

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    QPointF d = to - from;
    double len = std::hypot(d.x(), d.y());
    if (len < 1) return;
    QPointF u = d / len, n(-u.y(), u.x());
    QPointF mid = from + d * 0.5 + u * 6;
    QPolygonF head;
    head << mid << mid - u * 10 + n * 5 << mid - u * 10 - n * 5;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}
} // namespace

void NetworkFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    auto at = [&](double xTw, double yTw) { return QPointF(Tw(xTw - m_left), Tw(yTw - m_top)); };
    const QPointF c[2][3] = {{at(kX[0], kY[0]), at(kX[1], kY[0]), at(kX[2], kY[0])},
                             {at(kX[0], kY[1]), at(kX[1], kY[1]), at(kX[2], kY[1])}};
    // Streets: a pale road with the direction of travel on it.
    QPen road(QColor(90, 90, 110), 3);
    p.setPen(road);
    const double outer = Tw(1500);
    // Into the network: T0 from above, T3 from the left, T2 from above, T6 from the right.
    arrow(p, c[0][0] - QPointF(0, outer * 0.8), c[0][0]);
    arrow(p, c[0][0] - QPointF(outer * 1.2, 0), c[0][0]);
    arrow(p, c[0][2] - QPointF(0, outer * 0.8), c[0][2]);
    arrow(p, c[1][2] + QPointF(outer * 1.2, 0), c[1][2]);
    // Out of the network: T1 up, T4 right, T5 left, T7 down, T8 down.
    arrow(p, c[0][1], c[0][1] - QPointF(0, outer * 0.8));
    arrow(p, c[0][2], c[0][2] + QPointF(outer * 1.2, 0));
    arrow(p, c[1][0], c[1][0] - QPointF(outer * 1.2, 0));
    arrow(p, c[1][0], c[1][0] + QPointF(0, outer * 0.8));
    arrow(p, c[1][2], c[1][2] + QPointF(0, outer * 0.8));
    // Inside: x1 1->2, x2 2->3, x3 1->4, x4 5->2, x5 3->6, x6 5->4, x7 6->5.
    arrow(p, c[0][0], c[0][1]);
    arrow(p, c[0][1], c[0][2]);
    arrow(p, c[0][0], c[1][0]);
    arrow(p, c[1][1], c[0][1]);
    arrow(p, c[0][2], c[1][2]);
    arrow(p, c[1][1], c[1][0]);
    arrow(p, c[1][2], c[1][1]);
    // Crossings, numbered.
    QFont f = font();
    f.setPointSizeF(9);
    f.setBold(true);
    p.setFont(f);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) {
            p.setPen(QPen(QColor(40, 40, 60), 1.5));
            p.setBrush(QColor(255, 236, 160));
            p.drawEllipse(c[r][k], 9, 9);
            p.drawText(QRectF(c[r][k] - QPointF(9, 9), QSizeF(18, 18)), Qt::AlignCenter, QString::number(r * 3 + k + 1));
        }
    p.setPen(Qt::black);
    QFont cap = font();
    p.setFont(cap);
    p.drawText(QRectF(at(kX[0], kY[1] + 1000), QSizeF(Tw(kX[2] - kX[0]), Tw(400))), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("图1  单行道交通网络（车辆数/小时）"));
}

TallParen::TallParen(bool opening, QWidget* parent)
    : DrawnBracketView({.curve = DrawnBracketStyle::Cubic, .filled = true, .pen = 0.8},
                       [opening](const QWidget& view) {
                           // A crescent: thick in the middle, thin at the ends.
                           const double w = view.width();
                           const double tip = opening ? w * 0.85 : w * 0.15;
                           return DrawnBracket{.opening = opening, .tip = tip, .bottom = double(view.height()), .inset = 1,
                                               .bow = w * 0.7, .innerBow = w * 0.5};
                       },
                       parent)
{
}
