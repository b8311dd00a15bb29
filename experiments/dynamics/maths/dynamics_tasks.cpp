#include "experiments/dynamics/maths/dynamics_tasks.h"

#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gmpxx.h>
#include <optional>

namespace dyn {

namespace {

// Tolerances in the marking are strict decimal bands. A difference that is
// exactly on the band's edge in decimal (1.999 against 2 with band 0.001) may
// come out a hair inside in binary; the allowance keeps it outside, as a
// strict band means.
constexpr double kEdge = 1e-9;
bool Within(double d, double band) { return d < band - kEdge; }

double Hundredth(double span, double base) { return TruncateHalfUp(Random() * span + base, 2); }

// A hundredth drawn again while it is 1: an eigenvalue 1 neither attracts nor
// repels, so a block or matrix holding it has no kind to ask for.
double HundredthNotOne(double span, double base)
{
    double x = Hundredth(span, base);
    for (int tries = 1; x == 1 && tries < kMaxDraws; ++tries) x = Hundredth(span, base);
    if (x == 1) x = base < 1 ? 0.99 : 1.01;
    return x;
}

// The eigenvector check: u is not zero and A u = lambda u in both rows.
bool IsEigenvector(const Mat2& A, double lambda, double x, double y)
{
    if (x == 0 && y == 0) return false;
    return std::abs(A[0][0] * x + A[0][1] * y - lambda * x) < 1e-10 &&
           std::abs(A[1][0] * x + A[1][1] * y - lambda * y) < 1e-10;
}

}  // namespace

Mat2 Mul(const Mat2& x, const Mat2& y)
{
    Mat2 r{};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) r[i][j] = x[i][0] * y[0][j] + x[i][1] * y[1][j];
    return r;
}

Blocks SetMat()
{
    Blocks m{};
    // The attractor: two distinct entries from 0.20 to 0.99.
    m[0][0] = HundredthNotOne(0.8, 0.2);
    m[1][1] = HundredthNotOne(0.8, 0.2);
    if (m[0][0] == m[1][1]) m[0][0] = m[0][0] == 0.5 ? 0.6 : 0.5;
    // The repeller: two distinct entries from 1.01 to 4.00.
    m[0][2] = HundredthNotOne(3, 1);
    m[1][3] = HundredthNotOne(3, 1);
    if (m[0][2] == m[1][3]) m[0][2] = m[0][2] == 1.2 ? 1.4 : 1.2;
    // The saddle: one from each range, so its entries always differ.
    m[0][4] = HundredthNotOne(3, 1);
    m[1][5] = HundredthNotOne(0.8, 0.2);
    return m;
}

const std::array<QString, 7>& Perms()
{
    static const std::array<QString, 7> p{QString(),          QStringLiteral("123"), QStringLiteral("132"),
                                          QStringLiteral("213"), QStringLiteral("231"), QStringLiteral("312"),
                                          QStringLiteral("321")};
    return p;
}

int DrawOrder()
{
    const int o = static_cast<int>(Truncate(Random() * 6 + 1));
    return std::clamp(o, 1, 6);
}

int KindOfTask(int order, int task) { return Perms()[std::clamp(order, 1, 6)].at(task - 1).digitValue(); }

Mat2 BlockOfKind(const Blocks& m, int kind)
{
    const int c = 2 * (kind - 1);
    return {{{m[0][c], m[0][c + 1]}, {m[1][c], m[1][c + 1]}}};
}

Mat2 BasisP(int j)
{
    switch (j) {
    case 2: return {{{2, -3}, {-1, 2}}};
    case 3: return {{{1, -2}, {-1, 3}}};
    case 4: return {{{3, -1}, {-2, 1}}};
    default: return {{{1, -1}, {-1, 2}}};
    }
}

Mat2 BasisPinv(int j)
{
    switch (j) {
    case 2: return {{{2, 3}, {1, 2}}};
    case 3: return {{{3, 2}, {1, 1}}};
    case 4: return {{{1, 1}, {2, 3}}};
    default: return {{{2, 1}, {1, 1}}};
    }
}

