#pragma once
// Windows on screens smaller than the one they are laid out for. A laptop
// with display scaling has a logical screen of 1280 × 720, 1093 × 614 or
// 960 × 540, and a window placed and sized in twips for 1024 × 768 can run
// off it. When a window is first shown it is put with its top-left corner on
// the screen, and wholly on it where it fits; a window whose controls reach
// beyond it, or that is larger than the screen, is held to the screen and its
// controls are moved, as they stand, onto a scroll area that fills it. A
// window whose controls fit keeps every widget where it was; on the screens
// the windows are laid out for (SmallScreen() false) nothing is done at all.
#include <QPainter>
#include <functional>

class QWidget;

// Keeps `window` to the screen when it is first shown. The form loader calls
// it for every window; the long windows that scroll a page of their own
// (they have a page scroll bar) are left to that page.
void KeepOnScreenWhenShown(QWidget* window);

// Scrolls `control`, as little as needed, into view when it stands on the
// scroll area a window was given on a small screen: a message line shown in
// answer to typing would otherwise appear below the window's visible part.
// Elsewhere it does nothing.
void BringIntoView(QWidget* control);

// For a window that draws on its own surface, between its controls (a
// bracket, a rule): the drawing is made by `paint`, behind the controls, on
// the window, or on the surface that scrolls with the controls once they are
// on a scroll area. It replaces the window's own paint handler.
void PaintBehindControls(QWidget* window, std::function<void(QPainter&)> paint);
