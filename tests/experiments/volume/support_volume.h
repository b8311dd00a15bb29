#pragma once
// Helpers shared by the volume tests.
#include "testkit.h"

#include <QImage>

// Pixels of an OpenGL picture that differ from its grey background RGB(230,230,230)
// by more than 8 in some channel.
inline int NonBackground(const QImage& img)
{
    return img.width() * img.height() - PixelsNear(img, QColor(230, 230, 230), 8);
}
