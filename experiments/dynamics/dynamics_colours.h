#pragma once
// The colours the trajectory lab and the unit-vector window paint with.
#include <QColor>

namespace dyn {
// The fill colour after dot k of the n-th drawing.
QColor DotColor(int drawCount, int k);
// The colour of the direction of t degrees in the unit-vector window.
QColor UnitVectorColor(int t);
}  // namespace dyn
