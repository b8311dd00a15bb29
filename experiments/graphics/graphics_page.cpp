#include "experiments/graphics/graphics_page.h"

#include "experiments/graphics/graphics_lab.h"
#include "shell/ui/formula.h"
#include "shell/ui/forms.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace graphics {

namespace {
const QColor kFigureBack(240, 240, 255);
const QColor kFigureInk(0, 0, 255);
const QColor kFigureGrey(120, 120, 160);

void DrawOutline(PictureBox* pb, const VertexMatrix& v, int n, const QColor& c)
{
    const QList<QPointF> pts = Outline(v, n);
    for (qsizetype i = 0; i + 1 < pts.size(); ++i)
        pb->line(pts[i].x(), pts[i].y(), pts[i + 1].x(), pts[i + 1].y(), c);
}
} // namespace

QWidget* LetterFigure(const QString& name, QWidget* parent)
{
    auto* pb = new PictureBox(parent);
    SetControlName(pb, QStringLiteral("Figure_") + name);
    pb->setAttribute(Qt::WA_TransparentForMouseEvents);
    const Transform shear{{{1, 0.5, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (name == QLatin1String("placedN")) {
        // A sign board with the letter N set in it: made larger, slanted and
        // moved, as the fourth task asks the student to copy.
        pb->resize(420, 230);
        pb->setBackColor(kFigureBack);
        pb->setScale(-1 * 200, 24 * 200, 35 * 200, -1 * 200);
        pb->setDrawWidth(2);
        const Transform place{{{1.5, 0.375, 14}, {0, 1.5, 5}, {0, 0, 1}}};
        VertexMatrix board{};
        const double bx[4] = {2, 32, 32, 2}, by[4] = {2, 2, 22, 22};
        for (int c = 0; c < 4; ++c) {
            board[0][c] = bx[c];
            board[1][c] = by[c];
            board[2][c] = 1;
        }
        DrawOutline(pb, board, 4, kFigureGrey);
        DrawOutline(pb, Apply(place, LetterN()), kLetterNCount, kFigureInk);
    } else {
        // The upright N and the italic N that the shear makes of it.
        pb->resize(360, 118);
        pb->setBackColor(kFigureBack);
        pb->setScale(-2 * 200, 9.5 * 200, 25 * 200, -1.5 * 200);
        pb->setDrawWidth(2);
        pb->line(-1 * 200, 0, 24 * 200, 0, kFigureGrey);
        DrawOutline(pb, LetterN(), kLetterNCount, kFigureInk);
        VertexMatrix moved = Apply(shear, LetterN());
        for (int c = 0; c < kColumns; ++c) moved[0][c] += 12;
        DrawOutline(pb, moved, kLetterNCount, kFigureInk);
    }
    return pb;
}

ReadingDocument::ReadingDocument(const QString& resource, int widthPx, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFile f(resource);
    const QString source = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();

    static const QRegularExpression formula(QStringLiteral("<(formula|figure)>(.*?)</\\1>"),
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
        QWidget* view = nullptr;
        if (m.captured(1) == QLatin1String("figure")) {
            view = LetterFigure(m.captured(2).trimmed(), this);
        } else {
            auto* formulaView = new FormulaView(QString(), this);
            formulaView->setFont(PageFont());
            formulaView->setFormula(m.captured(2).trimmed());
            formulaView->adjustSize();
            view = formulaView;
        }
        y += 4;
        view->move(std::max(0, (widthPx - view->width()) / 2), y);
        y += view->height() + 4;
        text << m.captured(2).trimmed();
        at = m.capturedEnd();
    }
    paragraph(source.mid(at));
    m_height = y;
    m_text = text.join(u'\n');
    resize(widthPx, y);
}

} // namespace graphics
