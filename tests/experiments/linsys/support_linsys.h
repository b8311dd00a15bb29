#pragma once
// A consistent traffic exercise and its right answers, shared by the tests.
#include "experiments/linsys/maths/linsys_tasks.h"

namespace fixture {

// T0 + T2 + T3 + T6 = T1 + T4 + T5 + T7 + T8 = 1000.
inline QStringList flows() { return {"400", "200", "200", "300", "200", "200", "100", "200", "200"}; }
// Random() values that make GenerateFlows() draw flows() (100 + 50 k, k = 10 r).
inline std::vector<double> flowDraws() { return {0.65, 0.25, 0.25, 0.45, 0.25, 0.25, 0.05, 0.25, 0.25}; }

// The system as a student writes it, row by row (A | b).
inline QList<QList<int>> system()
{
    return {{1, 0, 1, 0, 0, 0, 0, 700}, {1, -1, 0, 1, 0, 0, 0, 200}, {0, 1, 0, 0, -1, 0, 0, 0},
            {0, 0, 1, 0, 0, 1, 0, 400}, {0, 0, 0, 1, 0, 1, -1, 0}, {0, 0, 0, 0, 1, 0, -1, 100}};
}

inline linsys::Answers perfect()
{
    linsys::Answers a;
    a.text1 = QStringList{"1", "0.272", "0.395", "0.235", "0", "", "", "", "有一个解为负数", "增加食物种类"};
    a.text2 = QStringList{"", "300", "100", "400", "0", "100", "0", "0"};
    a.text3 = flows();
    for (const auto& row : system())
        for (int v : row) a.text4 << QString::number(v);
    const int b1[7] = {1, 0, -1, -1, 0, 1, 0}, b2[7] = {0, 1, 0, 1, 1, 0, 1}, p[7] = {300, 100, 400, 0, 100, 0, 0};
    for (int v : b1) a.text4 << QString::number(v);
    for (int v : b2) a.text4 << QString::number(v);
    for (int v : p) a.text4 << QString::number(v);
    return a;
}

} // namespace fixture
