#pragma once
// Experiment 5's task sheet: seven tasks on column-stochastic matrices.
#include "experiments/markov/maths/markov_tasks.h"
#include "shell/ui/sheetkit.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Frmmaerkefu : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmmaerkefu(QWidget* parent = nullptr);

    QPushButton* Command1;  // 生成实验
    QPushButton* Command2;  // 提交实验
    QPushButton* Command3;  // 实验区
    QLabel* LblName;
    QLabel* LblClass;
    QLabel* Label5[8] = {};
    QLabel* Label4_41;
    QLabel* Label1[24] = {};
    QLabel* Labdata[markov::kDataLabels] = {};
    QLabel* LabJD[2] = {};
    QLineEdit* Text1[markov::kAnswerBoxes] = {};
    QWidget* FramT[7] = {};
    QWidget* Frame4;

    // Distance that Frame4 keeps above the bottom of Frame1 (twips).
    int yoffset = 0;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The captions that generate left on the page, as marking reads them.
    markov::Exercise pageCaptions() const;

protected:
    void onScroll(int value) override;

private:
    void buildHeader();
    void buildPage();
    double buildTasks1to4(double top);
    double buildTasks5to7(double top);
    void showExercise(const markov::Exercise& e);
};
