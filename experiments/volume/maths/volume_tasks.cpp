/*
 * Draws the four random solids, works out their volumes and marks the answers typed for them. The
 * generators build vertices from random angles, lengths or directions, bring them to tenths and
 * take the volume from determinants of edges meeting at one vertex. For the frustums that vertex
 * is the apex, and the volume is a difference of two pyramids. Marking is separate: MarkSheet gets
 * the typed texts and an Expected filled by the caller, reads the apex through ReadApex and
 * compares each item with a narrow and a wide band.
 */
#include "experiments/volume/maths/volume_tasks.h"

#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>

namespace volume {

namespace {

constexpr double kPi = 3.1415926;      // the edges of tasks 2 and 3
constexpr double kPiBase = 3.141592;   // the base circle of task 5
// A top face is drawn again until vertex 7 lies at a sensible height. The odds
// of a miss are small; after this many misses in a row the face is laid level,
// which always lands inside the band, so a generate never hangs.
constexpr int kMaxTopPasses = 1000;

double R() { return Random(); }

// Edges 3, 1, 2 of tasks 2 and 3, drawn in that order from nine values.
std::array<Vec3, 3> EdgeTriple()
{
    // With R() in [0, 1) the azimuth is 40 to 49 degrees, the elevation 45 to 89 and the length 15
    // to 19, so edge 3 is the one that rises steeply.
    const int a = int(Truncate(10 * R() + 40));
    const int e = int(Truncate(45 * R() + 45));
    const int l = int(Truncate(5 * R() + 15));
    const Vec3 e3 = EdgeVector(a, e, l);
    // Edges 1 and 2 lie on either side of edge 3, at azimuths of -9 to 9 and 80 to 98 degrees, and
    // are level or dip slightly. This keeps the three edges well apart, so the solid does not come
    // out flat.
    const int a1 = a - int(Truncate(10 * R() + 40));
    const int el1 = int(Truncate(-10 * R()));
    const int l1 = int(Truncate(5 * R() + 15));
    const Vec3 e1 = EdgeVector(a1, el1, l1);
    const int a2 = a + int(Truncate(10 * R() + 40));
    const int el2 = int(Truncate(-10 * R()));
    const int l2 = int(Truncate(5 * R() + 15));
    const Vec3 e2 = EdgeVector(a2, el2, l2);
    return {e1, e2, e3};
}

double AbsDet(const Vec3& apex, const Vec3& a, const Vec3& b, const Vec3& c)
{
    // This is six times the volume of the tetrahedron with these four corners, so the callers
    // divide their sums by 6.
    return std::fabs(Det3(Minus(a, apex), Minus(b, apex), Minus(c, apex)));
}

// A substring from a 1-based start and a count: a negative count is an error, which the
// submit skips, so that piece reads as 0.
QString Mid(const QString& s, qsizetype start, qsizetype count, bool& ok)
{
    ok = count >= 0;
    // A start past the end is no error: ok stays true and the piece is empty, which Piece also
    // reads as 0.
    if (!ok || start > s.size()) return QString();
    return s.mid(start - 1, count);
}

// The value of the substring (s, start, count): a failing substring, or one
// of nothing but blanks, is 0; nullopt when it holds text that is no number.
std::optional<double> Piece(const QString& s, qsizetype start, qsizetype count)
{
    bool ok = true;
    const QString part = Mid(s, start, count, ok);
    return ok ? AnswerDouble(part, 0) : 0.0;
}

}  // namespace


double Det3(const Vec3& c1, const Vec3& c2, const Vec3& c3)
{
    // a(r, c) with c = 1..3 the given columns.
    auto a = [&](int r, int c) { return c == 1 ? c1[r] : c == 2 ? c2[r] : c3[r]; };
    const double plus = a(0, 1) * a(1, 2) * a(2, 3) + a(0, 2) * a(1, 3) * a(2, 1) + a(0, 3) * a(1, 1) * a(2, 2);
    const double minus = a(0, 3) * a(1, 2) * a(2, 1) + a(0, 1) * a(1, 3) * a(2, 2) + a(0, 2) * a(1, 1) * a(2, 3);
    return plus - minus;
}

double Distance3(const Vec3& p, const Vec3& q)
{
    const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 EdgeVector(int azimuthDeg, int elevationDeg, int length)
{
    // The y axis points up, so the elevation goes into y and the azimuth turns from x towards z:
    // azimuth 0, elevation 0 and length 15 give (15, 0, 0).
    const double az = azimuthDeg * kPi / 180, el = elevationDeg * kPi / 180;
    const double x = std::cos(el) * length * std::cos(az);
    const double y = std::sin(el) * length;
    const double z = std::cos(el) * length * std::sin(az);
    return {TruncateDecimals(x, 1), TruncateDecimals(y, 1), TruncateDecimals(z, 1)};
}

Tetrahedron GenerateTetrahedron()
{
    Tetrahedron t;
    const auto e = EdgeTriple();
    Vec3 corner;
    for (int c = 0; c < 3; ++c) corner[c] = Truncate(-50 * R()) / 10;
    t.v[0] = corner;
    // A sum of tenths picks up binary noise, so it is brought back to one decimal before the
    // volume is taken from it.
    for (int j = 1; j <= 3; ++j)
        for (int c = 0; c < 3; ++c) t.v[j][c] = TruncateHalfAway(e[j - 1][c] + corner[c], 1);
    t.volume = std::fabs(Det3(Minus(t.v[1], t.v[0]), Minus(t.v[2], t.v[0]), Minus(t.v[3], t.v[0]))) / 6;
    return t;
}

Parallelepiped GenerateParallelepiped()
{
    Parallelepiped p;
    const auto e = EdgeTriple();
    Vec3 corner;
    for (int c = 0; c < 3; ++c) corner[c] = Truncate(-80 * R()) / 10;
    // The entries of m are offsets from the corner; the corner is added once to each below, so
    // entry 0 is not needed.
    Pts<8> m{};
    for (int c = 0; c < 3; ++c) {
        m[1][c] = e[0][c];
        m[2][c] = e[1][c];
        m[3][c] = e[2][c];
        m[4][c] = m[2][c] + m[1][c];
        m[5][c] = m[3][c] + m[1][c];
        m[6][c] = m[3][c] + m[2][c];
        m[7][c] = m[2][c] + m[1][c] + m[3][c];
    }
    p.v[0] = corner;
    for (int j = 1; j <= 7; ++j)
        for (int c = 0; c < 3; ++c) p.v[j][c] = TruncateHalfAway(m[j][c] + corner[c], 1);
    p.volume = std::fabs(Det3(Minus(p.v[1], p.v[0]), Minus(p.v[2], p.v[0]), Minus(p.v[3], p.v[0])));
    return p;
}

Frustum3 GenerateFrustum3()
{
    Frustum3 f;
    const double sqrt3 = std::sqrt(3.0);
    const double h = Truncate(51 * R() + 300) / 10;
    const Vec3 apex{0, h, 0};
    // These are whole-number directions from the apex to the three corners. Multiplying the same
    // direction by b and by t puts both ends of a side edge on one line through the apex.
    int X[3], Y[3], Z[3];
    Z[0] = int(Truncate(6 * R() + 5));
    Y[0] = -int(Truncate(6 * R() + 15));
    X[0] = int(Truncate((-Z[0] / sqrt3 + 2) + 8 * R()));
    X[1] = -int(Truncate(6 * R() + 5));
    Y[1] = -int(Truncate(6 * R() + 15));
    // X[1] is -5 or less, so s is negative and Z[1] falls between s and -s: X[1] = -5 gives s =
    // -3.66 and a value between -3.66 and 3.66 before truncation.
    const double s = sqrt3 * X[1] + 5;
    Z[1] = int(Truncate(s + 2 * R() * std::fabs(s)));
    Z[2] = -int(Truncate(6 * R() + 5));
    Y[2] = -int(Truncate(6 * R() + 15));
    X[2] = int(Truncate((Z[2] / sqrt3 + 2) + 8 * R()));
    // t is 1.0 to 1.5 and b is 2.0 to 2.5, so the end made with b is always the larger and lower
    // one. With h = 30 and Y = -15, b = 2 puts a corner at height 0 and t = 1 puts it at 15.
    const double t = Truncate(6 * R() + 10) / 10;
    const double b = Truncate(6 * R() + 20) / 10;
    for (int i = 0; i < 3; ++i) {
        f.v[i] = {X[i] * b, TruncateHalfAway(Y[i] * b + h, 1), Z[i] * b};
        f.v[i + 3] = {X[i] * t, TruncateHalfAway(Y[i] * t + h, 1), Z[i] * t};
    }
    f.v[6] = apex;
    f.volume = (AbsDet(apex, f.v[0], f.v[1], f.v[2]) - AbsDet(apex, f.v[3], f.v[4], f.v[5])) / 6;
    return f;
}

Vec3 BaseVertex(int angleDeg)
{
    const double a = angleDeg * kPiBase / 180;
    // Cutting 200 times the cosine to a whole number and dividing by 10 leaves tenths: 60 degrees
    // gives (10, 0, 17.3).
    return {Truncate(200 * std::cos(a)) / 10, 0, Truncate(200 * std::sin(a)) / 10};
}

bool PlaceTopFace(Frustum4& f, double y4, double y5, double y6)
{
    const Vec3 apex = f.v[8];
    const double ys[3] = {y4, y5, y6};
    for (int k = 4; k <= 6; ++k) {
        const Vec3& b = f.v[k - 4];
        const double y = ys[k - 4];
        // The point where the line from the apex to the base vertex reaches height y. With the
        // apex at height 40 and y = 20 it is halfway, so a base x of 10 becomes 5. The base lies
        // at height 0, below the apex, so the divisor is not 0.
        f.v[k] = {TruncateHalfAway((y - apex[1]) * (b[0] - apex[0]) / (b[1] - apex[1]) + apex[0], 1), y,
                  TruncateHalfAway((b[2] - apex[2]) * (y - apex[1]) / (b[1] - apex[1]) + apex[2], 1)};
    }
    const Vec3 u = Minus(f.v[5], f.v[4]), w = Minus(f.v[6], f.v[4]);
    // n is the normal of the plane through vertices 4, 5 and 6, and with d below the plane is n*p
    // + d = 0. Vertex 7 is the apex plus s times the way to base vertex 3; an apex at height 40
    // and a level plane at 20 give s = 0.5.
    const Vec3 n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    auto dot = [](const Vec3& p, const Vec3& q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    const double d = -dot(n, f.v[4]);
    const double div = dot(n, Minus(f.v[3], apex));
    if (div == 0 || !std::isfinite(div)) return false;
    const double s = -(dot(n, apex) + d) / div;
    for (int c = 0; c < 3; ++c) f.v[7][c] = TruncateHalfAway((f.v[3][c] - apex[c]) * s + apex[c], 1);
    return std::isfinite(f.v[7][1]);
}

Frustum4 GenerateFrustum4()
{
    Frustum4 f;
    // The first angle and each step are 50 to 89 degrees. Three steps make 267 at most, so the
    // corners follow each other round the circle without passing the first one.
    int g = int(Truncate(40 * R() + 50));
    f.v[0] = BaseVertex(g);
    for (int k = 1; k <= 3; ++k) {
        g += int(Truncate(40 * R() + 50));
        f.v[k] = BaseVertex(g);
    }
    f.v[8] = {0, Truncate(101 * R() + 400) / 10, 0};
    auto inBand = [&] { return f.v[7][1] >= 5 && f.v[7][1] <= 30; };
    bool placed = false;
    while (!placed && f.passes < kMaxTopPasses) {
        ++f.passes;
        const double y4 = Truncate(101 * R() + 150) / 10;
        const double y5 = Truncate(101 * R() + 150) / 10;
        const double y6 = Truncate(101 * R() + 150) / 10;
        // The height of vertex 7 is tested only after PlaceTopFace succeeds, since a failure can
        // leave the value of an earlier pass there.
        placed = PlaceTopFace(f, y4, y5, y6) && inBand();
    }
    // The result can be ignored: a level plane is not parallel to a line falling from the apex to
    // the base, and vertex 7 also comes out at height 20.
    if (!placed) PlaceTopFace(f, 20, 20, 20);
    f.volume = Frustum4Volume(f.v, TopSplit::Along46);
    return f;
}

double Frustum4Volume(const Pts<9>& v, TopSplit split)
{
    const Vec3& a = v[8];
    const double base = AbsDet(a, v[0], v[1], v[2]) + AbsDet(a, v[0], v[2], v[3]);
    if (split == TopSplit::Along46) return ((base - AbsDet(a, v[4], v[5], v[6])) - AbsDet(a, v[4], v[6], v[7])) / 6;
    return ((base - AbsDet(a, v[4], v[5], v[7])) - AbsDet(a, v[5], v[6], v[7])) / 6;
}

QString VertexCaption(const Vec3& v)
{
    return QStringLiteral("(%1,%2,%3),").arg(GeneralText(v[0]), GeneralText(v[1]), GeneralText(v[2]));
}

QString ApexCaption(const Vec3& v)
{
    return QStringLiteral("(%1,%2,%3)").arg(SignedText(v[0]), SignedText(v[1]), SignedText(v[2]));
}

std::optional<Vec3> ReadApex(const QString& text)
{
    const QString t = text.trimmed();
    // For "(0,45.3,0)" p1 is 3, so x is the single character from position 2. The rest is
    // "45.3,0)", where p2 is 5: y is its first 4 characters and z the one before the bracket. In
    // an empty box all three counts are negative, which reads as (0, 0, 0).
    const qsizetype p1 = t.indexOf(u',') + 1;
    const auto x = Piece(t, 2, p1 - 2);
    const QString u = p1 == 0 ? t : t.right(t.size() - p1);
    const qsizetype p2 = u.indexOf(u',') + 1;
    const auto y = Piece(u, 1, p2 - 1);
    const auto z = Piece(u, p2 + 1, u.size() - p2 - 1);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
}

bool HasFullWidthPunctuation(const QString& text)
{
    return text.contains(u'（') || text.contains(u'）') || text.contains(u'，');
}

Marks MarkSheet(const std::array<QString, 5>& typed, const Expected& e)
{
    Marks m;
    if (HasFullWidthPunctuation(typed[2])) {
        // The grades are still Wrong and the score 0 at this point, so a caller must look at
        // formatError before using them.
        m.formatError = true;
        return m;
    }
    // The bands are strict: a difference of exactly the tolerance, typed as a
    // decimal, must fall outside however the binary arithmetic rounds it.
    auto within = [](double d, double band) { return d < band - 1e-9; };
    struct Item {
        double full, fullPts, partPts;
    };
    // Full marks add up to 100. Partial marks need a difference below 1, whatever the item.
    const Item items[5] = {{0.0001, 15, 8}, {0.0001, 15, 8}, {0.0001, 20, 10}, {0.0001, 20, 10}, {0.001, 30, 15}};
    // The 0 for item 2 is only a filler, as the apex is compared coordinate by coordinate with
    // e.apex.
    const double expected[5] = {e.ans2, e.ans3, 0, e.ans4, e.ans5};
    // Item 5 is measured against the nearer of the frustum's two readings.
    auto distance = [&](int i, double v) {
        const double d = std::fabs(v - expected[i]);
        return i == 4 ? std::min(d, std::fabs(v - e.ans5Split57)) : d;
    };
    for (int i = 0; i < 5; ++i) {
        bool full = false, part = false;
        // Text that is no number ("5abc", "1 2", a value beyond a double)
        // marks the item wrong; an empty box is 0.
        if (i == 2) {
            const auto p = ReadApex(typed[i]);
            // Both flags start true for a readable apex and each coordinate can only clear them,
            // so the worst one decides: 45 typed for a height of 45.3 earns the partial 10 points.
            full = part = p.has_value();
            for (int c = 0; c < 3 && p; ++c) {
                const double d = std::fabs((*p)[c] - e.apex[c]);
                full = full && within(d, items[i].full);
                part = part && within(d, 1);
            }
        } else {
            const auto v = AnswerDouble(typed[i], 0);
            if (v) {
                const double d = distance(i, *v);
                full = within(d, items[i].full);
                part = within(d, 1);
            }
        }
        if (full) {
            m.grade[i] = Grade::Full;
            m.score += items[i].fullPts;
        } else if (part) {
            m.grade[i] = Grade::Partial;
            m.score += items[i].partPts;
        } else {
            m.grade[i] = Grade::Wrong;
        }
    }
    return m;
}

}  // namespace volume
