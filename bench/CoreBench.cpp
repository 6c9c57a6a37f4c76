// Speed of the game core's hot operations: evaluating a row and the game-number round trip.
#include <benchmark/benchmark.h>

#include "core/Evaluation.h"
#include "core/GameFlow.h"
#include "core/Variant.h"

namespace {

// A row of 8 positions against 25 cubes with repeats, hits and misses mixed.
void BM_EvaluateRow(benchmark::State& bench) {
    GameState state;
    state.iPositions = 8;
    state.iCubes = 25;
    state.bCubeOnce = false;
    state.bShowHits = true;
    state.bBlocking = true;
    state.aSecret = {3, 7, 7, 12, 25, 1, 9, 18};
    state.aWorkRow = {7, 7, 3, 12, 24, 9, 1, 18};
    for (auto _ : bench) {
        state.iRow = 1;
        benchmark::DoNotOptimize(EvaluateRow(state, 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateRow);

// ApplyGameEntry then ComputeGameNumber over all 192 games.
void BM_GameNumberRoundTrip(benchmark::State& bench) {
    GameState state;
    int index = 0;
    for (auto _ : bench) {
        ApplyGameEntry(state, index);
        ComputeGameNumber(state);
        benchmark::DoNotOptimize(state.iGameNumber);
        index = (index + 1) % kGameCount;
    }
}
BENCHMARK(BM_GameNumberRoundTrip);

} // namespace
