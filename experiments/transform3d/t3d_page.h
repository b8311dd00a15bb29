#pragma once
// Pieces of experiment 10's page: reading documents with formulas, and rows
// of words and formulas lined up with the grids laid over the page.
#include <QString>
#include <QStringList>
#include <QWidget>

// A read-only document from a rich-text resource: paragraphs of rich text,
// and a <formula>markup</formula> element on its own line as a centred
// formula. Transparent, as tall as its content; clicks fall through.
class T3dDocument : public QWidget {
    Q_OBJECT
public:
    T3dDocument(const QString& resource, int widthPx, QWidget* parent = nullptr);
    int contentHeight() const { return m_height; }
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

// Places pieces one after another on a line whose vertical middle is at
// middleTw; a piece that starts with "$" is formula markup. Returns the right
// edge in twips.
double T3dRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces);
// The same, ending at rightTw. Returns the left edge in twips.
double T3dRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces);
// Tall brackets around a grid from leftTw to rightTw and topTw to bottomTw,
// with "name =" before the opening one. Returns the right edge of the closing one.
double T3dBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                   double bottomTw);
