#pragma once
// Read-only pieces of the Hill cipher sheet: the bracket halves that frame a
// key matrix. The reading documents are the kit's ReadingDoc.
#include <QFont>
#include <QString>
#include <QWidget>

// One half of the frame around a key matrix: the left half shows "A =" and a
// tall opening bracket, the right half a tall closing bracket and a comma.
// Both are painted by the formula painter and stretched to heightPx.
class BracketHalf : public QWidget {
    Q_OBJECT
public:
    BracketHalf(bool opening, int rows, int heightPx, const QFont& font, QWidget* parent = nullptr);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
    bool m_opening = true;
    double m_cut = 0;  // blank width cut off next to the key labels
};
