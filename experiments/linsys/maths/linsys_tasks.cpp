#include "experiments/linsys/maths/linsys_tasks.h"

#include "shell/maths/fraction.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

namespace linsys {

const QStringList& Phrases()
{
    static const QStringList p = {
        QStringLiteral("解为负数"), QStringLiteral("有一个解为负数"), QStringLiteral("根为负数"),
        QStringLiteral("有一个根为负数"), QStringLiteral("脱脂牛奶的数量为负数"), QStringLiteral("脱脂牛奶的用量为负数"),
        QStringLiteral("-0.162<0"), QStringLiteral("有一个根小于零"), QStringLiteral("有一个解小于零"),
        QStringLiteral("脱脂牛奶的数量小于零"), QStringLiteral("脱脂牛奶的用量小于零"), QStringLiteral("解为负"),
        QStringLiteral("有一个解为负"), QStringLiteral("根为负"), QStringLiteral("有一个根为负"),
        QStringLiteral("脱脂牛奶的数量为负"), QStringLiteral("脱脂牛奶的用量为负"), QStringLiteral("增加食物种类"),
        QStringLiteral("增加食物品种"), QStringLiteral("加大食物品种"), QStringLiteral("加大食物种类"),
        QStringLiteral("使用更多的食物品种"), QStringLiteral("使用更多的食物种类")};
    return p;
}

Flows GenerateFlows()
{
    Flows f{};
    for (int i = 0; i < 9; ++i) {
        int k = static_cast<int>(Truncate(Random() * 10));
        f[i] = 100 + 50 * k;
    }
    return f;
}

std::optional<double> RedFlow(const QStringList& text3, int k) { return AnswerDouble(text3.value(k), 0); }

bool RedFlowsRead(const QStringList& text3)
{
    for (int k = 0; k < 9; ++k)
        if (!RedFlow(text3, k)) return false;
    return true;
}

// A red box's value for the reference; one that is no number stands there
// as 0, and the items that need it fail on their own (RedFlowsRead).
static double T(const QStringList& text3, int k) { return RedFlow(text3, k).value_or(0); }

void ApplyLastColumn(TextMatrix& ref, const QStringList& t)
{
    ref[0][7] = SignedText(T(t, 0) + T(t, 3));
    // T1 enters row 2 alone, so it keeps its exact value ("200.5" is 401/2).
    const std::optional<mpq_class> t1 = AnswerExact(t.value(1), 0);
    ref[1][7] = t1 ? FracText(*t1) : QStringLiteral("0");
    ref[2][7] = SignedText(T(t, 4) - T(t, 2));
    ref[3][7] = SignedText(T(t, 5) + T(t, 7));
    ref[4][7] = QStringLiteral("0");
    ref[5][7] = SignedText(T(t, 8) - T(t, 6));
}

TextMatrix BuildReference(const QStringList& text3)
{
    TextMatrix m;
    for (auto& row : m) row.fill(QStringLiteral("0"));
    const int ones[][2] = {{1, 1}, {1, 3}, {2, 1}, {2, 4}, {3, 2}, {4, 3}, {4, 6}, {5, 4}, {5, 6}, {6, 5}};
    const int minus[][2] = {{2, 2}, {3, 5}, {5, 7}, {6, 7}};
    for (auto& c : ones) m[c[0] - 1][c[1] - 1] = QStringLiteral("1");
    for (auto& c : minus) m[c[0] - 1][c[1] - 1] = QStringLiteral("-1");
    ApplyLastColumn(m, text3);
    return m;
}

int CountChangedFlows(const QStringList& text3, const Flows& flow0)
{
    int n = 0;
    for (int k = 0; k < 9; ++k) {
        const std::optional<double> v = RedFlow(text3, k);
        if (!v || *v != flow0[k]) ++n;
    }
    return n;
}

bool FlowsConsistent(const QStringList& t)
{
    return RedFlowsRead(t) && T(t, 0) + T(t, 2) + T(t, 3) + T(t, 6) == T(t, 1) + T(t, 4) + T(t, 5) + T(t, 7) + T(t, 8);
}

std::optional<double> ExistenceValue(const QString& text)
{
    const QString word = AnswerText(text);
    if (word == QStringLiteral("存在")) return 1;
    if (word == QStringLiteral("不存在")) return 0;
    return AnswerDouble(text, 0);
}

static bool contains(const QString& box, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (box.contains(TrimBlanks(Phrases()[i]), Qt::CaseSensitive)) return true;
    return false;
}

// The amounts may be typed in units of 100 g (as Table 1 counts) or in grams
// (as the question asks); each is compared exactly.
static bool amountIs(const QString& box, double per100g, double grams)
{
    const std::optional<double> v = AnswerDouble(box, 0);
    return v && (*v == per100g || *v == grams);
}

namespace {

constexpr int kUnknowns = kCols - 1;
using Vector = std::array<mpq_class, kUnknowns>;

// Vector c of question (5) (0 and 1 the basis, 2 the particular solution),
// each entry read exactly: "1/3" is a third, "0.5" a half, an empty box 0.
std::optional<Vector> typedVector(const QStringList& text4, int c)
{
    Vector v;
    for (int r = 0; r < kUnknowns; ++r) {
        const std::optional<QString> cell = ParseFractionCell(text4.value(48 + c * kUnknowns + r));
        if (!cell) return std::nullopt;
        v[r] = FracValue(*cell);
    }
    return v;
}

// Whether A x = b (or A x = 0) holds in every row.
bool solves(const ExactSystem& system, const Vector& x, bool homogeneous)
{
    for (const auto& row : system) {
        mpq_class sum = 0;
        for (int j = 0; j < kUnknowns; ++j)
            if (sgn(row[j]) != 0 && sgn(x[j]) != 0) sum += row[j] * x[j];
        if (homogeneous ? sgn(sum) != 0 : sum != row[kUnknowns]) return false;
    }
    return true;
}

} // namespace

ExactSystem ReadSystem(const TextMatrix& reference)
{
    ExactSystem s;
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) s[i][j] = FracValue(reference[i][j]);
    return s;
}

