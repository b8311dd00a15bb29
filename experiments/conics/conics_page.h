#pragma once
// A read-only reading document of experiment 8's page.
#include <QString>
#include <QWidget>

namespace conics {

// Paragraphs of rich text from a resource; a <formula>markup</formula>
// element on its own line is a centred formula. Transparent, as tall as its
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

} // namespace conics
