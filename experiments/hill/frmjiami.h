#pragma once
// The enciphering step window: how task 2 of the sheet turned one plain
// letter into its cipher letter, with the student's own key and letter.
#include <QLabel>
#include <QWidget>
#include <array>

class Frmjiami : public QWidget {
    Q_OBJECT
public:
    explicit Frmjiami(QWidget* parent = nullptr);
    std::array<QLabel*, 11> Label1{};
};

// What the two step windows share: the eleven labels in four lines, their
// fixed texts and the lines read from the sheet's boxes.
struct StepWindowDesign {
    QString caption;
    QString formName;
    std::array<QString, 11> fixedTexts;  // the even-numbered labels (others empty)
    std::array<double, 4> lineTopsTw;
    double clientWidthTw;
    double clientHeightTw;
    int keyBox, letterBox;  // Text1 indices on Frmxier
};
void BuildStepWindow(QWidget* w, std::array<QLabel*, 11>& labels, const StepWindowDesign& d);
