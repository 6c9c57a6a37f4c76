// The archive "Mervolan.mar": slot bytes, creating the file, the marking rules, the initial
// archive and reading a slot for the replay (messages 4 and 5).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "RecordsTestSupport.h"
#include "core/GameTable.h"
#include "records/Archive.h"
#include "records/RecordsFile.h"

using namespace records_test;

namespace {

class ArchiveTest : public ::testing::Test {
protected:
    // Each test gets its own temporary data and program folders and its own copy of the built-in
    // table. Nothing a test writes reaches the next one.
    TempDir dir;
    fs::path data = dir.Sub("data");
    fs::path program = dir.Sub("program");
    fs::path archive = data / "Mervolan.mar";
    GameTableArray table = BuiltInGameTable();
};

// Game 5 ("619_AknB") as won on row 3, with cube 2 coloured and cube 7 blocked.
GameState GoldenGame(const GameTableArray& table) {
    // The state is the won game with background -1, jokes on, and cube 2's label set to 1000. The
    // old record score is 0, so slot offset 590 stays zero.
    GameState s = WonGame(5, 9321, "Ona", table);
    s.iBackground = -1;
    s.bJokes = true;
    s.aCubeLabel[2] = 1000;
    s.iOldRecordScore = 0;
    return s;
}

// The slot of GoldenGame, offset by offset.
std::string GoldenSlot(bool blockedShown) {
    // A slot is 592 bytes, and 192 slots make a 113664-byte archive. Offset 0 flags a used slot.
    // Then come 16-bit values for the number (1), difficulty (3) and row (5), the 8-byte time (7),
    // the score (15), the 10-byte holder (17), the 8-byte key (27), the background (35) and the
    // jokes flag (37).
    std::string s(592, '\0');
    s[0] = 1;
    PutU16(s, 1, 5);
    PutU16(s, 3, 3); // difficulty of game 5
    PutU16(s, 5, 3);
    s.replace(7, 8, "\x55\x65\x6F\x65\x66\x6F\x65\x6C"); // " 0:01:07"
    PutU16(s, 15, 9321);
    s.replace(17, 10, "\xCE\xED\xE0\x9F\x9F\x9F\x9F\x9F\x9F\x9F"); // "Ona       "
    s.replace(27, 8, "\x52\x4D\x55\x7B\x5D\x87\x8A\x5E");          // "619_AknB"
    PutU16(s, 35, 0xFFFF);                                         // background -1
    s[37] = 1;                                                     // jokes
    // Cube n's label is stored at 44 + 2(n - 1) and defaults to n. Cube 2's label at 46 is then
    // overwritten with 1000.
    for (int n = 1; n <= 25; ++n)
        PutU16(s, 44 + 2 * (n - 1), n);
    PutU16(s, 46, 1000);
    if (blockedShown)
        PutU16(s, 56, 0x10000 - 7); // cube 7 negated
    // The secret starts at 94. Board rows start at 110 and the pegs at 350, 16 bytes per row, with
    // 2 bytes per position.
    const int secret[5] = {3, 1, 4, 5, 2};
    for (int p = 0; p < 5; ++p)
        PutU16(s, 94 + 2 * p, secret[p]);
    const int rows[3][5] = {{1, 2, 3, 4, 5}, {2, 1, 3, 4, 5}, {3, 1, 4, 5, 2}};
    const int pegs[3][5] = {{1, -1, -1, -1, -1}, {1, -1, -1, -1, -1}, {1, 1, 1, 1, 1}};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 5; ++p) {
            PutU16(s, 110 + 16 * r + 2 * p, rows[r][p]);
            // A peg of -1 is stored as 0xFFFF.
            PutU16(s, 350 + 16 * r + 2 * p, pegs[r][p] & 0xFFFF);
        }
    PutU16(s, 590, 0);
    return s;
}

TrayBlocks Cube7Blocked(bool shown) {
    TrayBlocks b;
    b.bBlockButtonShown = shown;
    b.aBlocked[7] = true;
    return b;
}

} // namespace

TEST_F(ArchiveTest, ANewArchiveHoldsEmptySlotsAndTheGoldenSlot) {
    GiveRecord(table[4], 3, " 0:01:07", 9321, "Ona       ");
    // The won game's table entry is given the same record first, so that the written slot matches
    // it and the entry is marked archived.
    ASSERT_TRUE(WriteArchiveSlot(data, GoldenGame(table), Cube7Blocked(true), table).Ok());
    const std::string file = ReadAll(archive);
    ASSERT_EQ(file.size(), 113664u);
    // A missing archive is created at full size. Slot 4 (game 5) holds the golden bytes, and every
    // other slot equals the hand-built empty archive.
    EXPECT_EQ(file.substr(592 * 4, 592), GoldenSlot(true));
    std::string expected = HandEmptyArchive(table);
    expected.replace(592 * 4, 592, GoldenSlot(true));
    EXPECT_EQ(file, expected);
    EXPECT_TRUE(table[4].bArchived);
}

