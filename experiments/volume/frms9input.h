#pragma once
// The column-transformation dialog of the parallelepiped lab: column i plus
// k times column j, applied to D (giving D1) or to D1 (giving D2).
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Frms9input : public QWidget {
    Q_OBJECT
public:
    explicit Frms9input(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2[2] = {};
    QLabel* Label3 = nullptr;
    QLineEdit* Text1[2] = {};  // columns i and j
    QLineEdit* Text2 = nullptr;  // multiplier k
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();
};
