#include "shell/maths/geometry.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>
#include <gmpxx.h>

namespace {

double ToDouble(double v) { return v; }
double ToDouble(const mpq_class& v) { return NearestDouble(v); }

// Liang–Barsky on a + t·(b − a), t in [0, 1], against lo <= x, y <= hi (index
// 0 is x, 1 is y). An end that is cut is put on its edge, the other coordinate
// kept within the rectangle; an end that is not cut is the vertex itself.
template <class Num>
std::optional<std::pair<QPointF, QPointF>> ClipPlane(const std::array<Num, 2>& a, const std::array<Num, 2>& b,
                                                     const std::array<Num, 2>& lo, const std::array<Num, 2>& hi,
                                                     QPointF pa, QPointF pb)
{
    Num t0 = 0, t1 = 1;
    int e0 = -1, e1 = -1;  // the edge each end is cut at: 2k for lo[k], 2k + 1 for hi[k]
    std::array<Num, 2> d;
    for (int k = 0; k < 2; ++k) {
        d[k] = b[k] - a[k];
        if (d[k] == 0) {
            if (a[k] < lo[k] || a[k] > hi[k]) return std::nullopt;
            continue;
        }
        Num in = (lo[k] - a[k]) / d[k], out = (hi[k] - a[k]) / d[k];
        int ein = 2 * k, eout = 2 * k + 1;
        if (d[k] < 0) {
            std::swap(in, out);
            std::swap(ein, eout);
        }
        if (in > t0) {
            t0 = in;
            e0 = ein;
        }
        if (out < t1) {
            t1 = out;
            e1 = eout;
        }
    }
    if (t0 > t1) return std::nullopt;
    auto end = [&](const Num& t, int edge, QPointF vertex) {
        if (edge < 0) return vertex;
        double c[2];
        for (int k = 0; k < 2; ++k) {
            if (k == edge / 2) {
                c[k] = ToDouble(edge % 2 ? hi[k] : lo[k]);
            } else {
                Num v = a[k] + t * d[k];
                if (v < lo[k]) v = lo[k];
                if (v > hi[k]) v = hi[k];
                c[k] = ToDouble(v);
            }
        }
        return QPointF(c[0], c[1]);
    };
    return std::make_pair(end(t0, e0, pa), end(t1, e1, pb));
}

} // namespace

std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const QRectF& r)
{
    const double v[8] = {a.x(), a.y(), b.x(), b.y(), r.left(), r.top(), r.right(), r.bottom()};
    double big = 0;
    for (double x : v) {
        if (!std::isfinite(x)) return std::nullopt;
        big = std::max(big, std::fabs(x));
    }
    // Where everything lies within 2^16 picture sizes of the origin, double
    // precision places the cut ends to some 2^-33 of the picture. Farther out
    // a cut end worked out from a far vertex misses the picture altogether
    // (from 1e17 away t rounds to 1, and the end falls onto the other
    // vertex), and with both vertices far neither is near enough to start
    // from: the ends are then worked out exactly.
    const double size = std::max(r.right() - r.left(), r.bottom() - r.top());
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (size > 0 && big <= std::ldexp(size, 16) && std::isfinite(dx) && std::isfinite(dy))
        return ClipPlane<double>({a.x(), a.y()}, {b.x(), b.y()}, {r.left(), r.top()}, {r.right(), r.bottom()}, a, b);
    return ClipPlane<mpq_class>({mpq_class(a.x()), mpq_class(a.y())}, {mpq_class(b.x()), mpq_class(b.y())},
                                {mpq_class(r.left()), mpq_class(r.top())}, {mpq_class(r.right()), mpq_class(r.bottom())},
                                a, b);
}

Mat4 Multiply(const Mat4& a, const Mat4& b)
{
    Mat4 r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[4 * k + row] * b[4 * c + k];
            r[4 * c + row] = s;
        }
    return r;
}

