#pragma once
// The Hill matrix calculator: a 2x2 key times a 2x7 block table, the
// determinant and adjugate of a 3x3 key, a 3x3 matrix times a 3x4 block
// table, and a 3x4 table modulo m. Every section recomputes as its boxes change.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <vector>

#include "experiments/hill/maths/hill_calc.h"

class QPainter;

class Frmjisuanqi : public QWidget {
    Q_OBJECT
public:
    explicit Frmjisuanqi(QWidget* parent = nullptr);

    std::array<QLineEdit*, 18> Text1{};
    std::array<QLineEdit*, 33> Text2{};
    QLineEdit* Text3 = nullptr;
    std::array<QLabel*, 57> Label1{};
    // Why section 4 is not computed (an unusable modulus); hidden otherwise.
    QLabel* Label2 = nullptr;

private:
    void paintBrackets(QPainter& p) const;
    void clearAll();
    void mult2();
    void detAdj3();
    void mult3();
    void modAll();
    void onText2Change(int index);
    void placeDetComma();
    QWidget* m_detComma = nullptr;
    void showValue(QLabel* label, const CalcValue& v, bool signedForm);

    // The tall parentheses around each grid: left, top, right, bottom in pixels.
    std::vector<QRect> m_brackets;
    void bracket(double leftTw, double topTw, double rightTw, double bottomTw);

    std::array<CalcValue, 4> m_a;
    std::array<CalcValue, 14> m_b;
    std::array<CalcValue, 14> m_ab;
    std::array<CalcValue, 9> m_m;
    std::array<CalcValue, 9> m_adj;
    std::array<CalcValue, 12> m_n;
    std::array<CalcValue, 12> m_mn;
};
