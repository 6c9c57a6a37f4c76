// The records file "Mervolan.mdt": stored bytes, what makes a file unusable, writing, deleting
// and read-only files.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

#include "RecordsTestSupport.h"
#include "core/GameTable.h"
#include "records/RecordsFile.h"

using namespace records_test;

namespace {

// Game 1 of the built-in table with a name of Slovak letters, as the records file stores it.
// Every byte written out by hand: the texts raised by 0x35 (time), 0x7F (name), 0x1C (key).
const std::string kGoldenRecord =
    std::string("\x01\x00"                                 // number 1
                "\x01\x00"                                 // difficulty 1
                "\x04\x00"                                 // row 4
                "\x55\x65\x6F\x65\x65\x6F\x67\x66"         // " 0:00:21"
                "\x4B\x22"                                 // score 8779
                "\x3B\xF4\xE1\xEE\x19\x9F\x9F\x9F\x9F\x9F" // "Ľuboš     " (0xBC 'u' 'b' 'o' 0x9A)
                "\x51\x4D\x4D\x7B\x5D\x87\x8A\x5E",        // "511_AknB"
                34);

// The entry that kGoldenRecord encodes, field by field: the holder is padded with spaces to ten
// characters and the time fills eight, so both encode without zero filler.
GameEntry GoldenEntry() {
    GameEntry e;
    e.iNumber = 1;
    e.iDifficulty = 1;
    e.iRecordRow = 4;
    e.sRecordTime = " 0:00:21";
    e.iRecordScore = 8779;
    e.sHolder = "Ľuboš     ";
    e.sKey = "511_AknB";
    return e;
}

// Each test gets its own temporary folder. The records file "Mervolan.mdt" and the archive
// "Mervolan.mar" both sit in the data folder, and the table starts as a fresh copy of the built-in
// table, which LoadRecords may overwrite.
class RecordsFileTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path data = dir.Sub("data");
    fs::path program = dir.Sub("program");
    fs::path records = data / "Mervolan.mdt";
    fs::path archive = data / "Mervolan.mar";
    GameTableArray table = BuiltInGameTable();
};

} // namespace

// ShiftFieldUp adds the shift to each byte up to the first zero, wrapping modulo 256: 0x01 becomes
// 0x21, 'A' becomes 'a', 0xF0 becomes 0x10. The zero and the 'Z' after it are left as they are,
// and ShiftFieldDown undoes the shift exactly.
TEST(FieldShift, ShiftsUpToTheFirstZeroModulo256) {
    std::string text("\x01"
                     "A\xF0"
                     "\0Z",
                     5);
    ShiftFieldUp(text, 0x20);
    EXPECT_EQ(text, std::string("\x21"
                                "a\x10"
                                "\0Z",
                                5));
    ShiftFieldDown(text, 0x20);
    EXPECT_EQ(text, std::string("\x01"
                                "A\xF0"
                                "\0Z",
                                5));
}

// Each stored field is a fixed-width slice of the record. Decoding shifts it down and stops at the
// first zero, so a zero byte on disk and a byte equal to the shift both end the text.
TEST(FieldShift, StoredFieldsDecodeAsTheFileStoresThem) {
    // All zeros (a deleted record): empty text.
    EXPECT_EQ(DecodeField(std::string(10, '\0'), kNameShift), "");
    // No zero: the whole width.
    EXPECT_EQ(DecodeField(Shifted("abcdefghij", 10, kName), kNameShift), "abcdefghij");
    // A stored byte equal to the shift becomes zero and ends the text.
    EXPECT_EQ(DecodeField(std::string("\xE0\x7F\xE1", 3), kNameShift), "a");
    // Encoding cuts at the width and fills with zeros.
    EXPECT_EQ(EncodeField("abcdefghijkl", 10, kNameShift), Shifted("abcdefghij", 10, kName));
    // A text shorter than the width is filled with zeros after encoding, which Shifted reproduces
    // for the key field.
    EXPECT_EQ(EncodeField("ab", 4, kKeyShift), Shifted("ab", 4, kKey));
    // The three field shifts must differ pairwise.
    EXPECT_NE(kTimeShift, kNameShift);
    EXPECT_NE(kTimeShift, kKeyShift);
    EXPECT_NE(kNameShift, kKeyShift);
}

