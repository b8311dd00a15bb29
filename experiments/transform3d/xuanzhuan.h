#pragma once
// The 3D lab's rotation about an axis through the origin, applied as the
// lab's pending step.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class xuanzhuan : public QWidget {
    Q_OBJECT
public:
    explicit xuanzhuan(QWidget* parent = nullptr);

    QWidget* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command1 = nullptr;

    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
