#pragma once
// Experiment 6's reading windows: the reading material on the spotted owl,
// the unit-vector window with the window that opens it, and the empty
// multiple-document reading frame.
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "experiments/dynamics/maths/dynamics_tasks.h"
#include "shell/ui/picturebox.h"

class Frms5yuedu : public QWidget {
    Q_OBJECT
public:
    explicit Frms5yuedu(QWidget* parent = nullptr);
    QWidget* Frms5frame = nullptr;
    QWidget* OLE3 = nullptr;
};

class Frms6shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms6shiyanqu(QWidget* parent = nullptr);
    std::array<QLineEdit*, 4> Text1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    PictureBox* Picture1 = nullptr;
    PictureBox* Picture2 = nullptr;
    dyn::Mat2 A{};

    void Command1_Click();  // the directions of the unit circle
    void Command2_Click();  // points of a line

private:
    void readMatrix();
    void startPictures();
};

class Frmxiangliang : public QWidget {
    Q_OBJECT
public:
    explicit Frmxiangliang(QWidget* parent = nullptr);
    QPushButton* Command1 = nullptr;
    PictureBox* Picture1 = nullptr;
};

class MDIFrmyuedu : public QMdiArea {
    Q_OBJECT
public:
    explicit MDIFrmyuedu(QWidget* parent = nullptr);
};
