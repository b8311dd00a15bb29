/*
 * Turns the typed coordinates, transform and vertex count into numbers, multiplies the matrices
 * and lists the points of the closed polygon. A matrix from ReadVertices can pass through Apply
 * repeatedly before Outline draws from it with the count of DrawCount. Nothing is kept between
 * calls: results are returned by value.
 */
#include "experiments/graphics/maths/graphics_lab.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>

namespace graphics {

VertexMatrix LetterN()
{
    static const double xs[kLetterNCount] = {0, 0.5, 0.5, 6, 6, 5.5, 5.5, 0};
    static const double ys[kLetterNCount] = {0, 0, 6.42, 0, 8, 8, 1.58, 8};
    VertexMatrix v{};
    for (int c = 0; c < kColumns; ++c) {
        v[0][c] = c < kLetterNCount ? xs[c] : 0;
        v[1][c] = c < kLetterNCount ? ys[c] : 0;
        v[2][c] = 1;
    }
    return v;
}

VertexMatrix ReadVertices(const QStringList& boxes)
{
    VertexMatrix v{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int i = kColumns * r + c;
            v[r][c] = i < boxes.size() ? LabNumber(boxes[i]) : 0;
        }
    return v;
}

Transform ReadTransform(const QStringList& boxes)
{
    Transform t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int k = 3 * i + j;
            t[i][j] = k < boxes.size() ? LabNumber(boxes[k]) : 0;
        }
    return t;
}

VertexMatrix Apply(const Transform& t, const VertexMatrix& v)
{
    // Each entry as its sum in doubles, without leaving their range on the way.
    VertexMatrix p{};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < kColumns; ++c) {
            ScaledNumber s;
            // Row i of t times column c of v: the row {1.5, 0.375, 14} and the vertex (6, 8, 1)
            // give 9 + 3 + 14 = 26.
            for (int k = 0; k < 3; ++k) s = s + ScaledNumber::of(t[i][k]) * ScaledNumber::of(v[k][c]);
            p[i][c] = s.value();
        }
    return p;
}

std::optional<int> DrawCount(const QString& text)
{
    // A count above 12 opens all twelve columns (FirstClosedColumn), so it
    // draws all twelve vertices too.
    const double v = NumericValue(text);
    // Tested before the rounding, so a count beyond int16, such as 40000, still draws twelve
    // vertices.
    if (v > kColumns) return kColumns;
    const std::optional<int16_t> n = RoundToInt16(v);
    if (!n || *n < 1 || *n > kColumns) return std::nullopt;
    return int(*n);
}

int FirstClosedColumn(const QString& text)
{
    const double v = NumericValue(text);
    if (!(v > 0)) return 0;  // NaN too
    if (v >= kColumns) return kColumns;
    // Here v lies between 0 and 12, so the rounding has a value to dereference: 0.4 gives 0, 11.6
    // gives 12.
    return std::clamp(int(*RoundToInt16(v)), 0, kColumns);
}

QList<QPointF> Outline(const VertexMatrix& v, int n, double reduce)
{
    QList<QPointF> pts;
    if (n < 1 || n > kColumns) return pts;
    for (int c = 0; c <= n; ++c) {
        // For n = 8 this yields columns 0..7 and then 0 again: nine points, eight segments.
        const int k = c % n;
        pts << QPointF(200 / reduce * v[0][k], 200 / reduce * v[1][k]);
    }
    return pts;
}

} // namespace graphics
