#pragma once
// The arithmetic of experiment 7's lab window: a polygon of up to 12 vertices
// held as a 3 x 12 matrix of homogeneous coordinates, and 3 x 3 transforms.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace graphics {

constexpr int kColumns = 12;
using VertexMatrix = std::array<std::array<double, kColumns>, 3>;
using Transform = std::array<std::array<double, 3>, 3>;

// The letter N of the reading text: 8 vertices in columns 0..7, zeros beyond,
// a row of ones in all 12 columns.
VertexMatrix LetterN();
constexpr int kLetterNCount = 8;

// Entry (r, c) read from boxes[12r + c] (36 texts); empty or non-numeric
// text is 0, a number too large for a double is NaN (never some number).
VertexMatrix ReadVertices(const QStringList& boxes);
// T(i, j) from boxes[3i + j] (9 texts), read the same way.
Transform ReadTransform(const QStringList& boxes);

// T times the vertex matrix, all twelve columns.
VertexMatrix Apply(const Transform& t, const VertexMatrix& v);

// The vertex count typed in its box as a whole number (halves to even), a
// count above 12 as 12, or nullopt when it is below 1 or unreadable: such a
// count draws nothing.
std::optional<int> DrawCount(const QString& text);
// The first column that the count box closes: the count rounded and held
// to 0..12 (an empty or unreadable box closes every column).
int FirstClosedColumn(const QString& text);

// The closed outline drawn for n vertices, in picture units (200 per unit):
// n segments, the last one from vertex n-1 back to vertex 0.
// With reduce > 1 every point is divided by it as it is computed, so that
// coordinates near the largest double still give finite points.
QList<QPointF> Outline(const VertexMatrix& v, int n, double reduce = 1);

} // namespace graphics
