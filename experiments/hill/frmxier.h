#pragma once
// The task sheet of experiment 2, the Hill cipher: the principle to read,
// two tasks worked on the sheet (inverse elements by trial, one letter
// enciphered and deciphered) and four generated, marked exercises.
#include "experiments/hill/maths/hill_cipher.h"
#include "shell/ui/sheetkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <map>

class Frmxier : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmxier(QWidget* parent = nullptr);

    // Header.
    std::map<int, QPushButton*> Command1;  // 0 generate, 1 submit, 3 calculator
    QLabel* LblName = nullptr;
    QLabel* LblClass = nullptr;
    std::map<int, QLabel*> Label5;         // 2 score, 4 "姓名", 7 "班级"

    // Page.
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 4> Label2{};
    QLabel* Label3 = nullptr;
    std::map<int, QLabel*> Label4;
    std::array<QLineEdit*, 18> Text1{};
    QWidget* OLE1 = nullptr;
    QWidget* OLE2 = nullptr;
    std::array<QWidget*, 8> OLE3{};
    QScrollBar* VScroll2 = nullptr;
    QScrollBar* VScroll3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* LabT2 = nullptr;
    QLabel* LabT3 = nullptr;
    QLabel* LabT4 = nullptr;
    QLabel* LabT5 = nullptr;
    QLabel* LabT6 = nullptr;

    // The exercises of tasks 3 to 6 as last drawn: what the sheet shows and
    // what submit marks against.
    std::array<hill::Exercise, 4> exercises;
    // The inverse element found by task 1's second step.
    long long xFound = 0;

    void generate();  // Command1(0)
    void submit();    // Command1(1)

protected:
    void onScroll(int value) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildHeader();
    void buildPage();
    void buildTask1();
    void buildTask2();
    void buildKeyTask(int task);
    void buildThinking();

    void findA();          // Command2
    void tryK();           // Command3
    void verify();         // Command8
    void scrolled(QScrollBar* bar, QLineEdit* box, int value);
    void textChanged(int index);
    void cipherLetter(bool encipher);  // Command4 / Command7
    void setTask(int task);            // setT3 .. setT6
};
