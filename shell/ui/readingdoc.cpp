#include "shell/ui/readingdoc.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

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
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (style.passClicks) setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    const QFont textFont = style.textFont.value_or(PageFont());
    const QFont formulaFont = style.formulaFont.value_or(textFont);

    QStringList text;
    int y = 0;
    for (const DocumentPiece& piece : SplitDocument(source)) {
        if (piece.kind == DocumentPiece::Text) {
            auto* label = new QLabel(this);
            label->setFont(textFont);
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            label->setText(piece.source);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            const int h = label->heightForWidth(widthPx);
            label->setGeometry(0, y, widthPx, h);
            y += h;
            QTextDocument doc;
            doc.setHtml(piece.source);
            text << doc.toPlainText().trimmed();
            continue;
        }
        QWidget* view = nullptr;
        if (piece.kind == DocumentPiece::Figure) {
            if (!style.figure) continue;
            view = style.figure(piece.source, this);
        } else {
            auto* formula = new FormulaView(QString(), this);
            formula->setFont(formulaFont);
            formula->setFormula(piece.source);
            formula->adjustSize();
            view = formula;
        }
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        y += style.formulaGap;
        view->move(std::max(0, (widthPx - view->width()) / 2), y);
        y += view->height() + style.formulaGap;
        text << piece.source;
    }
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

QString BracketRoom(int rows)
{
    QStringList cells;
    for (int i = 0; i < rows; ++i) cells << QStringLiteral("0");
    return QStringLiteral("\\mat{%1}").arg(cells.join(QStringLiteral(" \\\\ ")));
}

QString BracketMarkup(const QString& name, bool opening, int rows)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    if (!opening) return QStringLiteral("\\left. %1 \\right)").arg(room);
    return name.isEmpty() ? QStringLiteral("\\left( %1 \\right.").arg(room)
                          : QStringLiteral("%1 = \\left( %2 \\right.").arg(name, room);
}

namespace {

QWidget* Piece(QWidget* parent, const QString& piece, const RowStyle& style)
{
    QWidget* w = nullptr;
    if (piece.startsWith(u'$')) {
        auto* f = new FormulaView(QString(), parent);
        f->setFont(PageFont());
        f->setFormula(piece.mid(1));
        f->adjustSize();
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = f;
    } else {
        auto* l = new QLabel(piece, parent);
        l->setFont(PageFont());
        l->setAttribute(Qt::WA_TranslucentBackground);
        if (style.behind) l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->adjustSize();
        w = l;
    }
    if (style.behind) w->lower();
    return w;
}

void Centre(QWidget* w, double leftPx, double middleTw) { w->move(int(leftPx), Tw(middleTw) - w->height() / 2); }

}  // namespace

double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces, const RowStyle& style)
{
    double x = Tw(leftTw);
    for (const QString& p : pieces) {
        QWidget* w = Piece(parent, p, style);
        Centre(w, x, middleTw);
        x += w->width();
    }
    return PxToTw(x);
}

double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces,
                        const RowStyle& style)
{
    QList<QWidget*> made;
    int total = 0;
    for (const QString& p : pieces) {
        made << Piece(parent, p, style);
        total += made.last()->width();
    }
    double x = Tw(rightTw) - total;
    for (QWidget* w : made) {
        Centre(w, x, middleTw);
        x += w->width();
    }
    return PxToTw(Tw(rightTw) - total);
}

namespace {

// The opening bracket ends gapTw before the grid and the closing one starts
// gapTw after it; the blank column that gives a bracket its height (blankPx
// wide) would stand between bracket and grid, so they reach over it.
void PlacePair(QWidget* open, QWidget* close, double leftTw, double rightTw, double middleTw, double blankPx)
{
    const double gap = 40;
    Centre(open, Tw(leftTw - gap) - open->width() + blankPx, middleTw);
    Centre(close, Tw(rightTw + gap) - blankPx, middleTw);
}

}  // namespace

double PlaceBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                     double bottomTw, const RowStyle& style)
{
    const QFont font = PageFont();
    const double needPx = Tw(bottomTw - topTw) + 6;
    int rows = 2;
    while (rows < style.maxBracketRows && FormulaSize(BracketMarkup(name, true, rows), font).height() < needPx)
        ++rows;
    const double blank = FormulaSize(QStringLiteral("\\mat{0}"), font).width();
    auto* open = Piece(parent, u'$' + BracketMarkup(name, true, rows), style);
    auto* close = Piece(parent, u'$' + BracketMarkup(QString(), false, rows), style);
    PlacePair(open, close, leftTw, rightTw, (topTw + bottomTw) / 2, blank);
    return PxToTw(close->x() + close->width());
}

RowItem RowItem::Words(const QString& text, Lean lean, double gapTw)
{
    RowItem r;
    r.kind = WordsRun;
    r.text = text;
    r.lean = lean;
    r.gapTw = gapTw;
    return r;
}