namespace {

// A point in clip coordinates (x, y, z, w) with its colour, in double
// precision or exactly.
template <class Num>
struct ClipPoint {
    std::array<Num, 4> c{};
    std::array<double, 3> rgb{};
};

// How far inside plane n the point is: planes 0..5 are w + x, w - x, w + y,
// w - y, w + z, w - z >= 0.
template <class Num>
Num Inside(const ClipPoint<Num>& q, int n)
{
    return n % 2 == 0 ? Num(q.c[3] + q.c[n / 2]) : Num(q.c[3] - q.c[n / 2]);
}

// The point a + t (b - a), its colour mixed alike.
template <class Num>
ClipPoint<Num> Along(const ClipPoint<Num>& a, const ClipPoint<Num>& b, const Num& t)
{
    ClipPoint<Num> q;
    for (int i = 0; i < 4; ++i) q.c[i] = a.c[i] + t * (b.c[i] - a.c[i]);
    const double td = ToDouble(t);
    for (int i = 0; i < 3; ++i) q.rgb[i] = a.rgb[i] + td * (b.rgb[i] - a.rgb[i]);
    return q;
}

// The point where the edge a-b crosses a plane, a lying da inside it and b
// db (of the other sign).
template <class Num>
ClipPoint<Num> Crossing(const ClipPoint<Num>& a, const ClipPoint<Num>& b, const Num& da, const Num& db)
{
    return Along(a, b, Num(da / (da - db)));
}

template <class Num>
SpacePoint ToDevice(const ClipPoint<Num>& q)
{
    SpacePoint s;
    for (int i = 0; i < 3; ++i) s.p[i] = std::clamp(ToDouble(Num(q.c[i] / q.c[3])), -1.0, 1.0);
    s.rgb = q.rgb;
    return s;
}

// Sutherland–Hodgman, one plane after the other.
template <class Num>
std::vector<SpacePoint> ClipPolygon(std::vector<ClipPoint<Num>> in)
{
    for (int n = 0; n < 6 && !in.empty(); ++n) {
        std::vector<ClipPoint<Num>> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const ClipPoint<Num>& a = in[i];
            const ClipPoint<Num>& b = in[(i + 1) % in.size()];
            const Num da = Inside(a, n), db = Inside(b, n);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(Crossing(a, b, da, db));
        }
        in = std::move(out);
    }
    std::vector<SpacePoint> result;
    if (in.size() < 3) return result;
    for (const ClipPoint<Num>& q : in) result.push_back(ToDevice(q));
    return result;
}

// Liang–Barsky: a + t·(b − a), t in [0, 1].
template <class Num>
std::optional<std::pair<SpacePoint, SpacePoint>> ClipSegment(const ClipPoint<Num>& a, const ClipPoint<Num>& b)
{
    Num t0 = 0, t1 = 1;
    for (int n = 0; n < 6; ++n) {
        const Num da = Inside(a, n), db = Inside(b, n);
        if (da < 0 && db < 0) return std::nullopt;
        if (da < 0) t0 = std::max(t0, Num(da / (da - db)));
        else if (db < 0) t1 = std::min(t1, Num(da / (da - db)));
    }
    if (t0 > t1) return std::nullopt;
    return std::make_pair(ToDevice(Along(a, b, t0)), ToDevice(Along(a, b, t1)));
}

// The corners of a primitive in clip coordinates, worked out in double
// precision, and what that precision is worth for them.
struct Prepared {
    std::vector<ClipPoint<double>> corners;
    bool usable = false;  // all finite, w > 0
    bool exact = false;   // too large for double precision to place them in the picture
    bool outside = false; // certainly outside one plane
};

