#pragma once
// Read-only pieces of experiment 6's pages: formula fragments, and the tall
// parentheses that frame a column of boxes or labels. The reading documents
// are the kit's ReadingDoc.
#include <QFont>
#include <QString>
#include <QWidget>

namespace dyn {

// A formula fragment drawn by the formula painter: transparent, letting
// clicks through, a pixel larger than its formula each way.
class Fragment : public QWidget {
    Q_OBJECT
public:
    Fragment(const QString& markup, const QFont& font, QWidget* parent = nullptr);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
};

// One tall parenthesis of a frame around a column of `rows` rows, heightPx
// high: the opening one after `prefix` (formula markup, e.g. "A ="; empty for
// none), or the closing one. The kit's BracketView in this experiment's
// style: the whole blank column cut off, the font grown at most to twice its
// size.
QWidget* Bracket(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font, QWidget* parent);

// Moves w so that its left edge (or with rightEdge its right edge) stands at
// pixel x and its middle on the middle of the band topTw .. topTw + heightTw
// (twips), as a formula beside a row of boxes sits.
void CentreOn(QWidget* w, int x, bool rightEdge, double topTw, double heightTw);

}  // namespace dyn
