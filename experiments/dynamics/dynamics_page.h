#pragma once
// Read-only pieces of experiment 6's pages: formula fragments whose tall
// parentheses frame a column of boxes or labels. The reading documents are
// the kit's ReadingDoc.
#include <QFont>
#include <QString>
#include <QWidget>

namespace dyn {

// A formula fragment drawn by the formula painter. "\room" in its markup
// stands for a blank of `rows` rows: a \left( \room \right. then gives a tall
// parenthesis exactly as high as heightPx. The blank's width is cut off at
// the fragment's two ends, so the brackets stand close to what they frame.
class Fragment : public QWidget {
    Q_OBJECT
public:
    Fragment(const QString& markup, int rows, int heightPx, const QFont& font, QWidget* parent = nullptr);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
    double m_cutLeft = 0;
};

// Moves w so that its left edge (or with rightEdge its right edge) stands at
// pixel x and its middle on the middle of the band topTw .. topTw + heightTw
// (twips), as a formula beside a row of boxes sits.
void CentreOn(QWidget* w, int x, bool rightEdge, double topTw, double heightTw);

}  // namespace dyn
