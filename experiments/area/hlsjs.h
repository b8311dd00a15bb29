#pragma once
// The second-order determinant calculator.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class hlsjs : public QWidget {
    Q_OBJECT
public:
    explicit hlsjs(QWidget* parent = nullptr);

    QLineEdit* Text1[4] = {};
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // 计  算
    QPushButton* Command2 = nullptr;  // 退  出

    void Command1_Click();
    void Command2_Click();
};
