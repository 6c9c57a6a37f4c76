// The configuration file: byte layout built by hand, every valid-value check, damaged and
// missing files, saving (read-only file, write errors) and the round trip.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "core/BinaryIO.h"
#include "settings/Configuration.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

// Lets gtest print outcome values by name in failure messages. The name is picked by the enum's
// integer value, so this array's order has to follow the enumerator order.
static void PrintTo(ConfigLoadOutcome o, std::ostream* os) {
    constexpr const char* kNames[] = {"Loaded", "Missing", "Damaged"};
    *os << kNames[static_cast<int>(o)];
}

// Any outcome other than Saved prints as "Failed".
static void PrintTo(ConfigSaveOutcome o, std::ostream* os) {
    *os << (o == ConfigSaveOutcome::Saved ? "Saved" : "Failed");
}

namespace {

// Writes a little-endian 32-bit word at a byte offset, independently of ByteWriter.
void Put(std::string& bytes, std::size_t offset, std::int32_t value) {
    // Going through unsigned makes the shifts well defined for negative values, so -1 writes four
    // 0xFF bytes. operator[] never grows the string, so offset + 4 must not pass its size.
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Reverses Put, lowest byte first. Each char is cast to unsigned char before widening so bytes
// above 0x7F do not sign-extend into the upper bits. Four 0xFF bytes therefore read back as -1.
std::int32_t Get(const std::string& bytes, std::size_t offset) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// The file of the default settings, word by word.
std::string DefaultFile() {
    // Every word not written below stays zero and reads as false or 0: language at 20, the words
    // at 28 and 36, everything from 68 to 124, and all four favourite slots.
    std::string b(240, '\0');
    Put(b, 0, 7);  // positions
    Put(b, 4, 19); // cubes
    Put(b, 8, 1);  // game form
    Put(b, 12, 1); // colour mode
    Put(b, 16, 2); // background
    Put(b, 24, 1); // game type
    Put(b, 32, 1); // cube once
    Put(b, 40, 1); // blocking
    Put(b, 44, 1); // hints
    Put(b, 48, 1); // row marking
    Put(b, 52, 1); // info
    Put(b, 56, 1); // time
    Put(b, 60, 1); // score
    Put(b, 64, 1); // automatic save
    return b;
}

// Slots are numbered from 1, start at byte 128 and take 28 bytes (seven words) each. Slot 4 starts
// at 212 and ends exactly at 240, the file size.
std::size_t SlotOffset(int k) {
    return 128 + 28 * static_cast<std::size_t>(k - 1);
}

// A state far from the defaults in every persisted field.
GameState UnusualState() {
    // Starting from a default-constructed state, each persisted field is moved away from its
    // default, so a field the code under test skips shows up as a mismatch.
    GameState s;
    s.iPositions = 5;
    s.iCubes = 25;
    s.iGameForm = 2;
    s.iColourMode = 0;
    s.iBackground = -1;
    s.iLanguage = 2;
    s.iGameType = 2;
    s.bArtificialIntel = true;
    s.bCubeOnce = false;
    s.bShowHits = true;
    s.bBlocking = false;
    s.bHints = false;
    s.bRowMarking = false;
    s.bShowInfo = false;
    s.bTimeOn = false;
    s.bShowScore = false;
    s.bAutoSave = false;
    s.bSpareFlag = true;
    s.bJokes = true;
    s.bRandomTray = true;
    s.bShowTotalTime = true;
    s.bExitWarning = true;
    s.bSyncAtStart = true;
    s.bSyncNewRecord = true;
    s.iMarkedFavourite = 3;
    // The braced values follow FavouriteSlot's member order. Slot 1's fifth value, -1, is what the
    // layout test finds at slot word +16.
    s.aFavourites[1] = {true, 1, 1, 0, -1, true, false};
    s.aFavourites[3] = {true, 2, 192, 2, 3, false, true};
    s.aFavourites[4] = {false, 9, -5, 77, 4, false, false}; // empty slot with odd values
    return s;
}

// Every persisted field except iGameForm, which the window recomputes after loading.
void ExpectSameSettings(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.iPositions, b.iPositions);
    EXPECT_EQ(a.iCubes, b.iCubes);
    EXPECT_EQ(a.iColourMode, b.iColourMode);
    EXPECT_EQ(a.iBackground, b.iBackground);
    EXPECT_EQ(a.iLanguage, b.iLanguage);
    EXPECT_EQ(a.iGameType, b.iGameType);
    EXPECT_EQ(a.bArtificialIntel, b.bArtificialIntel);
    EXPECT_EQ(a.bCubeOnce, b.bCubeOnce);
    EXPECT_EQ(a.bShowHits, b.bShowHits);
    EXPECT_EQ(a.bBlocking, b.bBlocking);
    EXPECT_EQ(a.bHints, b.bHints);
    EXPECT_EQ(a.bRowMarking, b.bRowMarking);
    EXPECT_EQ(a.bShowInfo, b.bShowInfo);
    EXPECT_EQ(a.bTimeOn, b.bTimeOn);
    EXPECT_EQ(a.bShowScore, b.bShowScore);
    EXPECT_EQ(a.bAutoSave, b.bAutoSave);
    EXPECT_EQ(a.bSpareFlag, b.bSpareFlag);
    EXPECT_EQ(a.bJokes, b.bJokes);
    EXPECT_EQ(a.bRandomTray, b.bRandomTray);
    EXPECT_EQ(a.bShowTotalTime, b.bShowTotalTime);
    EXPECT_EQ(a.bExitWarning, b.bExitWarning);
    EXPECT_EQ(a.bSyncAtStart, b.bSyncAtStart);
    EXPECT_EQ(a.bSyncNewRecord, b.bSyncNewRecord);
    EXPECT_EQ(a.iMarkedFavourite, b.iMarkedFavourite);
    // Slots are compared from index 1 through kFavouriteCount, so element 0 is not checked. Each
    // message names the slot that differs.
    for (int k = 1; k <= kFavouriteCount; ++k) {
        const FavouriteSlot& x = a.aFavourites[static_cast<std::size_t>(k)];
        const FavouriteSlot& y = b.aFavourites[static_cast<std::size_t>(k)];
        EXPECT_EQ(x.bStored, y.bStored) << "slot " << k;
        EXPECT_EQ(x.iType, y.iType) << "slot " << k;
        EXPECT_EQ(x.iGame, y.iGame) << "slot " << k;
        EXPECT_EQ(x.iColour, y.iColour) << "slot " << k;
        EXPECT_EQ(x.iBackground, y.iBackground) << "slot " << k;
        EXPECT_EQ(x.bTime, y.bTime) << "slot " << k;
        EXPECT_EQ(x.bMarking, y.bMarking) << "slot " << k;
    }
}

// Puts exact bytes on disk, including lengths and values no encoder produces, so the loader can be
// fed damaged files.
void WriteRaw(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(ReplaceFileAtomically(file, bytes));
}

} // namespace

