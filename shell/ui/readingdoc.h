#pragma once
// The reading document of the experiments' reading sheets: rich text from a
// resource, with stand-alone formulas and figures.
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// One piece of a document's source: rich text, a <formula>markup</formula>
// or a <figure>name</figure> element.
struct DocumentPiece {
    enum Kind { Text, Formula, Figure };
    Kind kind = Text;
    QString source;  // trimmed
};
// Splits a document's source into its pieces; blank text between elements is dropped.
QList<DocumentPiece> SplitDocument(const QString& source);

struct ReadingDocStyle {
    std::optional<QFont> textFont;     // the page font when unset
    std::optional<QFont> formulaFont;  // the text font when unset
    int formulaGap = 4;                // blank pixels above and below a formula
    // Clicks pass through the whole document to what lies under it; otherwise
    // only its paragraphs and formulas let them through (to the document,
    // and on to its parent).
    bool passClicks = true;
    // Makes the widget of a <figure>name</figure> element; without it figures are left out.
    std::function<QWidget*(const QString& name, QWidget* parent)> figure;
};

// A read-only document from a rich-text resource: paragraphs of rich text,
// and a <formula>markup</formula> element on its own line as a centred
// formula. Transparent, as tall as its content at the given width; it never
// scrolls and takes no focus.
class ReadingDoc : public QWidget {
    Q_OBJECT
public:
    ReadingDoc(const QString& resource, int widthPx, const ReadingDocStyle& style = {}, QWidget* parent = nullptr);
    ReadingDoc(const QString& resource, int widthPx, QWidget* parent)
        : ReadingDoc(resource, widthPx, ReadingDocStyle{}, parent)
    {
    }
    int contentHeight() const { return m_height; }
    // Lays the document out again at another width: the paragraphs wrap
    // anew, the formulas and figures keep their size, and the height follows.
    void setWidth(int widthPx);
    // Paragraph text, formula markup and figure names in order (for tests).
    QString text() const { return m_text; }

private:
    struct Piece {
        QWidget* widget;
        bool paragraph;  // rich text that wraps; otherwise a formula or figure
    };
    QList<Piece> m_pieces;
    int m_formulaGap = 0;
    int m_height = 0;
    QString m_text;
};
