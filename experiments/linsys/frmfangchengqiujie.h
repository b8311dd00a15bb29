#pragma once
// Experiment 3's calculator: the reduced row echelon form of a typed
// augmented matrix, with exact fractions.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Frmfangchengqiujie : public QWidget {
    Q_OBJECT
public:
    explicit Frmfangchengqiujie(QWidget* parent = nullptr);

    QLabel* Label2;
    QLineEdit* Text1[48] = {};   // input, row by row: (i-1)*8 + j-1
    QPushButton* Cmdzuijianxi;   // 求最简形
    QWidget* OLE1[4] = {};       // brackets: input "B=(" and ")", output "(" and ")"
    QLabel* Label1[48] = {};     // output, same index rule

    void Cmdzuijianxi_Click();
};
