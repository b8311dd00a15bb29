#pragma once
// The enciphering step window: one letter of task 2 spelled out step by step.
#include <QLabel>
#include <QWidget>

class Frmjiami : public QWidget {
    Q_OBJECT
public:
    explicit Frmjiami(QWidget* parent = nullptr);
    QLabel* Label1[11] = {};
};
