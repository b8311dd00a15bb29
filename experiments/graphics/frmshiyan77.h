#pragma once
// Experiment 7's reading sheet, matrices in computer graphics.
#include "shell/ui/sheetkit.h"

class Frmshiyan77 : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmshiyan77(QWidget* parent = nullptr);

    QLabel* Label5_4;   // "姓名"
    QLabel* Label5_7;   // "班级"
    QLabel* LblName;
    QLabel* LblClass;

private:
    void Form_Load();
};
