/*
 * Turns an HTML resource into a column of widgets: text between formula elements becomes
 * word-wrapped labels, and each element becomes a formula view. One running height, y, places
 * every piece below the last and ends as the widget's own height. The same pass gathers the plain
 * text that text() returns, so its order is the order on the page.
 */
#include "experiments/conics/conics_page.h"

#include "shell/ui/formula.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace conics {

ReadingDocument::ReadingDocument(const QString& resource, int widthPx, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    // A resource that cannot be opened counts as empty: no child is made and the height is 0.
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();

    static const QRegularExpression formula(QStringLiteral("<formula>(.*?)</formula>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList text;
    int y = 0;
    auto paragraph = [&](const QString& html) {
        // Blank space between two neighbouring formulas makes neither a label nor an empty line in
        // the text.
        if (html.trimmed().isEmpty()) return;
        auto* label = new QLabel(this);
        label->setFont(PageFont());
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setText(html.trimmed());
        label->setAttribute(Qt::WA_TranslucentBackground);
        // The height depends on font and text, so both are set before it is asked for.
        const int h = label->heightForWidth(widthPx);
        label->setGeometry(0, y, widthPx, h);
        y += h;
        QTextDocument doc;
        doc.setHtml(html);
        text << doc.toPlainText().trimmed();
    };
    qsizetype at = 0;
    for (auto it = formula.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        paragraph(source.mid(at, m.capturedStart() - at));
        auto* view = new FormulaView(QString(), this);
        view->setFont(PageFont());
        view->setFormula(m.captured(1).trimmed());
        view->adjustSize();
        y += 4;
        view->move(std::max(0, (widthPx - view->width()) / 2), y);
        y += view->height() + 4;
        text << m.captured(1).trimmed();
        at = m.capturedEnd();
    }
    paragraph(source.mid(at));
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

} // namespace conics