TEST_F(ArchiveTest, LabelsAreNegatedOnlyWhileTheBlockButtonIsShown) {
    ASSERT_TRUE(WriteArchiveSlot(data, GoldenGame(table), Cube7Blocked(false), table).Ok());
    const std::string slot = ReadAll(archive).substr(592 * 4, 592);
    // With the block button hidden, cube 7 keeps the positive label 7 and no label anywhere is
    // negative.
    EXPECT_EQ(I16At(slot, 56), 7);
    for (int n = 1; n <= 25; ++n)
        EXPECT_GT(I16At(slot, 44 + 2 * (n - 1)), 0);
}

TEST_F(ArchiveTest, AnExistingArchiveKeepsItsKeyBytesAndOtherSlots) {
    std::string file = HandEmptyArchive(table);
    // The existing slot 4 is given different key bytes and slot 9 holds another game. After the
    // write, slot 4 keeps its old key bytes while every other field is new, and slot 9 is
    // unchanged.
    file.replace(592 * 4 + 27, 8, Shifted("AAAAAAAA", 8, kKey));
    file.replace(592 * 9, 592, HandSlot(table[9]));
    WriteAll(archive, file);
    ASSERT_TRUE(WriteArchiveSlot(data, GoldenGame(table), Cube7Blocked(true), table).Ok());
    std::string expected = file;
    std::string slot = GoldenSlot(true);
    slot.replace(27, 8, Shifted("AAAAAAAA", 8, kKey));
    expected.replace(592 * 4, 592, slot);
    EXPECT_EQ(ReadAll(archive), expected);
}

TEST_F(ArchiveTest, AWrongSizeArchiveIsRecreatedWithOnlyTheNewSlot) {
    // A 1000-byte file is too short, so it is replaced. The new archive holds only slot 4, and
    // reloading the records marks only entry 4 as archived.
    WriteAll(archive, std::string(1000, '\x01'));
    ASSERT_TRUE(WriteNewRecord(data, GoldenGame(table), TrayBlocks{}, table).Ok());
    const std::string file = ReadAll(archive);
    ASSERT_EQ(file.size(), 113664u);
    for (std::size_t i = 0; i < 192; ++i)
        EXPECT_EQ(file[592 * i] != 0, i == 4) << i;

    GameTableArray restarted = BuiltInGameTable();
    ASSERT_EQ(LoadRecords(data, program, restarted), RecordsFileState::Loaded);
    for (std::size_t i = 0; i < 192; ++i)
        EXPECT_EQ(restarted[i].bArchived, i == 4) << i;
}

TEST_F(ArchiveTest, MarkingStopsAtATimeMismatchAndSkipsAScoreMismatch) {
    // Records with archived games in games 2, 3, 5 and 8; each case spoils slot 3.
    for (const std::size_t i : {1u, 2u, 4u, 7u})
        GiveRecord(table[i], 4, " 0:02:00", 8000 + static_cast<int>(i), "Hráč Jeden");
    std::string good = HandEmptyArchive(table);
    for (const std::size_t i : {1u, 2u, 4u, 7u}) {
        GameEntry stored = table[i];
        stored.sHolder = "Hr\xE1\xE8 Jeden"; // Windows-1250 bytes of the name, built by hand
        good.replace(592 * i, 592, HandSlot(stored));
    }
    // The offset of slot 2, which is game 3.
    const std::size_t at = 592 * 2;
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        std::set<std::size_t> marked;
    };
    // A mismatched score or row, an empty slot, or cube 26 on the board skips only slot 2, so
    // slots 4 and 7 are still marked. A different time, key or number, a negative row, or a change
    // in the first eight name characters stops marking there, leaving only slot 1. Name characters
    // 9 and 10 are not compared.
    const Case cases[] = {
        {"all match", [](std::string&) {}, {1, 2, 4, 7}},
        {"score differs", [&](std::string& a) { PutU16(a, at + 15, 8003); }, {1, 4, 7}},
        {"row differs", [&](std::string& a) { PutU16(a, at + 5, 5); }, {1, 4, 7}},
        {"empty slot", [&](std::string& a) { a[at] = 0; }, {1, 4, 7}},
        {"time differs", [&](std::string& a) { a[at + 14] = 0x66; }, {1}},
        {"name differs in its 8th character",
         [&](std::string& a) { a[at + 17 + 7] = static_cast<char>('X' + kName); },
         {1}},
        {"name differs in its 9th and 10th characters",
         [&](std::string& a) {
             a[at + 17 + 8] = static_cast<char>('X' + kName);
             a[at + 17 + 9] = static_cast<char>('Y' + kName);
         },
         {1, 2, 4, 7}},
        {"key differs", [&](std::string& a) { a[at + 27] = 0x50; }, {1}},
        {"number out of range", [&](std::string& a) { PutU16(a, at + 1, 200); }, {1}},
        {"negative row", [&](std::string& a) { PutU16(a, at + 5, 0xFFFF); }, {1}},
        {"cube 26 on the board", [&](std::string& a) { PutU16(a, at + 110, 26); }, {1, 4, 7}},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.spoil(bytes);
        GameTableArray t = table;
        const int count = MarkArchivedSlots(bytes, t);
        std::set<std::size_t> marked;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].bArchived)
                marked.insert(i);
        EXPECT_EQ(marked, c.marked) << c.what;
        // The returned count must equal the number of entries marked.
        EXPECT_EQ(count, static_cast<int>(c.marked.size())) << c.what;
    }
}

