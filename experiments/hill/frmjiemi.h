#pragma once
// The deciphering step window: how task 2 of the sheet turned one cipher
// letter back into its plain letter, with the student's own key and letter.
#include "experiments/hill/frmjiami.h"

class Frmjiemi : public StepWindow {
    Q_OBJECT
public:
    explicit Frmjiemi(QWidget* parent = nullptr);
};
