#include "experiments/linsys/frmfangchengqiujie.h"

#include "experiments/linsys/maths/fangchengqiujie_calc.h"
#include "shell/twips.h"
#include "shell/ui/brackets.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"

#include <algorithm>

namespace {

// A tall parenthesis (and optionally "B=" before it), drawn where the
// designed window had an equation picture. The picture keeps its designed
// place; the parenthesis is drawn within [fromTw, toTw] of the window, the
// part of the picture that no box or label covers: a crescent whose ends
// stand on the grid's side of the span and whose middle on its centre.
QWidget* Bracket(QWidget* window, int index, bool opening, double fromTw, double toTw, const QString& prefix = QString())
{
    auto* b = new DrawnBracketView({.filled = true, .pen = 0}, [=](const QWidget& view) {
        const double from = Tw(fromTw) - view.x(), to = Tw(toTw) - view.x();
        const double h = view.height();
        const double thick = std::max(2.5, h * 0.012);
        return DrawnBracket{.opening = opening, .tip = opening ? to : from, .bottom = h, .inset = h * 0.03,
                            .bow = to - from, .innerBow = to - from - thick * 2};
    }, window, prefix);
    SetControlName(b, QStringLiteral("OLE1"), index);
    return b;
}

} // namespace

Frmfangchengqiujie::Frmfangchengqiujie(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("Frmfangchengqiujie"), QStringLiteral("计算器"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Tw(15240), Tw(9765));

    // The brackets go first so that the boxes and labels lie over them.
    OLE1[0] = Bracket(this, 0, true, 2220, 2490, QStringLiteral("B="));
    OLE1[1] = Bracket(this, 1, false, 11115, 11385);
    OLE1[2] = Bracket(this, 2, true, 390, 660);
    OLE1[3] = Bracket(this, 3, false, 14235, 14505);
    SetGeometryTw(OLE1[0], 1680, 960, 855, 3735);
    SetGeometryTw(OLE1[1], 10680, 960, 855, 3735);
    SetGeometryTw(OLE1[2], 360, 5760, 855, 3735);
    SetGeometryTw(OLE1[3], 13920, 5760, 855, 3735);

    Label2 = PlaceLabel(this, QStringLiteral("Label2"), -1,
                        QStringLiteral("请输入方程组的增广矩阵，必须输入在B的左上角"), 2640, 360);

    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const int k = (i - 1) * 8 + j - 1;
            Text1[k] = PlaceTextBox(this, QStringLiteral("Text1"), k, 2520 + 1080 * (j - 1), 1080 + 600 * (i - 1),
                                    975, 495);
            SetBackColor(Text1[k], kBoxColor);
        }
    }
    // Enter runs along the rows and from the last box back to the first.
    new EnterKeys(Boxes(Text1), InOrder(true), {.lineEnds = true}, this);

    Cmdzuijianxi = PlaceButton(this, QStringLiteral("Cmdzuijianxi"), -1, QStringLiteral("求最简形"), 5520, 5040,
                               1935, 495);
    SetBackColor(Cmdzuijianxi, kPageColor);
    connect(Cmdzuijianxi, &QPushButton::clicked, this, &Frmfangchengqiujie::Cmdzuijianxi_Click);

    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const int k = (i - 1) * 8 + j - 1;
            Label1[k] = PlaceLabel(this, QStringLiteral("Label1"), k, QString(), 720 + 1680 * (j - 1),
                                   5880 + 600 * (i - 1), 1695, 375);
            Label1[k]->setWordWrap(false);
        }
    }

    // Form_Load: the designed texts are placeholders.
    for (QLineEdit* t : Text1) t->clear();
    for (QLabel* l : Label1) SetCaption(l, QString());
    OLE1[2]->hide();
    OLE1[3]->hide();
}

void Frmfangchengqiujie::Cmdzuijianxi_Click()
{
    QStringList typed;
    for (QLineEdit* t : Text1) typed << t->text();
    const linsys::CalcOutcome out = linsys::ReduceCalculatorGrid(typed);
    if (!out.cells) {
        // The previous result stays: nothing half-computed is shown.
        if (!MsgBoxAlive(out.message, this)) return;
        QLineEdit* bad = Text1[(out.row - 1) * 8 + out.col - 1];
        bad->setFocus();
        bad->selectAll();
        return;
    }
    // Exact results can outgrow the cell: smaller type, else cut visibly with
    // the whole fraction as the tool tip.
    for (int k = 0; k < 48; ++k) ShowNumberText(Label1[k], (*out.cells)[k]);
    OLE1[2]->show();
    OLE1[3]->show();
}
