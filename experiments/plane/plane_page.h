#pragma once
// Pieces of experiment 4's page: the reading document, and rows of text and
// formulas lined up with the answer grids laid over the page.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class FormulaView;

// A read-only document from a rich-text resource: paragraphs of rich text,
// and a <formula>markup</formula> element on its own line as a centred
// formula. Transparent, as tall as its content; clicks fall through.
class PlaneDocument : public QWidget {
    Q_OBJECT
public:
    PlaneDocument(const QString& resource, int widthPx, QWidget* parent = nullptr);
    int contentHeight() const { return m_height; }
    // Paragraph text and formula markup in order (for tests).
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

// The markup of a bracket around a grid of `rows` rows: "name = (" or ")".
QString BracketMarkup(const QString& name, bool opening, int rows);

// Places text and formula pieces one after another on a line whose vertical
// middle is at middleTw; a piece that starts with "$" is formula markup.
// Returns the right edge (twips) of the last piece.
double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces);
// The same, right-aligned so the last piece ends at rightTw. Returns the left edge.
double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces);

// Brackets around a grid from leftTw to rightTw and topTw to bottomTw: the
// opening one with "name =" before it, the closing one after. Returns the
// right edge of the closing bracket.
double PlaceBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                     double bottomTw);
