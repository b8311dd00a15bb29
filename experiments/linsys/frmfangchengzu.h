/*
 * Keeps the widgets of the sheet together with the state of one attempt, which Command1_Click sets
 * up, Text3_Change keeps current and Command2_Click marks.
 */
#pragma once
// Experiment 3's task sheet: a fixed diet problem and a random traffic network.
#include "experiments/linsys/maths/linsys_tasks.h"
#include "shell/ui/sheetkit.h"

class QLineEdit;
class QLabel;
class QPushButton;

class Frmfangchengzu : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmfangchengzu(QWidget* parent = nullptr);

    QPushButton* Command1;  // 生成实验
    QPushButton* Command2;  // 提交实验
    QPushButton* Command3;  // 计算器
    QLabel* LblName;
    QLabel* LblClass;
    QLabel* Label5[8] = {};
    QLabel* Label4_41;
    QLabel* Label1[24] = {};
    QLabel* Label3[8] = {};
    // 0 to 3 answer question (1), 4 to 7 question (2), 8 is the reason and 9 the remedy.
    QLineEdit* Text1[10] = {};
    QLineEdit* Text2[8] = {};  // 1..7
    QLineEdit* Text3[9] = {};
    // 0..47 the augmented matrix, 48..61 two basis vectors, 62..68 the particular solution.
    QLineEdit* Text4[69] = {};

    // Form-level data.
    linsys::TextMatrix refB;
    // The flows as drawn, against which changes are counted.
    linsys::Flows flow0{};
    bool generated = false;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void onScroll(int value) override;

private:
    void buildHeader();
    void buildPage();
    void Text3_Change(int index);
    QStringList redTexts() const;
    bool m_scrolled = false;
};
