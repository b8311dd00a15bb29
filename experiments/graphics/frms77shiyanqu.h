#pragma once
// Experiment 7's lab window: a polygon of up to 12 vertices typed as a 3 x 12
// matrix of homogeneous coordinates, drawn, multiplied by a 3 x 3 matrix any
// number of times and drawn again, and restored to the typed polygon.
#include <QWidget>

#include "experiments/graphics/maths/graphics_lab.h"

class QLabel;
class QLineEdit;
class QPushButton;
class FormulaView;
class PictureBox;

class Frms77shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms77shiyanqu(QWidget* parent = nullptr);

    QLineEdit* Text1[46] = {};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;  // 绘  图
    QPushButton* Command2 = nullptr;  // 变  换
    QPushButton* Command3 = nullptr;  // 还  原
    PictureBox* Picture1 = nullptr;
    QList<FormulaView*> Brackets;

    // Loads the letter N of the reading text.
    void setN();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // For tests.
    const graphics::VertexMatrix& vertices() const { return m_v; }
    int editCount() const { return m_edits; }

private:
    void Text1_Change(int index);
    void readVertices();
    // Text1(first..last).
    QList<QLineEdit*> boxes(int first, int last) const;
    void drawPolygon();

    graphics::VertexMatrix m_v{};
    graphics::Transform m_t{};
    int m_edits = 0;
};
