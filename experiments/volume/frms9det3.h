#pragma once
// A 3×3 determinant calculator (rule of Sarrus).
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Frms9det3 : public QWidget {
    Q_OBJECT
public:
    explicit Frms9det3(QWidget* parent = nullptr);

    QLineEdit* Text1[9] = {};  // row-major: row k / 3, column k % 3
    QLabel* Label1 = nullptr;
    QPushButton* cmdCal = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdCal_Click();

protected:
    void paintEvent(QPaintEvent*) override;
};
