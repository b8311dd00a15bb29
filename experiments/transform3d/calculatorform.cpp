#include "experiments/transform3d/calculatorform.h"

#include "experiments/transform3d/maths/t3d_lab.h"
#include "experiments/transform3d/t3d_page.h"
#include "shell/maths/numbers.h"
#include "shell/twips.h"
#include "shell/ui/colours.h"
#include "shell/ui/enterkeys.h"
#include "shell/ui/entrycheck.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/numbershow.h"
#include "shell/ui/sheetkit.h"
#include "shell/maths/typednumber.h"

#include <QLineEdit>
#include <QPushButton>

using namespace t3d;

namespace {

// The grids are wider than first drawn so that a product in general form
// (15 digits and an exponent) can be read in its box: boxes of 975 twips,
// columns 1080 apart, and the window as much wider as that takes.
constexpr double kBoxW = 975;
constexpr double kColumnStep = 1080;
constexpr double kGridW = 2 * kColumnStep + kBoxW;
constexpr double kGridLefts[3] = {960, 960 + kGridW + 600, 960 + 2 * kGridW + 1500};
constexpr double kWindowW = kGridLefts[2] + kGridW + 700;
constexpr double kButtonShift = (kWindowW - 9555) / 2;
}

calculatorform::calculatorform(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("calculatorform"), QStringLiteral("计算器"));
    setProperty("lumidexPage", true);
    setFixedSize(Tw(kWindowW), Tw(4725));

    const double* lefts = kGridLefts;
    QLineEdit** grids[3] = {Text1, Text2, Text3};
    const char* names[3] = {"Text1", "Text2", "Text3"};
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 9; ++k) {
            QLineEdit* t = PlaceTextBox(this, QLatin1String(names[g]), k, lefts[g] + kColumnStep * (k % 3),
                                        600 + 480 * (k / 3), kBoxW, 375);
            t->setAlignment(Qt::AlignCenter);
            grids[g][k] = t;
        }
        // Tall brackets on both sides of each grid; no multiplication sign.
        T3dBrackets(this, QString(), lefts[g], lefts[g] + kGridW, 600, 600 + 960 + 375);
    }
    T3dRow(this, lefts[1] + kGridW + 450, 600 + (960 + 375) / 2.0, {QStringLiteral("$=")});
    compute = PlaceButton(this, QStringLiteral("compute"), -1, QStringLiteral("计算"), 2280 + kButtonShift, 3000, 1575, 615);
    next = PlaceButton(this, QStringLiteral("next"), -1, QStringLiteral("下一次"), 3960 + kButtonShift, 3000, 1575, 615);
    clean = PlaceButton(this, QStringLiteral("clean"), -1, QStringLiteral("重置"), 5640 + kButtonShift, 3000, 1575, 615);
    for (QPushButton* b : {compute, next, clean}) SetBackColor(b, kPageColor);
    connect(compute, &QPushButton::clicked, this, &calculatorform::compute_Click);
    connect(next, &QPushButton::clicked, this, &calculatorform::next_Click);
    connect(clean, &QPushButton::clicked, this, &calculatorform::clean_Click);
    clean_Click();
}

void calculatorform::clean_Click()
{
    for (QLineEdit** g : {Text1, Text2, Text3})
        for (int k = 0; k < 9; ++k) g[k]->clear();
}

void calculatorform::compute_Click()
{
    if (RefuseTooLarge(Boxes(Text1) + Boxes(Text2), this)) return;
    // A's boxes count as they read, whether typed or carried over by
    // "下一次": the product is exact in what the boxes hold.
    ExactEntries a, b;
    for (int k = 0; k < 9; ++k) a[k] = LabExact(WholeText(Text1[k]));
    for (int k = 0; k < 9; ++k) b[k] = LabExact(WholeText(Text2[k]));
    const ExactEntries c = ExactProduct(a, b);
    for (int k = 0; k < 9; ++k) ShowExactNumber(Text3[k], c[k], NumberForm::General);
}

void calculatorform::next_Click()
{
    // An overflowed product is no number to go on with: carried over, its
    // word would count as 0 in the next product.
    for (int k = 0; k < 9; ++k)
        if (WholeText(Text3[k]) == OverflowText()) {
            MsgBox(QStringLiteral("乘积中有溢出的数，不能用于下一次计算！"), this);
            return;
        }
    // A product box holds what the student may have typed over it, or a
    // product shown rounded up past the largest double.
    if (RefuseTooLarge(Boxes(Text3), this)) return;
    // What A shows is what it holds: the product's text, read as typed.
    for (int k = 0; k < 9; ++k) {
        ShowNumberText(Text1[k], WholeText(Text3[k]));
        Text2[k]->clear();
        Text3[k]->clear();
    }
}
