#pragma once
// Experiment 1's lab window: a 2×2 determinant, its column vectors and area,
// column operations c_i + k·c_j, and the two parallelograms drawn together.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "experiments/area/maths/area_lab.h"

class FormulaView;
class PictureBox;

class Frms1shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms1shiyanqu(QWidget* parent = nullptr);

    QLineEdit* Text1[11] = {};
    QLabel* Laby[4] = {};
    QLabel* Label4[43] = {};
    FormulaView* OLE1[7] = {};
    QWidget* Line1[4] = {};
    QPushButton* Command1 = nullptr;  // 绘图验证
    QPushButton* Command2 = nullptr;  // 确 定
    QPushButton* Command3 = nullptr;  // 计算器
    QPushButton* Command4 = nullptr;  // 放 大
    QPushButton* Command5 = nullptr;  // 缩 小
    PictureBox* Picture1 = nullptr;

    // State, readable by tests.
    AreaLab::Mat2 matrix() const { return m_m; }
    AreaLab::Mat2 working() const { return m_w; }
    double zoom() const { return AreaLab::ZoomFactor(m_zoomSteps); }
    const AreaLab::Points& points() const { return m_pt; }

    void Text1_Change(int index);
    void Command2_Click();
    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3_Click();

private:
    void readMatrix();
    bool refuseTooLarge();
    // D and |D|, or the overflow word where D is nullopt or beyond a double.
    void showDeterminant(const std::optional<mpq_class>& d);
    void drawAxes();
    void zoomBy(int delta);

    // The typed and the working matrix: exactly (nullopt while an entry is
    // beyond a double) for D and the column operations, and as doubles for
    // the drawing.
    std::optional<AreaLab::ExactMat2> m_exactM, m_exactW;
    AreaLab::Mat2 m_m;
    AreaLab::Mat2 m_w;
    AreaLab::Points m_pt{};
    int m_zoomSteps = 0;
    // Until the first draw the picture has no user scale, so a zoom has
    // nothing sensible to show.
    bool m_drawn = false;
};
