/*
 * Places widgets for the pages in twips, working from sizes they already have. FrameGrid sets the
 * horizontal positions and leaves the vertical ones to CentreOn, so fonts and sizes must be final
 * before either is called.
 */
#include "experiments/markov/markov_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/brackets.h"
#include "shell/ui/pagerows.h"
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
            // value() gives null past the end of the list, so a short list leaves blank places
            // instead of failing.
            QWidget* c = cells.value(i * cols + j);
            if (!c) continue;
            // The top given here is provisional; CentreOn replaces it and keeps the x. An 800 box
            // in a 900 cell starts 50 in.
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
    // The font goes on before adjustSize, or the label would be measured in the wrong font and
    // callers placing things by its width would be off.
    l->setFont(font);
    l->adjustSize();
    return l;
}

void CentreOn(QWidget* w, double topTw, double heightTw)
{
    w->move(w->x(), BandCentredTop(w, topTw, heightTw));
}

} // namespace markov