// Starting from UnusualState shows that SetDefaultSettings overwrites every persisted field rather
// than leaning on a fresh object. The encoding must equal the hand-built file byte for byte, zero
// words included.
TEST(ConfigurationLayout, DefaultsGiveTheHandBuiltFile) {
    GameState s = UnusualState();
    SetDefaultSettings(s);
    EXPECT_EQ(EncodeConfiguration(s), DefaultFile());
}

TEST(ConfigurationLayout, WordsSitAtTheirOffsets) {
    const std::string b = EncodeConfiguration(UnusualState());
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Get(b, 0), 5);
    EXPECT_EQ(Get(b, 4), 25);
    // Background -1 must be stored as two's complement, all four bytes 0xFF.
    EXPECT_EQ(b.substr(16, 4), std::string(4, '\xFF')); // background -1
    EXPECT_EQ(Get(b, 20), 2);                           // language
    EXPECT_EQ(Get(b, 28), 1);                           // artificial intelligence
    // bCubeOnce is false in UnusualState, so its word holds 0.
    EXPECT_EQ(Get(b, 32), 0);                           // cubes may repeat
    EXPECT_EQ(Get(b, 76), 1);                           // random tray
    EXPECT_EQ(Get(b, 92), 1);                           // share new records
    // Seven reserved words, 96 through 120, stay zero however many flags are set.
    for (std::size_t offset = 96; offset <= 120; offset += 4)
        EXPECT_EQ(Get(b, offset), 0) << offset;
    EXPECT_EQ(Get(b, 124), 3); // marked favourite
    // Slot 1's word +16 is its background, -1, and +20 is its time flag, true.
    EXPECT_EQ(Get(b, SlotOffset(1) + 16), -1);
    EXPECT_EQ(Get(b, SlotOffset(1) + 20), 1);
    // Slot 2 is never filled, so its stored flag is 0.
    EXPECT_EQ(Get(b, SlotOffset(2)), 0);
    EXPECT_EQ(Get(b, SlotOffset(3) + 8), 192);
    EXPECT_EQ(Get(b, 192), 192); // the same word: 128 + 2 * 28 + 8
    EXPECT_EQ(Get(b, SlotOffset(3) + 24), 1);
    // Slot 4 is empty, yet its odd game value -5 is still written as it stands.
    EXPECT_EQ(Get(b, SlotOffset(4) + 8), -5);
    // 236 = 212 + 24, slot 4's last word.
    EXPECT_EQ(Get(b, 236), 0); // last word: slot 4 marking
}

