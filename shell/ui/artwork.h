#pragma once
// The program's own pictures (menu artwork, button faces, header bar, cover,
// window icon), drawn to the size asked for so they stay sharp at any screen.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <future>

QPixmap MenuArtwork(const QSize& size);
// The same picture, painted on a worker thread while the caller goes on.
std::future<QImage> StartMenuArtwork(const QSize& size);
// The top, in twips, of the menu's button row `row` (0 to 4): 1320 apart from
// 3240 as designed; on a screen too low for the five rows they come closer
// together, so that the last one ends above the screen's bottom edge. The
// artwork's panel behind the buttons follows them.
double MenuRowTopTw(int row);
// Face of the menu button of experiment index (0..9).
QPixmap ButtonFace(int index, const QSize& size);
QString ExperimentTitle(int index);
QIcon WindowIcon();
// The bar at the top of every task sheet.
QPixmap HeaderBarPicture(const QSize& size);
// The cover ("welcome") picture that hides a task sheet's page until the first generate.
QPixmap CoverArtwork(const QSize& size);
