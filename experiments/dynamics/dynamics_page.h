#pragma once
// Read-only pieces of experiment 6's pages: reading documents (rich text with
// stand-alone formulas) and formula fragments whose tall parentheses frame a
// column of boxes or labels.
#include <QFont>
#include <QString>
#include <QWidget>

namespace dyn {

// A reading document from a rich-text resource. Paragraphs are rich text; a
// <formula>markup</formula> element on its own line is a stand-alone formula,
// centred. Transparent, as tall as its content at the given width; it never
// scrolls, takes no focus and lets clicks through to the page.
class ReadingDoc : public QWidget {
    Q_OBJECT
public:
    ReadingDoc(const QString& resource, int widthPx, const QFont& textFont, QWidget* parent = nullptr);
    int contentHeight() const { return m_height; }
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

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

}  // namespace dyn
