#pragma once
// Experiment 6's eigenvalue calculator: the eigenvalues of a typed 2x2
// matrix with an eigenvector for each, or the complex pair.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

class Frms5jisuanqi : public QWidget {
    Q_OBJECT
public:
    explicit Frms5jisuanqi(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> Text1{};
    std::array<QLabel*, 8> Label1{};
    QPushButton* Command3 = nullptr;
    QWidget* OLE1 = nullptr;
    QWidget* OLE2 = nullptr;
    QWidget* OLE3 = nullptr;

    void Command3_Click();

protected:

private:
    void clearResults();
    int m_lambda1Room = 0;  // pixels the first eigenvalue may take
    QWidget* m_v2Frame = nullptr;  // inside OLE3
};
