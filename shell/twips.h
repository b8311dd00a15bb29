#pragma once
// Lengths in the designed layout are twips (1440 per inch). One helper turns
// them into Qt's logical pixels; Qt's high-DPI scaling does the rest.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Twips per logical pixel: 1440 / the primary screen's logical DPI (15 at 96).
double TwipsPerPixel();
int Tw(double twips);             // twips -> pixels, rounded
double PxToTw(double px);         // pixels -> twips
QRect TwRect(double left, double top, double width, double height);

// The screen the windows size themselves from: the primary screen's available
// geometry, unless a test fixed it.
QSize ScreenPx();
double ScreenWidthTw();
double ScreenHeightTw();

// Whether the screen is smaller than the 1024 × 768 the windows are laid out
// for, as a laptop's with display scaling is (1093 × 614, 960 × 540 ...):
// the long pages then make room for every control they hold.
bool SmallScreen();

// Test seam: fix the screen size (and the DPI) the layout code reads.
// An empty size gives the real screen back.
void SetScreenOverride(const QSize& px, double logicalDpi = 96.0);

// A window asked to be taller or wider than the screen is held to it, as a
// desktop does; later sizes are taken from the height as read back. Its
// position is held too, so that the whole window stays on the screen.
void SetWindowRectTw(QWidget* w, double left, double top, double width, double height);
