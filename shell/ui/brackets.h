#pragma once
// Tall brackets and bars that frame a grid of boxes on a page: their markup,
// the font that makes them reach over the grid, and their placing; and the
// round brackets that the labs and calculators draw as curves.
#include "shell/ui/pagerows.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class FormulaView;
class QPainter;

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

// How a round bracket drawn as a curve looks (rather than set by the formula
// painter): a stroke, or a crescent filled with ink.
struct DrawnBracketStyle {
    // Quadratic: each curve has one control point, level with the middle of
    // the bracket's band; cubic: two, level with its quarter and three
    // quarter marks.
    enum Curve { Quadratic, Cubic };
    Curve curve = Quadratic;
    bool filled = false;
    double pen = 1;            // the stroke's width; a crescent's outline (0: none)
    double prefixPoints = 18;  // the size of an opening bracket's italic prefix
};

// Where a drawn bracket lies, in pixels of what it is painted on. It stands
// in the band from `top` to `bottom`, its two ends `inset` inside the band,
// both at x `tip`. The control points stand `bow` pixels out from the ends,
// away from the grid (left of an opening bracket, right of a closing one);
// a crescent comes back from the lower end to the upper one through control
// points `innerBow` out, so it is thickest at its middle.
struct DrawnBracket {
    bool opening = true;
    double tip = 0;
    double top = 0;
    double bottom = 0;
    double inset = 0;
    double bow = 0;
    double innerBow = 0;
};

void PaintDrawnBracket(QPainter& p, const DrawnBracket& bracket, const DrawnBracketStyle& style,
                       const QColor& ink = Qt::black);

// A drawn bracket as a control of its own that lets clicks through; `place`
// says where it lies in the control, from the control as it is now (its
// size, its place on its window). An opening bracket
// may carry a prefix ("B="): in the control's font, italic, at the style's
// size, centred on the height and ending 2 pixels left of the bow.
class DrawnBracketView : public QWidget {
    Q_OBJECT
public:
    using Place = std::function<DrawnBracket(const QWidget& view)>;
    DrawnBracketView(const DrawnBracketStyle& style, Place place, QWidget* parent, const QString& prefix = QString());

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DrawnBracketStyle m_style;
    Place m_place;
    QString m_prefix;
};
