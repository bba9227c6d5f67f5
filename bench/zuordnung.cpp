// Maximum-weight assignment on square matrices of the sizes the planning methods meet per slot.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "containers/Matrix.h"
#include "methods/Zuordnung.h"

namespace korvintal {
namespace {

void FuelleZufaellig(Matrix<int>& m, int bis, std::uint32_t saat) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> wert(0, bis);
    for (std::uint32_t r = 0; r < m.rows(); ++r) {
        for (std::uint32_t c = 0; c < m.cols(); ++c) {
            m(r, c) = wert(zufall);
        }
    }
}

// Dense weights from a wide range: few ties.
void BM_BerechneZuordnung(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    Matrix<int> gewichte(n, n);
    FuelleZufaellig(gewichte, 1000000, 1234u + n);
    std::vector<std::uint32_t> zuordnung(n);
    for (auto _ : state) {
        BerechneZuordnung(gewichte, zuordnung.data());
        benchmark::DoNotOptimize(zuordnung.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BerechneZuordnung)->Arg(10)->Arg(30)->Arg(60)->Complexity();

// Weights 0 .. 3, as with pair ratings: many equal sums and many potential updates.
void BM_BerechneZuordnungVieleGleiche(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    Matrix<int> gewichte(n, n);
    FuelleZufaellig(gewichte, 3, 99u + n);
    std::vector<std::uint32_t> zuordnung(n);
    for (auto _ : state) {
        BerechneZuordnung(gewichte, zuordnung.data());
        benchmark::DoNotOptimize(zuordnung.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BerechneZuordnungVieleGleiche)->Arg(10)->Arg(30)->Arg(60)->Complexity();

}  // namespace
}  // namespace korvintal