// Encoding the golden entry must give exactly the 34 hand-written bytes, and decoding them must
// give the entry back. A freshly decoded entry is not marked as archived.
TEST(RecordLayout, GoldenRecordEncodesAndDecodes) {
    EXPECT_EQ(EncodeRecord(GoldenEntry()), kGoldenRecord);
    const std::optional<GameEntry> e = DecodeRecord(kGoldenRecord);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->iNumber, 1);
    EXPECT_EQ(e->iDifficulty, 1);
    EXPECT_EQ(e->iRecordRow, 4);
    EXPECT_EQ(e->sRecordTime, " 0:00:21");
    EXPECT_EQ(e->iRecordScore, 8779);
    EXPECT_EQ(e->sHolder, "Ľuboš     ");
    EXPECT_EQ(e->sKey, "511_AknB");
    EXPECT_FALSE(e->bArchived);
}

// Each case overwrites one 16-bit field of the golden record. The offsets are 0 for the number, 2
// for the difficulty, 4 for the row and 14 for the score. The limits checked are number 1 to 192,
// difficulty 1 to 13, row 0 to 15 and score 0 to 9999. A stored 0xFFFF is read as too large rather
// than as -1.
TEST(RecordLayout, ValuesOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        std::size_t offset;
        int value;
        bool ok;
    };
    const Case cases[] = {
        {"number 0", 0, 0, false},
        {"number 192", 0, 192, true},
        {"number 193", 0, 193, false},
        {"difficulty 0", 2, 0, false},
        {"difficulty 13", 2, 13, true},
        {"difficulty 14", 2, 14, false},
        {"row 0", 4, 0, true},
        {"row 15", 4, 15, true},
        {"row 16", 4, 16, false},
        {"row -1", 4, 0xFFFF, false},
        {"score 0", 14, 0, true},
        {"score 9999", 14, 9999, true},
        {"score 10000", 14, 10000, false},
        {"score -1", 14, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        std::string bytes = kGoldenRecord;
        PutU16(bytes, c.offset, c.value);
        EXPECT_EQ(DecodeRecord(bytes).has_value(), c.ok) << c.what;
    }
    // A record one byte short of 34 is refused.
    EXPECT_FALSE(DecodeRecord(kGoldenRecord.substr(0, 33)).has_value());
}

// With no records file the table keeps the built-in records, and exactly 16 of them have a score.
// Entry 11 is the holder that OldRecordIsTheCurrentGamesEntry reads back for game 12.
TEST_F(RecordsFileTest, WithoutAFileTheBuiltInTableStays) {
    EXPECT_EQ(LoadRecords(data, program, table), RecordsFileState::Missing);
    const GameTableArray& builtIn = BuiltInGameTable();
    int records = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].iRecordScore, builtIn[i].iRecordScore);
        records += table[i].iRecordScore != 0;
    }
    EXPECT_EQ(records, 16);
    EXPECT_EQ(table[11].sHolder, " Kestrelon");
}

// The file is built from a table whose entry 99 has a record and difficulty 12, and its first 34
// bytes are replaced by the golden record. Loading takes every record from the file, including a
// difficulty that differs from the built-in one.
TEST_F(RecordsFileTest, AHandBuiltFileReplacesTheWholeTable) {
    GameTableArray written = BuiltInGameTable();
    GiveRecord(written[99], 9, " 1:02:03", 6543, "Zuzana    ");
    written[99].iDifficulty = 12; // the file's difficulty is taken as it stands
    std::string file = HandRecordsFile(written);
    file.replace(0, 34, kGoldenRecord);
    WriteAll(records, file);

    EXPECT_EQ(LoadRecords(data, program, table), RecordsFileState::Loaded);
    EXPECT_EQ(table[0].sHolder, "Ľuboš     ");
    EXPECT_EQ(table[99].iRecordScore, 6543);
    EXPECT_EQ(table[99].iRecordRow, 9);
    EXPECT_EQ(table[99].sRecordTime, " 1:02:03");
    EXPECT_EQ(table[99].sHolder, "Zuzana    ");
    EXPECT_EQ(table[99].iDifficulty, 12);
    EXPECT_EQ(table[191].sKey, "825_aKNb");
}

// A valid file is exactly 192 records of 34 bytes, that is 6528 bytes. One byte less, one byte
// more or an empty file is ignored, and the table passed in is left untouched.
TEST_F(RecordsFileTest, FilesOfAnotherSizeAreIgnored) {
    for (const std::size_t size : {std::size_t{6527}, std::size_t{6529}, std::size_t{0}}) {
        std::string file = HandRecordsFile(BuiltInGameTable());
        file.resize(size, '\0');
        WriteAll(records, file);
        GameTableArray t = BuiltInGameTable();
        t[5].iRecordScore = 1234; // whatever the table holds stays
        EXPECT_EQ(LoadRecords(data, program, t), RecordsFileState::Ignored) << size;
        EXPECT_EQ(t[5].iRecordScore, 1234);
    }
}

