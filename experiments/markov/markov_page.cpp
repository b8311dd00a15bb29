#include "experiments/markov/markov_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/readingdoc.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace markov {

double FrameGrid(QWidget* parent, const QString& name, int index, const QString& prefix,
                 const QList<QWidget*>& cells, int rows, int cols, double leftTw, double topTw, double cellTw,
                 double rowTw, const QFont& font)
{
    const double height = rows * rowTw;
    auto* open = new BracketView(prefix, true, rows, Tw(height), font, {}, parent);
    SetControlName(open, name, index);
    MoveTw(open, leftTw, topTw);
    CentreOn(open, topTw, height);
    double x = leftTw + WidthTw(open) + 20;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            QWidget* c = cells.value(i * cols + j);
            if (!c) continue;
            MoveTw(c, x + j * cellTw + (cellTw - WidthTw(c)) / 2, topTw);
            CentreOn(c, topTw + i * rowTw, rowTw);
        }
    x += cols * cellTw + 20;
    auto* close = new BracketView(QString(), false, rows, Tw(height), font, {}, parent);
    MoveTw(close, x, topTw);
    CentreOn(close, topTw, height);
    return x + WidthTw(close);
}

double BoxWidthFor(const QFont& font, const QString& widest, double atLeastTw)
{
    return std::max(atLeastTw, PxToTw(QFontMetrics(font).horizontalAdvance(widest) + 12));
}

QLabel* TextLabel(QWidget* parent, const QString& name, int index, const QString& text, const QFont& font)
{
    QLabel* l = PlaceLabel(parent, name, index, text, 0, 0);
    l->setFont(font);
    l->adjustSize();
    return l;
}

void CentreOn(QWidget* w, double topTw, double heightTw)
{
    w->move(w->x(), Tw(topTw) + (Tw(heightTw) - w->height()) / 2);
}

Flow::Flow(QWidget* parent, const QFont& font, double leftTw, double rightTw, double topTw, double lineTw)
    : m_parent(parent), m_font(font), m_left(leftTw), m_right(rightTw), m_x(leftTw), m_y(topTw), m_line(lineTw)
{
}

QLabel* Flow::piece(const QString& s)
{
    auto* l = new QLabel(s, m_parent);
    l->setFont(m_font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    MoveTw(l, m_x, m_y);
    CentreOn(l, m_y, m_line);
    return l;
}

namespace {
// Latin letters, digits and their punctuation run together ("8:30", "x0").
bool Joined(QChar c) { return c.unicode() < 0x2E80 && !c.isSpace(); }
// Punctuation that never starts a line: it stays with what stands before it.
bool Closing(QChar c) { return QStringLiteral("%、，。；：）).,;:").contains(c); }
}  // namespace

void Flow::text(const QString& s)
{
    const QFontMetrics fm(m_font);
    QString rest = s;
    while (!rest.isEmpty()) {
        // As many characters as fit on what is left of the line.
        const double room = m_right - m_x;
        int n = 0;
        while (n < rest.size() && PxToTw(fm.horizontalAdvance(rest.left(n + 1))) <= room) ++n;
        // Closing punctuation may stand a little past the margin.
        while (n < rest.size() && Closing(rest[n]) && (n > 0 || m_x > m_left)) ++n;
        // A run of Latin letters and digits is not cut.
        if (n > 0 && n < rest.size() && Joined(rest[n - 1]) && Joined(rest[n])) {
            int start = n - 1;
            while (start > 0 && Joined(rest[start - 1])) --start;
            if (start > 0 || m_x > m_left) n = start;
        }
        if (n == 0) {
            if (m_x == m_left) n = 1;  // a line too narrow for one character still takes it
            else {
                newLine();
                continue;
            }
        }
        QLabel* l = piece(rest.left(n));
        m_x += WidthTw(l);
        rest = rest.mid(n);
        if (!rest.isEmpty()) newLine();
    }
}

void Flow::widget(QWidget* w, double gapTw)
{
    if (m_x + gapTw + WidthTw(w) > m_right && m_x > m_left) newLine();
    else m_x += gapTw;
    MoveTw(w, m_x, m_y);
    CentreOn(w, m_y, m_line);
    m_x += WidthTw(w) + gapTw;
}

void Flow::newLine(double indentTw)
{
    m_x = m_left + indentTw;
    m_y += m_line;
}

void Flow::skip(double heightTw) { m_y += heightTw; }

} // namespace markov