int DrawBasis() { return std::clamp(static_cast<int>(Truncate(Random() * 4 + 1)), 1, 4); }

std::pair<double, double> DrawTask4Eigenvalues()
{
    const double d1 = HundredthNotOne(1.8, 0.2);
    double d2 = HundredthNotOne(1.8, 0.2);
    for (int tries = 1; d2 == d1; ++tries) d2 = tries < kMaxDraws ? HundredthNotOne(1.8, 0.2) : (d1 == 0.5 ? 0.6 : 0.5);
    return {d1, d2};
}

Mat2 Task4Matrix(int j, double d1, double d2)
{
    const Mat2 diag{{{d1, 0}, {0, d2}}};
    Mat2 A = Mul(Mul(BasisP(j), diag), BasisPinv(j));
    for (auto& row : A)
        for (double& x : row) {
            if (x != 0) x = TruncateNudged(x, 2, 0.01) + 0.0;  // never a negative zero
        }
    return A;
}

Model SetT6()
{
    // The coefficients are drawn as whole hundredths A = 100a, B = 100b,
    // D = 100d, P = 100p0, so that the tests on the model are exact.
    auto draw = [](double span, double base) { return static_cast<long long>(Truncate((Random() * span + base) * 100)); };
    long long A = 0, B = 0;
    int tries = 0;
    do {
        A = draw(0.35, 0.25);
        B = draw(0.35, 0.25);
    } while (A <= B && ++tries < kMaxDraws);
    if (A <= B) {
        A = 59;
        B = 25;
    }
    const long long D = draw(0.3, 1.1);
    // At p = pcrit = (1 - a)(d - 1) / b the larger eigenvalue is 1: B P equals
    // this product exactly when the populations stay level.
    const long long level = (100 - A) * (D - 100);
    // Two distinct real eigenvalues: (a - d)^2 - 4 b p0 > 0, in ten-thousandths.
    auto fits = [&](long long P) { return (A - D) * (A - D) - 4 * B * P > 0 && B * P != level; };
    long long P = 0;
    tries = 0;
    do P = draw(0.3, 0.1);
    while (!fits(P) && ++tries < kMaxDraws);
    if (!fits(P)) P = B * 10 == level ? 11 : 10;  // both always have real, distinct eigenvalues

    Model m;
    m.a = A / 100.0;
    m.b = B / 100.0;
    m.d = D / 100.0;
    m.p0 = P / 100.0;
    // pcrit truncated to 4 decimals: 10000 pcrit = 100 level / B, cut to a whole number.
    m.pcrit = static_cast<double>(100 * level / B) / 10000;
    return m;
}

double CutHundredths(double x)
{
    // Beyond 1e15 a double holds no hundredths to cut (and x * 100 could overflow).
    if (!std::isfinite(x) || std::abs(x) >= 1e15) return x;
    return TruncateNudged(x, 2, 0.1);
}

namespace {

constexpr mp_bitcnt_t kBits = 256;

mpf_class Float(const mpq_class& q) { return mpf_class(q, kBits); }

}  // namespace

// A long typed number is nearer to its double's binary value than to any
// shorter decimal.
mpq_class ExactEntry(double x)
{
    const QString shown = GeneralText(x);
    return NumericValue(shown) == x ? FracValue(shown) : mpq_class(x);
}

EigenSystem Analyse(const Mat2& A)
{
    if (!AllFinite(A)) {
        EigenSystem r;
        r.re = r.im = std::nan("");
        return r;
    }
    return Analyse(
        std::array<mpq_class, 4>{ExactEntry(A[0][0]), ExactEntry(A[0][1]), ExactEntry(A[1][0]), ExactEntry(A[1][1])});
}

