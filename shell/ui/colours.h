#pragma once
// The colours the experiment windows share, named by what they paint, so a
// window says which one it means instead of repeating its numbers.
#include <QColor>

// Behind every experiment window, lab and task sheet.
inline const QColor kPageColor(192, 192, 255);
// The light grey of the boxes a student types into.
inline const QColor kBoxColor(224, 224, 224);
// A box that is neither marked nor closed: plain white.
inline const QColor kWhite(255, 255, 255);
// The dark blue of the task headings on a sheet and of the numbers it generates.
inline const QColor kHeadingBlue(0, 0, 160);
// The pure hues: marks, axes and highlights.
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
