#pragma once
// Helpers shared by the volume tests.
#include <QImage>
#include <cmath>

// Pixels of an OpenGL picture that differ from its grey background RGB(230,230,230).
inline int NonBackground(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - 230) > 8 || std::abs(c.green() - 230) > 8 || std::abs(c.blue() - 230) > 8) ++n;
        }
    return n;
}
