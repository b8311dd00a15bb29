#include "experiments/hill/hill_reading.h"

#include "shell/ui/formula.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

QList<DocumentPiece> SplitDocument(const QString& source)
{
    QList<DocumentPiece> pieces;
    static const QRegularExpression formula(QStringLiteral("<formula>(.*?)</formula>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    qsizetype at = 0;
    auto addText = [&](const QString& t) {
        if (!t.trimmed().isEmpty()) pieces.append({false, t.trimmed()});
    };
    for (auto it = formula.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        addText(source.mid(at, m.capturedStart() - at));
        pieces.append({true, m.captured(1).trimmed()});
        at = m.capturedEnd();
    }
    addText(source.mid(at));
    return pieces;
}

ReadingDocument::ReadingDocument(const QString& resource, int widthPx, const QFont& textFont,
                                 const QFont& formulaFont, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();

    const int gap = 4;  // around a formula
    int y = 0;
    QStringList text;
    for (const DocumentPiece& piece : SplitDocument(source)) {
        if (piece.formula) {
            auto* view = new FormulaView(QString(), this);
            view->setFont(formulaFont);
            view->setFormula(piece.source);
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            y += gap;
            view->move(std::max(0, (widthPx - view->width()) / 2), y);
            y += view->height() + gap;
            text << piece.source;
        } else {
            auto* label = new QLabel(this);
            label->setFont(textFont);
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            label->setText(piece.source);
            label->setAttribute(Qt::WA_TranslucentBackground);
            // Clicks fall through to the page, which arms the wheel.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            const int h = label->heightForWidth(widthPx);
            label->setGeometry(0, y, widthPx, h);
            y += h;
            QTextDocument doc;
            doc.setHtml(piece.source);
            text << doc.toPlainText();
        }
    }
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

namespace {
QString bracketRoom(int rows)
{
    QStringList cells;
    for (int i = 0; i < rows; ++i) cells << QStringLiteral("0");
    return QStringLiteral("\\mat{%1}").arg(cells.join(QStringLiteral(" \\\\ ")));
}

QString bracketMarkup(bool opening, int rows)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(bracketRoom(rows));
    return opening ? QStringLiteral("A = \\left( %1 \\right.").arg(room)
                   : QStringLiteral("\\left. %1 \\right),").arg(room);
}
}  // namespace

BracketHalf::BracketHalf(bool opening, int rows, int heightPx, const QFont& font, QWidget* parent)
    : QWidget(parent), m_markup(bracketMarkup(opening, rows)), m_font(font), m_opening(opening)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The brackets must reach over all rows of key labels, whose spacing is
    // fixed by the page: the formula's size follows that height.
    const QSizeF natural = FormulaSize(m_markup, m_font);
    if (natural.height() > 0) {
        const double factor = std::clamp(heightPx / natural.height(), 0.75, 2.0);
        m_font.setPointSizeF(m_font.pointSizeF() * factor);
    }
    // The phantom column only gives the bracket its height; its blank width
    // is cut off, so the bracket stands close to the key labels.
    m_cut = 0.85 * FormulaSize(bracketRoom(rows), m_font).width();
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cut)) + 1), int(std::ceil(s.height())) + 1);
}

void BracketHalf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(m_opening ? 0 : -m_cut, 0), m_markup, m_font);
}
