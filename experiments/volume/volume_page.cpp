/*
 * Builds a page of text and formulas from a tagged resource. The constructor takes the pieces in
 * file order, turns each into a child widget placed by its attributes, and gathers their text in
 * m_text. The page and its pieces let mouse events through, so they do not block the controls they
 * overlap.
 */
#include "experiments/volume/volume_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>

namespace volume {

namespace {

// The fallback serves only when no match is found; a matched value that is not a number, such as
// "1-2", gives 0.
double Attr(const QString& attrs, const QString& name, double fallback)
{
    const QRegularExpression re(name + QStringLiteral("=\"([-0-9.]+)\""));
    const auto m = re.match(attrs);
    return m.hasMatch() ? m.captured(1).toDouble() : fallback;
}

QLabel* TextPiece(QWidget* parent, const QString& html)
{
    auto* l = new QLabel(parent);
    l->setFont(PageFont());
    l->setTextFormat(Qt::RichText);
    l->setText(html);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

VolumeDocument::VolumeDocument(const QString& resource, QWidget* page, double leftTw, double topTw, double widthTw,
                               double heightTw)
    : QWidget(page)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    SetGeometryTw(this, leftTw, topTw, widthTw, heightTw);
    QFile f(resource);
    // A resource that cannot be opened leaves the source empty, so the page has no pieces and no
    // text.
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    // The closing tag must repeat the opening name, and the body ends at the first such tag, so a
    // piece cannot contain another of its own kind.
    static const QRegularExpression piece(QStringLiteral("<(block|formula|before|after)([^>]*)>(.*?)</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList text;
    for (auto it = piece.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1), attrs = m.captured(2), body = m.captured(3).trimmed();
        if (kind == u"formula") {
            auto* view = new FormulaView(QString(), this);
            view->setFont(PageFont());
            view->setFormula(body);
            view->adjustSize();
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            MoveTw(view, Attr(attrs, QStringLiteral("left"), 0), Attr(attrs, QStringLiteral("top"), 0));
            text << body;
            continue;
        }
        QLabel* l = TextPiece(this, body);
        if (kind == u"block") {
            l->setWordWrap(true);
            const int w = Tw(Attr(attrs, QStringLiteral("width"), widthTw));
            l->setGeometry(Tw(Attr(attrs, QStringLiteral("left"), 0)), Tw(Attr(attrs, QStringLiteral("top"), 0)), w,
                           l->heightForWidth(w));
        } else {
            l->adjustSize();
            const int middle = Tw(Attr(attrs, QStringLiteral("middle"), 0));
            // The label needs its final size by now: with right at 200 pixels and a width of 50, x
            // is 150; with middle at 100 and a height of 20, the top is 90.
            const int x = kind == u"before" ? Tw(Attr(attrs, QStringLiteral("right"), 0)) - l->width()
                                            : Tw(Attr(attrs, QStringLiteral("left"), 0));
            l->move(x, middle - l->height() / 2);
        }
        // The document strips the markup, so m_text gets plain text here but raw markup for
        // formulas.
        QTextDocument doc;
        doc.setHtml(body);
        text << doc.toPlainText().trimmed();
    }
    m_text = text.join(u'\n');
}

}  // namespace volume
