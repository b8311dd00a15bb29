#pragma once
// Experiment 1's task sheet: the areas of a triangle, a convex hexagon and the
// region under a curve, from vertex coordinates by 2x2 determinants.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "experiments/area/maths/area_tasks.h"
#include "shell/ui/sheetkit.h"

class Frmmj : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmmj(QWidget* parent = nullptr);

protected:
    void onScroll(int value) override;  // VScroll1_Change

private:
    void buildHeader();
    void buildPage();
    void buildPointTable();

    void Command20_Click();  // generate
    void Command21_Click();  // submit
    void Command30_Click();  // lab window
    void Command9_Click();   // list the points of task 3

    void setT1();
    void drawT1();
    void setT2();
    void drawT2();
    void setT3();

    // Header.
    QLabel* LblName = nullptr;
    QLabel* LblClass = nullptr;
    QPushButton* Command20 = nullptr;
    QPushButton* Command21 = nullptr;
    QPushButton* Command30 = nullptr;
    QLabel* lblScore = nullptr;  // Label5(2)

    // Page.
    QLabel* Label3 = nullptr;
    PictureBox* Picture3 = nullptr;
    PictureBox* Picture4 = nullptr;
    PictureBox* Picture5 = nullptr;
    QLabel* triList = nullptr;       // Label4(24)
    QLabel* hexList1 = nullptr;      // Label4(28)
    QLabel* hexList2 = nullptr;      // Label4(26)
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command9 = nullptr;
    QLabel* LabT21 = nullptr;
    QLabel* LabT22 = nullptr;
    QLabel* LabT3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    std::array<FormulaView*, 5> OLE2{};
    std::array<QLabel*, 20> Labxy{};

    // Form state.
    int16_t curve = 0;
    double xa = 0;
    double xb = 0;
    std::array<area::Pt, 3> tri{};
    std::array<area::Pt, 6> hexa{};
    int s1 = 0;
    int s2 = 0;
    int16_t s3 = 0;
    int16_t overrun = 0;
};