// The homogeneous traffic system has two free unknowns whatever the flows, so
// two independent solutions are a basis of its solutions.
bool BasisPasses(const QStringList& text4, const ExactSystem& system)
{
    const std::optional<Vector> u = typedVector(text4, 0), v = typedVector(text4, 1);
    if (!u || !v || !solves(system, *u, true) || !solves(system, *v, true)) return false;
    for (int i = 0; i < kUnknowns; ++i)
        for (int j = i + 1; j < kUnknowns; ++j)
            if ((*u)[i] * (*v)[j] != (*u)[j] * (*v)[i]) return true;
    return false;
}

// An inconsistent system (red boxes left wrong) has no solution, so nothing
// passes then.
bool ParticularPasses(const QStringList& text4, const ExactSystem& system)
{
    const std::optional<Vector> p = typedVector(text4, 2);
    return p && solves(system, *p, false);
}

Marks Mark(const Answers& a, const TextMatrix& reference)
{
    Marks m;
    auto t1 = [&](int i) { return a.text1.value(i); };

    // Question (1): a mix exists, and its amounts.
    if (ExistenceValue(t1(0)) == 1.0) { m.score += 4; m.green1[0] = true; }
    if (amountIs(t1(1), 0.272, 27.216)) { m.score += 2; m.green1[1] = true; }
    if (amountIs(t1(2), 0.395, 39.494)) { m.score += 2; m.green1[2] = true; }
    if (amountIs(t1(3), 0.235, 23.54)) { m.score += 2; m.green1[3] = true; }

    // Question (2): no mix exists, why, and what to do. An empty box leaves
    // the question open without its 2 points; any answer other than 0 (a
    // text that is no number too) closes it.
    if (ExistenceValue(t1(4)) == 0.0) {
        if (!ReadTypedNumber(t1(4)).isEmpty()) { m.score += 2; m.green1[4] = true; }
        if (contains(t1(8), 0, 16)) { m.score += 4; m.green1[8] = true; }
        if (contains(t1(9), 17, 22)) { m.score += 4; m.green1[9] = true; }
        m.white1[5] = m.white1[6] = m.white1[7] = true;
    }

    // Balance of the six crossings, each side added as written. Every green
    // and red box must hold a number (or be empty, 0).
    const bool flowsRead = RedFlowsRead(a.text3);
    bool greensRead = true;
    for (int k = 1; k <= 7; ++k) greensRead = greensRead && AnswerDouble(a.text2.value(k), 0).has_value();
    auto x = [&](int k) { return AnswerDouble(a.text2.value(k), 0).value_or(0); };
    auto T = [&](int k) { return linsys::T(a.text3, k); };
    int balanced = 0;
    balanced += T(0) + T(3) == x(1) + x(3);
    balanced += T(1) + x(2) == x(1) + x(4);
    balanced += T(2) + x(2) == x(5) + T(4);
    balanced += x(3) + x(6) == T(5) + T(7);
    balanced += x(4) + x(6) == x(7);
    balanced += x(5) + T(6) == T(8) + x(7);
    if (flowsRead && greensRead && balanced == 6) { m.score += 30; m.balance = true; }

    // The augmented matrix, both sides reduced, against the program's own
    // reference; a red box that is no number leaves no reference to reach.
    TextMatrix ref = reference;
    ReduceAsRead(ref);
    m.reducedReference = ref;
    TextMatrix stu;
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) stu[i][j] = TrimBlanks(a.text4.value(i * kCols + j));
    const bool stuOk = ReduceCells(stu);
    if (flowsRead && stuOk) {
        bool same = true;
        for (int i = 0; i < kRows && same; ++i)
            for (int j = 0; j < kCols && same; ++j) same = TrimBlanks(stu[i][j]) == TrimBlanks(ref[i][j]);
        if (same) { m.score += 20; m.matrix = true; }
    }

    // The general solution: reference as built, so the red boxes count as
    // they stand.
    const ExactSystem system = ReadSystem(reference);
    if (BasisPasses(a.text4, system)) { m.score += 20; m.basis = true; }
    if (flowsRead && ParticularPasses(a.text4, system)) { m.score += 10; m.particular = true; }
    return m;
}

} // namespace linsys

#include "shell/maths/rowreduce.h"

namespace linsys {

void ReduceAsRead(TextMatrix& m)
{
    FracMatrix f(kRows, kCols);
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) f(i + 1, j + 1) = m[i][j];
    RowReduce(f, kRows, kCols);
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) m[i][j] = f(i + 1, j + 1);
}

bool ReduceCells(TextMatrix& m)
{
    FracMatrix f(kRows, kCols);
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) {
            std::optional<QString> cell = ParseFractionCell(m[i][j]);
            if (!cell) return false;
            f(i + 1, j + 1) = *cell;
        }
    RowReduce(f, kRows, kCols);
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kCols; ++j) m[i][j] = f(i + 1, j + 1);
    return true;
}

} // namespace linsys
