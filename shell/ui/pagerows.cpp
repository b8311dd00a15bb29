#include "shell/ui/pagerows.h"

#include "shell/twips.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>

void CentreOnMiddle(QWidget* w, double leftPx, double middleTw) { w->move(int(leftPx), Tw(middleTw) - w->height() / 2); }

int BandCentredTop(const QWidget* w, double topTw, double heightTw)
{
    return Tw(topTw) + (Tw(heightTw) - w->height()) / 2;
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
            if (kit.behind) l->setAttribute(Qt::WA_TransparentForMouseEvents);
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
        if (kit.behind && !isControl(it)) made[i]->lower();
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
        const int y = kit.onMiddle ? Tw(topTw) - w->height() / 2 : BandCentredTop(w, topTw, kit.lineTw);
        w->move(rightEdge ? xPx - w->width() : xPx, y);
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
            onLine(i, (Tw(a.leftTw + a.widthTw) + Tw(b.leftTw) - made[i]->width()) / 2, false, a.topTw);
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

QList<RowItem> RowRuns(const QStringList& pieces)
{
    QList<RowItem> runs;
    for (const QString& p : pieces) runs << (p.startsWith(u'$') ? RowItem::Math(p.mid(1)) : RowItem::Words(p));
    return runs;
}

namespace {

// A row of runs alone: the first at its place on the middle line, the
// others touching the one before; in the page font.
QList<QWidget*> PlaceRuns(QWidget* parent, double leftTw, double middleTw, QList<RowItem> runs, const RowStyle& style)
{
    if (runs.isEmpty()) return {};
    runs[0] = runs[0].at(leftTw, middleTw);
    for (qsizetype i = 1; i < runs.size(); ++i) runs[i].lean = RowItem::After;
    RowKit kit;
    kit.wordsFont = PageFont();
    kit.formulaFont = PageFont();
    kit.onMiddle = true;
    kit.behind = style.behind;
    return PlaceItems(parent, runs, kit);
}

int RightPx(const QList<QWidget*>& made, double leftTw)
{
    return made.isEmpty() ? Tw(leftTw) : made.last()->x() + made.last()->width();
}

}  // namespace

double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QList<RowItem>& runs, const RowStyle& style)
{
    return PxToTw(RightPx(PlaceRuns(parent, leftTw, middleTw, runs, style), leftTw));
}

double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QList<RowItem>& runs,
                        const RowStyle& style)
{
    // Laid from the left edge first, then moved right by whole pixels.
    const QList<QWidget*> made = PlaceRuns(parent, 0, middleTw, runs, style);
    const int left = Tw(rightTw) - RightPx(made, 0);
    for (QWidget* w : made) w->move(w->x() + left, w->y());
    return PxToTw(left);
}