// Offset 34 * 99 + 2 is the difficulty of record 100, and 14 is one above its limit. The whole
// file is then refused even though record 1 is valid, and loading neither repairs nor deletes the
// file.
TEST_F(RecordsFileTest, OneBadValueInRecord100IgnoresTheWholeFile) {
    GameTableArray written = BuiltInGameTable();
    GiveRecord(written[0], 2, " 0:00:05", 9500, "Eva       ");
    std::string file = HandRecordsFile(written);
    PutU16(file, 34 * 99 + 2, 14); // difficulty of record 100
    WriteAll(records, file);
    EXPECT_EQ(LoadRecords(data, program, table), RecordsFileState::Ignored);
    EXPECT_EQ(table[0].iRecordScore, 8779); // record 1 of the file was valid, still not used
    EXPECT_EQ(ReadAll(records), file);      // the file stays on disk unchanged
}

// Writing a record into an ignored file replaces it with a full 6528-byte file built from the
// table, not a patch of one record. The expected row and time are those that WonGame gives the won
// game.
TEST_F(RecordsFileTest, AWrongSizeFileIsRewrittenWholeByTheNextRecord) {
    WriteAll(records, std::string(6527, 'x'));
    ASSERT_EQ(LoadRecords(data, program, table), RecordsFileState::Ignored);
    const GameState won = WonGame(7, 9120, "Jana", table);
    ASSERT_TRUE(WriteNewRecord(data, won, TrayBlocks{}, table).Ok());

    GameTableArray expected = BuiltInGameTable();
    GiveRecord(expected[6], 3, " 0:01:07", 9120, "Jana      ");
    EXPECT_EQ(ReadAll(records), HandRecordsFile(expected));
    EXPECT_EQ(table[6].sHolder, "Jana      ");
    EXPECT_EQ(table[6].sRecordTime, " 0:01:07");
    EXPECT_TRUE(table[6].bArchived);
}

// Both paths are checked. WriteNewRecord and DeleteRecord on a right-sized but invalid file must
// each leave a file that loads on the next start.
TEST_F(RecordsFileTest, AFileThatWouldBeIgnoredDoesNotSwallowNewRecords) {
    // A record written into a file of the right size with a bad value would vanish at the next
    // start; the file is rewritten from the table instead, and so for a deletion.
    std::string bad = HandRecordsFile(BuiltInGameTable());
    PutU16(bad, 34 * 99 + 2, 14);
    WriteAll(records, bad);
    ASSERT_EQ(LoadRecords(data, program, table), RecordsFileState::Ignored);
    ASSERT_TRUE(WriteNewRecord(data, WonGame(7, 9120, "Jana", table), TrayBlocks{}, table).Ok());
    GameTableArray expected = BuiltInGameTable();
    GiveRecord(expected[6], 3, " 0:01:07", 9120, "Jana      ");
    EXPECT_EQ(ReadAll(records), HandRecordsFile(expected));

    WriteAll(records, bad);
    ASSERT_TRUE(DeleteRecord(data, 0, table).Ok());
    GameTableArray restarted = BuiltInGameTable();
    EXPECT_EQ(LoadRecords(data, program, restarted), RecordsFileState::Loaded);
    EXPECT_EQ(restarted[6].iRecordScore, 9120);
    EXPECT_EQ(restarted[0].iRecordScore, 0);
}

// Offset 34 * 20 + 26 is the key of record 21. A key written in place there differs from the
// built-in one, and the table's key is then changed a third way, to show which of the three the
// write keeps.
TEST_F(RecordsFileTest, ANewRecordIsWrittenInPlaceAndKeepsTheStoredKey) {
    std::string file = HandRecordsFile(BuiltInGameTable());
    file.replace(34 * 20 + 26, 8, Shifted("825_aKNb", 8, kKey)); // a key other than the table's
    WriteAll(records, file);
    ASSERT_EQ(LoadRecords(data, program, table), RecordsFileState::Loaded);
    table[20].sKey = "711_Aknb"; // and the table's own key differs again

    GameState won = WonGame(21, 8001, "Peter", table);
    // A clock of eight characters fills the time field, so no space is put in front of it.
    won.sClock = "10:00:00"; // eight characters: no space in front
    ASSERT_TRUE(WriteNewRecord(data, won, TrayBlocks{}, table).Ok());

    const std::string after = ReadAll(records);
    // An in-place write keeps the size, and only the 34 bytes of record 21 change. Its key is the
    // one already in the file.
    ASSERT_EQ(after.size(), 6528u);
    std::string expected = file;
    expected.replace(
        34 * 20, 34,
        HandRecord(21, table[20].iDifficulty, 3, "10:00:00", 8001, "Peter     ", "825_aKNb"));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(table[20].sKey, "711_Aknb"); // the key of the table is not touched either
}