EigenSystem Analyse(const std::array<mpq_class, 4>& m)
{
    EigenSystem r;
    const mpq_class &a = m[0], &b = m[1], &c = m[2], &d = m[3];
    const mpq_class delta = a - d, trace = a + d;
    const mpq_class disc = delta * delta + 4 * b * c;
    if (sgn(disc) <= 0) {
        r.kind = sgn(disc) == 0 ? EigenSystem::Kind::Repeated : EigenSystem::Kind::Complex;
        r.re = NearestDouble(trace / 2);
        r.im = sgn(disc) == 0 ? 0.0 : NearestDouble(mpq_class(mpf_class(sqrt(Float(-disc)) / 2, kBits)));
        return r;
    }
    r.kind = EigenSystem::Kind::Real;
    auto quotient = [](const mpq_class& p, const mpq_class& q) { return NearestDouble(p / q); };

    if (sgn(b) == 0 || sgn(c) == 0) {
        // Triangular: the eigenvalues are the diagonal entries, exactly, and
        // each eigenvector follows from the zeros of A - l I.
        if (sgn(delta) > 0) {  // l1 = a, l2 = d
            r.l1 = NearestDouble(a);
            r.l2 = NearestDouble(d);
            r.v1 = {1, quotient(c, delta)};   // (a - d, c)
            r.v2 = {quotient(-b, delta), 1};  // (-b, a - d)
        } else {  // l1 = d, l2 = a
            r.l1 = NearestDouble(d);
            r.l2 = NearestDouble(a);
            r.v1 = sgn(b) != 0 ? std::array<double, 2>{1, quotient(-delta, b)} : std::array<double, 2>{0, 1};
            r.v2 = sgn(c) != 0 ? std::array<double, 2>{quotient(delta, c), 1} : std::array<double, 2>{1, 0};
        }
        return r;
    }

    // The root of larger magnitude from the formula whose signs agree, the
    // other as det / that root: neither loses digits to cancellation.
    const mpf_class s(sqrt(Float(disc)), kBits), t = Float(trace), det = Float(a * d - b * c);
    mpf_class l1(0, kBits), l2(0, kBits);
    if (sgn(trace) >= 0) {
        l1 = (t + s) / 2;
        l2 = det / l1;
    } else {
        l2 = (t - s) / 2;
        l1 = det / l2;
    }
    r.l1 = NearestDouble(mpq_class(l1));
    r.l2 = NearestDouble(mpq_class(l2));
    // y1 = (l1 - a) / b and x2 = (l2 - d) / c, each in the form whose terms
    // share a sign; (l1 - a)(l1 - d) = (l2 - a)(l2 - d) = b c links the two.
    const mpf_class dl = Float(delta), B = Float(b), C = Float(c);
    const mpf_class y1(sgn(delta) <= 0 ? mpf_class((s - dl) / (2 * B), kBits) : mpf_class(2 * C / (dl + s), kBits),
                       kBits);
    const mpf_class x2(sgn(delta) < 0 ? mpf_class((dl - s) / (2 * C), kBits) : mpf_class(-2 * B / (dl + s), kBits),
                       kBits);
    r.v1 = {1, NearestDouble(mpq_class(y1))};
    r.v2 = {NearestDouble(mpq_class(x2)), 1};
    return r;
}

bool Tezhengzhi(const Mat2& A, Eigen& e)
{
    const EigenSystem x = Analyse(A);
    if (x.kind != EigenSystem::Kind::Real) return false;
    e.E[0][0] = x.v1[0];
    e.E[1][0] = x.v1[1];
    e.E[0][1] = x.v2[0];
    e.E[1][1] = x.v2[1];
    e.E[0][2] = RoundHalfAway(x.l1, 4);
    e.E[1][2] = RoundHalfAway(x.l2, 4);
    auto slope = [](const std::array<double, 2>& v) { return v[0] != 0 ? RoundHalfAway(v[1] / v[0], 4) : std::nan(""); };
    e.slope = {slope(x.v1), slope(x.v2)};
    return true;
}