TEST_F(ArchiveTest, TheInitialArchiveIsCopiedWhenTheProgramFolderHasNoArchive) {
    std::string zar = HandEmptyArchive(table);
    zar.replace(0, 592, HandSlot(table[0])); // game 1's default record
    WriteAll(program / "Mervolan.zar", zar);

    // The data folder has no records file, so the result is Missing. The initial archive is copied
    // to the program folder's archive and to the data archive, and game 1's slot in it is marked.
    EXPECT_EQ(LoadRecords(data, program, table), RecordsFileState::Missing);
    EXPECT_TRUE(table[0].bArchived);
    EXPECT_EQ(ReadAll(program / "Mervolan.mar"), zar);
    EXPECT_EQ(ReadAll(archive), zar);

    ArchivedGame game;
    // The copy in the data folder must be a readable archive.
    EXPECT_TRUE(LoadArchiveSlot(data, 0, table, game).Ok());
}

TEST_F(ArchiveTest, AnArchiveInTheProgramFolderIsNeitherReplacedNorRead) {
    std::string zar = HandEmptyArchive(table);
    zar.replace(0, 592, HandSlot(table[0]));
    WriteAll(program / "Mervolan.zar", zar);
    WriteAll(program / "Mervolan.mar", "delivered");
    WriteAll(archive, HandEmptyArchive(table));
    // The program folder already has an archive, so nothing is copied over it. The data archive is
    // empty, so game 1 stays unmarked even though the initial archive holds its slot.
    LoadRecords(data, program, table);
    EXPECT_FALSE(table[0].bArchived);
    EXPECT_EQ(ReadAll(program / "Mervolan.mar"), "delivered");
}

TEST_F(ArchiveTest, ABadRecordsFileLeavesEveryRecordUnmarked) {
    std::string file = HandRecordsFile(table);
    // A score of 10000 in the records file makes the whole file Ignored. No archive slot is then
    // marked, although slot 0 matches game 1.
    PutU16(file, 34 * 5 + 14, 10000);
    WriteAll(data / "Mervolan.mdt", file);
    std::string arc = HandEmptyArchive(table);
    arc.replace(0, 592, HandSlot(table[0]));
    WriteAll(archive, arc);
    EXPECT_EQ(LoadRecords(data, program, table), RecordsFileState::Ignored);
    EXPECT_FALSE(table[0].bArchived);
}

