#pragma once
// Tall brackets and bars that frame a grid of boxes on a page: their markup,
// the font that makes them reach over the grid, and their placing.
#include "shell/ui/pagerows.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class FormulaView;

// A blank grid of `rows` rows that gives a bracket its height: "\mat{0 \\ 0}".
QString BracketRoom(int rows);
// The markup of a bracket around a grid of `rows` rows: "name = (" (just "("
// without a name) or ")".
QString BracketMarkup(const QString& name, bool opening, int rows);

// The numbers in which the tall brackets beside the grids differ.
struct BracketStyle {
    double trim = 0.9;       // share of the blank column's width cut off beside the grid
    double minScale = 0.6;   // the font shrinks at most to this share ...
    double maxScale = 2.5;   // ... and grows at most to this many times its size to reach the grid's height
    double reachPx = 6;      // how far PlaceScaledBrackets lets the bracket reach past the grid
    QString after;           // markup after a closing bracket, e.g. ","
};

// `font` scaled so that `markup` comes out heightPx tall, within the style's bounds.
QFont BracketFont(const QString& markup, double heightPx, const QFont& font, const BracketStyle& style);

// One half of a frame around a grid of `rows` rows: the opening half shows
// `prefix` (formula markup, e.g. "P =") and a tall "(", the closing half a
// tall ")" and the style's `after`. Painted by the formula painter in a font
// scaled to heightPx; the blank column that gives the bracket its height is
// cut off by the style's trim, so the bracket stands close to the grid.
class BracketView : public QWidget {
    Q_OBJECT
public:
    BracketView(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font,
                const BracketStyle& style, QWidget* parent);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
    bool m_opening = true;
    double m_cut = 0;
};

// Brackets around a grid from leftTw to rightTw and topTw to bottomTw: the
// opening one with "name =" before it, the closing one after. Returns the
// right edge of the closing bracket.
double PlaceBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                     double bottomTw, const RowStyle& style = {});

// Brackets of `rows` rows around a grid from leftTw to rightTw and topTw to
// bottomTw, in `font` grown or shrunk (within the style's bounds) to reach
// over the grid; "name =" stands before the opening one in `font` itself.
// They go behind what is already there and let clicks through. Returns the
// opening bracket, the closing one and the name, in that order.
QList<FormulaView*> PlaceScaledBrackets(QWidget* parent, const QString& name, int rows, double leftTw,
                                       double rightTw, double topTw, double bottomTw, const QFont& font,
                                       const BracketStyle& style);

// A determinant's bar: a black stroke two pixels wide centred on xTw.
QWidget* PlaceBar(QWidget* parent, const QString& name, int index, double xTw, double topTw, double bottomTw);