namespace {

// A numeric answer box: its value; 0 for an empty box (nothing but blanks),
// as the sheet reads one; nullopt for text that is no number, which fails
// every check that needs the box.
std::optional<double> Answer(const QStringList& boxes, int i) { return AnswerDouble(boxes.value(i)); }

// The same for a box that must be filled: nullopt for an empty box too.
std::optional<double> FilledAnswer(const QStringList& boxes, int i)
{
    const TypedNumber n = ReadTypedNumber(boxes.value(i));
    return n.isNumber() ? std::optional<double>(n.nearest) : std::nullopt;
}

}  // namespace

QString ReducedLine(const QString& text)
{
    QString t = AnswerText(text);
    t.removeIf([](QChar c) { return c.isSpace(); });
    return t;
}

Mark MarkEigenPairs(const Mat2& A, double l1, double l2, const QStringList& boxes)
{
    Mark r;
    r.green.assign(11, false);
    auto pass = [&](std::initializer_list<int> idx) {
        ++r.points;
        for (int i : idx) r.green[i] = true;
    };
    const std::optional<double> n0 = Answer(boxes, 0), n1 = Answer(boxes, 1);
    auto eigenvalue = [&](const std::optional<double>& n) { return n && (*n == l1 || *n == l2); };
    // The vector in boxes i and i + 1 against the typed eigenvalue n.
    auto eigenvector = [&](const std::optional<double>& n, int i) {
        const std::optional<double> x = Answer(boxes, i), y = Answer(boxes, i + 1);
        return n && x && y && IsEigenvector(A, *n, *x, *y);
    };
    // The base in box i repeats the typed eigenvalue n.
    auto base = [&](const std::optional<double>& n, int i) {
        const std::optional<double> b = Answer(boxes, i);
        return b && n && *b != 0 && *b == *n;
    };
    if (eigenvalue(n0)) pass({0});
    if (eigenvalue(n1) && n0 && *n1 != *n0) pass({1});
    if (eigenvector(n0, 2)) pass({2, 3});
    if (eigenvector(n1, 4)) pass({4, 5});
    if (base(n0, 6)) pass({6});
    if (base(n1, 7)) pass({7});
    return r;
}

Mark MarkDiagonal(const Mat2& M, int kind, const QStringList& boxes)
{
    const double m1 = M[0][0], m2 = M[1][1];
    Mark r = MarkEigenPairs(M, m1, m2, boxes);
    auto pass = [&](std::initializer_list<int> idx) {
        ++r.points;
        for (int i : idx) r.green[i] = true;
    };
    if (Answer(boxes, 8) == kind) pass({8});

    const QString xAxis = QStringLiteral("y=0"), yAxis = QStringLiteral("x=0"), none = QStringLiteral("0");
    QString attract, repel;
    switch (kind) {
    case 1:
        attract = m2 > m1 ? xAxis : yAxis;
        repel = none;
        break;
    case 2:
        attract = none;
        repel = m2 >= m1 ? yAxis : xAxis;
        break;
    default:
        attract = m2 > m1 ? xAxis : yAxis;
        repel = m2 > m1 ? yAxis : xAxis;
        break;
    }
    const QString a = ReducedLine(boxes.value(9)), p = ReducedLine(boxes.value(10));
    if (!a.isEmpty() && a == attract) pass({9});
    if (!p.isEmpty() && p == repel) pass({10});
    if (r.points == 9) r.points = 10;
    return r;
}

Mark MarkTask4(const Mat2& A, Eigen& e, const QStringList& boxes)
{
    Tezhengzhi(A, e);
    const double l1 = e.E[0][2], l2 = e.E[1][2];
    Mark r = MarkEigenPairs(A, l1, l2, boxes);
    auto pass = [&](std::initializer_list<int> idx) {
        ++r.points;
        for (int i : idx) r.green[i] = true;
    };

    const int kind = (l1 < 1 && l2 < 1) ? 1 : (l1 > 1 && l2 > 1) ? 2 : 3;
    if (Answer(boxes, 8) == kind) pass({8});
    const double k1 = kind == 2 ? 0 : e.slope[1];
    const double k2 = kind == 1 ? 0 : e.slope[0];
    // An empty slope box is never near: the student has to type 0.
    auto slope = [&](int i, double k) {
        const std::optional<double> typed = FilledAnswer(boxes, i);
        return typed && Within(std::abs(*typed - k), 0.001);
    };
    if (slope(9, k1)) pass({9});
    if (slope(10, k2)) pass({10});
    if (r.points == 9) r.points = 10;
    return r;
}

