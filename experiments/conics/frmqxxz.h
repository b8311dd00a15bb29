#pragma once
// Experiment 8's reading sheet, geometric properties of conics. Its page
// scroll bar is named VScroll4; its two header buttons are the array
// Command1 with indices 1 (lab) and 3 (generate).
#include "shell/ui/sheetkit.h"

class ReadingDoc;

class frmqxxz : public TaskSheet {
    Q_OBJECT
public:
    explicit frmqxxz(QWidget* parent = nullptr);

    PageScrollBar* VScroll4;
    QPushButton* Command1_1;  // 实验区
    QPushButton* Command1_3;  // 生成实验
    QLabel* Label5_4;   // "姓名"
    QLabel* Label5_7;   // "班级"
    QLabel* LblName;
    QLabel* LblClass;
    QLabel* Label19;
    ReadingDoc* OLE1;
    QLabel* Label8[11] = {};  // 1..10
    FormulaView* OLE5;
    FormulaView* OLE6;
    FormulaView* OLE7;

    void Command1_Click(int index);

protected:
    void onScroll(int value) override;

private:
    void Form_Load();
    void buildTasks();
};
