// The built-in game table and the process-wide copy of it.
#include "core/GameTable.h"

#include <cstddef>

namespace {

// Rule letters of the sixteen blocks of twelve games, in game-number order.
constexpr std::array<const char*, 16> kBlockLetters = {
    "AknB", "Aknb", "AkNB", "AkNb", "AKnB", "AKnb", "AKNB", "AKNb",
    "aknB", "aknb", "akNB", "akNb", "aKnB", "aKnb", "aKNB", "aKNb",
};

// Positions and cubes of the twelve games inside a block.
constexpr std::array<const char*, 12> kSizes = {
    "511", "519", "525", "611", "619", "625", "711", "719", "725", "811", "819", "825",
};

// Difficulty of every game: one line per block, one column per entry of kSizes.
constexpr std::array<std::array<std::uint16_t, 12>, 16> kDifficulty = {{
    {1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6},
    {2, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6},
    {2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7},
    {2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7},
    {3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7, 8},
    {3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7, 8},
    {4, 5, 6, 5, 6, 7, 6, 7, 8, 7, 8, 9},
    {4, 5, 6, 5, 6, 7, 6, 7, 8, 7, 8, 9},
    {5, 6, 7, 6, 7, 8, 7, 8, 9, 8, 9, 10},
    {5, 6, 7, 6, 7, 8, 7, 8, 9, 8, 9, 10},
    {6, 7, 8, 7, 8, 9, 8, 9, 10, 9, 10, 11},
    {6, 7, 8, 7, 8, 9, 8, 9, 10, 9, 10, 11},
    {7, 8, 9, 8, 9, 10, 9, 10, 11, 10, 11, 12},
    {7, 8, 9, 8, 9, 10, 9, 10, 11, 10, 11, 12},
    {8, 9, 10, 9, 10, 11, 10, 11, 11, 11, 12, 12},
    {8, 9, 10, 9, 10, 11, 10, 11, 12, 11, 12, 13},
}};

struct DefaultRecord {
    int iGame;
    std::uint16_t iRow;
    const char* sTime;
    std::uint16_t iScore;
};

// The records the program ships with, all held by Kestrelon.
constexpr std::array<DefaultRecord, 16> kDefaultRecords = {{
    {1, 4, " 0:00:21", 8779},
    {3, 10, " 0:03:01", 7519},
    {6, 8, " 0:03:20", 7800},
    {12, 10, " 0:03:55", 7462},
    {18, 7, " 0:01:15", 8125},
    {25, 4, " 0:00:37", 8763},
    {49, 8, " 0:02:29", 7851},
    {57, 12, " 0:05:20", 7180},
    {87, 9, " 0:06:21", 7416},
    {97, 6, " 0:02:08", 8257},
    {98, 10, " 0:05:29", 7368},
    {104, 7, " 0:11:11", 7451},
    {109, 7, " 0:05:05", 7889},
    {142, 6, " 0:04:15", 8142},
    {169, 8, " 0:03:59", 7752},
    {192, 14, " 0:38:54", 4950},
}};

GameTableArray BuildBuiltInTable() {
    GameTableArray table{};
    for (std::size_t block = 0; block < kBlockLetters.size(); ++block) {
        for (std::size_t size = 0; size < kSizes.size(); ++size) {
            GameEntry& entry = table[block * kSizes.size() + size];
            entry.iNumber = static_cast<std::uint16_t>(block * kSizes.size() + size + 1);
            entry.iDifficulty = kDifficulty[block][size];
            entry.sRecordTime = kNoRecordTime;
            entry.sHolder = kNoRecordHolder;
            entry.sKey = std::string(kSizes[size]) + "_" + kBlockLetters[block];
        }
    }
    for (const DefaultRecord& record : kDefaultRecords) {
        GameEntry& entry = table[static_cast<std::size_t>(record.iGame - 1)];
        entry.iRecordRow = record.iRow;
        entry.sRecordTime = record.sTime;
        entry.iRecordScore = record.iScore;
        // Game 12's name was entered with the space in front.
        entry.sHolder = record.iGame == 12 ? " Kestrelon" : "Kestrelon ";
    }
    return table;
}

} // namespace

const GameTableArray& BuiltInGameTable() {
    static const GameTableArray table = BuildBuiltInTable();
    return table;
}

GameTableArray& GameTable() {
    static GameTableArray table = BuiltInGameTable();
    return table;
}

void ResetGameTableToBuiltIn() {
    GameTable() = BuiltInGameTable();
}
