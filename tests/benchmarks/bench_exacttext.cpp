// The exact general form of results as long as a box's paste: a value of
// n digits should be written in about n log n, so doubling n a little more
// than doubles the time.
#include "shell/maths/exacttext.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// n nines over 7, and its reciprocal: every digit counts, none is a zero.
mpq_class Long(std::size_t n) { return mpq_class(mpz_class(std::string(n, '9')), mpz_class(7)); }

void BM_LongValue(benchmark::State& state)
{
    const mpq_class v = Long(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ExactGeneralText(v));
}

void BM_LongReciprocal(benchmark::State& state)
{
    const mpq_class v = 1 / Long(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ExactGeneralText(v));
}

} // namespace

BENCHMARK(BM_LongValue)->RangeMultiplier(2)->Range(4096, 32768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongReciprocal)->RangeMultiplier(2)->Range(4096, 32768)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