Prepared Prepare(const Mat4& m, const std::vector<const SpacePoint*>& pts)
{
    Prepared pr;
    double big = 0;
    for (const SpacePoint* s : pts)
        for (double v : s->p) {
            if (!std::isfinite(v)) return pr;
            big = std::max(big, std::fabs(v));
        }
    // Coordinates beyond 2^512 are scaled down first by a power of two, which
    // leaves the point they stand for in homogeneous coordinates as it is, so
    // that the products with the matrix cannot overflow.
    int e = 0;
    std::frexp(big, &e);
    const int k = std::max(0, e - 512);
    // Each clip coordinate's sum of absolute terms, which bounds its rounding.
    double worst = 0;
    for (const SpacePoint* s : pts) {
        const double h[4] = {std::ldexp(s->p[0], -k), std::ldexp(s->p[1], -k), std::ldexp(s->p[2], -k),
                             std::ldexp(1.0, -k)};
        ClipPoint<double> q;
        q.rgb = s->rgb;
        double size[4] = {};
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                q.c[r] += m[4 * c + r] * h[c];
                size[r] += std::fabs(m[4 * c + r] * h[c]);
            }
            if (!std::isfinite(q.c[r])) return pr;
        }
        if (!(q.c[3] > 0)) return pr;
        // Within 2^26 of the view (whose half-width is w) a double places a
        // point to 2^-26 of it: well under a pixel.
        for (int r = 0; r < 3; ++r)
            if (size[r] > std::ldexp(q.c[3], 26)) pr.exact = true;
        worst = std::max({worst, size[0] + size[3], size[1] + size[3], size[2] + size[3]});
        pr.corners.push_back(q);
    }
    pr.usable = true;
    // Outside a plane by far more than the rounding of the sums: not drawn.
    const double margin = std::ldexp(worst, -40);
    for (int n = 0; n < 6; ++n) {
        bool all = true;
        for (const ClipPoint<double>& q : pr.corners)
            if (!(Inside(q, n) < -margin)) all = false;
        if (all) pr.outside = true;
    }
    return pr;
}

// The corners again, exactly: far from the view, the place where a face or
// an edge crosses it can hang on the last of hundreds of digits.
std::vector<ClipPoint<mpq_class>> Exactly(const Mat4& m, const std::vector<const SpacePoint*>& pts)
{
    std::vector<ClipPoint<mpq_class>> out;
    for (const SpacePoint* s : pts) {
        ClipPoint<mpq_class> q;
        q.rgb = s->rgb;
        const mpq_class h[4] = {mpq_class(s->p[0]), mpq_class(s->p[1]), mpq_class(s->p[2]), mpq_class(1)};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) q.c[r] += mpq_class(m[4 * c + r]) * h[c];
        out.push_back(q);
    }
    return out;
}

std::vector<const SpacePoint*> Pointers(const std::vector<SpacePoint>& v)
{
    std::vector<const SpacePoint*> out;
    for (const SpacePoint& s : v) out.push_back(&s);
    return out;
}

} // namespace

std::vector<SpacePoint> ClipPolygonToView(const Mat4& m, const std::vector<SpacePoint>& polygon)
{
    if (polygon.size() < 3) return {};
    const std::vector<const SpacePoint*> pts = Pointers(polygon);
    Prepared pr = Prepare(m, pts);
    if (!pr.usable || pr.outside) return {};
    if (pr.exact) return ClipPolygon(Exactly(m, pts));
    return ClipPolygon(std::move(pr.corners));
}

std::optional<std::pair<SpacePoint, SpacePoint>> ClipSegmentToView(const Mat4& m, const SpacePoint& a,
                                                                    const SpacePoint& b)
{
    const std::vector<const SpacePoint*> pts{&a, &b};
    const Prepared pr = Prepare(m, pts);
    if (!pr.usable || pr.outside) return std::nullopt;
    if (pr.exact) {
        const std::vector<ClipPoint<mpq_class>> q = Exactly(m, pts);
        return ClipSegment(q[0], q[1]);
    }
    return ClipSegment(pr.corners[0], pr.corners[1]);
}
