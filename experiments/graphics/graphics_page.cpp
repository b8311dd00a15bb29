#include "experiments/graphics/graphics_page.h"

#include "experiments/graphics/maths/graphics_lab.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/sheetkit.h"

namespace graphics {

namespace {
const QColor kFigureBack(240, 240, 255);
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
        DrawOutline(pb, Apply(place, LetterN()), kLetterNCount, kBlue);
    } else {
        // The upright N and the italic N that the shear makes of it.
        pb->resize(360, 118);
        pb->setBackColor(kFigureBack);
        pb->setScale(-2 * 200, 9.5 * 200, 25 * 200, -1.5 * 200);
        pb->setDrawWidth(2);
        pb->line(-1 * 200, 0, 24 * 200, 0, kFigureGrey);
        DrawOutline(pb, LetterN(), kLetterNCount, kBlue);
        VertexMatrix moved = Apply(shear, LetterN());
        for (int c = 0; c < kColumns; ++c) moved[0][c] += 12;
        DrawOutline(pb, moved, kLetterNCount, kBlue);
    }
    return pb;
}

} // namespace graphics
