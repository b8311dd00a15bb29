#pragma once
// Where a 3D picture should put a figure, worked out apart from the program:
// OpenGL's matrices written out again in long double (whose range holds the
// projections of points near the largest double), and the pixels of a
// rendered picture split by the outline of the projected figure.
#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace projectkit {

using L = long double;
using M4 = std::array<L, 16>;  // column after column, as OpenGL keeps it
using P3 = std::array<L, 3>;

inline M4 Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

inline M4 operator*(const M4& a, const M4& b)
{
    M4 r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) r[4 * c + row] += a[4 * k + row] * b[4 * c + k];
    return r;
}

// glOrtho
inline M4 Ortho(L left, L right, L bottom, L top, L nearZ, L farZ)
{
    M4 m = Identity();
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (farZ - nearZ);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return m;
}

inline P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline P3 Unit(const P3& a)
{
    const L n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / n, a[1] / n, a[2] / n};
}

// gluLookAt
inline M4 LookAt(const P3& eye, const P3& centre, const P3& up)
{
    const P3 f = Unit({centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]});
    const P3 s = Unit(Cross(f, up));
    const P3 u = Cross(s, f);
    M4 m = Identity();
    for (int i = 0; i < 3; ++i) {
        m[4 * i] = s[i];
        m[4 * i + 1] = u[i];
        m[4 * i + 2] = -f[i];
    }
    M4 t = Identity();
    for (int i = 0; i < 3; ++i) t[12 + i] = -eye[i];
    return m * t;
}

// glRotate: `degrees` about the axis (x, y, z).
inline M4 Rotate(L degrees, L x, L y, L z)
{
    const P3 a = Unit({x, y, z});
    const L t = degrees * std::acos(L(-1)) / 180, c = std::cos(t), s = std::sin(t);
    M4 m = Identity();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            L v = a[i] * a[j] * (1 - c);
            if (i == j) v += c;
            const int k = 3 - i - j;  // the third axis when i != j
            if (i != j) v += ((j == (i + 1) % 3) ? -1 : 1) * a[k] * s;
            m[4 * j + i] = v;
        }
    return m;
}

inline M4 Translate(L x, L y, L z)
{
    M4 m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

inline M4 Scale(L f)
{
    M4 m = Identity();
    m[0] = m[5] = m[10] = f;
    return m;
}

// Where m (projection times model-view, affine) puts p in a picture of w x h
// pixels filled by the viewport: x to the right, y down from the top row.
inline std::array<L, 2> ToImage(const M4& m, const P3& p, int w, int h)
{
    L c[4];
    for (int r = 0; r < 4; ++r) c[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    return {(c[0] / c[3] + 1) / 2 * w, h - (c[1] / c[3] + 1) / 2 * h};
}

// The convex hull, counter-clockwise in a y-up sense (monotone chain).
inline std::vector<std::array<L, 2>> Hull(std::vector<std::array<L, 2>> pts)
{
    std::sort(pts.begin(), pts.end());
    // The turn o -> a -> b, worked out from the smallest of the three points
    // (the same value from any of them): from a far one the products would
    // be too large to leave the near points' places in their difference.
    auto turn = [](const std::array<L, 2>& o, const std::array<L, 2>& a, const std::array<L, 2>& b) {
        auto size = [](const std::array<L, 2>& p) { return std::abs(p[0]) + std::abs(p[1]); };
        const std::array<L, 2>* q[3] = {&o, &a, &b};
        int i = 0;
        for (int j = 1; j < 3; ++j)
            if (size(*q[j]) < size(*q[i])) i = j;
        const auto& p0 = *q[i];
        const auto& p1 = *q[(i + 1) % 3];
        const auto& p2 = *q[(i + 2) % 3];
        return (p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0]);
    };
    std::vector<std::array<L, 2>> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && turn(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && turn(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

// The pixels of `img` well inside the outline of the projected corners
// (a convex figure's outline is the hull of its corners) and well outside it,
// `margin` pixels from the outline either way, and how many of each show
// the figure.
struct Split {
    int inside = 0, insideFigure = 0, outside = 0, outsideFigure = 0;
};
inline Split SplitByOutline(const QImage& img, const M4& m, const std::vector<P3>& corners,
                            const std::function<bool(const QColor&)>& figure, L margin = 2)
{
    std::vector<std::array<L, 2>> pts;
    for (const P3& p : corners) pts.push_back(ToImage(m, p, img.width(), img.height()));
    const std::vector<std::array<L, 2>> h = Hull(pts);
    Split s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const L px = x + L(0.5), py = y + L(0.5);
            // Signed distance to each edge's line, positive on the hull's side,
            // measured from the edge's nearer end: from a far one the products
            // would be too large to leave the pixel's distance in their difference.
            L least = INFINITY;
            for (std::size_t i = 0; i < h.size(); ++i) {
                const auto& a = h[i];
                const auto& b = h[(i + 1) % h.size()];
                const auto& near = std::abs(a[0]) + std::abs(a[1]) <= std::abs(b[0]) + std::abs(b[1]) ? a : b;
                const L dx = b[0] - a[0], dy = b[1] - a[1];
                const L d = (dx * (py - near[1]) - dy * (px - near[0])) / std::sqrt(dx * dx + dy * dy);
                least = std::min(least, d);
            }
            const bool shows = figure(img.pixelColor(x, y));
            if (least >= margin) {
                ++s.inside;
                s.insideFigure += shows;
            } else if (least <= -margin) {
                ++s.outside;
                s.outsideFigure += shows;
            }
        }
    return s;
}

// Whether the picture shows the figure where the outline puts it: well
// inside, all but 3 in 100 pixels show it (the axes may cross it), well
// outside none does, and each part covers at least the given share of the
// picture. `seen` says what was found.
inline bool ShownInOutline(const Split& s, const QImage& img, double insideShare, double outsideShare,
                           QString* seen)
{
    *seen = QStringLiteral("inside %1 (%2 of the figure), outside %3 (%4 of the figure)")
                .arg(s.inside).arg(s.insideFigure).arg(s.outside).arg(s.outsideFigure);
    const double area = double(img.width()) * img.height();
    return s.inside > insideShare * area && s.outside > outsideShare * area && s.insideFigure >= s.inside * 0.97 &&
           s.outsideFigure == 0;
}

// Whether c is one of `colours`, each channel within `tolerance`.
inline bool OneOf(const QColor& c, const std::vector<QColor>& colours, int tolerance = 3)
{
    for (const QColor& k : colours)
        if (std::abs(c.red() - k.red()) <= tolerance && std::abs(c.green() - k.green()) <= tolerance &&
            std::abs(c.blue() - k.blue()) <= tolerance)
            return true;
    return false;
}

}  // namespace projectkit
