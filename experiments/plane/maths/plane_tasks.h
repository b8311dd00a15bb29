#pragma once
// Experiment 4's exercises without any window: the two generated matrices,
// the factor boxes that a count opens, the marking of tasks 3 to 8, and the
// face figure of the lab window with its transformation.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace plane {

// A 2×2 matrix read row by row: a11, a12, a21, a22.
struct Mat2 {
    double a11 = 1, a12 = 0, a21 = 0, a22 = 1;
    bool operator==(const Mat2&) const = default;
};
Mat2 Multiply(const Mat2& left, const Mat2& right);  // left · right

// Task 7: the captions of Label3(0..3), a singular matrix (a/2 c/2; m·a m·c).
std::array<QString, 4> GenerateT7();
// Task 8: the captions of Label3(4..7), an invertible integer matrix.
std::array<QString, 4> GenerateT8();

// Task 8's count of factors as typed: a number whose value is a whole
// number from 1 to 4 ("2", " 2", "2.0", "+2", "２", "4/2"); nullopt for
// anything else ("3.5", "4abc", empty).
std::optional<int> FactorCount(const QString& countText);
// How many factor boxes Text2(22..37) the factor count opens: 0 to 16,
// the boxes 22 up to 21 + 4v for a count v from 1 to 4.
int OpenFactorBoxes(const QString& countText);

// Tasks 5 and 6: a number whose value is above 0 and not 1 ("1/2", "3"), or
// one lower-case letter (AnswerText: "ｋ" is k).
bool AcceptedK(const QString& text);

// Task 7: the typed slope, read whole at its value ("-2/5"), against the
// quotient of the shown column.
bool SlopeMatches(const QString& typed, const QString& label2, const QString& label0);

// The marked items in the order they are marked.
enum Item { Task3, Task4A, Task4B, Task5, Task6, Task7, Task8, ItemCount };
struct ItemBoxes {
    int first, last, points;
};
ItemBoxes BoxesOf(Item item);

struct Answers {
    std::array<QString, 38> text2;
    std::array<bool, 38> enabled{};
    std::array<QString, 8> label3;
};
struct Marks {
    std::array<bool, ItemCount> pass{};
    int score = 0;
    // The colour of each answer box after submit: 0 untouched (closed),
    // 1 red, 2 green.
    std::array<int, 38> colour{};
};
Marks Mark(const Answers& answers);

// The face figure: seven parts of points, as the lab window keeps them.
enum Part { Face, Mouth, LeftEye, RightEye, Pupils, Nose, Brows, PartCount };
using Figure = std::array<std::vector<QPointF>, PartCount>;
// The initial face: the curves already × 500, the rest in figure units.
Figure InitialFigure();
// Every point of every part under A.
Figure Transformed(const Mat2& a, const Figure& f);
// A figure with the same parts as f and every point at the origin.
Figure AtOrigin(const Figure& f);
// Whether a part is stored × 500 (the curves) or scaled only when drawn.
bool StoredScaled(Part part);
// Whether every point of the figure, in the picture's units (the parts
// scaled only when drawn taken × 500), is a finite double.
bool FigureFinite(const Figure& f);

}  // namespace plane
