#pragma once
// The Hill matrix calculator of experiment 2.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class Frmjisuanqi : public QWidget {
    Q_OBJECT
public:
    explicit Frmjisuanqi(QWidget* parent = nullptr);
};