TEST_F(ArchiveTest, LoadingReportsMissingAndIncorrectArchives) {
    ArchivedGame game;
    // Message 5 means the archive does not exist. Message 4 covers a file one byte short, an empty
    // slot, and a slot whose fields fail the checks.
    EXPECT_EQ(LoadArchiveSlot(data, 0, table, game).iMessage, 5);

    WriteAll(archive, std::string(113663, '\0'));
    EXPECT_EQ(LoadArchiveSlot(data, 0, table, game).iMessage, 4);

    std::string file = HandEmptyArchive(table);
    file.replace(0, 592, HandSlot(table[0]));
    WriteAll(archive, file);
    EXPECT_TRUE(LoadArchiveSlot(data, 0, table, game).Ok());
    EXPECT_EQ(LoadArchiveSlot(data, 2, table, game).iMessage, 4); // empty slot

    struct Case {
        const char* what;
        std::size_t offset;
        int value;
        bool ok;
    };
    // A slot is rejected when its score differs from the table record, its difficulty is 14, its
    // number is not index + 1, its background is 4, a label is 1001, a secret cube is 26, a peg is
    // 2, or its old score is 10000. Background -1, label -1000 and peg -1 pass.
    const Case cases[] = {
        {"score differs", 15, 8778, false},
        {"difficulty 14", 3, 14, false},
        {"number 2", 1, 2, false},
        {"background 4", 35, 4, false},
        {"background -1", 35, 0xFFFF, true},
        {"label 1001", 44, 1001, false},
        {"label -1000", 44, 0x10000 - 1000, true},
        {"secret cube 26", 94, 26, false},
        {"peg 2", 350, 2, false},
        {"peg -1", 350, 0xFFFF, true},
        {"old score 10000", 590, 10000, false},
    };
    for (const Case& c : cases) {
        std::string bytes = file;
        PutU16(bytes, c.offset, c.value);
        WriteAll(archive, bytes);
        EXPECT_EQ(LoadArchiveSlot(data, 0, table, game).Ok(), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(LoadArchiveSlot(data, 0, table, game).iMessage, 4) << c.what;
        }
    }
}

TEST_F(ArchiveTest, ARecordWrittenNowOpensWithItsWholeBoard) {
    GameState won = GoldenGame(table);
    won.iOldRecordScore = 1234;
    ASSERT_TRUE(WriteNewRecord(data, won, Cube7Blocked(true), table).Ok());
    ArchivedGame game;
    // The slot is read back from the file the write just made. Every field must round-trip,
    // including the old record score of 1234.
    ASSERT_TRUE(LoadArchiveSlot(data, 4, table, game).Ok());
    EXPECT_EQ(game.iGameNumber, 5);
    EXPECT_EQ(game.iRecordRow, 3);
    EXPECT_EQ(game.sRecordTime, " 0:01:07");
    EXPECT_EQ(game.iRecordScore, 9321);
    EXPECT_EQ(game.sHolder, "Ona       ");
    EXPECT_EQ(game.sKey, "619_AknB");
    EXPECT_EQ(game.iBackground, -1);
    EXPECT_TRUE(game.bJokes);
    EXPECT_EQ(game.iOldRecordScore, 1234);
    EXPECT_EQ(game.aSecret, won.aSecret);
    EXPECT_EQ(game.aRowCubes, won.aRowCubes);
    EXPECT_EQ(game.aRowPegs, won.aRowPegs);
    EXPECT_EQ(game.aCubeLabel, won.aCubeLabel);
    // The negative label of cube 7 comes back as the one blocked cube.
    EXPECT_TRUE(game.aBlocked[7]);
    EXPECT_EQ(std::count(game.aBlocked.begin(), game.aBlocked.end(), true), 1);
    EXPECT_EQ(game.iColourMode, 2);

    GameState shown;
    PutArchivedGame(shown, game);
    // Once put back into a state, cube 7's label is positive again, and the colour mode carries
    // over.
    EXPECT_EQ(shown.aCubeLabel[7], 7);
    EXPECT_EQ(shown.iColourMode, 2);
    EXPECT_EQ(shown.aRowPegs[3], won.aRowPegs[3]);
}

TEST_F(ArchiveTest, TheColourModeFollowsTheLabelsOfCubes1And2) {
    struct Case {
        int label1;
        int label2;
        int mode;
    };
    // A label of magnitude 1000 on cube 1 gives mode 1, whatever cube 2 holds. Otherwise magnitude
    // 1000 on cube 2 gives mode 2, and neither gives 0. The sign only marks the cube as blocked,
    // so -1000 on cube 1 also blocks it.
    const Case cases[] = {{1000, 1000, 1}, {-1000, 5, 1}, {4, -1000, 2}, {4, 1000, 2}, {4, 5, 0}};
    std::string file = HandEmptyArchive(table);
    file.replace(0, 592, HandSlot(table[0]));
    for (const Case& c : cases) {
        PutU16(file, 44, c.label1 & 0xFFFF);
        PutU16(file, 46, c.label2 & 0xFFFF);
        ArchivedGame game;
        ASSERT_TRUE(ReadArchiveSlot(file, 0, table[0], game));
        EXPECT_EQ(game.iColourMode, c.mode) << c.label1 << " " << c.label2;
        EXPECT_EQ(game.aBlocked[1], c.label1 < 0);
    }
}
