#include "shell/ui/textflow.h"

#include "shell/twips.h"
#include "shell/ui/sheetkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {
// Latin letters, digits and their punctuation run together ("8:30", "x0").
bool Joined(QChar c) { return c.unicode() < 0x2E80 && !c.isSpace(); }
// Punctuation that never starts a line: it stays with what stands before it.
bool Closing(QChar c) { return QStringLiteral("%、，。；：）).,;:").contains(c); }
}  // namespace

TextFlow::TextFlow(QWidget* parent, const RowKit& kit, double leftTw, double rightTw, double topTw, double lineTw,
                   const FlowStyle& style)
    : m_parent(parent), m_kit(kit), m_style(style), m_left(leftTw), m_right(rightTw), m_x(leftTw), m_y(topTw),
      m_line(lineTw)
{
}

void TextFlow::centre(QWidget* w) const
{
    w->move(w->x(), BandCentredTop(w, m_y, m_style.bandTw > 0 ? m_style.bandTw : m_line));
}

void TextFlow::place(const QList<RowItem>& items)
{
    for (const RowItem& it : items) switch (it.kind) {
        case RowItem::WordsRun:
            if (it.name.isEmpty()) {
                text(it.text);
            } else {
                QLabel* l = PlaceLabel(m_parent, it.name, it.index, it.text, 0, 0);
                l->setFont(it.font.value_or(m_kit.wordsFont));
                l->adjustSize();
                widget(l, it.gapTw);
            }
            break;
        case RowItem::DataLabel:
        case RowItem::AnswerBox: {
            QWidget* c = RowControl(m_parent, it, m_kit);
            c->resize(std::max(0, Tw(it.widthTw)), std::max(0, Tw(m_kit.lineTw)));
            widget(c, it.gapTw);
            break;
        }
        case RowItem::LineBreak:
            newLine(it.leftTw);
            skip(it.topTw);
            break;
        case RowItem::FormulaRun: break;
        }
}

QLabel* TextFlow::piece(const QString& s)
{
    auto* l = new QLabel(s, m_parent);
    l->setFont(m_kit.wordsFont);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    MoveTw(l, m_x, m_y);
    centre(l);
    m_lineStart = false;
    return l;
}

void TextFlow::text(const QString& s)
{
    const QFontMetrics fm(m_kit.wordsFont);
    QString rest = s;
    while (!rest.isEmpty()) {
        // As many characters as fit on what is left of the line.
        const double room = m_right - m_x;
        // A line the flow breaks itself starts at the hang: breaking here
        // gives more room only when the words stand further right than that.
        const bool breakGivesRoom = m_x > m_left + m_style.hangTw;
        int n = 0;
        while (n < rest.size() && PxToTw(fm.horizontalAdvance(rest.left(n + 1))) <= room) ++n;
        // Closing punctuation may stand a little past the margin.
        while (n < rest.size() && Closing(rest[n]) && (n > 0 || m_x > m_left)) ++n;
        // A run of Latin letters and digits is not cut, unless it is longer than a line.
        if (n > 0 && n < rest.size() && Joined(rest[n - 1]) && Joined(rest[n])) {
            int start = n - 1;
            while (start > 0 && Joined(rest[start - 1])) --start;
            if (start > 0 || breakGivesRoom) n = start;
        }
        if (n == 0) {
            if (!breakGivesRoom) n = 1;  // a line too narrow for one character still takes it
            else {
                newLine(m_style.hangTw);
                continue;
            }
        }
        QLabel* l = piece(rest.left(n));
        m_x += WidthTw(l);
        rest = rest.mid(n);
        if (!rest.isEmpty()) newLine(m_style.hangTw);
    }
}

void TextFlow::widget(QWidget* w, double gapTw)
{
    const double lead = m_style.gapsBefore && m_lineStart ? 0 : gapTw;
    if (m_x + lead + WidthTw(w) > m_right && m_x > m_left) newLine(m_style.hangTw);
    else m_x += lead;
    MoveTw(w, m_x, m_y);
    centre(w);
    m_x += WidthTw(w) + (m_style.gapsBefore ? 0 : gapTw);
    m_lineStart = false;
}

void TextFlow::newLine(double indentTw)
{
    m_x = m_left + indentTw;
    m_y += m_line;
    m_lineStart = true;
}

void TextFlow::skip(double heightTw) { m_y += heightTw; }
