#pragma once
// Experiment 4's lab window: a 2×2 matrix applied to a face figure, the
// current figure on the left and its image on the right.
#include <QWidget>

#include "experiments/plane/maths/plane_tasks.h"

class QLabel;
class QLineEdit;
class QPushButton;
class FormulaView;
class PictureBox;

class Frmbhshiyan : public QWidget {
    Q_OBJECT
public:
    explicit Frmbhshiyan(QWidget* parent = nullptr);

    QLineEdit* Text1[4] = {};
    FormulaView* OLE1 = nullptr;
    FormulaView* OLE2 = nullptr;
    QPushButton* Command4 = nullptr;  // 变 换
    QPushButton* Command5 = nullptr;  // 下一次
    QPushButton* Command6 = nullptr;  // 还 原
    PictureBox* Picture1 = nullptr;
    PictureBox* Picture2 = nullptr;
    QLabel* Label2[2] = {};

    void SetPicture1();
    void SetPicture2();
    void P2ToP1();
    void P0ToP1();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // For tests.
    const plane::Mat2& matrix() const { return m_a; }
    const plane::Figure& p0() const { return m_p0; }
    const plane::Figure& p1() const { return m_p1; }
    const plane::Figure& p2() const { return m_p2; }

private:
    void Text1_Change(int index);
    void draw(PictureBox* pb, const plane::Figure& f);

    plane::Mat2 m_a;
    plane::Figure m_p0, m_p1, m_p2;
};