// Edits the hand-built bytes directly, so decoding is checked without relying on the encoder.
TEST(ConfigurationLayout, HandBuiltFileIsRead) {
    std::string b = DefaultFile();
    Put(b, 0, 8);
    Put(b, 4, 11);
    Put(b, 16, -1);
    Put(b, 24, 2);
    Put(b, 36, 1);  // show hits
    Put(b, 80, 1);  // total time
    Put(b, 124, 2); // marked favourite
    // Slot 2 becomes stored with type 2, game 177, colour 2 and background 0. Its time word +20
    // stays 0 and its marking word +24 is set to 1.
    Put(b, SlotOffset(2), 1);
    Put(b, SlotOffset(2) + 4, 2);
    Put(b, SlotOffset(2) + 8, 177);
    Put(b, SlotOffset(2) + 12, 2);
    Put(b, SlotOffset(2) + 16, 0);
    Put(b, SlotOffset(2) + 24, 1);
    GameState s;
    ASSERT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded);
    EXPECT_EQ(s.iPositions, 8);
    EXPECT_EQ(s.iCubes, 11);
    EXPECT_EQ(s.iBackground, -1);
    EXPECT_EQ(s.iGameType, 2);
    EXPECT_TRUE(s.bShowHits);
    EXPECT_TRUE(s.bShowTotalTime);
    EXPECT_FALSE(s.bExitWarning);
    EXPECT_EQ(s.iMarkedFavourite, 2);
    const FavouriteSlot& f = s.aFavourites[2];
    EXPECT_TRUE(f.bStored);
    EXPECT_EQ(f.iType, 2);
    EXPECT_EQ(f.iGame, 177);
    EXPECT_EQ(f.iColour, 2);
    EXPECT_EQ(f.iBackground, 0);
    EXPECT_FALSE(f.bTime);
    EXPECT_TRUE(f.bMarking);
    // Slot 1's words are all zero, so it decodes as not stored.
    EXPECT_FALSE(s.aFavourites[1].bStored);
}

// Each case changes one word of a valid file; a damaged file leaves the state untouched.
TEST(ConfigurationChecks, OutOfRangeWordsMakeTheFileDamaged) {
    struct Case {
        std::size_t offset;
        std::int32_t value;
    };
    // Each pair lies just outside what the decoder accepts. For example, offset 0 accepts 5
    // through 8 in the edge test below, so 4 and 9 are rejected here.
    std::vector<Case> cases = {{0, 9},   {0, 4},  {0, -7},  {4, 20},  {4, 0},   {8, 3},
                               {8, -1},  {12, 3}, {12, -1}, {16, 4},  {16, -2}, {20, 3},
                               {20, -1}, {24, 0}, {24, 3},  {124, 5}, {124, -1}};
    // Every boolean word (8..24) holding 2 or -1.
    for (std::size_t offset = 28; offset <= 92; offset += 4) {
        // Each of the 17 words from 28 to 92 is tried with both 2 and -1.
        cases.push_back({offset, 2});
        cases.push_back({offset, -1});
    }
    // In every slot, even an empty one: flag, time and marking must be 0 or 1.
    for (int k = 1; k <= 4; ++k) {
        // Word 0 is the stored flag, 20 the time flag and 24 the marking flag. These are checked
        // even in a slot whose flag is 0.
        for (std::size_t word : {0u, 20u, 24u})
            cases.push_back({SlotOffset(k) + word, 2});
    }
    for (const Case& c : cases) {
        // A fresh copy for each case, so exactly one word is out of range.
        std::string b = DefaultFile();
        Put(b, c.offset, c.value);
        GameState s = UnusualState();
        EXPECT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Damaged)
            << "offset " << c.offset << " value " << c.value;
        ExpectSameSettings(s, UnusualState());
    }
}

