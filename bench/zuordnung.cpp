// Maximum-weight assignment on square matrices of 50 to 400 rows, around the size of a large school's
// slot (one row and one column per single object). The running time should stay cubic: about 8x per
// doubling of n, and the fitted O(N^3) with a small RMS.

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
BENCHMARK(BM_BerechneZuordnung)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity();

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
BENCHMARK(BM_BerechneZuordnungVieleGleiche)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
}  // namespace korvintal
