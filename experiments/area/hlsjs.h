#pragma once
// The second-order determinant calculator.
#include <QWidget>

class hlsjs : public QWidget {
    Q_OBJECT
public:
    explicit hlsjs(QWidget* parent = nullptr);
};
