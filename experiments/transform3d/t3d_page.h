#pragma once
// Experiment 10's page lays its rows and brackets behind the grids over it,
// and its brackets reach over up to ten rows.
#include "shell/ui/brackets.h"
#include "shell/ui/readingdoc.h"

inline constexpr RowStyle kT3dRowStyle{.behind = true, .maxBracketRows = 10};
// Reading documents keep formulas 3 px from the text around them.
inline const ReadingDocStyle kT3dDocStyle{.formulaGap = 3};

inline double T3dRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces)
{
    return PlaceRow(parent, leftTw, middleTw, pieces, kT3dRowStyle);
}

inline double T3dRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces)
{
    return PlaceRowEndingAt(parent, rightTw, middleTw, pieces, kT3dRowStyle);
}

inline double T3dBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                          double bottomTw)
{
    return PlaceBrackets(parent, name, leftTw, rightTw, topTw, bottomTw, kT3dRowStyle);
}
