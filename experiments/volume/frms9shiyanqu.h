#pragma once
// Experiment 9's lab window: a typed matrix D, its column-transformed copies
// D1 and D2, and the three parallelepipeds in one OpenGL picture.
#include "experiments/volume/maths/volume_lab.h"

#include "shell/ui/glpicture.h"

#include <QWidget>

class QLabel;
class QPainter;
class QLineEdit;
class QPushButton;

class Frms9shiyanqu;

// The lab's picture: axes, D as faces, D1 in blue and D2 in red edges.
class LabPicture : public GlPicture {
    Q_OBJECT
public:
    explicit LabPicture(Frms9shiyanqu* lab, QWidget* parent = nullptr);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Frms9shiyanqu* m_lab;
};

class Frms9shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms9shiyanqu(QWidget* parent = nullptr);
    ~Frms9shiyanqu() override;

    QPushButton* cmdFangda = nullptr;
    QPushButton* cmdSuoxiao = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* Command1[2] = {};
    QPushButton* cmdDraw[3] = {};
    QLabel* Label1 = nullptr;
    QLineEdit* txtIn[9] = {};
    QLabel* Label2[9] = {};
    QLabel* Label3[9] = {};
    LabPicture* Picture1 = nullptr;  // null where OpenGL is not usable

    // Scale of the solids; turns of the scene (kept while the program runs).
    float Zoom = 5;
    int ZoomSteps = 0;  // net presses of "放 大" since loading
    static constexpr int kZoomLimit = 60;
    static float AngleX, AngleY;
    int LastX = 0, LastY = 0;

    void cmdDraw_Click(int index);
    void Command1_Click(int index);
    void cmdFangda_Click();
    void cmdSuoxiao_Click();
    void cmdCalculate_Click();
    void txtIn_Change(int index);
    void Picture1_Paint();
    // True when draw button i reads "取 消" (its solid is shown).
    bool shown(int i) const;

private:
    static void paintRules(QPainter& p);
    void Form_Load();
};
