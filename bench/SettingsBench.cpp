// Start-up cost of the settings: reading the configuration file and formatting a message.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/Configuration.h"
#include "settings/Messages.h"

namespace {

// A data folder holding a saved configuration, removed afterwards.
struct ConfigFolder {
    // mkdtemp replaces the XXXXXX of the string in place, so it is handed tmpl.data(), and the
    // name is copied into path only when the folder was made.
    std::filesystem::path path;
    ConfigFolder() {
        std::string tmpl = "/tmp/mervolan-bench-XXXXXX";
        if (::mkdtemp(tmpl.data()) != nullptr)
            path = tmpl;
        GameState state;
        // Slot 2 gets a filled favourite and is marked, so the saved file carries more than the
        // default state for the load to read back.
        state.aFavourites[2] = {true, 2, 192, 0, -1, true, true};
        state.iMarkedFavourite = 2;
        SaveConfiguration(path, state);
    }
    ~ConfigFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
};

void BM_LoadConfiguration(benchmark::State& st) {
    // The folder and its file are made once, before the loop, so only the loading is timed.
    const ConfigFolder folder;
    for (auto _ : st) {
        GameState state;
        const ConfigLoadOutcome outcome = LoadConfiguration(folder.path, state);
        // The loop is left right after SkipWithError, because the library expects no further
        // iterations once a benchmark is skipped.
        if (outcome != ConfigLoadOutcome::Loaded) {
            st.SkipWithError("configuration not loaded");
            break;
        }
        benchmark::DoNotOptimize(state.iMarkedFavourite);
    }
}
BENCHMARK(BM_LoadConfiguration);

void BM_DecodeConfiguration(benchmark::State& st) {
    // The bytes are encoded once, from a default state, so each iteration measures only the
    // decoding.
    const std::string bytes = EncodeConfiguration(GameState{});
    for (auto _ : st) {
        GameState state;
        benchmark::DoNotOptimize(DecodeConfiguration(bytes, state));
        benchmark::DoNotOptimize(state.iPositions);
    }
}
BENCHMARK(BM_DecodeConfiguration);

void BM_FormatMessageText(benchmark::State& st) {
    MessageTable aMessages;
    // The table is filled once; each iteration only formats the solved-on-row message with 12.
    InitMessageTable(aMessages);
    for (auto _ : st)
        benchmark::DoNotOptimize(FormatMessageText(aMessages, kMsgSolvedOnRow, 12));
}
BENCHMARK(BM_FormatMessageText);

} // namespace
