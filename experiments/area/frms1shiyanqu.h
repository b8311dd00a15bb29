#pragma once
// Experiment 1's lab window: a 2×2 determinant, its column vectors and area,
// column operations c_i + k·c_j, and the two parallelograms drawn together.
#include <QWidget>

class Frms1shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms1shiyanqu(QWidget* parent = nullptr);
};