Mark MarkTask5(const QStringList& boxes)
{
    static const std::array<QStringList, 3> accepted{
        QStringList{QStringLiteral("=1"), QStringLiteral("= 1"), QStringLiteral("等于1")},
        QStringList{QStringLiteral(">1"), QStringLiteral("> 1"), QStringLiteral("大于1")},
        QStringList{QStringLiteral("<1"), QStringLiteral("< 1"), QStringLiteral("小于1")}};
    Mark r;
    r.green.assign(3, false);
    for (int i = 0; i < 3; ++i)
        if (accepted[i].contains(AnswerText(boxes.value(i)))) {
            r.points += 5;
            r.green[i] = true;
        }
    return r;
}

Mark MarkTask6(double a, double b, double d, double p0, double pcrit, const QStringList& boxes)
{
    Mark r;
    r.green.assign(7, false);
    auto pass = [&](int i, int points) {
        r.points += points;
        r.green[i] = true;
    };
    const double disc = (a - d) * (a - d) - 4 * b * p0;
    const double root = std::sqrt(std::max(disc, 0.0));
    const double l1 = (a + d + root) / 2, l2 = (a + d - root) / 2;

    // Both boxes take the same band: the sheet asks for at most 4 significant
    // digits, which puts an eigenvalue above 1 up to 0.0005 off.
    auto eigenvalue = [&](const std::optional<double>& n) {
        return n && (Within(std::abs(*n - l1), 0.001) || Within(std::abs(*n - l2), 0.001));
    };
    const std::optional<double> n47 = Answer(boxes, 0), n48 = Answer(boxes, 1);
    if (eigenvalue(n47)) pass(0, 6);
    if (eigenvalue(n48) && n47 && *n48 != *n47) pass(1, 6);

    // 1 for growth, 0 for decline; an empty box is neither.
    const bool grow = p0 < pcrit;
    for (int i : {2, 3})
        if (FilledAnswer(boxes, i) == (grow ? 1 : 0)) pass(i, 6);

    // "=p" and ">p" against the critical rate: the sign, in either width,
    // then one number.
    auto relation = [&](int i, char16_t sign, char16_t fullWidthSign) {
        const QString t = boxes.value(i).trimmed();
        if (t.isEmpty() || (t[0] != sign && t[0] != fullWidthSign)) return false;
        const TypedNumber p = ReadTypedNumber(QStringView(t).mid(1));
        return p.isNumber() && Within(std::abs(p.nearest - pcrit), 0.001);
    };
    if (relation(4, u'=', u'＝')) pass(4, 7);

    // The ratio asked for is the one at which both populations stay level:
    // at p = pcrit the larger eigenvalue is 1 and its eigenvector is (1, r)
    // with r = (1 - a) / b, in thousands of rats per owl since R(k) counts
    // thousands. Either way round is accepted, and in rats as well: a value
    // typed in rats is brought to thousands first, so the allowance is the
    // same in both units (10 rats per owl), and an empty box, read as 0, is
    // never near a ratio of owls per rat.
    const double ratio = b != 0 ? (1 - a) / b : 0;
    const std::optional<double> n52 = Answer(boxes, 5);
    auto near = [](double typed, double want) { return Within(std::abs(typed - RoundHalfAway(want, 4)), 0.01); };
    if (n52 && ratio != 0 &&
        (near(*n52, ratio) || near(*n52, 1 / ratio) || near(*n52 / 1000, ratio) || near(*n52 * 1000, 1 / ratio)))
        pass(5, 7);

    if (relation(6, u'>', u'＞')) pass(6, 7);
    return r;
}

}  // namespace dyn
