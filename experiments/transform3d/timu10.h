/*
 * Declares the sheet that shows six generated exercises, takes the typed answers and marks them.
 * cmdCreate fills the captions and clears the boxes, cmdTijiao reads both back to mark them, and
 * cmdShiyanqu opens the lab. The arrays of nine are in row order, entry 3r + c being row r, column
 * c.
 */
#pragma once
// Experiment 10's task sheet, transformations of 3D figures.
#include "experiments/transform3d/maths/t3d_tasks.h"
#include "shell/ui/sheetkit.h"

class ReadingDoc;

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
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdTijiao = nullptr;
    QPushButton* cmdShiyanqu = nullptr;

    ReadingDoc* OLE1 = nullptr;
    QWidget* OLE2 = nullptr;
    QWidget* OLE3 = nullptr;

    QLabel* Label2[9] = {};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5[9] = {};
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9[9] = {};
    QLabel* Label10[9] = {};
    QLineEdit* Text1[9] = {};
    QLineEdit* Text2[9] = {};
    QLineEdit* Text3[9] = {};
    QLineEdit* Text4[9] = {};
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10[9] = {};
    QLineEdit* Text11[9] = {};
    QLineEdit* Text12[9] = {};
    QLineEdit* Text13[9] = {};

    void cmdCreate_Click();
    void cmdTijiao_Click();
    void cmdShiyanqu_Click();

    // The generated data that is not shown in a caption.
    double dep_k1 = 0, dep_k2 = 0;
    // With dep_k1 and dep_k2 the key to task 5's plane; all three must come from the same draw as
    // Label9.
    int dep_row = 1;
    // Passed by reference to GenerateTask6 and cleared before it, so that each new product may
    // again draw a reflection.
    bool mirror_used = false;

protected:
    void onScroll(int value) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void buildPage();
    void buildTasks1To4();
    void buildTasks5And6();
    void Text9_Change();
    void paint(QLineEdit* box, bool right);
    QLineEdit** grid(int g);
};
