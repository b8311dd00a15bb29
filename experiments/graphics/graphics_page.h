#pragma once
// A read-only reading document of experiment 7's page.
#include <QString>
#include <QWidget>

namespace graphics {

// A small drawing of the reading text: "letterN" (the upright and the italic
// N) or "placedN" (the N set on a board, for the fourth task).
QWidget* LetterFigure(const QString& name, QWidget* parent);

// Paragraphs of rich text from a resource; a <formula>markup</formula>
// element on its own line is a centred formula, a <figure>name</figure>
// element a centred LetterFigure. Transparent, as tall as its
// content at the given width; clicks fall through to the page.
class ReadingDocument : public QWidget {
    Q_OBJECT
public:
    ReadingDocument(const QString& resource, int widthPx, QWidget* parent = nullptr);
    int contentHeight() const { return m_height; }
    // Paragraph text and formula markup in order (for tests).
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

} // namespace graphics
