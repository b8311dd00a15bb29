// Clipping of plane segments to a picture and of space figures to the view:
// checked against exact rational arithmetic. Plane segments are cut again by
// another way (crossings with each edge); space figures by where sample
// points of the view fall rather than by constructing the clipped figure
// again.
#include "shell/maths/geometry.h"
#include "projectkit.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <gmpxx.h>
#include <limits>

Q_DECLARE_METATYPE(std::vector<SpacePoint>)

namespace {

// The picture of the plane rows: experiment 7's view in figure units.
const QRectF kPicture(-1, -1, 47.5, 25);

using ExactPoint = std::array<mpq_class, 2>;

ExactPoint Exact(QPointF p) { return {mpq_class(p.x()), mpq_class(p.y())}; }

// The part of a–b inside the rectangle, exactly: of the points where the
// segment meets an edge, and of its ends that lie inside, the ones nearest a
// and nearest b. Nothing when there are none.
std::optional<std::pair<ExactPoint, ExactPoint>> ExactlyInside(QPointF pa, QPointF pb, const QRectF& r)
{
    const ExactPoint a = Exact(pa), b = Exact(pb);
    const mpq_class lo[2] = {mpq_class(r.left()), mpq_class(r.top())};
    const mpq_class hi[2] = {mpq_class(r.right()), mpq_class(r.bottom())};
    auto at = [&](const mpq_class& s) {
        return ExactPoint{a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1])};
    };
    auto inside = [&](const ExactPoint& p) {
        return p[0] >= lo[0] && p[0] <= hi[0] && p[1] >= lo[1] && p[1] <= hi[1];
    };
    std::vector<mpq_class> found;
    if (inside(a)) found.push_back(0);
    if (inside(b)) found.push_back(1);
    for (int k = 0; k < 2; ++k) {
        const mpq_class d = b[k] - a[k];
        if (d == 0) continue;
        for (const mpq_class& edge : {lo[k], hi[k]}) {
            const mpq_class s = (edge - a[k]) / d;
            if (s >= 0 && s <= 1 && inside(at(s))) found.push_back(s);
        }
    }
    if (found.empty()) return std::nullopt;
    const auto [first, last] = std::minmax_element(found.begin(), found.end());
    return std::make_pair(at(*first), at(*last));
}

using Corners = std::vector<SpacePoint>;

SpacePoint P(double x, double y, double z) { return {{x, y, z}, {0.5, 0.5, 0.5}}; }

// Projection times model-view of a turned, shifted picture ten units wide
// whose depth range is wide enough to hold every plane near the view:
// turned by 40 degrees about (1, 2, 3), scaled by 0.1 across and 0.001 in
// depth, shifted by (0.1, -0.2, 0).
Mat4 View()
{
    using namespace projectkit;
    M4 scale = Identity();
    scale[0] = scale[5] = 0.1L;
    scale[10] = 0.001L;
    const M4 view = Translate(0.1L, -0.2L, 0) * scale * Rotate(40, 1, 2, 3);
    Mat4 m{};
    for (int i = 0; i < 16; ++i) m[i] = static_cast<double>(view[i]);
    return m;
}

// Device x, y of a point, exactly.
std::array<mpq_class, 2> Projected(const Mat4& m, const SpacePoint& s)
{
    std::array<mpq_class, 4> c;
    for (int r = 0; r < 4; ++r) {
        c[r] = mpq_class(m[12 + r]);
        for (int k = 0; k < 3; ++k) c[r] += mpq_class(m[4 * k + r]) * mpq_class(s.p[k]);
    }
    return {c[0] / c[3], c[1] / c[3]};
}

// A convex polygon's outline, exactly, for telling on which side of it a
// point lies.
class Outline {
public:
    explicit Outline(const std::vector<std::array<mpq_class, 2>>& poly)
    {
        mpq_class area = 0;  // twice the signed area: the corners' turning sense
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const auto& a = poly[i];
            const auto& b = poly[(i + 1) % poly.size()];
            area += a[0] * b[1] - a[1] * b[0];
            m_edges.push_back({a[0], a[1], b[0] - a[0], b[1] - a[1], 0});
        }
        for (Edge& e : m_edges) {
            if (sgn(area) < 0) {
                e.dx = -e.dx;
                e.dy = -e.dy;
            }
            e.length2 = e.dx * e.dx + e.dy * e.dy;
        }
    }
    // 1 inside by more than `margin`, -1 outside by more, 0 near the outline.
    int side(double x, double y, double margin) const
    {
        const mpq_class px(x), py(y), m2 = mpq_class(margin) * mpq_class(margin);
        int side = 1;
        for (const Edge& e : m_edges) {
            const mpq_class cross = e.dx * (py - e.y) - e.dy * (px - e.x);
            const bool near = cross * cross <= m2 * e.length2;
            if (cross < 0 && !near) return -1;
            if (near) side = 0;
        }
        return side;
    }

