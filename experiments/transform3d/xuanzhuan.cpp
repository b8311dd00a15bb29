/*
 * Takes an axis direction and an angle, turns them into a rotation and hands it to the open lab as
 * its pending step. The click handler writes straight into the lab's public matrices and points,
 * then has the lab redraw and refresh its buttons. The dialog's button follows the enabled state
 * of the lab's rotate button through an event filter, and the handler tests that state once more
 * before it writes.
 */
#include "experiments/transform3d/xuanzhuan.h"

#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/t3d_page.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QPushButton>

using namespace t3d;

xuanzhuan::xuanzhuan(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("xuanzhuan"), QStringLiteral("任意轴旋转"));
    setFixedSize(Tw(5190), Tw(2940));
    Frame1 = new QWidget(this);
    SetControlName(Frame1, QStringLiteral("Frame1"));
    Frame1->setProperty("lumidexPage", true);
    Frame1->setFont(PageFont());
    Frame1->setGeometry(rect());
    Label2 = PlaceLabel(Frame1, QStringLiteral("Label2"), -1, QStringLiteral("旋转角 ="), 1560, 360);
    // Places the label by its centre, whatever height it came out with: 487 twips, close to the
    // box's middle at 315 + 375 / 2 = 502.
    Label2->move(Label2->x(), Tw(360 + 127) - Label2->height() / 2);
    Text4 = PlaceTextBox(Frame1, QStringLiteral("Text4"), -1, 2760, 315, 615, 375);
    // 3375 is the right edge of the angle box (2760 + 615) and 502 its middle. The rows below are
    // derived from their boxes likewise, as in 2775 = 2280 + 495.
    T3dRow(Frame1, 3375 + 40, 315 + 187, {QStringLiteral("（度）")});
    // The direction: "旋转轴方向 = (  ,  ,  )" with the boxes in the brackets.
    T3dRowEndingAt(Frame1, 2280 - 120, 1050 + 187, {QStringLiteral("旋转轴方向 = (")});
    T3dRow(Frame1, 2775 + 20, 1050 + 187, {QStringLiteral(",")});
    T3dRow(Frame1, 3495 + 20, 1050 + 187, {QStringLiteral(",")});
    T3dRow(Frame1, 4215 + 40, 1050 + 187, {QStringLiteral(")")});
    Text1 = PlaceTextBox(Frame1, QStringLiteral("Text1"), -1, 2280, 1050, 495, 375);
    Text2 = PlaceTextBox(Frame1, QStringLiteral("Text2"), -1, 3000, 1050, 495, 375);
    Text3 = PlaceTextBox(Frame1, QStringLiteral("Text3"), -1, 3720, 1050, 495, 375);
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) {
        t->setAlignment(Qt::AlignCenter);
        t->clear();
    }
    Command1 = PlaceButton(Frame1, QStringLiteral("Command1"), -1, QStringLiteral("旋转"), 1920, 1920, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &xuanzhuan::Command1_Click);
    // The dialog's "旋转" follows the lab's: no rotation replaces a pending
    // step or starts from the initial figure.
    if (IsFormLoaded<experiment>()) {
        QPushButton* labRotate = LoadForm<experiment>()->rotate;
        Command1->setEnabled(labRotate->isEnabled());
        // Qt drops the filter when either object is destroyed, so closing the dialog or the lab
        // needs no removal.
        labRotate->installEventFilter(this);
    }
}

bool xuanzhuan::eventFilter(QObject* watched, QEvent* e)
{
    // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
    // value.
    if (e->type() == QEvent::EnabledChange)
        if (auto* b = qobject_cast<QPushButton*>(watched)) Command1->setEnabled(b->isEnabled());
    return QWidget::eventFilter(watched, e);
}

void xuanzhuan::Command1_Click()
{
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || Text3->text().isEmpty() || Text4->text().isEmpty()) {
        MsgBox(QStringLiteral("参数不全，无法进行旋转"), this);
        return;
    }
    // Every parameter is there, but one is beyond a double: said as such,
    // and the dialog stays open with the boxes as typed.
    if (RefuseTooLarge({Text1, Text2, Text3, Text4}, this)) return;
    const auto r = RotationAbout(LabNumber(Text1->text()), LabNumber(Text2->text()),
                                 LabNumber(Text3->text()), LabNumber(Text4->text()));
    // An axis without a direction gives no rotation: the same message.
    if (!r) {
        MsgBox(QStringLiteral("参数不全，无法进行旋转"), this);
        return;
    }
    if (IsFormLoaded<experiment>()) {
        experiment* lab = LoadForm<experiment>();
        // The lab is left untouched and the dialog stays open if its button is disabled at this
        // moment.
        if (!lab->rotate->isEnabled()) return;
        lab->change_array = *r;
        // The product and new_point are both derived from the same change_array, so they must be
        // renewed together. chan_array_l and now_point, the state before the step, are only read.
        lab->chan_array_r = Multiply(lab->change_array, lab->chan_array_l);
        lab->new_point = Apply(lab->change_array, lab->now_point);
        lab->picture_change_visible();
        lab->picture_change_Paint();
        lab->key_enabled();
    }
    close();
}
