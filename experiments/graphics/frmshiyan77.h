#pragma once
// Experiment 7's reading sheet, matrices in computer graphics.
#include "shell/ui/sheetkit.h"

class ReadingDoc;

class Frmshiyan77 : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmshiyan77(QWidget* parent = nullptr);

    QPushButton* Command1;  // 生成实验
    QPushButton* Command3;  // 实验区
    QLabel* Label5_4;   // "姓名"
    QLabel* Label5_7;   // "班级"
    QLabel* LblName;
    QLabel* LblClass;
    QLabel* Label19;
    ReadingDoc* OLE1;
    ReadingDoc* OLE2;

    void Command1_Click();
    void Command3_Click();

protected:
    void onScroll(int value) override;

private:
    void Form_Load();
};
