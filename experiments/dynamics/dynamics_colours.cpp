/*
 * Maps a drawing count and step to a dot colour, and an angle to a vector colour, by arithmetic
 * alone.
 */
#include "experiments/dynamics/dynamics_colours.h"

#include "shell/maths/numbers.h"

#include <algorithm>

namespace dyn {

QColor DotColor(int drawCount, int k)
{
    const int u = std::clamp(4 * k, 0, 255);
    // Adding 4 before the second remainder keeps a negative drawCount within 0..3: -1 selects case
    // 3.
    switch (((drawCount % 4) + 4) % 4) {
    case 1: return QColor(u, 255 - u, u);
    case 2: return QColor(255 - u, u, u);
    case 3: return QColor(255 - u, 255 - u, u);
    default: return QColor(u, u, 255 - u);
    }
}

QColor UnitVectorColor(int t)
{
    if (t <= 40) return QColor(255 - 5 * t, 0, 0);
    if (t <= 80) return QColor(50, 255 - 2 * t, 0);
    if (t <= 120) return QColor(50, 50, 255 - t / 2);
    if (t <= 160) return QColor(RoundToInt16(t / 4.0 + 50).value_or(0), 50, 255 - t / 2);
    if (t <= 200) return QColor(255 - t, 255 - t, 255 - t);
    return QColor(100, 100, 100);
}

}  // namespace dyn
