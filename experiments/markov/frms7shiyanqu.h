#pragma once
// Experiment 5's lab window: powers, state vectors and the normalised
// non-zero solution of a homogeneous system.
#include "experiments/markov/maths/markov_tasks.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Frms7shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms7shiyanqu(QWidget* parent = nullptr);

    QLineEdit* Text1[23] = {};
    QLabel* Label1[15] = {};
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

    // P and x0 as last typed.
    markov::Mat3 tmat{};
    markov::Vec3 tx0{};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void Text1_Change();
};
