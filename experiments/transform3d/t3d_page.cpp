/*
 * Builds page content from text and formulas: a reading document from a resource, rows of mixed
 * pieces, and brackets round a grid. Callers give row and bracket positions in twips; the pieces
 * are measured in pixels once their font is set. The row and bracket functions return an outer
 * edge in twips, so that the next piece can be placed from it.
 */
#include "experiments/transform3d/t3d_page.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

T3dDocument::T3dDocument(const QString& resource, int widthPx, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    // A resource that cannot be opened gives empty text: no labels, height 0 and an empty m_text.
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();

    // The lazy match stops at the nearest closing tag, so two formulas do not merge into one; the
    // dot option lets a formula run over several lines.
    static const QRegularExpression formula(QStringLiteral("<formula>(.*?)</formula>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList text;
    int y = 0;
    auto paragraph = [&](const QString& html) {
        if (html.trimmed().isEmpty()) return;
        auto* label = new QLabel(this);
        label->setFont(PageFont());
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setText(html.trimmed());
        label->setAttribute(Qt::WA_TranslucentBackground);
        // The height is asked for only after font, wrapping and text are set, as it depends on all
        // three.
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
        // With y at 100 and a formula 40 px high, the formula stands at 103 and the next text
        // starts at 146.
        y += 3;
        view->move(std::max(0, (widthPx - view->width()) / 2), y);
        y += view->height() + 3;
        text << m.captured(1).trimmed();
        at = m.capturedEnd();
    }
    paragraph(source.mid(at));
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

namespace {

QWidget* Piece(QWidget* parent, const QString& piece)
{
    if (piece.startsWith(u'$')) {
        auto* f = new FormulaView(QString(), parent);
        f->setFont(PageFont());
        f->setFormula(piece.mid(1));
        f->adjustSize();
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->lower();
        return f;
    }
    auto* l = new QLabel(piece, parent);
    l->setFont(PageFont());
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->adjustSize();
    l->lower();
    return l;
}

void Centre(QWidget* w, double leftPx, double middleTw) { w->move(int(leftPx), Tw(middleTw) - w->height() / 2); }

QString BracketMarkup(const QString& name, bool opening, int rows)
{
    QStringList cells;
    for (int i = 0; i < rows; ++i) cells << QStringLiteral("0");
    const QString room = QStringLiteral("\\phantom{\\mat{%1}}").arg(cells.join(QStringLiteral(" \\\\ ")));
    if (!opening) return QStringLiteral("\\left. %1 \\right)").arg(room);
    return name.isEmpty() ? QStringLiteral("\\left( %1 \\right.").arg(room)
                          : QStringLiteral("%1 = \\left( %2 \\right.").arg(name, room);
}

}  // namespace

double T3dRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces)
{
    double x = Tw(leftTw);
    for (const QString& p : pieces) {
        QWidget* w = Piece(parent, p);
        Centre(w, x, middleTw);
        x += w->width();
    }
    return PxToTw(x);
}

double T3dRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces)
{
    // The start is known only when every width is, so the pieces are all made first and placed
    // afterwards: widths 30, 50 and 20 ending at pixel 400 start at 300, 330 and 380.
    QList<QWidget*> made;
    int total = 0;
    for (const QString& p : pieces) {
        made << Piece(parent, p);
        total += made.last()->width();
    }
    double x = Tw(rightTw) - total;
    for (QWidget* w : made) {
        Centre(w, x, middleTw);
        x += w->width();
    }
    return PxToTw(Tw(rightTw) - total);
}

double T3dBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                   double bottomTw)
{
    const QFont font = PageFont();
    const double needPx = Tw(bottomTw - topTw) + 6;
    // Rows are added until the bracket is at least the grid's height plus 6 px; 10 rows are the
    // limit whatever the height.
    int rows = 2;
    while (rows < 10 && FormulaSize(BracketMarkup(name, true, rows), font).height() < needPx) ++rows;
    // The blank column that gives the bracket its height lies between the
    // bracket and the grid; the formulas reach over it to sit close.
    const double blank = FormulaSize(QStringLiteral("\\mat{0}"), font).width();
    const double middle = (topTw + bottomTw) / 2;
    const double gap = 40;
    auto* open = Piece(parent, u'$' + BracketMarkup(name, true, rows));
    // The opening piece ends, and the closing one begins, with the blank column; each is shifted
    // by that width so that the bracket itself stands about 40 twips from the grid.
    Centre(open, Tw(leftTw - gap) - open->width() + blank, middle);
    auto* close = Piece(parent, u'$' + BracketMarkup(QString(), false, rows));
    Centre(close, Tw(rightTw + gap) - blank, middle);
    return PxToTw(close->x() + close->width());
}
