#pragma once
// Repeatable draws for experiment 10's generators, and right answers of its
// tasks 5 and 6 other than the sheet's own, worked out in GMP rationals from
// the shown numbers and the drawn factors, apart from the marking: the image
// plane's equation scaled to a leading 1, and the shown product regrouped as
// reflection · stretch · sheared shear.
#include "exactkit.h"
#include "experiments/transform3d/maths/t3d_tasks.h"
#include "shell/maths/numbers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <gmpxx.h>
#include <random>

// The generators mix the clock into the program's generator before each
// draw, so seeding it repeats nothing; while this lives, every Random() is
// drawn from the seed instead (and the clock is kept out).
struct SeededDraws {
    explicit SeededDraws(uint64_t seed) : rng(seed), source([this] { return uniform(rng); }) {}
    std::mt19937_64 rng;
    std::uniform_real_distribution<double> uniform{0, 1};
    ScriptedRandom source;
};

namespace t3dtruth {

// A 3×3 matrix, entry 3r + c holding row r, column c.
using Q3 = std::array<mpq_class, 9>;

// A shown whole number or one of the drawn whole-number factors, exactly.
inline mpq_class Whole(const QString& caption) { return mpq_class(caption.trimmed().toStdString()); }
inline Q3 Exact(const t3d::Mat3& m)
{
    Q3 q;
    for (int k = 0; k < 9; ++k) q[k] = mpq_class(m[k]);
    return q;
}
inline Q3 Exact(const t3d::Captions& c)
{
    Q3 q;
    for (int k = 0; k < 9; ++k) q[k] = Whole(c[k]);
    return q;
}

inline Q3 Mul(const Q3& a, const Q3& b)
{
    Q3 c;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            for (int k = 0; k < 3; ++k) c[3 * r + col] += a[3 * r + k] * b[3 * k + col];
    return c;
}

// The inverse by cofactors; m must be invertible.
inline Q3 Inverse(const Q3& m)
{
    auto at = [&](int r, int c) -> const mpq_class& { return m[3 * (r % 3) + c % 3]; };
    Q3 cof;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cof[3 * r + c] = at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
    const mpq_class det = m[0] * cof[0] + m[1] * cof[1] + m[2] * cof[2];
    Q3 inv;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) inv[3 * r + c] = cof[3 * c + r] / det;
    return inv;
}

inline bool AllWhole(const Q3& m)
{
    for (const mpq_class& x : m)
        if (x.get_den() != 1) return false;
    return true;
}

// As a student types it: "-2/3", "5", "0".
inline QString Typed(const mpq_class& x) { return QString::fromStdString(x.get_str()); }
inline t3d::Texts Typed(const Q3& m)
{
    t3d::Texts t;
    for (int k = 0; k < 9; ++k) t[k] = Typed(m[k]);
    return t;
}

// A matrix typed in finite decimals ("0.5", "-1.2"), or nullopt when an
// entry has none.
inline std::optional<t3d::Texts> Decimals(const Q3& m)
{
    t3d::Texts t;
    for (int k = 0; k < 9; ++k) {
        const std::optional<QString> d = DecimalText(m[k]);
        if (!d) return std::nullopt;
        t[k] = *d;
    }
    return t;
}

// The normal of the image plane of a shown singular matrix of rank 2: the
// cross product of two independent columns, in whole numbers. All zero when
// no two columns are independent.
inline std::array<mpq_class, 3> ImageNormal(const t3d::Captions& shown)
{
    const Q3 m = Exact(shown);
    for (int p = 0; p < 3; ++p)
        for (int q = p + 1; q < 3; ++q) {
            const mpq_class u[3] = {m[p], m[3 + p], m[6 + p]}, v[3] = {m[q], m[3 + q], m[6 + q]};
            std::array<mpq_class, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            if (n[0] != 0 || n[1] != 0 || n[2] != 0) return n;
        }
    return {};
}

// The shown product regrouped so that the shear comes last:
// J·E = E·(E⁻¹·J·E) for two factors, J·R·D = R·D·S″ with S″ = (RD)⁻¹·J·(RD)
// for three. The count to type and the grids, first grid leftmost.
struct Regrouped {
    QString count;
    std::array<Q3, 3> grids;
    int used = 0;
};
inline Regrouped ShearLast(const t3d::Task6& t)
{
    const Q3 J = Exact(t.factors[0]);
    Regrouped g;
    if (t.count == 2) {
        const Q3 E = Exact(t.factors[1]);
        g.count = QStringLiteral("2");
        g.grids = {E, Mul(Mul(Inverse(E), J), E), Q3{}};
        g.used = 2;
    } else {
        const Q3 RD = Mul(Exact(t.factors[1]), Exact(t.factors[2]));
        g.count = QStringLiteral("3");
        g.grids = {Exact(t.factors[1]), Exact(t.factors[2]), Mul(Mul(Inverse(RD), J), RD)};
        g.used = 3;
    }
    return g;
}

}  // namespace t3dtruth
