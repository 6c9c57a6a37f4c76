// The built-in game table: numbering, keys, the sixteen default records, and restoring the
// process-wide table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameTable.h"

namespace {

// Holds the expected default record of one game: its key, the row it was won on, the time text,
// and the score.
struct Record {
    const char* key;
    int row;
    const char* time;
    int score;
};

// Keyed by game number, which is table index + 1. Any game missing from this map must have a blank
// record, so the map must list exactly the sixteen games that start with one.
const std::map<int, Record>& DefaultRecords() {
    static const std::map<int, Record> records = {
        {1, {"511_AknB", 4, " 0:00:21", 8779}},   {3, {"525_AknB", 10, " 0:03:01", 7519}},
        {6, {"625_AknB", 8, " 0:03:20", 7800}},   {12, {"825_AknB", 10, " 0:03:55", 7462}},
        {18, {"625_Aknb", 7, " 0:01:15", 8125}},  {25, {"511_AkNB", 4, " 0:00:37", 8763}},
        {49, {"511_AKnB", 8, " 0:02:29", 7851}},  {57, {"725_AKnB", 12, " 0:05:20", 7180}},
        {87, {"525_AKNb", 9, " 0:06:21", 7416}},  {97, {"511_aknB", 6, " 0:02:08", 8257}},
        {98, {"519_aknB", 10, " 0:05:29", 7368}}, {104, {"719_aknB", 7, " 0:11:11", 7451}},
        {109, {"511_aknb", 7, " 0:05:05", 7889}}, {142, {"811_akNb", 6, " 0:04:15", 8142}},
        {169, {"511_aKNB", 8, " 0:03:59", 7752}}, {192, {"825_aKNb", 14, " 0:38:54", 4950}},
    };
    return records;
}

} // namespace

TEST(BuiltInGameTable, EntriesAreInGameNumberOrderWithTheirKeys) {
    const GameTableArray& table = BuiltInGameTable();
    // Entry i must carry number i + 1, so the other tests read game n at index n - 1.
    for (int i = 0; i < kGameCount; ++i)
        EXPECT_EQ(table[static_cast<std::size_t>(i)].iNumber, i + 1);
    // The samples walk the numbering order. Indices 0 and 1 differ only in cube count (11, then
    // 19). Index 3 is the first with 6 positions. Index 12 starts the next group of twelve, where
    // B turns to b.
    EXPECT_EQ(table[0].sKey, "511_AknB");
    EXPECT_EQ(table[1].sKey, "519_AknB");
    EXPECT_EQ(table[3].sKey, "611_AknB");
    EXPECT_EQ(table[12].sKey, "511_Aknb");
    EXPECT_EQ(table[103].sKey, "719_aknB");
    EXPECT_EQ(table[176].sKey, "725_aKNB");
    EXPECT_EQ(table[191].sKey, "825_aKNb");
}

TEST(BuiltInGameTable, DifficultyCornersAndCorrections) {
    const GameTableArray& table = BuiltInGameTable();
    EXPECT_EQ(table[0].iDifficulty, 1);
    EXPECT_EQ(table[12].iDifficulty, 2);
    EXPECT_EQ(table[103].iDifficulty, 8);
    EXPECT_EQ(table[176].iDifficulty, 11);
    EXPECT_EQ(table[179].iDifficulty, 12);
    EXPECT_EQ(table[191].iDifficulty, 13);
    // Difficulty 1 and 13 belong only to the first and last game, so every index strictly between
    // them must fall in 2..12.
    for (int i = 1; i < kGameCount - 1; ++i) {
        EXPECT_GT(table[static_cast<std::size_t>(i)].iDifficulty, 1);
        EXPECT_LT(table[static_cast<std::size_t>(i)].iDifficulty, 13);
    }
}

TEST(BuiltInGameTable, ExactlyTheSixteenDefaultRecordsHeldByKestrelon) {
    const GameTableArray& table = BuiltInGameTable();
    for (int game = 1; game <= kGameCount; ++game) {
        const GameEntry& entry = table[static_cast<std::size_t>(game - 1)];
        EXPECT_FALSE(entry.bArchived);
        const auto found = DefaultRecords().find(game);
        // A game without a default record must have zero row and score, an eight-space time and a
        // ten-space holder. These widths match the filled time and holder texts.
        if (found == DefaultRecords().end()) {
            EXPECT_EQ(entry.iRecordRow, 0) << game;
            EXPECT_EQ(entry.iRecordScore, 0) << game;
            EXPECT_EQ(entry.sRecordTime, "        ") << game;
            EXPECT_EQ(entry.sHolder, "          ") << game;
            continue;
        }
        const Record& record = found->second;
        EXPECT_EQ(entry.sKey, record.key);
        EXPECT_EQ(entry.iRecordRow, record.row);
        EXPECT_EQ(entry.sRecordTime, record.time);
        EXPECT_EQ(entry.iRecordScore, record.score);
        // The holder text is always ten characters wide. Game 12's padding is on the left and
        // every other game's is on the right.
        EXPECT_EQ(entry.sHolder, game == 12 ? " Kestrelon" : "Kestrelon ") << game;
    }
}

TEST(GameTable, StartsAsTheBuiltInTableAndCanBeRestored) {
    // Resetting first keeps edits left by other tests from changing the starting value.
    ResetGameTableToBuiltIn();
    EXPECT_EQ(GameTable()[103].iRecordScore, 7451);
    GameTable()[103].iRecordScore = 9000;
    GameTable()[103].sHolder = "Ľubomír   ";
    GameTable()[5].bArchived = true;
    // Writing to the mutable GameTable() must not reach the built-in table. A reset then brings
    // back the score, the holder and the archived flag alike.
    EXPECT_EQ(BuiltInGameTable()[103].iRecordScore, 7451);
    ResetGameTableToBuiltIn();
    EXPECT_EQ(GameTable()[103].iRecordScore, 7451);
    EXPECT_EQ(GameTable()[103].sHolder, "Kestrelon ");
    EXPECT_FALSE(GameTable()[5].bArchived);
}
