#pragma once
// Experiment 8's lab window: m and n fix the conic ±x²/m² ± y²/n² = 1, an
// angle turns it; the window shows the standard equation, the turned
// equation Ax² + Bxy + Cy² = 1 and a plot of both curves.
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class FormulaView;
class PictureBox;

class Frms88shiyanqu : public QWidget {
    Q_OBJECT
public:
    explicit Frms88shiyanqu(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* Frame3Caption = nullptr;
    QLabel* Label1 = nullptr;  // m
    QLabel* Label2 = nullptr;  // n
    QLabel* Label3 = nullptr;  // 标准方程
    QLabel* Label4[7] = {};
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8_0 = nullptr;
    QLineEdit* Text1[3] = {};
    QScrollBar* VScroll1[3] = {};
    FormulaView* OLE2 = nullptr;
    QWidget* OLE3 = nullptr;
    FormulaView* OLE4[3] = {};
    PictureBox* Picture1 = nullptr;

    // For tests.
    double m() const { return m_m; }
    double n() const { return m_n; }
    double theta() const { return m_theta; }
    int16_t scale() const { return m_scale; }
    int plots() const { return m_plots; }

private:
    void Text1_Change(int index);
    void VScroll1_Change(int index);
    void PlotConic();
    // Widens the standard equation for long denominators (its fraction bars
    // follow them) and shows each one whole, fitted to the room there is.
    void showDenominators(const QString& xDen, const QString& yDen);
    // Shows the angle and moves "度后的方程" along after it.
    void showAngle(const QString& text);

    double m_m = 3, m_n = 2, m_theta = 0;
    int16_t m_scale = 600;
    int m_plots = 0;
};