// Offset 34 + 16 is the name of record 2. Names are converted to Windows-1250, cut to ten bytes
// and padded with spaces. "Dvanásťznakov" keeps ten letters, and characters with no byte there,
// such as each of the two in "日本" or a tab, become one '?'. The table receives the same ten
// characters as UTF-8.
TEST_F(RecordsFileTest, NamesAreStoredInWindows1250PaddedAndGuarded) {
    struct Case {
        const char* name;
        const char* stored; // Windows-1250, 10 bytes
        const char* inTable;
    };
    const Case cases[] = {
        {"Ján", "J\xE1n       ", "Ján       "},
        {"Dvanásťznakov", "Dvan\xE1s\x9Dzna", "Dvanásťzna"},
        {"日本", "??        ", "??        "},
        {"a\tb", "a?b       ", "a?b       "},
    };
    for (const Case& c : cases) {
        GameTableArray t = BuiltInGameTable();
        const GameState won = WonGame(2, 9000, c.name, t);
        ASSERT_TRUE(WriteNewRecord(data, won, TrayBlocks{}, t).Ok()) << c.name;
        EXPECT_EQ(ReadAll(records).substr(34 + 16, 10), Shifted(c.stored, 10, kName)) << c.name;
        EXPECT_EQ(t[1].sHolder, c.inTable) << c.name;
    }
}

// Each copy breaks one limit of the record layout: game number 193, score 10000, row 16 or
// difficulty 0. The write is refused with message 2 before any file is created.
TEST_F(RecordsFileTest, ARecordTheFileCannotHoldIsRefused) {
    const GameState valid = WonGame(4, 9000, "Ivo", table);
    GameState cases[4] = {valid, valid, valid, valid};
    cases[0].iGameNumber = 193;
    cases[1].iScore = 10000;
    cases[2].iRow = 16;
    cases[3].iDifficulty = 0;
    for (const GameState& s : cases)
        EXPECT_EQ(WriteNewRecord(data, s, TrayBlocks{}, table).iMessage, 2);
    EXPECT_FALSE(fs::exists(records));
}

// Deleting zeroes bytes 4 to 25, which hold the row, time, score and name, and keeps the number,
// difficulty and key. In memory the texts become spaces of their widths (ten and eight). Read back
// from disk, the all-zero fields decode as empty texts.
TEST_F(RecordsFileTest, DeletedRecordsReadBackAsEmptyTexts) {
    WriteAll(records, HandRecordsFile(BuiltInGameTable()));
    ASSERT_EQ(LoadRecords(data, program, table), RecordsFileState::Loaded);
    ASSERT_TRUE(DeleteRecord(data, 0, table).Ok());
    EXPECT_EQ(table[0].iRecordScore, 0);
    EXPECT_EQ(table[0].sHolder, "          ");
    EXPECT_EQ(table[0].sRecordTime, "        ");

    const std::string file = ReadAll(records);
    EXPECT_EQ(file.substr(4, 22), std::string(22, '\0'));
    EXPECT_EQ(U16At(file, 0), 1);
    EXPECT_EQ(U16At(file, 2), 1);
    EXPECT_EQ(file.substr(26, 8), Shifted("511_AknB", 8, kKey));
    EXPECT_EQ(file.substr(34), HandRecordsFile(BuiltInGameTable()).substr(34));

    GameTableArray restarted = BuiltInGameTable();
    ASSERT_EQ(LoadRecords(data, program, restarted), RecordsFileState::Loaded);
    EXPECT_EQ(restarted[0].iRecordRow, 0);
    EXPECT_EQ(restarted[0].iRecordScore, 0);
    EXPECT_EQ(restarted[0].sRecordTime, "");
    EXPECT_EQ(restarted[0].sHolder, "");
    EXPECT_EQ(restarted[0].sKey, "511_AknB");
}