RowItem RowItem::Math(const QString& markup, Lean lean, double gapTw)
{
    RowItem r = Words(markup, lean, gapTw);
    r.kind = FormulaRun;
    return r;
}

RowItem RowItem::Data(const QString& name, int index, double leftTw, double topTw, double widthTw)
{
    RowItem r;
    r.kind = DataLabel;
    r.name = name;
    r.index = index;
    r.leftTw = leftTw;
    r.topTw = topTw;
    r.widthTw = widthTw;
    return r;
}

RowItem RowItem::Answer(const QString& name, int index, double leftTw, double topTw, double widthTw)
{
    RowItem r = Data(name, index, leftTw, topTw, widthTw);
    r.kind = AnswerBox;
    return r;
}

RowItem RowItem::at(double left, double top) const
{
    RowItem r = *this;
    r.lean = Free;
    r.leftTw = left;
    r.topTw = top;
    return r;
}

RowItem RowItem::in(const QFont& f) const
{
    RowItem r = *this;
    r.font = f;
    return r;
}

RowItem RowItem::named(const QString& label, int labelIndex) const
{
    RowItem r = *this;
    r.name = label;
    r.index = labelIndex;
    return r;
}

RowItem RowItem::Break(double indentTw, double dropTw)
{
    RowItem r;
    r.kind = LineBreak;
    r.leftTw = indentTw;
    r.topTw = dropTw;
    return r;
}

QWidget* RowControl(QWidget* page, const RowItem& item, const RowKit& kit)
{
    if (QWidget* c = page->findChild<QWidget*>(ControlName(item.name, item.index))) return c;
    if (kit.control) return kit.control(item, page);
    QWidget* c = nullptr;
    if (item.kind == RowItem::AnswerBox) c = new QLineEdit(page);
    else c = new QLabel(page);
    SetControlName(c, item.name, item.index);
    return c;
}

QList<QWidget*> PlaceItems(QWidget* page, const QList<RowItem>& items, const RowKit& kit)
{
    auto isControl = [](const RowItem& it) { return it.kind == RowItem::DataLabel || it.kind == RowItem::AnswerBox; };
    const qsizetype n = items.size();
    QList<QWidget*> made(n, nullptr);
    QList<double> lineTop(n, 0);  // twips: the line each item stands on
    for (qsizetype i = 0; i < n; ++i) {
        const RowItem& it = items[i];
        if (isControl(it)) {
            QWidget* c = RowControl(page, it, kit);
            SetGeometryTw(c, it.leftTw, it.topTw, it.widthTw, kit.lineTw);
            made[i] = c;
            lineTop[i] = it.topTw;
        } else if (it.kind == RowItem::WordsRun) {
            QLabel* l = PlaceLabel(page, kit.wordsName, -1, it.text, 0, 0);
            l->setFont(it.font.value_or(kit.wordsFont));
            l->adjustSize();
            made[i] = l;
        } else if (kit.formula) {
            made[i] = kit.formula(it.text, it.font.value_or(kit.formulaFont), page);
        } else {
            auto* f = new FormulaView(QString(), page);
            f->setFont(it.font.value_or(kit.formulaFont));
            f->setFormula(it.text);
            f->adjustSize();
            f->setAttribute(Qt::WA_TransparentForMouseEvents);
            made[i] = f;
        }
    }
    // What a run leans on: After needs an item before it, Before one after
    // it, Between a control on each side; a run that cannot lean as it says
    // tries After, then Before, then stands free.
    auto controlAt = [&](qsizetype j) { return j >= 0 && j < n && isControl(items[j]); };
    QList<RowItem::Lean> lean(n, RowItem::Free);
    for (qsizetype i = 0; i < n; ++i) {
        if (isControl(items[i])) continue;
        RowItem::Lean l = items[i].lean;
        if (l == RowItem::Between && !(controlAt(i - 1) && controlAt(i + 1))) l = RowItem::After;
        if (l == RowItem::After && i == 0) l = RowItem::Before;
        if (l == RowItem::Before && i == n - 1) l = i > 0 ? RowItem::After : RowItem::Free;
        lean[i] = l;
    }
    // A run leans before a run only where that one leans before too, so
    // that the chain ends at a control; otherwise it stands free.
    for (qsizetype i = n - 2; i >= 0; --i)
        if (lean[i] == RowItem::Before && !controlAt(i + 1) && lean[i + 1] != RowItem::Before) lean[i] = RowItem::Free;
    auto onLine = [&](qsizetype i, int xPx, bool rightEdge, double topTw) {
        QWidget* w = made[i];
        w->move(rightEdge ? xPx - w->width() : xPx, Tw(topTw) + (Tw(kit.lineTw) - w->height()) / 2);
        lineTop[i] = topTw;
    };
    // Left to right for the runs that lean on what stands before them (a
    // control, or the run just placed), right to left for the others.
    for (qsizetype i = 0; i < n; ++i) {
        const RowItem& it = items[i];
        if (lean[i] == RowItem::Free && !isControl(it)) onLine(i, Tw(it.leftTw), false, it.topTw);
        if (lean[i] == RowItem::After && controlAt(i - 1)) {
            const RowItem& c = items[i - 1];
            onLine(i, Tw(c.leftTw + c.widthTw + it.gapTw), false, c.topTw);
        }
        if (lean[i] == RowItem::Between) {
            const RowItem& a = items[i - 1];
            const RowItem& b = items[i + 1];
            QWidget* w = made[i];
            w->move((Tw(a.leftTw + a.widthTw) + Tw(b.leftTw) - w->width()) / 2,
                    Tw(a.topTw) + (Tw(kit.lineTw) - w->height()) / 2);
            lineTop[i] = a.topTw;
        }
    }
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (lean[i] != RowItem::Before) continue;
        const RowItem& it = items[i];
        if (controlAt(i + 1)) onLine(i, Tw(items[i + 1].leftTw - it.gapTw), true, items[i + 1].topTw);
        else onLine(i, made[i + 1]->x(), true, lineTop[i + 1]);
    }
    // Last the runs that follow a run, each touching the one before it.
    for (qsizetype i = 1; i < n; ++i)
        if (lean[i] == RowItem::After && !controlAt(i - 1))
            onLine(i, made[i - 1]->x() + made[i - 1]->width(), false, lineTop[i - 1]);
    return made;
}