private:
    struct Edge {
        mpq_class x, y, dx, dy, length2;
    };
    std::vector<Edge> m_edges;
};

}  // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    // A segment with a vertex however far off keeps its part across the
    // picture: each end within 1e-9 of the picture's size of the exact one,
    // and never outside the picture. Each row is tried from both ends.
    void planeSegment_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QRectF>("picture");
        auto both = [](const QString& name, QPointF a, QPointF b, bool visible = true, QRectF picture = kPicture) {
            QTest::newRow(qPrintable(name)) << a << b << visible << picture;
            QTest::newRow(qPrintable(name + ", from the other end")) << b << a << visible << picture;
        };
        // Experiment 4's face (the square ±10 here) and experiment 1's
        // parallelograms (the square ±3000).
        const QRectF square(-10, -10, 20, 20), wide(-3000, -3000, 6000, 6000);
        both("square: crossing", QPointF(0, 0), QPointF(20, 0), true, square);
        both("square: through", QPointF(-1e6, 5), QPointF(1e6, 5), true, square);
        both("square: outside", QPointF(20, 20), QPointF(30, 40), false, square);
        both("parallelogram past the top", QPointF(900, 1800), QPointF(1350, 3150), true, wide);
        both("parallelogram side at 2e300", QPointF(0, 0), QPointF(2e300, 0), true, wide);
        both("parallelogram beside", QPointF(4000, 0), QPointF(4000, 100), false, wide);
        both("inside", QPointF(1, 2), QPointF(30, 20));
        both("over one edge", QPointF(10, 10), QPointF(60, 10));
        both("beside the picture", QPointF(50, -5), QPointF(60, 30), false);
        both("not finite", QPointF(qQNaN(), 0), QPointF(1, 1), false);
        both("infinite", QPointF(0, 0), QPointF(qInf(), 1), false);
        for (const double x : {1e4, 1e8, 1e12, 1e15, 1e16, 1e17, 1e20, 1e100, 1e200, 1e308}) {
            const QString far = QString::number(x, 'g', 3);
            // The triangle (0, 0), (X, 0), (0, 5) and its mirror image.
            both("shallow to " + far, QPointF(x, 0), QPointF(0, 5));
            both("level to -" + far, QPointF(-x, 5), QPointF(0, 5));
            both("shallow to -" + far, QPointF(-x, 5), QPointF(0, 0));
            both("steep to " + far, QPointF(3, x), QPointF(1, 0));
            both("steep to -" + far, QPointF(2, -x), QPointF(40, 20));
            // Through the top and the right edge near the top right corner.
            both("across a corner from " + far, QPointF(45 + x, 24.5 - 0.75 * x), QPointF(45, 24.5));
            both("both ends at " + far, QPointF(-x, 5), QPointF(x, 6));
        }
    }
    void planeSegment()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, visible);
        QFETCH(QRectF, picture);
        const auto seg = ClipSegment(a, b, picture);
        QCOMPARE(seg.has_value(), visible);
        if (!visible) return;
        const auto want = ExactlyInside(a, b, picture);
        QVERIFY(want);
        const mpq_class tolerance = mpq_class(1e-9) * mpq_class(std::max(picture.width(), picture.height()));
        const QPointF got[2] = {seg->first, seg->second};
        const ExactPoint exact[2] = {want->first, want->second};
        for (int e = 0; e < 2; ++e) {
            QVERIFY2(picture.contains(got[e]), qPrintable(QStringLiteral("end %1 outside").arg(e)));
            for (int k = 0; k < 2; ++k) {
                const mpq_class off = abs(Exact(got[e])[k] - exact[e][k]);
                QVERIFY2(off <= tolerance, qPrintable(QStringLiteral("end %1: (%2, %3), exactly (%4, %5)")
                                                          .arg(e)
                                                          .arg(got[e].x(), 0, 'g', 17)
                                                          .arg(got[e].y(), 0, 'g', 17)
                                                          .arg(exact[e][0].get_d(), 0, 'g', 17)
                                                          .arg(exact[e][1].get_d(), 0, 'g', 17)));
            }
        }
    }

    void polygon_data()
    {
        QTest::addColumn<Corners>("corners");
        QTest::addColumn<bool>("visible");
        const double huge = 1e200, largest = 1.7e308;
        QTest::newRow("inside") << Corners{P(0, 0, 0), P(2, 0, 0), P(0, 3, 1)} << true;
        QTest::newRow("over the border") << Corners{P(-30, -30, 0), P(30, -30, 0), P(30, 30, 0), P(-30, 30, 0)}
                                         << true;
        QTest::newRow("a corner at 1e200") << Corners{P(0, 0, 0), P(huge, 0, 0), P(0, huge, 0)} << true;
        QTest::newRow("far corners, their edge across the view")
            << Corners{P(-huge, 1, 0), P(huge, 1.5, 0), P(0, -huge, 5)} << true;
        QTest::newRow("far corners all round")
            << Corners{P(-huge / 2, -huge / 2, 1), P(huge / 2, -huge / 2, 1), P(huge / 2, huge / 2, 1),
                       P(-huge / 2, huge / 2, 1)}
            << true;
        QTest::newRow("near the largest double")
            << Corners{P(largest, 0, 0), P(0, largest, 0), P(-largest, -largest, 0)} << true;
        QTest::newRow("a thin sliver from afar") << Corners{P(-huge, 0, 0), P(3, 2, 0), P(3, 2.5, 0)} << true;
        QTest::newRow("outside") << Corners{P(1e5, 1e5, 0), P(2e5, 1e5, 0), P(1e5, 2e5, 0)} << false;
        QTest::newRow("far outside") << Corners{P(1e300, 1e300, 0), P(2e300, 1e300, 0), P(1e300, 2e300, 0)}
                                     << false;
        QTest::newRow("not finite") << Corners{P(0, 0, 0), P(std::numeric_limits<double>::infinity(), 0, 0),
                                               P(0, 1, 0)}
                                    << false;
    }
    void polygon()
    {
        QFETCH(Corners, corners);
        QFETCH(bool, visible);
        const Mat4 m = View();
        const std::vector<SpacePoint> clipped = ClipPolygonToView(m, corners);
        QCOMPARE(!clipped.empty(), visible);
        if (!visible) return;
        QVERIFY(clipped.size() >= 3);
        std::vector<std::array<mpq_class, 2>> wholeCorners, partCorners;
        for (const SpacePoint& s : corners) wholeCorners.push_back(Projected(m, s));
        for (const SpacePoint& s : clipped) {
            for (double v : s.p) QVERIFY(std::abs(v) <= 1);
            partCorners.push_back({mpq_class(s.p[0]), mpq_class(s.p[1])});
            QCOMPARE(s.rgb, (std::array<double, 3>{0.5, 0.5, 0.5}));
        }
        const Outline whole(wholeCorners), part(partCorners);
        // Every sample point of the view well inside the projected polygon is
        // inside the clipped one, and every one well outside is outside.
        int inside = 0;
        for (int i = 1; i < 40; ++i)
            for (int j = 1; j < 40; ++j) {
                const double x = -1 + i / 20.0, y = -1 + j / 20.0;
                const int want = whole.side(x, y, 1e-9);
                if (want == 0) continue;
                QVERIFY2(part.side(x, y, 0) == want, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                inside += want > 0;
            }
        QVERIFY(inside > 0);
    }

    // A segment keeps to its exact line, ends on the view's border unless
    // its own end is inside, and goes missing only when it misses the view.
    void segment_data()
    {
        QTest::addColumn<Corners>("ends");
        QTest::addColumn<bool>("visible");
        const double huge = 1e200;
        QTest::newRow("inside") << Corners{P(0, 0, 0), P(2, 1, 0)} << true;
        QTest::newRow("one end far") << Corners{P(1, 1, 0), P(huge, 0, 0)} << true;
        QTest::newRow("both ends far, across the view") << Corners{P(-huge, 1, 0), P(huge, 1.5, 0)} << true;
        QTest::newRow("near the largest double") << Corners{P(-1.7e308, 0, 0), P(1.7e308, 1, 0)} << true;
        QTest::newRow("far, beside the view") << Corners{P(-huge, 1e100, 0), P(huge, 1e100, 0)} << false;
        QTest::newRow("not finite") << Corners{P(std::nan(""), 0, 0), P(1, 1, 0)} << false;
    }
    void segment()
    {
        QFETCH(Corners, ends);
        QFETCH(bool, visible);
        const Mat4 m = View();
        const auto seg = ClipSegmentToView(m, ends[0], ends[1]);
        QCOMPARE(seg.has_value(), visible);
        if (!visible) return;
        const auto a = Projected(m, ends[0]), b = Projected(m, ends[1]);
        for (const SpacePoint& s : {seg->first, seg->second}) {
            // On the exact line through the projected ends, to 1e-12.
            const mpq_class dx = b[0] - a[0], dy = b[1] - a[1];
            const mpq_class cross = dx * (mpq_class(s.p[1]) - a[1]) - dy * (mpq_class(s.p[0]) - a[0]);
            QVERIFY(cross * cross <= mpq_class(1e-24) * (dx * dx + dy * dy));
            const bool onBorder = std::abs(std::abs(s.p[0]) - 1) < 1e-12 || std::abs(std::abs(s.p[1]) - 1) < 1e-12;
            const bool anEnd = (abs(mpq_class(s.p[0]) - a[0]) < 1e-12 && abs(mpq_class(s.p[1]) - a[1]) < 1e-12) ||
                               (abs(mpq_class(s.p[0]) - b[0]) < 1e-12 && abs(mpq_class(s.p[1]) - b[1]) < 1e-12);
            QVERIFY(onBorder || anEnd);
        }
    }
};

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
