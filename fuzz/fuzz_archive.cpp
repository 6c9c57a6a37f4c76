// Fuzz target of the archive reader: marking and reading slots end in a clean result, every
// marked record game can be opened, and what is read lies in range for the replay.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/GameTable.h"
#include "records/Archive.h"
#include "records/RecordsFile.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckGame(const ArchivedGame& g) {
    Require(g.iBackground >= -1 && g.iBackground <= 3);
    Require(g.iColourMode >= 0 && g.iColourMode <= 2);
    Require(g.iRecordRow >= 0 && g.iRecordRow <= kMaxRows);
    Require(g.iOldRecordScore >= 0 && g.iOldRecordScore <= 9999);
    for (std::size_t n = 1; n <= kMaxCubes; ++n)
        Require(g.aCubeLabel[n] >= 0 && g.aCubeLabel[n] <= kColouredLabel);
    for (const int cube : g.aSecret)
        Require(cube >= 0 && cube <= kMaxCubes);
    for (std::size_t r = 1; r <= kMaxRows; ++r)
        for (std::size_t p = 0; p < kMaxPositions; ++p) {
            Require(g.aRowCubes[r][p] >= 0 && g.aRowCubes[r][p] <= kMaxCubes);
            Require(g.aRowPegs[r][p] >= -1 && g.aRowPegs[r][p] <= 1);
        }
}

// A table that agrees with the archive's headers where they are valid records, so that the
// marking and the checks see matching slots.
GameTableArray TableFromHeaders(std::string_view archive) {
    GameTableArray table = BuiltInGameTable();
    for (std::size_t i = 0; i < table.size() && (i + 1) * kSlotSize <= archive.size(); ++i) {
        const std::optional<GameEntry> entry =
            DecodeRecord(archive.substr(i * kSlotSize + 1, kRecordSize));
        if (entry)
            table[i] = *entry;
    }
    return table;
}

// Examines the archive; the slots from `slots` on hold nothing of the input and are skipped.
void Examine(std::string_view archive, std::size_t slots) {
    for (GameTableArray table : {BuiltInGameTable(), TableFromHeaders(archive)}) {
        const int marked = MarkArchivedSlots(archive, table);
        Require(marked >= 0 && marked <= kGameCount);
        Require(marked == 0 || archive.size() == kArchiveFileSize);
        for (int i = 0; i < static_cast<int>(std::min<std::size_t>(slots, kGameCount)); ++i) {
            ArchivedGame game;
            const bool read = ReadArchiveSlot(archive, i, table[static_cast<std::size_t>(i)], game);
            // A game offered in the list ("A") always opens.
            if (table[static_cast<std::size_t>(i)].bArchived)
                Require(read);
            if (read) {
                CheckGame(game);
                Require(game.iGameNumber == table[static_cast<std::size_t>(i)].iNumber);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The bytes as an archive of their own size, and laid over an archive of empty slots.
    std::string overlaid = EmptyArchiveImage(BuiltInGameTable());
    overlaid.replace(0, std::min(input.size(), overlaid.size()), input.substr(0, overlaid.size()));
    const std::size_t slots = input.size() / kSlotSize + 1;
    if (input.size() != overlaid.size())
        Examine(input, slots);
    Examine(overlaid, slots);
    return 0;
}