// With no file present, deleting all records creates a full file. Each record keeps its number (1
// to 192) and its key, and the 22 bytes of the record itself are zero.
TEST_F(RecordsFileTest, DeletingAllRecordsWithoutAFileCreatesItCleared) {
    ASSERT_TRUE(DeleteAllRecords(data, table).Ok());
    const std::string file = ReadAll(records);
    ASSERT_EQ(file.size(), 6528u);
    for (std::size_t i = 0; i < 192; ++i) {
        EXPECT_EQ(U16At(file, 34 * i), static_cast<int>(i + 1));
        EXPECT_EQ(file.substr(34 * i + 4, 22), std::string(22, '\0'));
        EXPECT_EQ(table[i].iRecordScore, 0);
    }
    EXPECT_EQ(file.substr(34 * 191 + 26, 8), Shifted("825_aKNb", 8, kKey));
}

// With a read-only records file, a new record gives message 2 and both kinds of deletion give
// message 9. Neither the file nor the table changes. Because the write stopped at message 2, no
// archive is created either.
TEST_F(RecordsFileTest, ReadOnlyRecordsFileChangesNothing) {
    const std::string file = HandRecordsFile(BuiltInGameTable());
    WriteAll(records, file);
    MakeReadOnly(records);
    ASSERT_EQ(LoadRecords(data, program, table), RecordsFileState::Loaded);
    const GameTableArray before = table;

    EXPECT_EQ(WriteNewRecord(data, WonGame(3, 9900, "Ria", table), TrayBlocks{}, table).iMessage,
              2);
    EXPECT_EQ(DeleteRecord(data, 0, table).iMessage, 9);
    EXPECT_EQ(DeleteAllRecords(data, table).iMessage, 9);
    EXPECT_EQ(ReadAll(records), file);
    EXPECT_FALSE(fs::exists(archive)); // the archive is not written after message 2
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].iRecordScore, before[i].iRecordScore);
        EXPECT_EQ(table[i].sHolder, before[i].sHolder);
    }
}

// A read-only file of the wrong size is not replaced by a new full file. It keeps its five bytes.
TEST_F(RecordsFileTest, ReadOnlyWrongSizeFileIsNotRecreated) {
    WriteAll(records, "short");
    MakeReadOnly(records);
    EXPECT_EQ(WriteNewRecord(data, WonGame(3, 9900, "Ria", table), TrayBlocks{}, table).iMessage,
              2);
    EXPECT_EQ(DeleteRecord(data, 3, table).iMessage, 9);
    EXPECT_EQ(ReadAll(records), "short");
}

// When only the archive is read-only, the record still reaches the table and the records file at
// offset 34 * 2 + 14 (the score of record 3). The message is 3, the entry stays unmarked as
// archived and the archive is unchanged.
TEST_F(RecordsFileTest, ReadOnlyArchiveKeepsTheRecordWithoutItsMark) {
    WriteAll(archive, HandEmptyArchive(table));
    MakeReadOnly(archive);
    EXPECT_EQ(WriteNewRecord(data, WonGame(3, 9900, "Ria", table), TrayBlocks{}, table).iMessage,
              3);
    EXPECT_EQ(table[2].iRecordScore, 9900);
    EXPECT_FALSE(table[2].bArchived);
    EXPECT_EQ(U16At(ReadAll(records), 34 * 2 + 14), 9900);
    EXPECT_EQ(ReadAll(archive), HandEmptyArchive(BuiltInGameTable()));
}

// The limit runs in a forked child so that the test process keeps its own file-size limit. SIGXFSZ
// is ignored so that a write past 4096 bytes fails with an error instead of ending the child. The
// file needs 6528 bytes.
TEST_F(RecordsFileTest, AFailedWriteIsReportedNotTakenForSuccess) {
    // In a child process whose files may not grow beyond 4 KiB: creating the records file fails
    // after it was opened.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        GameTableArray t = BuiltInGameTable();
        const FileOutcome outcome =
            WriteNewRecord(data, WonGame(9, 9000, "Max", t), TrayBlocks{}, t);
        // Besides message 2, the table must be unchanged and the data folder empty, so no file is
        // left under the real name or any other.
        const bool ok = outcome.iMessage == 2 && t[8].iRecordScore == 0 && !fs::exists(records) &&
                        fs::is_empty(data);
        // _exit ends the child without running exit handlers, and the result travels only through
        // the exit status.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Game 12 is entry 11 of the table, whose built-in record LoadOldRecord copies into the old-record
// fields of the state.
TEST_F(RecordsFileTest, OldRecordIsTheCurrentGamesEntry) {
    GameState s;
    s.iGameNumber = 12;
    LoadOldRecord(s, table);
    EXPECT_EQ(s.iOldRecordRow, 10);
    EXPECT_EQ(s.iOldRecordScore, 7462);
    EXPECT_EQ(s.sOldRecordTime, " 0:03:55");
    EXPECT_EQ(s.sOldHolder, " Kestrelon");
}
