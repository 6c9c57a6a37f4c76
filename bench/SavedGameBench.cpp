// Opening a saved game: reading and checking the fields of the largest example game, from bytes
// in memory and from its file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "records/SavedGame.h"

namespace {

const std::filesystem::path kGoldGame =
    std::filesystem::path(MERVOLAN_EXAMPLE_GAMES_DIR) / "World_MASTER_MIND_Championship.mvg";

void BM_ReadSavedGameBytes(benchmark::State& state) {
    const std::string bytes = ReadFileBytes(kGoldGame, kMaxSavedGameBytes).value_or("");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSavedGame(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadSavedGameBytes);

void BM_LoadGameFile(benchmark::State& state) {
    GameState game;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameFile(kGoldGame, game));
}
BENCHMARK(BM_LoadGameFile);

void BM_SaveGameBytes(benchmark::State& state) {
    const SavedGameRead read = ReadSavedGameFile(kGoldGame);
    MtRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSavedGame(read.game, random));
}
BENCHMARK(BM_SaveGameBytes);

} // namespace
