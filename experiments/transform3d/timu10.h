#pragma once
// Experiment 10's task sheet, transformations of 3D figures.
#include "shell/ui/sheetkit.h"

class timu10 : public TaskSheet {
    Q_OBJECT
public:
    explicit timu10(QWidget* parent = nullptr);

    QLabel* Label1_0;   // "班级"
    QLabel* Label1_1;   // "姓名"
    QLabel* Label1_2;   // "实验成绩"
    QLabel* LblClass;
    QLabel* LblName;
    QLabel* lblScore;

private:
    void Form_Load();
};
