#pragma once
// The reading documents of the volume sheet: pieces of rich text, formulas
// and captions beside the answer boxes, each at a position (twips) given in
// the resource file, so the text lines up with the boxes laid over the page.
#include <QString>
#include <QWidget>

namespace volume {

class VolumeDocument : public QWidget {
    Q_OBJECT
public:
    // leftTw, topTw, widthTw, heightTw: the document's place on the page.
    VolumeDocument(const QString& resource, QWidget* page, double leftTw, double topTw, double widthTw,
                   double heightTw);
    // The plain text and formula markup, in order (for tests).
    QString text() const { return m_text; }

private:
    QString m_text;
};

}  // namespace volume
