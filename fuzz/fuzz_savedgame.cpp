// Any bytes given as a saved game end in a checked game or in message 17; a game that opens
// is consistent and saves and opens again to the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SavedGameRead read = ReadSavedGame(bytes);
    if (read.eFault != SavedGameFault::None) {
        if (SavedGameMessage(read.eFault) != kMsgGameNotOpened)
            std::abort();
        return 0;
    }
    if (CheckSavedGame(read.game) != SavedGameFault::None)
        std::abort();
    GameState state;
    ApplySavedGame(read.game, state);
    MtRandom random(static_cast<std::uint32_t>(size));
    const auto again = BuildSavedGame(SavedGameOf(state), random);
    if (!again)
        std::abort();
    const SavedGameRead reread = ReadSavedGame(*again);
    // What was saved: the game read, except that colour mode 1 stores cube numbers as labels.
    SavedGame expected = read.game;
    if (expected.bRandomTray && expected.iColourMode == 1)
        for (int n = 1; n <= expected.iCubes; ++n)
            expected.aCubeLabel[static_cast<std::size_t>(n)] = n;
    if (reread.eFault != SavedGameFault::None || !(reread.game == expected))
        std::abort();
    return 0;
}
