#pragma once
// Text that runs on from line to line between two margins, with a page's
// data labels and answer boxes standing in it: the row kit's items for a
// paragraph whose line ends the page width decides.
#include "shell/ui/pagerows.h"

#include <QFont>
#include <QList>
#include <QString>

class QLabel;
class QWidget;

// How a flow spaces its items and lines.
struct FlowStyle {
    // Each item stands its gapTw after what comes before it on its line and
    // a line's first item at its start; otherwise a control keeps gapTw clear
    // on both sides.
    bool gapsBefore = false;
    double hangTw = 0;  // a line the flow breaks itself starts this far in from the left margin
    double bandTw = 0;  // items are centred on a band this high at the line's top; the whole line when 0
};

class TextFlow {
public:
    // Runs take the kit's words font; lines are lineTw high, the first one from topTw.
    TextFlow(QWidget* parent, const RowKit& kit, double leftTw, double rightTw, double topTw, double lineTw = 480,
             const FlowStyle& style = {});
    // Words runs, controls and line breaks, in order. A named words run is
    // one label that stands whole like a control, in its font or the kit's.
    // A control is found on
    // the parent or made by the kit, and is as wide as its item and as high
    // as the kit's line; formula runs do not flow and are left out.
    void place(const QList<RowItem>& items);
    // Words break where the line is full, never inside a run of Latin letters
    // and digits ("8:30", "x0") that a line holds, and never before closing
    // punctuation. A line with no room for one character still takes one.
    void text(const QString& s);
    // A widget stands gapTw clear of what comes before and after it, on the
    // next line when it does not fit.
    void widget(QWidget* w, double gapTw = 40);
    void newLine(double indentTw = 0);
    void skip(double heightTw);  // moves the next line down
    double x() const { return m_x; }
    double y() const { return m_y; }
    double bottom() const { return m_y + m_line; }
    // The next item starts a line here.
    void moveTo(double xTw, double yTw)
    {
        m_x = xTw;
        m_y = yTw;
        m_lineStart = true;
    }

private:
    QLabel* piece(const QString& s);
    void centre(QWidget* w) const;
    QWidget* m_parent;
    RowKit m_kit;
    FlowStyle m_style;
    double m_left, m_right, m_x, m_y, m_line;
    bool m_lineStart = true;  // nothing stands on the line yet
};
