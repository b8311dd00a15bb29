/*
 * Builds a fixed-size window with four entry boxes between two bars and shows their determinant
 * when the calculate button is pressed. Typing alone changes nothing, so the label keeps the last
 * result until the next press. A press first checks the entries for size, then reads them as exact
 * fractions, so the products and their difference pick up no binary rounding.
 */
#include "experiments/area/hlsjs.h"

#include "experiments/area/maths/area_lab.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/brackets.h"
#include "shell/ui/sheetkit.h"


hlsjs::hlsjs(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("hlsjs"), QStringLiteral("二阶行列式的计算"), {.font = PageFont(14)});
    setFixedSize(Tw(7875), Tw(3075));

    // The boxes run row by row, so indices 0 to 3 are a11, a12, a21, a22, the order ReadExact
    // expects.
    const double left[4] = {960, 2280, 960, 2280};
    const double top[4] = {480, 480, 1080, 1080};
    for (int n = 0; n < 4; ++n) {
        Text1[n] = PlaceTextBox(this, QStringLiteral("Text1"), n, left[n], top[n], 1215, 495);
        Text1[n]->setAlignment(Qt::AlignCenter);
        SetBackColor(Text1[n], kBoxColor);
    }
    PlaceBar(this, QStringLiteral("Line1"), -1, 840, 360, 1680);
    PlaceBar(this, QStringLiteral("Line2"), -1, 3600, 360, 1680);
    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QString(), 3840, 920);

    // A little left of its designed 2520 so the two buttons do not overlap.
    Command1 = PlaceButton(this, QStringLiteral("Command1"), -1, QStringLiteral("计  算"), 2400, 2400, 1700, 500);
    Command2 = PlaceButton(this, QStringLiteral("Command2"), -1, QStringLiteral("退  出"), 4200, 2400, 1700, 500);
    for (QPushButton* b : {Command1, Command2}) SetBackColor(b, kPageColor);
    connect(Command1, &QPushButton::clicked, this, &hlsjs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &hlsjs::Command2_Click);

    // Form_Load.
    for (QLineEdit* t : Text1) t->clear();
    SetCaption(Label1, QString());
}

void hlsjs::Command1_Click()
{
    // A refused entry ends the press here, with the earlier result still in the label.
    if (RefuseTooLarge({Text1[0], Text1[1], Text1[2], Text1[3]}, this)) return;
    const auto m = AreaLab::ReadExact({Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), Text1[3]->text()});
    // Without a matrix the determinant stays nullopt too; entries 1, 2, 3, 4 give 1·4 − 2·3 = −2.
    const std::optional<mpq_class> d = m ? std::optional(AreaLab::Det(*m)) : std::nullopt;
    // The result may run to the window's edge.
    ShowExactNumber(Label1, d, NumberForm::Signed, QStringLiteral(" ="), QString(), width() - Label1->x() - Tw(60));
}

void hlsjs::Command2_Click() { close(); }
