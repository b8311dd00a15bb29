#pragma once
// The colours the experiment windows share, named by what they paint, so a
// window says which one it means instead of repeating its numbers.
#include <QColor>

// Behind every experiment window, lab and task sheet.
inline const QColor kPageColor(192, 192, 255);
// The light grey of the boxes a student types into.
inline const QColor kBoxColor(224, 224, 224);
// The darker grey of the score boxes on a task sheet.
inline const QColor kScoreColor(192, 192, 192);
// The pure hues: marks, axes and highlights.
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
