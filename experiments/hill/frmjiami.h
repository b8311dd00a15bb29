#pragma once
// The enciphering step window: how task 2 of the sheet turned one plain
// letter into its cipher letter, with the student's own key and letter.
#include <QLabel>
#include <QWidget>
#include <array>

// What the two step windows share: the eleven labels in four lines, their
// fixed texts and the lines worked from the sheet's boxes.
struct StepWindowDesign {
    QString caption;
    QString formName;
    std::array<QString, 11> fixedTexts;  // the even-numbered labels (others empty)
    std::array<double, 4> lineTopsTw;
    double clientWidthTw;
    double clientHeightTw;
    int keyBox, letterBox;  // Text1 indices on Frmxier
};

class StepWindow : public QWidget {
public:
    std::array<QLabel*, 11> Label1{};
    // Works the lines from the key and the letter on the sheet now and lays
    // them out: a window that stays open shows the latest letter when its
    // button is pressed again.
    void refill();

protected:
    StepWindow(const StepWindowDesign& d, QWidget* parent);

private:
    StepWindowDesign m_design;
};

class Frmjiami : public StepWindow {
    Q_OBJECT
public:
    explicit Frmjiami(QWidget* parent = nullptr);
};
