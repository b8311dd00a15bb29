#pragma once
// Experiment 4's task sheet: linear maps of the plane, six fixed matrices to
// find and two generated ones to work on.
#include "experiments/plane/maths/plane_tasks.h"
#include "shell/ui/sheetkit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ReadingDoc;

class Frmbianhuan : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmbianhuan(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr;  // 生成实验
    QPushButton* Command2 = nullptr;  // 提交实验
    QPushButton* Command3 = nullptr;  // 实验区
    QLabel* LblName = nullptr;
    QLabel* LblClass = nullptr;
    QLabel* Label5[8] = {};
    QLabel* Label4_41 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3[8] = {};
    QLineEdit* Text2[38] = {};
    ReadingDoc* OLE3 = nullptr;
    QWidget* OLE4 = nullptr;
    QWidget* OLE5 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void setT7();
    void setT8();

protected:
    void onScroll(int value) override;

private:
    void buildHeader();
    void buildPage();
    void buildTasks1To6();
    void buildTasks7And8();
    void Text2_Change(int index);
};
