// Experiment 10's product calculator chained with "下一次" for thirty rounds,
// B typed each round as fractions of about 16,000 digits: the time of every
// "计算". What "下一次" carries is the product's shown text, so a round costs
// the same however many came before it. Reported per chain: the first and
// the last round and the slowest one, in seconds.
//
// Needs a display (QT_QPA_PLATFORM=offscreen will do):
//   QT_QPA_PLATFORM=offscreen build/release/tests/bench_calculator
#include "experiments/transform3d/calculatorform.h"
#include "shell/ui/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kRounds = 30;
constexpr int kDigits = 8000;  // numerator and denominator each: 16,000 digits and the bar

QString Digits(std::mt19937& rng, int n)
{
    std::uniform_int_distribution<int> digit(0, 9);
    QString s(n, u'0');
    s[0] = QChar(u'1' + digit(rng) % 9);
    for (int i = 1; i < n; ++i) s[i] = QChar(u'0' + digit(rng));
    return s;
}

void BM_NextRounds(benchmark::State& state)
{
    std::mt19937 rng(11108);
    // Fresh fractions for every box of every round, made before timing.
    std::vector<std::array<QString, 9>> typed(kRounds);
    for (auto& round : typed)
        for (QString& t : round) t = Digits(rng, kDigits) + u'/' + Digits(rng, kDigits);
    double first = 0, last = 0, slowest = 0;
    for (auto _ : state) {
        calculatorform calc;
        for (int k = 0; k < 9; ++k) calc.Text1[k]->setText(typed[0][k]);
        for (int r = 0; r < kRounds; ++r) {
            for (int k = 0; k < 9; ++k) calc.Text2[k]->setText(typed[r][k]);
            QElapsedTimer t;
            t.start();
            calc.compute->click();
            const double s = t.nsecsElapsed() / 1e9;
            if (r == 0) first = s;
            last = s;
            slowest = std::max(slowest, s);
            calc.next->click();
        }
    }
    state.counters["first_s"] = first;
    state.counters["last_s"] = last;
    state.counters["slowest_s"] = slowest;
}
BENCHMARK(BM_NextRounds)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetupApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
