// The lab's state and its steps: the buttons that draw, transform, step on,
// go back and swap the figures, the zoom, the boxes, and the dialogs it opens.
#include "experiments/transform3d/calculatorform.h"
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/helpform.h"
#include "experiments/transform3d/t3d_gl.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/maths/numbers.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using namespace t3d;

namespace {
const QColor kShadow(128, 128, 128);

// A figure just drawn, or the first one again: it can only be turned.
void OnlyRotate(experiment& e)
{
    for (QPushButton* b : {e.generate, e.change, e.nextstep, e.initialize, e.exchange}) b->setEnabled(false);
    e.rotate->setEnabled(true);
}
}  // namespace

// An entry beyond a double, or a figure that would be, stops "绘图" and
// "变换" with the program's message before anything changes: the boxes stay
// as typed, the pictures and the buttons as they were. A figure a double
// can hold is drawn, however large, clipped to its picture.
void experiment::generate_Click()
{
    if (RefuseTooLarge(QList<QLineEdit*>(std::begin(Text1), std::end(Text1)), this)) return;
    Mat3 data{};
    for (int k = 0; k < 9; ++k) data[k] = LabNumber(Text1[k]->text());
    const Points figure = Apply(data, Scaled(UnitCube(), std::pow(1.2, zoom)));
    if (RefuseOverflow(figure, this)) return;
    data_array = data;
    origin_point = figure;
    now_point = origin_point;
    first_point = origin_point;
    chan_array_l = Identity();
    drawn_zoom = zoom;
    picture_origin->show();
    picture_origin_Paint();
    OnlyRotate(*this);
    data_old = data_new;
}

void experiment::change_Click()
{
    if (RefuseTooLarge(QList<QLineEdit*>(std::begin(Text2), std::end(Text2)), this)) return;
    Mat3 step{};
    for (int k = 0; k < 9; ++k) step[k] = LabNumber(Text2[k]->text());
    if (RefuseOverflow(Apply(step, now_point), this)) return;
    change_array = step;
    chan_array_r = Multiply(change_array, chan_array_r);
    change_array_change();
    const bool wasHidden = picture_change->isHidden();
    picture_change->show();
    picture_change_Paint();
    key_enabled();
    // Showing a hidden picture brings its own paint after this handler.
    if (wasHidden)
        QTimer::singleShot(0, this, [this] {
            if (picture_change->isVisible()) picture_change_Paint();
        });
}

void experiment::key_enabled()
{
    generate->setEnabled(false);
    change->setEnabled(false);
    nextstep->setEnabled(true);
    initialize->setEnabled(true);
    rotate->setEnabled(false);
    for (QLineEdit* t : Text1) {
        t->setEnabled(false);
        SetForeColor(t, kShadow);
    }
    change_enabled_save = change->isEnabled();
    nextstep_enabled_save = nextstep->isEnabled();
    rotate_enabled_save = rotate->isEnabled();
    changed = true;
}

void experiment::change_array_change()
{
    ExactMat9 typed;
    bool exact = true;
    for (int k = 0; k < 9; ++k) {
        change_array[k] = LabNumber(Text2[k]->text());
        const std::optional<mpq_class> v = LabExact(Text2[k]->text());
        exact = exact && v;
        if (v) typed[k] = *v;
    }
    m_typedStep = exact ? std::optional(typed) : std::nullopt;
    m_typedStepAs = change_array;
    new_point = Apply(change_array, now_point);
}

void experiment::nextstep_array_change() { now_point = new_point; }

void experiment::nextstep_Click()
{
    chan_array_l = chan_array_r;
    nextstep_array_change();
    picture_origin_Paint();
    picture_change_Paint();
    generate->setEnabled(false);
    change->setEnabled(true);
    nextstep->setEnabled(false);
    exchange->setEnabled(true);
    rotate->setEnabled(true);
    change_enabled_save = change->isEnabled();
    nextstep_enabled_save = nextstep->isEnabled();
    rotate_enabled_save = rotate->isEnabled();
}

void experiment::initialize_Click()
{
    changed = false;
    // The figure comes back as last drawn, at that drawing's zoom, so that
    // its lettering (scaled by the zoom) lies on its faces again.
    zoom = drawn_zoom;
    new_point = UnitCube();
    chan_array_l = Identity();
    chan_array_r = Identity();
    for (QLineEdit* t : Text2) t->clear();
    now_point = first_point;
    origin_point = first_point;
    picture_origin_Paint();
    picture_change->hide();
    OnlyRotate(*this);
    for (QLineEdit* t : Text1) {
        t->setEnabled(true);
        SetForeColor(t, Qt::black);
    }
    change_enabled_save = false;
    rotate_enabled_save = true;
    changed = false;
    exchange->setText(QStringLiteral("显示初始图"));
}

void experiment::exchange_Click()
{
    temp_point = now_point;
    now_point = origin_point;
    origin_point = temp_point;
    if (exchange->text() == QStringLiteral("显示初始图")) {
        chan_array_save = chan_array_l;
        chan_array_l = Identity();
        exchange->setText(QStringLiteral("显示当前图"));
        change->setEnabled(false);
        nextstep->setEnabled(false);
        rotate->setEnabled(false);
    } else {
        chan_array_l = chan_array_save;
        exchange->setText(QStringLiteral("显示初始图"));
        change->setEnabled(change_enabled_save);
        nextstep->setEnabled(nextstep_enabled_save);
        rotate->setEnabled(rotate_enabled_save);
    }
    picture_origin_Paint();
}

void experiment::zoomBy(int step)
{
    if (std::abs(zoom + step) > kZoomLimit) return;
    const double f = step > 0 ? 1.2 : 1 / 1.2;
    const Points origin = Scaled(origin_point, f), next = Scaled(new_point, f), now = Scaled(now_point, f);
    // The zoom stops where a figure would leave the double range.
    if (!AllFinite(std::array{origin, next, now})) return;
    zoom += step;
    origin_point = origin;
    new_point = next;
    now_point = now;
    picture_origin_Paint();
    picture_change_Paint();
}

void experiment::enlarge_Click() { zoomBy(1); }
void experiment::reduce_Click() { zoomBy(-1); }

void experiment::rotate_Click() { ShowForm<xuanzhuan>(); }
void experiment::calculator_Click() { ShowForm<calculatorform>(); }
void experiment::help_Click() { ShowForm<helpform>(); }

void experiment::Text1_Change()
{
    for (int k = 0; k < 9; ++k) data_new[k] = LabNumber(Text1[k]->text());
    bool differs = false;
    for (int k = 0; k < 9; ++k)
        if (data_new[k] != data_old[k]) differs = true;
    generate->setEnabled(differs);
}

void experiment::Text2_Change()
{
    if (nextstep->isEnabled()) return;
    // No step can be made from the initial figure: "变换" and "旋转" stay off
    // until the exchange button shows the current figure again.
    if (exchange->text() == QStringLiteral("显示当前图")) return;
    if (changed) {
        change->setEnabled(change_enabled_save);
        rotate->setEnabled(rotate_enabled_save);
        return;
    }
    bool any = false;
    for (QLineEdit* t : Text1)
        if (!t->text().isEmpty()) any = true;
    change->setEnabled(any);
}

void experiment::picture_change_visible() { picture_change->show(); }
void experiment::p_c_close() { picture_change->hide(); }
