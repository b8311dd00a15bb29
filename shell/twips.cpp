/*
 * Converts between twips and logical pixels and reports the screen size in either unit. Both
 * conversions divide or multiply by TwipsPerPixel, and a size or DPI fixed in the two file-level
 * variables takes precedence over the primary screen. Nothing is cached, so a new override or DPI
 * affects only values computed after it.
 */
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
QSize g_screen;
double g_dpi = 0;
}

void SetScreenOverride(const QSize& px, double logicalDpi)
{
    g_screen = px;
    g_dpi = px.isEmpty() ? 0 : logicalDpi;
}

double TwipsPerPixel()
{
    double dpi = g_dpi;
    if (dpi <= 0) {
        QScreen* s = QGuiApplication::primaryScreen();
        dpi = s ? s->logicalDotsPerInch() : 96.0;
        if (dpi <= 0) dpi = 96.0;
    }
    return 1440.0 / dpi;
}

int Tw(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
double PxToTw(double px) { return px * TwipsPerPixel(); }

QRect TwRect(double left, double top, double width, double height)
{
    // Each value is rounded on its own, so edges can shift by a pixel: at 15 twips per pixel, left
    // 7 and width 7 both give 0, though Tw(14) is 1.
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

QSize ScreenPx()
{
    if (!g_screen.isEmpty()) return g_screen;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

bool SmallScreen()
{
    const QSize s = ScreenPx();
    return s.width() < 1024 || s.height() < 768;
}

double ScreenWidthTw() { return PxToTw(ScreenPx().width()); }
double ScreenHeightTw() { return PxToTw(ScreenPx().height()); }

void SetWindowRectTw(QWidget* w, double left, double top, double width, double height)
{
    QSize scr = ScreenPx();
    // The size is settled first because the position limits below depend on it.
    const int wpx = std::max(1, std::min(Tw(width), scr.width()));
    const int hpx = std::max(1, std::min(Tw(height), scr.height()));
    // A window that fits is moved back in so that none of it lies off screen.
    const int x = std::max(0, std::min(Tw(left), scr.width() - wpx));
    const int y = std::max(0, std::min(Tw(top), scr.height() - hpx));
    w->move(x, y);
    w->resize(wpx, hpx);
}
