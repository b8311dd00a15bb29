#pragma once
// Experiment 9's task sheet, volumes of solids in space.
#include "shell/ui/sheetkit.h"

class Frmtj : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmtj(QWidget* parent = nullptr);

    QLabel* Label1_0;   // "班级"
    QLabel* Label1_1;   // "姓名"
    QLabel* Label1_2;   // "实验成绩"
    QLabel* LblClass;
    QLabel* LblName;
    QLabel* lblScore;

private:
    void Form_Load();
};
