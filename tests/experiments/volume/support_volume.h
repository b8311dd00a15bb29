#pragma once
// Helpers shared by the volume tests.
#include "testkit.h"

#include <QImage>
#include <array>
#include <gmpxx.h>

// Pixels of an OpenGL picture that differ from its grey background RGB(230,230,230)
// by more than 8 in some channel.
inline int NonBackground(const QImage& img)
{
    return img.width() * img.height() - PixelsNear(img, QColor(230, 230, 230), 8);
}

// The decimal text as the exact number it names.
inline mpq_class ExactDecimal(const QString& text, int places)
{
    const auto units = DecimalUnits(text, places);
    if (!units) qFatal("not a decimal: %s", qPrintable(text));
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    mpq_class q(mpz_class(QString::number(*units).toStdString()), scale);
    q.canonicalize();
    return q;
}

using Exact3 = std::array<mpq_class, 3>;

// A point as a coordinate label shows it, "(8.7,0,17.9)," or "( 0, 40.9, 0)",
// read as exact tenths.
inline Exact3 ShownPoint(const QString& caption)
{
    QString t = caption;
    t.remove(u'(').remove(u')');
    const QStringList parts = t.split(u',', Qt::SkipEmptyParts);
    if (parts.size() != 3) qFatal("not a shown point: %s", qPrintable(caption));
    Exact3 p;
    for (int c = 0; c < 3; ++c) p[c] = ExactDecimal(parts[c], 1);
    return p;
}

// The quadrilateral frustum a student reads off the page: base 0..3, top
// face 4..7, apex 8, its volume the pyramid over the base less the pyramid
// over the top face, each cut into two tetrahedra by a diagonal. The base is
// cut along 0-2; the top face along 4-6 or along 5-7.
// Six times the volume of the tetrahedron with vertices o, p, q, r: |det| of
// its three edges from o, expanded along the first edge.
inline mpq_class SixTetra(const Exact3& o, const Exact3& p, const Exact3& q, const Exact3& r)
{
    Exact3 a, b, c;
    for (int i = 0; i < 3; ++i) {
        a[i] = p[i] - o[i];
        b[i] = q[i] - o[i];
        c[i] = r[i] - o[i];
    }
    const mpq_class d =
        a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
    return abs(d);
}

inline mpq_class ShownFrustumVolume(const std::array<Exact3, 9>& v, bool topAlong57)
{
    // Six times a tetrahedron with the apex.
    auto six = [&](int i, int j, int k) { return SixTetra(v[8], v[i], v[j], v[k]); };
    const mpq_class base = six(0, 1, 2) + six(0, 2, 3);
    const mpq_class top = topAlong57 ? six(4, 5, 7) + six(5, 6, 7) : six(4, 5, 6) + six(4, 6, 7);
    return (base - top) / 6;
}

// q as a decimal text of `places` decimals, halves rounded away from zero.
inline QString DecimalText(const mpq_class& q, int places)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    const mpq_class m = abs(q) * scale;
    const mpz_class n = (2 * m.get_num() + m.get_den()) / (2 * m.get_den());
    QString digits = QString::fromStdString(n.get_str()).rightJustified(places + 1, u'0');
    if (places > 0) digits.insert(digits.size() - places, u'.');
    return (sgn(q) < 0 && sgn(n) != 0 ? QStringLiteral("-") : QString()) + digits;
}
