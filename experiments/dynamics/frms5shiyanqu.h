#pragma once
// Experiment 6's lab window: the trajectory of x(k+1) = A x(k) from a typed
// or generated matrix, plotted as 31 coloured dots.
#include <QColor>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "experiments/dynamics/maths/dynamics_lab.h"
#include "shell/ui/picturebox.h"

class Frms5shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms5shiyanqu(QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> Text1{};
    PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;  // 绘  图
    QPushButton* Command2 = nullptr;  // 擦  除
    QPushButton* Command3 = nullptr;  // 生成复特征值矩阵
    QPushButton* Command4 = nullptr;  // 生成实特征值矩阵
    QPushButton* Command5 = nullptr;  // 计算器

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    std::array<QPointF, 31> orbit{};
    int drawcount = 0;
    QColor fillColor{Qt::black};

protected:

private:
    void showMatrix(const dyn::Mat2& A);
    void dot(double x, double y);
};
