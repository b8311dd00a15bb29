#pragma once
// Pieces of experiment 5's pages: a grid of labels or boxes framed by the
// kit's bracket halves, and the labels that stand beside them.
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace markov {

// Lays cells out in a grid row by row between two bracket halves, the
// opening half at leftTw. Returns the right edge of the closing half (twips).
// The opening half gets the given name; the grid's rows are rowTw apart.
double FrameGrid(QWidget* parent, const QString& name, int index, const QString& prefix,
                 const QList<QWidget*>& cells, int rows, int cols, double leftTw, double topTw,
                 double cellTw, double rowTw, const QFont& font);

// A box width (twips), at least atLeastTw, that shows the text widest whole in
// the font: the frame and the line edit's inner margins take a few pixels.
double BoxWidthFor(const QFont& font, const QString& widest, double atLeastTw);

// A label in bold whose size follows its text.
QLabel* TextLabel(QWidget* parent, const QString& name, int index, const QString& text, const QFont& font);

// Puts w's vertical centre on the middle of the band [topTw, topTw + heightTw].
void CentreOn(QWidget* w, double topTw, double heightTw);

} // namespace markov