TEST(ConfigurationChecks, StoredSlotValuesAreCheckedEmptySlotValuesAreNot) {
    struct Case {
        std::size_t word; // offset in the slot
        std::int32_t value;
    };
    // Values just outside the ranges a stored slot accepts: type 1..2, game 1..192, colour 0..2,
    // background -1..3.
    const Case cases[] = {{4, 0}, {4, 3}, {8, 0}, {8, 193}, {12, 3}, {12, -1}, {16, 4}, {16, -2}};
    for (int k = 1; k <= 4; ++k) {
        for (const Case& c : cases) {
            std::string b = DefaultFile();
            // A valid type 1 and game 104 are written first, so only the word under test is out of
            // range. For words 4 and 8 the case value then overwrites them.
            Put(b, SlotOffset(k) + 4, 1);
            Put(b, SlotOffset(k) + 8, 104);
            Put(b, SlotOffset(k) + c.word, c.value);
            GameState s;
            // Empty slot: taken as it is, and written back unchanged.
            ASSERT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded)
                << "slot " << k << " +" << c.word << " = " << c.value;
            // The empty slot, odd value and all, must be re-encoded to the very same bytes.
            EXPECT_EQ(EncodeConfiguration(s), b);
            // Stored slot: damaged.
            Put(b, SlotOffset(k), 1);
            EXPECT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Damaged)
                << "slot " << k << " +" << c.word << " = " << c.value;
        }
    }
}

// The lowest and highest accepted value for each checked word. Re-encoding must return the same
// word, proving the decoder kept it.
TEST(ConfigurationChecks, EdgeValuesThatAreValid) {
    struct Case {
        std::size_t offset;
        std::int32_t value;
    };
    const Case cases[] = {{16, -1}, {16, 3}, {124, 0}, {124, 4}, {0, 5}, {0, 8},
                          {4, 11},  {4, 25}, {8, 0},   {8, 2},   {24, 2}};
    for (const Case& c : cases) {
        std::string b = DefaultFile();
        Put(b, c.offset, c.value);
        GameState s;
        ASSERT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded) << c.offset;
        EXPECT_EQ(Get(EncodeConfiguration(s), c.offset), c.value) << c.offset;
    }
    // A stored slot at the ends of its ranges.
    std::string b = DefaultFile();
    // Slot 4 stored at the ends of its ranges: type 2, game 192, colour 0, background -1.
    for (auto [word, value] :
         {std::pair<std::size_t, int>{0, 1}, {4, 2}, {8, 192}, {12, 0}, {16, -1}}) {
        Put(b, SlotOffset(4) + word, value);
    }
    GameState s;
    EXPECT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded);
    // Game 1, the low end of the game range, is accepted too.
    Put(b, SlotOffset(4) + 8, 1);
    EXPECT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded);
}

TEST(ConfigurationChecks, ReservedWordsAreIgnoredAndWrittenAsZero) {
    std::string b = DefaultFile();
    for (std::size_t offset = 96; offset <= 120; offset += 4)
        Put(b, offset, static_cast<std::int32_t>(0x80000000u + offset));
    GameState s;
    ASSERT_EQ(DecodeConfiguration(b, s), ConfigLoadOutcome::Loaded);
    EXPECT_EQ(EncodeConfiguration(s), DefaultFile());
}

TEST(ConfigurationFile, MissingDamagedAndLoaded) {
    TempDir dir;
    const fs::path file = dir.path / "Mervolan.mcf";
    GameState s = UnusualState();
    // With no file present, loading reports Missing, shows no message and leaves the state
    // untouched.
    EXPECT_EQ(LoadConfiguration(dir.path, s), ConfigLoadOutcome::Missing);
    EXPECT_EQ(MessageAfterLoad(ConfigLoadOutcome::Missing), kNoMessage);
    ExpectSameSettings(s, UnusualState());

    const std::string good = DefaultFile();
    for (const std::string& bytes :
         {good.substr(0, 239), good + '\0', std::string(), good + good}) {
        WriteRaw(file, bytes);
        EXPECT_EQ(LoadConfiguration(dir.path, s), ConfigLoadOutcome::Damaged) << bytes.size();
        ExpectSameSettings(s, UnusualState());
    }
    EXPECT_EQ(MessageAfterLoad(ConfigLoadOutcome::Damaged), kMsgConfigDamaged);

    WriteRaw(file, good);
    EXPECT_EQ(LoadConfiguration(dir.path, s), ConfigLoadOutcome::Loaded);
    EXPECT_EQ(MessageAfterLoad(ConfigLoadOutcome::Loaded), kNoMessage);
    // The loaded default file must give what SetDefaultSettings gives.
    GameState defaults;
    SetDefaultSettings(defaults);
    ExpectSameSettings(s, defaults);

    // Something that exists but cannot be read as a file counts as damaged.
    fs::remove(file);
    // A directory with the file's name exists but is not a readable file, so the outcome is
    // Damaged, not Missing.
    fs::create_directory(file);
    EXPECT_EQ(LoadConfiguration(dir.path, s), ConfigLoadOutcome::Damaged);
}

