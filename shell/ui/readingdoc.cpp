/*
 * Shows a marked-up text resource as a column of child widgets. The source is split into
 * paragraphs, formulas and figures, the constructor makes one widget for each piece it can show
 * and gathers their plain text, and setWidth stacks them in source order. Later calls to setWidth
 * only lay the same widgets out again.
 */
#include "shell/ui/readingdoc.h"

#include "shell/ui/formula.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

// "a<formula>x</formula>b" gives Text "a", Formula "x", Text "b". The closing tag must match the
// opening one, and the shortest match ends an element at its first closing tag, even lines later.
// Blank text between elements is dropped; an element left unclosed stays in the text.
QList<DocumentPiece> SplitDocument(const QString& source)
{
    static const QRegularExpression element(QStringLiteral("<(formula|figure)>(.*?)</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<DocumentPiece> pieces;
    auto addText = [&](const QString& t) {
        if (!t.trimmed().isEmpty()) pieces.append({DocumentPiece::Text, t.trimmed()});
    };
    qsizetype at = 0;
    for (auto it = element.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        addText(source.mid(at, m.capturedStart() - at));
        const auto kind = m.captured(1) == QLatin1String("figure") ? DocumentPiece::Figure : DocumentPiece::Formula;
        pieces.append({kind, m.captured(2).trimmed()});
        at = m.capturedEnd();
    }
    addText(source.mid(at));
    return pieces;
}

ReadingDoc::ReadingDoc(const QString& resource, int widthPx, const ReadingDocStyle& style, QWidget* parent)
    : QWidget(parent), m_formulaGap(style.formulaGap)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (style.passClicks) setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    // A resource that cannot be opened counts as empty, which leaves no pieces and a height of 0.
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    const QFont textFont = style.textFont.value_or(PageFont());
    const QFont formulaFont = style.formulaFont.value_or(textFont);

    QStringList text;
    for (const DocumentPiece& piece : SplitDocument(source)) {
        if (piece.kind == DocumentPiece::Text) {
            auto* label = new QLabel(this);
            label->setFont(textFont);
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            label->setText(piece.source);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_pieces.append({label, true});
            // The document serves only to strip the markup from the paragraph for m_text.
            QTextDocument doc;
            doc.setHtml(piece.source);
            text << doc.toPlainText().trimmed();
            continue;
        }
        QWidget* view = nullptr;
        if (piece.kind == DocumentPiece::Figure) {
            // Without a figure maker the figure is left out of both the column and m_text.
            if (!style.figure) continue;
            // The maker must return a widget already at its final size, since setWidth only moves
            // it.
            view = style.figure(piece.source, this);
        } else {
            auto* formula = new FormulaView(QString(), this);
            formula->setFont(formulaFont);
            formula->setFormula(piece.source);
            // Sized after the font and markup are set, because setWidth centres by this width.
            formula->adjustSize();
            view = formula;
        }
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pieces.append({view, false});
        text << piece.source;
    }
    m_text = text.join(u'\n');
    setWidth(widthPx);
}

void ReadingDoc::setWidth(int widthPx)
{
    // Paragraphs wrap at the width; formulas and figures keep their size, centred.
    int y = 0;
    for (const Piece& piece : std::as_const(m_pieces)) {
        QWidget* w = piece.widget;
        if (piece.paragraph) {
            const int h = w->heightForWidth(widthPx);
            w->setGeometry(0, y, widthPx, h);
            y += h;
            continue;
        }
        // The gap goes above and below: a 100 by 30 formula with gap 6 in a width of 400 stands at
        // x 150 and takes 42 pixels of height. Two in a row have both gaps between them. One wider
        // than the page starts at 0 and is cut off at the right.
        y += m_formulaGap;
        w->move(std::max(0, (widthPx - w->width()) / 2), y);
        y += w->height() + m_formulaGap;
    }
    m_height = y;
    resize(widthPx, y);
}
