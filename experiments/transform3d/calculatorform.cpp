#include "experiments/transform3d/calculatorform.h"

#include "experiments/transform3d/t3d_page.h"
#include "shell/numbers.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QLineEdit>
#include <QPushButton>

using namespace t3d;

namespace {
const QColor kBack(192, 192, 255);
}

calculatorform::calculatorform(QWidget* parent) : QWidget(parent)
{
    SetControlName(this, QStringLiteral("calculatorform"));
    setWindowTitle(QStringLiteral("计算器"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    setAutoFillBackground(true);
    setProperty("lumidexPage", true);
    setFont(PageFont());
    setFixedSize(Tw(9555), Tw(4725));

    const double lefts[3] = {960, 3480, 6480};
    QLineEdit** grids[3] = {Text1, Text2, Text3};
    const char* names[3] = {"Text1", "Text2", "Text3"};
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 9; ++k) {
            QLineEdit* t = PlaceTextBox(this, QLatin1String(names[g]), k, lefts[g] + 720 * (k % 3), 600 + 480 * (k / 3),
                                        615, 375);
            t->setAlignment(Qt::AlignCenter);
            grids[g][k] = t;
        }
        // Tall brackets on both sides of each grid; no multiplication sign.
        T3dBrackets(this, QString(), lefts[g], lefts[g] + 2055, 600, 600 + 960 + 375);
    }
    T3dRow(this, 3480 + 2055 + 300, 600 + (960 + 375) / 2.0, {QStringLiteral("$=")});
    compute = PlaceButton(this, QStringLiteral("compute"), -1, QStringLiteral("计算"), 2280, 3000, 1575, 615);
    next = PlaceButton(this, QStringLiteral("next"), -1, QStringLiteral("下一次"), 3960, 3000, 1575, 615);
    clean = PlaceButton(this, QStringLiteral("clean"), -1, QStringLiteral("重置"), 5640, 3000, 1575, 615);
    for (QPushButton* b : {compute, next, clean}) SetBackColor(b, kBack);
    connect(compute, &QPushButton::clicked, this, &calculatorform::compute_Click);
    connect(next, &QPushButton::clicked, this, &calculatorform::next_Click);
    connect(clean, &QPushButton::clicked, this, &calculatorform::clean_Click);
    clean_Click();
}

void calculatorform::clean_Click()
{
    for (QLineEdit** g : {Text1, Text2, Text3})
        for (int k = 0; k < 9; ++k) g[k]->clear();
    m_a = m_b = m_c = Zero();
}

void calculatorform::compute_Click()
{
    for (int k = 0; k < 9; ++k) m_a[k] = NumericValue(Text1[k]->text());
    for (int k = 0; k < 9; ++k) m_b[k] = NumericValue(Text2[k]->text());
    m_c = Multiply(m_a, m_b);
    for (int k = 0; k < 9; ++k) Text3[k]->setText(GeneralText(m_c[k]));
}

void calculatorform::next_Click()
{
    for (int k = 0; k < 9; ++k) Text1[k]->setText(Text3[k]->text());
    m_a = m_c;
    for (int k = 0; k < 9; ++k) {
        Text2[k]->clear();
        Text3[k]->clear();
    }
    m_b = m_c = Zero();
}
