// RowReduce on the 6 x 8 matrices experiment 3 reduces: from texts in to
// canonical texts out, as the calculator and the marking call it.
#include "shell/maths/rowreduce.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

FracMatrix smallIntegers()
{
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> v(-9, 9);
    FracMatrix m(6, 8);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j) m(i, j) = QString::number(v(rng));
    return m;
}

FracMatrix randomFractions()
{
    std::mt19937 rng(2);
    std::uniform_int_distribution<int> p(-20, 20), q(1, 20);
    FracMatrix m(6, 8);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j) m(i, j) = QStringLiteral("%1/%2").arg(p(rng)).arg(q(rng));
    return m;
}

// Rank 3: rows 4 to 6 are combinations of rows 1 to 3 (the traffic
// network's matrix is rank-deficient in the same way).
FracMatrix rankDeficient()
{
    const int base[3][8] = {{1, 1, 0, 0, 0, 0, 0, 300}, {0, -1, 1, 0, 1, 0, 0, 150}, {1, 0, 0, 1, 0, -1, 0, 200}};
    const int mix[3][3] = {{1, 1, 0}, {2, 0, -1}, {1, -3, 2}};
    FracMatrix m(6, 8);
    for (int j = 1; j <= 8; ++j) {
        for (int i = 1; i <= 3; ++i) m(i, j) = QString::number(base[i - 1][j - 1]);
        for (int i = 4; i <= 6; ++i) {
            int s = 0;
            for (int t = 0; t < 3; ++t) s += mix[i - 4][t] * base[t][j - 1];
            m(i, j) = QString::number(s);
        }
    }
    return m;
}

void run(benchmark::State& state, const FracMatrix& input)
{
    for (auto _ : state) {
        FracMatrix m = input;
        RowReduce(m, 6, 8);
        benchmark::DoNotOptimize(m);
    }
}

void BM_SmallIntegers(benchmark::State& s) { run(s, smallIntegers()); }
void BM_RandomFractions(benchmark::State& s) { run(s, randomFractions()); }
void BM_RankDeficient(benchmark::State& s) { run(s, rankDeficient()); }
void BM_MatrixRank(benchmark::State& s)
{
    const FracMatrix m = randomFractions();
    for (auto _ : s) benchmark::DoNotOptimize(MatrixRank(m, 6, 8));
}

} // namespace

BENCHMARK(BM_SmallIntegers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomFractions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankDeficient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatrixRank)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
