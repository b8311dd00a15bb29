#include "experiments/transform3d/maths/t3d_lab.h"

#include "shell/maths/exacttext.h"
#include "shell/maths/numbers.h"

#include <algorithm>
#include <cmath>

namespace t3d {

Points UnitCube()
{
    static const double v[8][3] = {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1},
                                   {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    Points p{};
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < 3; ++i) p[i][c] = v[c][i];
    return p;
}

Points Apply(const Mat3& m, const Points& p)
{
    Points r{};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 3; ++i) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += m[3 * i + k] * p[k][j];
            r[i][j] = s;
        }
    return r;
}

Points Scaled(const Points& p, double factor)
{
    Points r = p;
    for (auto& row : r)
        for (double& v : row) v *= factor;
    return r;
}

namespace {

bool ZeroRow(const Mat3& t, int i) { return t[3 * i] == 0 && t[3 * i + 1] == 0 && t[3 * i + 2] == 0; }

// Each component of the cross product is 0 when its two products are the same
// number. They are compared scaled by powers of two, as doubles compare them
// within their range: beyond it, rows of 1e-200 would seem parallel because
// their products vanish, and equal rows of 1e200 not, because theirs overflow.
bool Parallel(const Mat3& t, int a, int b)
{
    using S = ScaledNumber;
    const double* u = &t[3 * a];
    const double* v = &t[3 * b];
    auto same = [](double p, double q, double r, double s) {
        return (S::of(p) * S::of(q) - S::of(r) * S::of(s)).m == 0;
    };
    return same(u[1], v[2], u[2], v[1]) && same(u[2], v[0], u[0], v[2]) && same(u[0], v[1], u[1], v[0]);
}

// The class from which rows are zero and which pairs of rows are parallel.
template <class ZeroRowOf, class ParallelOf>
int ClassOf(ZeroRowOf zeroRow, ParallelOf parallel)
{
    if (zeroRow(0) && zeroRow(1) && zeroRow(2)) return 0;
    int zero = -1;
    for (int i = 0; i < 3; ++i)
        if (zeroRow(i)) zero = i;
    if (zero >= 0) return parallel((zero + 1) % 3, (zero + 2) % 3) ? 1 : 2;
    const int count = int(parallel(1, 2)) + int(parallel(0, 2)) + int(parallel(0, 1));
    if (count == 1) return 2;
    if (count == 3) return 1;
    return 3;
}

}  // namespace

int StepClass(const Mat3& t)
{
    return ClassOf([&](int i) { return ZeroRow(t, i); }, [&](int a, int b) { return Parallel(t, a, b); });
}

int StepClass(const ExactMat9& t)
{
    auto e = [&](int r, int c) -> const mpq_class& { return t[3 * r + c]; };
    auto zeroRow = [&](int i) { return sgn(e(i, 0)) == 0 && sgn(e(i, 1)) == 0 && sgn(e(i, 2)) == 0; };
    auto parallel = [&](int a, int b) {
        return e(a, 1) * e(b, 2) == e(a, 2) * e(b, 1) && e(a, 2) * e(b, 0) == e(a, 0) * e(b, 2) &&
               e(a, 0) * e(b, 1) == e(a, 1) * e(b, 0);
    };
    return ClassOf(zeroRow, parallel);
}

std::optional<Mat3> RotationAbout(double m, double n, double p, double degrees)
{
    // The axis is first scaled by its largest component, so that the squares
    // neither overflow for a huge axis such as (1e200, 0, 0) nor vanish for a
    // tiny one; the direction is the same.
    const double big = std::max({std::fabs(m), std::fabs(n), std::fabs(p)});
    const double theta = degrees * 0.017453;
    if (!(big > 0) || !std::isfinite(big) || !std::isfinite(theta)) return std::nullopt;
    m /= big;
    n /= big;
    p /= big;
    const double L = std::sqrt(m * m + n * n + p * p);
    m /= L;
    n /= L;
    p /= L;
    const double c = std::cos(theta), s = std::sin(theta);
    return Mat3{1 + (c - 1) * (n * n + p * p), m * n - m * n * c - p * s, m * p - m * p * c + n * s,
                m * n - m * n * c + p * s,     1 + (c - 1) * (m * m + p * p), n * p - n * p * c - m * s,
                m * p - m * p * c - n * s,     n * p - n * p * c + m * s,     1 + (c - 1) * (m * m + n * n)};
}

