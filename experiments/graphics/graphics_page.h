#pragma once
// The drawings that stand in experiment 7's reading document.
#include <QString>

class QWidget;

namespace graphics {

// A small drawing of the reading text: "letterN" (the upright and the italic
// N) or "placedN" (the N set on a board, for the fourth task).
QWidget* LetterFigure(const QString& name, QWidget* parent);

} // namespace graphics