QFont BracketFont(const QString& markup, double heightPx, const QFont& font, const BracketStyle& style)
{
    QFont f = font;
    const double natural = FormulaSize(markup, font).height();
    if (natural > 0) f.setPointSizeF(f.pointSizeF() * std::clamp(heightPx / natural, style.minScale, style.maxScale));
    return f;
}

BracketView::BracketView(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font,
                         const BracketStyle& style, QWidget* parent)
    : QWidget(parent), m_opening(opening)
{
    const QString room = QStringLiteral("\\phantom{%1}").arg(BracketRoom(rows));
    const QString open = QStringLiteral("\\left( %1 \\right.").arg(room);
    m_markup = !opening          ? QStringLiteral("\\left. %1 \\right)%2").arg(room, style.after)
               : prefix.isEmpty() ? open
                                  : prefix + u' ' + open;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bracket must reach over every row of the grid, whose spacing the
    // page fixes: the formula's size follows that height.
    m_font = BracketFont(m_markup, heightPx, font, style);
    m_cut = style.trim * FormulaSize(BracketRoom(rows), m_font).width();
    const QSizeF s = FormulaSize(m_markup, m_font);
    resize(std::max(1, int(std::ceil(s.width() - m_cut)) + 1), int(std::ceil(s.height())) + 1);
}

void BracketView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    PaintFormula(p, QPointF(m_opening ? 0 : -m_cut, 0), m_markup, m_font);
}

QList<FormulaView*> PlaceScaledBrackets(QWidget* parent, const QString& name, int rows, double leftTw,
                                       double rightTw, double topTw, double bottomTw, const QFont& font,
                                       const BracketStyle& style)
{
    const QFont scaled =
        BracketFont(BracketMarkup(QString(), false, rows), Tw(bottomTw - topTw) + style.reachPx, font, style);
    // Whole pixels of the blank column: the boxes these brackets hug are
    // placed on whole pixels too.
    const double blank = std::floor(FormulaSize(QStringLiteral("\\mat{0}"), scaled).width());
    auto view = [&](const QString& markup, const QFont& f) {
        auto* v = new FormulaView(QString(), parent);
        v->setFont(f);
        v->setFormula(markup);
        v->adjustSize();
        v->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->lower();
        return v;
    };
    FormulaView* open = view(BracketMarkup(QString(), true, rows), scaled);
    FormulaView* close = view(BracketMarkup(QString(), false, rows), scaled);
    const double middle = (topTw + bottomTw) / 2;
    PlacePair(open, close, leftTw, rightTw, middle, blank);
    FormulaView* label = view(name + QStringLiteral(" ="), font);
    Centre(label, open->x() - label->width() + Tw(30), middle);
    return {open, close, label};
}

QWidget* PlaceBar(QWidget* parent, const QString& name, int index, double xTw, double topTw, double bottomTw)
{
    auto* bar = new QWidget(parent);
    SetControlName(bar, name, index);
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, Qt::black);
    bar->setPalette(p);
    bar->setGeometry(Tw(xTw) - 1, Tw(topTw), 2, Tw(bottomTw) - Tw(topTw));
    return bar;
}
