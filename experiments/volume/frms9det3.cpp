#include "experiments/volume/frms9det3.h"

#include "experiments/volume/maths/volume_lab.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace volume;


Frms9det3::Frms9det3(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("frmS9Det3"), QStringLiteral("三阶行列式的计算"), {.font = BoldPageFont()});
    setFixedSize(Tw(6855), Tw(3420));

    for (int k = 0; k < 9; ++k) {
        Text1[k] = PlaceTextBox(this, QStringLiteral("Text1"), k, 1200 + 1200 * (k % 3), 720 + 480 * (k / 3), 1095, 375);
        Text1[k]->setFont(BoldPageFont());
        Text1[k]->setAlignment(Qt::AlignCenter);
        Text1[k]->setText(QStringLiteral("0"));
    }
    Label1 = PlaceLabel(this, QStringLiteral("Label1"), -1, QString(), 4920, 1320, 1695, 255);
    Label1->setFont(BoldPageFont());
    Label1->setWordWrap(false);
    // The result may be long: the label may run to the window's edge.
    Label1->setMinimumWidth(Tw(1695));
    Label1->resize(width() - Label1->x(), Label1->height() + 4);
    cmdCal = PlaceButton(this, QStringLiteral("cmdCal"), -1, QStringLiteral("计 算"), 2280, 2520, 975, 495);
    cmdExit = PlaceButton(this, QStringLiteral("cmdExit"), -1, QStringLiteral("退 出"), 3240, 2520, 975, 495);
    for (QPushButton* b : {cmdCal, cmdExit}) {
        b->setFont(BoldPageFont(10.5));
        SetBackColor(b, kPageColor);
    }
    QList<QWidget*> order;
    for (int k = 8; k >= 0; --k) order << Text1[k];
    order << cmdExit << cmdCal;
    for (int n = 0; n + 1 < order.size(); ++n) setTabOrder(order[n], order[n + 1]);
    connect(cmdCal, &QPushButton::clicked, this, &Frms9det3::cmdCal_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void Frms9det3::cmdCal_Click()
{
    Mat3 a{};
    for (int k = 0; k < 9; ++k) {
        // An entry that is not a number leaves the last result as it was; a
        // number too large for a double has no determinant to show.
        const auto v = StrictNumber(Text1[k]->text());
        if (!v) {
            if (!NumericValueChecked(Text1[k]->text()))
                ShowNumber(Label1, qQNaN(), NumberForm::General, QStringLiteral("="), QString(), -1,
                           QStringLiteral("输入的数太大"));
            return;
        }
        a[k / 3][k % 3] = *v;
    }
    ShowNumber(Label1, Sarrus(a), NumberForm::General, QStringLiteral("="));
}

void Frms9det3::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(Tw(1080), Tw(720), Tw(1080), Tw(2040));
    p.drawLine(Tw(4800), Tw(720), Tw(4800), Tw(2040));
}
