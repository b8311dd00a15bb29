#pragma once
// The deciphering step window: one letter of task 2 spelled out step by step.
#include <QLabel>
#include <QWidget>

class Frmjiemi : public QWidget {
    Q_OBJECT
public:
    explicit Frmjiemi(QWidget* parent = nullptr);
    QLabel* Label1[11] = {};
};