void Camera::place()
{
    const double t = theta * 0.017453, f = phi * 0.017453;
    x = std::sin(t) * std::cos(f) * r;
    y = std::cos(t) * r;
    z = std::sin(t) * std::sin(f) * r;
}

bool Camera::turn(double dx, double dy)
{
    dy = -dy;
    if (!(theta + dy > 0) || theta + dy >= 180) return false;
    if (!std::isfinite(dx)) return false;
    phi += dx;
    theta += dy;
    if (phi > 360) phi -= 360;
    if (phi < 0) phi += 360;
    place();
    return true;
}

Camera StartCamera()
{
    Camera c;
    c.place();
    return c;
}

namespace {

constexpr double kPi = 3.141592;

// An arc from `from` on, one degree a point, at most `points` points and not
// beyond `to`: the half circles stop one point short of their far end.
Stroke Arc(double cu, double cv, double r, double from, double to, int points)
{
    Stroke s;
    const double step = kPi / 180;
    for (double t = from; t <= to && int(s.size()) < points; t += step)
        s.push_back({cu + r * std::cos(t), cv + r * std::sin(t), 0});
    return s;
}

std::array<double, 3> OnFace(Face face, double u, double v)
{
    switch (face) {
    case Face::Origin: return {u, v, 1};
    case Face::Back: return {u, v, 0};
    case Face::Top: return {u, 1, 1 - v};
    case Face::Bottom: return {u, 0, 1 - v};
    case Face::Right: return {1, v, 1 - u};
    case Face::Left: return {0, v, 1 - u};
    }
    return {u, v, 0};
}

// The strokes in face coordinates (u, v, unused).
const Lettering& FlatLettering()
{
    static const Lettering l = [] {
        Lettering f;
        f[0] = Arc(1.0 / 32, 0.5, 3.0 / 32, -kPi / 2, kPi / 2, 180);
        f[1] = Arc(7.0 / 32, 0.5, 3.0 / 32, kPi / 2, 3 * kPi / 2, 180);
        f[2] = Arc(9.0 / 32, 0.5, 3.0 / 32, -kPi / 2, kPi / 2, 180);
        f[3] = Arc(15.0 / 32, 0.5, 3.0 / 32, kPi / 2, 3 * kPi / 2, 180);
        f[4] = Arc(11.0 / 16, 0.5, 1.0 / 8, kPi / 2, 3 * kPi / 2 + kPi / 9, 201);
        f[4].push_back({11.0 / 16, 3.0 / 8, 0});
        f[4].push_back({11.0 / 16, 3.0 / 4, 0});
        f[5] = Arc(7.0 / 8, 9.0 / 16, 1.0 / 16, 0, 3 * kPi / 2, 271);
        f[6] = Arc(7.0 / 8, 7.0 / 16, 1.0 / 16, -kPi, kPi / 2, 270);
        return f;
    }();
    return l;
}

}  // namespace

Lettering FaceLettering(Face face)
{
    Lettering l = FlatLettering();
    for (Stroke& s : l)
        for (auto& p : s) p = OnFace(face, p[0], p[1]);
    return l;
}

void ApplyTo(Lettering& l, const Mat3& m)
{
    for (Stroke& s : l)
        for (auto& p : s) {
            const std::array<double, 3> q = p;
            for (int r = 0; r < 3; ++r) p[r] = m[3 * r] * q[0] + m[3 * r + 1] * q[1] + m[3 * r + 2] * q[2];
        }
}

void ScaleTo(Lettering& l, double factor)
{
    for (Stroke& s : l)
        for (auto& p : s)
            for (double& v : p) v *= factor;
}

ExactEntries ExactProduct(const ExactEntries& a, const ExactEntries& b)
{
    ExactEntries c;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            mpq_class sum;
            bool known = true;
            for (int k = 0; k < 3 && known; ++k) {
                const auto& x = a[3 * r + k];
                const auto& y = b[3 * k + col];
                known = x && y;
                if (known) sum += *x * *y;
            }
            if (known && !BeyondDouble(sum)) c[3 * r + col] = std::move(sum);
        }
    return c;
}

}  // namespace t3d
