#pragma once
// Experiment 8's reading sheet, geometric properties of conics. Its page
// scroll bar is named VScroll4.
#include "shell/ui/sheetkit.h"

class frmqxxz : public TaskSheet {
    Q_OBJECT
public:
    explicit frmqxxz(QWidget* parent = nullptr);

    PageScrollBar* VScroll4;
    QLabel* Label5_4;   // "姓名"
    QLabel* Label5_7;   // "班级"
    QLabel* LblName;
    QLabel* LblClass;

private:
    void Form_Load();
};
