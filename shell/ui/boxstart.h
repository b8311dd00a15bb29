#pragma once
// Text boxes that are not being edited show the start of their text: the
// sign and the leading digits, however the text came in (typed, set by the
// window, written as a number) and wherever the cursor was left. A text
// longer than its box is the box's tool tip (unless the box has a tool tip
// of its own). Coming back into a box by Enter or with its window, without
// placing the cursor by a click, finds the cursor after the text, where the
// box would have had it. One rule for every text box of every window.
class QLineEdit;

// Puts the rule in force for the running application; later calls do
// nothing. The form loader calls it, so every window has it.
void InstallBoxStart();

// Whether the student is editing the box: it is the focus of its window
// (also while that window is inactive, as under a message box it raised).
bool BeingEdited(const QLineEdit* box);
