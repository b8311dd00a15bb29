/*
 * Computes a 3×3 determinant from nine typed entries in exact arithmetic and shows it behind an
 * equals sign. The click handler reads the boxes in index order and stops at the first entry it
 * cannot use, clearing the result and naming the reason. Sarrus is reached only with all nine
 * entries read.
 */
#include "experiments/volume/frms9det3.h"

#include "experiments/volume/maths/volume_lab.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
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
        // Index 5 is row 1, column 2, so its box stands at left 1200 + 2400 = 3600 and top 720 +
        // 480 = 1200.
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
    // Tab runs from the last entry back to the first, then to the exit button and the calculate
    // button.
    for (int k = 8; k >= 0; --k) order << Text1[k];
    order << cmdExit << cmdCal;
    for (int n = 0; n + 1 < order.size(); ++n) setTabOrder(order[n], order[n + 1]);
    connect(cmdCal, &QPushButton::clicked, this, &Frms9det3::cmdCal_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void Frms9det3::cmdCal_Click()
{
    ExactMat3 a{};
    for (int k = 0; k < 9; ++k) {
        // An entry that is no number, or none at all, leaves no result: the
        // last one would stand beside entries it does not belong to.
        const CalculatorEntry e = ReadCalculatorEntry(Text1[k]->text());
        if (e.fault != CalculatorEntry::None) {
            ShowNumberText(Label1, QString());
            MsgBox(e.fault == CalculatorEntry::TooLarge ? TooLargeText()
                                                        : QStringLiteral("请输入整数、分数（分母不能为0）或有限小数！"),
                   this);
            return;
        }
        // Row-major, so box 5 fills a[1][2]. The lab window numbers its boxes down the columns
        // instead, where 5 means row 2, column 1; indices cannot be carried over between the two.
        a[k / 3][k % 3] = e.value;
    }
    ShowExactNumber(Label1, Sarrus(a), NumberForm::General, QStringLiteral("="));
}

void Frms9det3::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The determinant's two bars: 120 twips left of the first column at 1200, and 105 right of the
    // last one, which ends at 3600 + 1095 = 4695.
    p.drawLine(Tw(1080), Tw(720), Tw(1080), Tw(2040));
    p.drawLine(Tw(4800), Tw(720), Tw(4800), Tw(2040));
}
