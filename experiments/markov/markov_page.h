#pragma once
// Pieces of experiment 5's pages: the bracket halves that frame a grid of
// labels or boxes, and the labels that stand beside them.
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace markov {

// One half of a formula frame around a grid: the opening half shows the
// name (formula markup, e.g. "P =") and a tall "(", the closing half a tall
// ")". Painted by the formula painter, as tall as heightPx.
class Bracket : public QWidget {
    Q_OBJECT
public:
    Bracket(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font, QWidget* parent);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
    bool m_opening = true;
    double m_cut = 0;  // blank width of the phantom column, cut off beside the grid
};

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
