// The lab's state and its steps: the buttons that draw, transform, step on,
// go back and swap the figures, the zoom, the boxes, and the dialogs it opens.
#include "experiments/transform3d/calculatorform.h"
#include "experiments/transform3d/experiment.h"
#include "experiments/transform3d/helpform.h"
#include "experiments/transform3d/t3d_gl.h"
#include "experiments/transform3d/xuanzhuan.h"
#include "shell/numbers.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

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

void experiment::generate_Click()
{
    origin_point = Scaled(UnitCube(), std::pow(1.2, zoom));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) data_array[3 * r + c] = NumericValue(Text1[3 * r + c]->text());
    origin_point = Apply(data_array, origin_point);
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
    for (int k = 0; k < 9; ++k) change_array[k] = NumericValue(Text2[k]->text());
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
    for (int k = 0; k < 9; ++k) change_array[k] = NumericValue(Text2[k]->text());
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
    // Bounded, so that no coordinate leaves the double range.
    if (std::abs(zoom + step) > kZoomLimit) return;
    zoom += step;
    const double f = step > 0 ? 1.2 : 1 / 1.2;
    origin_point = Scaled(origin_point, f);
    new_point = Scaled(new_point, f);
    now_point = Scaled(now_point, f);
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
    for (int k = 0; k < 9; ++k) data_new[k] = NumericValue(Text1[k]->text());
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