TEST(ConfigurationFile, SaveWritesTheFileAndReportsTheMessage) {
    TempDir dir;
    const GameState s = UnusualState();
    ASSERT_EQ(SaveConfiguration(dir.path, s), ConfigSaveOutcome::Saved);
    // The 1000-byte cap is well above the 240-byte file, so the whole file is read.
    EXPECT_EQ(ReadFileBytes(dir.path / "Mervolan.mcf", 1000), EncodeConfiguration(s));
    // Saving again replaces the file; no temporary file is left.
    ASSERT_EQ(SaveConfiguration(dir.path, GameState{}), ConfigSaveOutcome::Saved);
    EXPECT_EQ(ReadFileBytes(dir.path / "Mervolan.mcf", 1000), EncodeConfiguration(GameState{}));
    // Exactly one directory entry remains: the configuration file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

    // With Saved, the bool decides between the saved message and no message. With Failed, the
    // cannot-save message appears whatever the bool.
    EXPECT_EQ(MessageAfterSave(ConfigSaveOutcome::Saved, false), kMsgSettingsSaved);
    EXPECT_EQ(MessageAfterSave(ConfigSaveOutcome::Saved, true), kNoMessage);
    EXPECT_EQ(MessageAfterSave(ConfigSaveOutcome::Failed, false), kMsgCannotSave);
    EXPECT_EQ(MessageAfterSave(ConfigSaveOutcome::Failed, true), kMsgCannotSave);
}

TEST(ConfigurationFile, ReadOnlyFileIsNotReplaced) {
    TempDir dir;
    const fs::path file = dir.path / "Mervolan.mcf";
    WriteRaw(file, DefaultFile());
    // Makes the existing file read-only. The save must fail and leave the old bytes as they were.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(SaveConfiguration(dir.path, UnusualState()), ConfigSaveOutcome::Failed);
    EXPECT_EQ(ReadFileBytes(file, 1000), DefaultFile());
    // A folder that does not exist also fails.
    EXPECT_EQ(SaveConfiguration(dir.path / "no-such-folder", UnusualState()),
              ConfigSaveOutcome::Failed);
}

// A write that fails after the file was created (here: a file-size limit of 100 bytes) is a
// failure, and the old file stays whole.
TEST(ConfigurationFile, WriteErrorIsReportedAndKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir.path / "Mervolan.mcf";
    WriteRaw(file, DefaultFile());
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that going past the size limit makes the write return an error instead
    // of ending the test process. The old handler is kept for restoring.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 100 bytes is less than the 240 the file needs, so the write fails partway.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ConfigSaveOutcome outcome = SaveConfiguration(dir.path, UnusualState());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(outcome, ConfigSaveOutcome::Failed);
    EXPECT_EQ(ReadFileBytes(file, 1000), DefaultFile());
    // A single entry means no partly written file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(ConfigurationFile, RoundTripKeepsEverySettingButGameFormAndTestRows) {
    TempDir dir;
    GameState saved = UnusualState();
    saved.bTestRows = true;
    ASSERT_EQ(SaveConfiguration(dir.path, saved), ConfigSaveOutcome::Saved);
    GameState loaded;
    // Loading into defaults means a field the loader skips would keep its default and differ from
    // saved.
    SetDefaultSettings(loaded);
    ASSERT_EQ(LoadConfiguration(dir.path, loaded), ConfigLoadOutcome::Loaded);
    ExpectSameSettings(loaded, saved);
    EXPECT_FALSE(loaded.bTestRows); // never stored
}

TEST(ConfigurationDefaults, SetDefaultSettingsResetsEverySetting) {
    GameState s = UnusualState();
    s.bTestRows = true;
    // Fields that are not persisted are set too, to show SetDefaultSettings resets them as well.
    s.iLoadedLanguage = 2;
    s.bExitConfirmed = true;
    s.bConcreteRunning = true;
    SetDefaultSettings(s);
    // A default-constructed GameState must agree with SetDefaultSettings on every persisted field.
    const GameState fresh;
    ExpectSameSettings(s, fresh);
    EXPECT_EQ(s.iGameForm, 1);
    EXPECT_FALSE(s.bTestRows);
    EXPECT_EQ(s.iLoadedLanguage, 0);
    EXPECT_FALSE(s.bExitConfirmed);
    EXPECT_FALSE(s.bConcreteRunning);
    // Iterates every element, index 0 included, unlike the 1-based loops above.
    for (const FavouriteSlot& slot : s.aFavourites) {
        EXPECT_FALSE(slot.bStored);
        EXPECT_EQ(slot.iType, 0);
        EXPECT_EQ(slot.iGame, 0);
        EXPECT_EQ(slot.iBackground, 0);
    }
}
