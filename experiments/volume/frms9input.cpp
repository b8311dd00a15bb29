/*
 * Reads two column numbers and a multiplier, has the step applied to the shared lab data and
 * writes the resulting matrix into the lab window's labels. The dialog does not choose between D1
 * and D2 itself: the result's target tells it which matrix to show. An ignored or rejected step
 * leaves the dialog open with the entries as typed, while other outcomes close it.
 */
#include "experiments/volume/frms9input.h"

#include "experiments/volume/maths/volume_lab.h"
#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace volume;

Frms9input::Frms9input(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("frmS9input"), QStringLiteral("列变换"), {.font = BoldPageFont()});
    setFixedSize(Tw(7095), Tw(3555));

    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QStringLiteral("对D作列变换，请在输入框中输入"), 1560, 360);
    Label1->setFont(BoldPageFont());
    Label1->adjustSize();
    const double cLeft[2] = {1200, 4440}, cWidth[2] = {615, 495};
    QFont column = BoldPageFont(36);
    column.setItalic(true);
    for (int n = 0; n < 2; ++n) {
        Label2[n] = PlaceLabel(this, QStringLiteral("Label2"), n, QStringLiteral("C"), cLeft[n], 1200, cWidth[n], 735);
        Label2[n]->setFont(column);
        Label2[n]->setWordWrap(false);
    }
    Label3 = PlaceLabel(this, QStringLiteral("Label3"), -1, QStringLiteral("+"), 2400, 1560, 375, 375);
    Label3->setFont(BoldPageFont(18));
    Label3->setAlignment(Qt::AlignCenter);
    Text1[0] = PlaceTextBox(this, QStringLiteral("Text1"), 0, 1800, 1560, 495, 615);
    Text2 = PlaceTextBox(this, QStringLiteral("Text2"), -1, 2880, 1560, 1455, 495);
    Text1[1] = PlaceTextBox(this, QStringLiteral("Text1"), 1, 5040, 1560, 495, 615);
    for (QLineEdit* t : {Text1[0], Text2, Text1[1]}) {
        t->setFont(BoldPageFont());
        t->setAlignment(Qt::AlignCenter);
        t->clear();
    }
    cmdOK = PlaceButton(this, QStringLiteral("cmdOK"), -1, QStringLiteral("确 定"), 3000, 2520, 1095, 495);
    cmdOK->setFont(BoldPageFont());
    SetBackColor(cmdOK, kPageColor);
    // Tab starts at the OK button and goes on to the multiplier, the second column and the first
    // column.
    setTabOrder(cmdOK, Text2);
    setTabOrder(Text2, Text1[1]);
    setTabOrder(Text1[1], Text1[0]);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &Frms9input::cmdOK_Click);
}

void Frms9input::cmdOK_Click()
{
    LabData& lab = Lab();
    // The arguments follow the boxes from left to right: column i, multiplier, column j. Swapping
    // the two columns would change a different column of the matrix.
    const ColumnResult r = ApplyColumnStep(lab, Text1[0]->text(), Text2->text(), Text1[1]->text());
    if (r.outcome == ColumnOutcome::Ignored) return;
    if (r.outcome == ColumnOutcome::EqualColumns) {
        MsgBox(QStringLiteral("您输入的列标相等，错误！请重新输入"), this);
        return;
    }
    if (r.outcome == ColumnOutcome::TooLarge) {
        SayTooLarge(this);
        return;
    }
    // A target of 0 leaves the labels alone and just closes the dialog.
    if (r.target != 0) {
        const ExactMat3& m = r.target == 1 ? lab.MatD1 : lab.MatD2;
        const QString cells = r.target == 1 ? QStringLiteral("Label2") : QStringLiteral("Label3");
        // The dialog holds no pointer to the lab window, so each label is looked up by window
        // name, control name and index, and one that is not found is skipped. Indices run down the
        // columns: label 5 shows row 2, column 1.
        for (int k = 0; k < 9; ++k)
            if (QLabel* l = FormControl<QLabel>(QStringLiteral("frmS9shiyanqu"), cells, k))
                ShowNumberText(l, ExactSignedText(m[k % 3][k / 3]));
    }
    close();
}
