#pragma once
// The deciphering step window: how task 2 of the sheet turned one cipher
// letter back into its plain letter, with the student's own key and letter.
#include <QLabel>
#include <QWidget>
#include <array>

class Frmjiemi : public QWidget {
    Q_OBJECT
public:
    explicit Frmjiemi(QWidget* parent = nullptr);
    std::array<QLabel*, 11> Label1{};
};
