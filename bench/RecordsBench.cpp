// Speed of loading the records at start-up: reading "Mervolan.mdt" and marking the archived
// records from "Mervolan.mar" (should stay far below a millisecond).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "core/BinaryIO.h"
#include "core/GameTable.h"
#include "records/Archive.h"
#include "records/RecordsFile.h"

namespace {

namespace fs = std::filesystem;

// A data folder with a records file whose every game has a record with its archived game.
class FullDataFolder {
public:
    FullDataFolder() {
        char tmpl[] = "/tmp/mervolan-bench-XXXXXX";
        folder_ = mkdtemp(tmpl);
        GameTableArray table = BuiltInGameTable();
        for (int n = 1; n <= kGameCount; ++n) {
            GameState won;
            won.iGameNumber = n;
            won.iDifficulty = table[static_cast<std::size_t>(n - 1)].iDifficulty;
            won.iRow = 1 + n % kMaxRows;
            won.sClock = "0:01:07";
            won.iScore = 9000 + n;
            won.sPlayerName = "Hráč";
            for (int c = 1; c <= kMaxCubes; ++c)
                won.aCubeLabel[static_cast<std::size_t>(c)] = c;
            WriteNewRecord(folder_, won, TrayBlocks{}, table);
        }
    }
    ~FullDataFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& Path() const { return folder_; }

private:
    fs::path folder_;
};

void BM_LoadRecordsWithArchiveMarks(benchmark::State& bench) {
    static const FullDataFolder data;
    GameTableArray table = BuiltInGameTable();
    for (auto _ : bench) {
        const RecordsFileState state = LoadRecords(data.Path(), data.Path(), table);
        benchmark::DoNotOptimize(state);
        benchmark::ClobberMemory();
    }
    if (!table[191].bArchived)
        bench.SkipWithError("the archive was not marked");
}
BENCHMARK(BM_LoadRecordsWithArchiveMarks)->Unit(benchmark::kMicrosecond);

// Only the parsing and marking, without the file system.
void BM_ParseAndMarkInMemory(benchmark::State& bench) {
    static const FullDataFolder data;
    GameTableArray table = BuiltInGameTable();
    LoadRecords(data.Path(), data.Path(), table);
    const std::string records = *ReadFileBytes(data.Path() / kRecordsFileName, kRecordsFileSize);
    const std::string archive = *ReadFileBytes(data.Path() / kArchiveFileName, kArchiveFileSize);
    for (auto _ : bench) {
        std::optional<GameTableArray> read = ParseRecordsFile(records);
        benchmark::DoNotOptimize(MarkArchivedSlots(archive, *read));
        if (!(*read)[191].bArchived)
            bench.SkipWithError("the archive was not marked");
    }
}
BENCHMARK(BM_ParseAndMarkInMemory)->Unit(benchmark::kMicrosecond);

} // namespace
