#pragma once
// The 3D lab's calculator: the product of two 3×3 matrices, chained.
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
};
