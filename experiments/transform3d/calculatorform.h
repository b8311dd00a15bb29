#pragma once
// The 3D lab's calculator: the product of two 3×3 matrices, chained.
#include "experiments/transform3d/maths/t3d_lab.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class calculatorform : public QWidget {
    Q_OBJECT
public:
    explicit calculatorform(QWidget* parent = nullptr);

    QLineEdit* Text1[9] = {};
    QLineEdit* Text2[9] = {};
    QLineEdit* Text3[9] = {};
    QPushButton* compute = nullptr;
    QPushButton* next = nullptr;
    QPushButton* clean = nullptr;

    void compute_Click();
    void next_Click();
    void clean_Click();

private:
    t3d::ExactEntries m_a, m_b, m_c;
};
