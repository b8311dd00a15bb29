/*
 * Declares the task sheet window, whose widgets and drawn values are fields shared by building,
 * generating and marking. The constructor creates the widgets, Command1_Click fills labels and
 * data, and Command2_Click reads them, in that order.
 */
#pragma once
// Experiment 6's task sheet: attractors, repellers and saddles of 2x2
// systems, eigen-analysis, complex eigenvalues and a predator-prey model.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "experiments/dynamics/maths/dynamics_tasks.h"
#include "shell/ui/sheetkit.h"

class Frmtezhenzhi : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmtezhenzhi(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr;  // 生成实验
    QPushButton* Command2 = nullptr;  // 提交实验
    QPushButton* Command3 = nullptr;  // 实验区
    QPushButton* Command4 = nullptr;  // 阅读
    QLabel* LblName = nullptr;
    QLabel* LblClass = nullptr;
    QLabel* Score = nullptr;  // Label5(6)
    std::array<QLineEdit*, 54> Text1{};
    // 0 to 15 hold the matrices of tasks 1 to 4, 16 to 23 the numbers of task 6.
    std::array<QLabel*, 24> Label1{};

    void Command1_Click();  // generate
    void Command2_Click();  // submit
    void Command3_Click();
    void Command4_Click();

    void setmat();
    void setaa();
    void setT6();
    int16_t T1score();
    int16_t T2score();
    int16_t T3score();
    int16_t T4score();
    int16_t T5score();
    int16_t T6score();

    // Form-level data.
    dyn::Blocks mat{};
    // Assigns matrix kinds to tasks 1 to 3; 0 means nothing has been generated yet.
    int16_t order = 0;
    dyn::Mat2 P{};
    dyn::Mat2 Pinv{};
    int basis = 0;
    double pcrit = 0;
    dyn::Eigen E;

protected:
    void onScroll(int value) override;  // VScroll1_Change

private:
    void buildHeader();
    void buildPage();
    void buildReading();
    void buildMatrixTask(int task);
    void buildTasks56();
    int16_t diagonalScore(int task);
    dyn::Mat2 labelMatrix(int first) const;
    QStringList answers(int first, int count) const;
    void paint(int first, const std::vector<bool>& green);

    // Counts the 100-twip lifts made at the scroll bar's end.
    int16_t overScroll = 0;
};
