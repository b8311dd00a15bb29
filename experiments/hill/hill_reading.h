#pragma once
// Read-only pieces of the Hill cipher sheet: the reading documents (rich text
// with stand-alone formulas) and the bracket halves that frame a key matrix.
#include <QFont>
#include <QString>
#include <QWidget>

// A reading document from a rich-text resource. Paragraphs are rich text; a
// <formula>markup</formula> element on its own line is a stand-alone formula,
// centred. The widget is transparent and as tall as its content at the given
// width; it never scrolls and takes no focus.
class ReadingDocument : public QWidget {
    Q_OBJECT
public:
    ReadingDocument(const QString& resource, int widthPx, const QFont& textFont, const QFont& formulaFont,
                    QWidget* parent = nullptr);
    int contentHeight() const { return m_height; }
    // The plain text of the paragraphs and the markup of the formulas, in order.
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

// Splits a document's source into rich-text and formula pieces.
struct DocumentPiece {
    bool formula = false;
    QString source;
};
QList<DocumentPiece> SplitDocument(const QString& source);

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
