// Saved games: hand-built files with known bytes open to the expected game, every range check
// and every damage ends in message 17 with the state untouched, saves read back the same game,
// and the delivered example games open.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/Cp1250.h"
#include "records/SavedGame.h"

namespace fs = std::filesystem;

namespace {

// ---- A scrambled copy built by hand from the scrambler's constants ---------------------------
// Layout: key of the table, check pair (marker 51, entry 51 mod 7 = 2 of the table), length pair
// (L + 23, LengthMarks[0] = 232), the characters (band codes, +1 for the first one, right after
// the check pair; 128..255 as HighMarks[0] 158 and c - 5, or HighMarks[1] 173 and c - 10 when
// c - 5 is a marker), end pair (T + table, EndMarks[0] = 218).
constexpr int kKeyOfTable[7] = {140, 148, 142, 143, 137, 138, 139};
// Per-table values written right after the check marker 51. HandCopy indexes this array and
// kKeyOfTable by its table argument, and HandField only ever passes tables 0 and 1.
constexpr int kEntry2OfTable[7] = {193, 236, 68, 200, 140, 216, 56};

// Turns a plain byte below 128 into its band code. Bytes under 32 stay unchanged; others gain 3
// plus one for each full 16-byte band above 32. For example '0' (48) becomes 48 + 3 + 1 = 52, and
// 'h' (104) becomes 104 + 3 + 4 = 111.
int BandCode(int c) {
    return c < 32 ? c : c + 3 + (c - 32) / 16;
}

// True when a code is one of the eight values this file treats as length and end markers. HandCopy
// uses it to move high characters away from those values.
bool IsLengthOrEndMarker(int code) {
    for (int m : {232, 197, 246, 209, 218, 253, 189, 239})
        if (code == m)
            return true;
    return false;
}

// Builds one scrambled copy of a Windows-1250 text for one table, following the layout described
// above. For "1" with table 0 the codes are 140, 51, 193, 24 and 232, then 53 + 1 = 54 for the
// digit, then the end value 8 and 218: eight codes in all.
std::string HandCopy(std::string_view text, int table) {
    // The length value counts bytes of the text, not codes. A high byte adds one to it yet yields
    // two codes, so "h\x9Aeslo!" gives 7 + 23 = 30.
    std::vector<int> codes{kKeyOfTable[table], 51, kEntry2OfTable[table],
                           static_cast<int>(text.size()) + 23, 232};
    // Only the first band-coded character gets the +1. High bytes before it leave the flag set, so
    // a text that opens with an accented letter moves the +1 to its first plain character.
    bool afterCheck = true;
    for (char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        if (c >= 128) {
            // When c - 5 would equal a length or end marker, the pair switches to prefix 173 and c
            // - 10. For c = 223, c - 5 is 218, an end marker, so the pair becomes 173, 213.
            const bool shift = IsLengthOrEndMarker(c - 5);
            codes.push_back(shift ? 173 : 158);
            codes.push_back(shift ? c - 10 : c - 5);
            continue;
        }
        codes.push_back(BandCode(c) + (afterCheck ? 1 : 0));
        afterCheck = false;
    }
    // At this point codes.size() still lacks the two end codes. Adding 2 therefore makes the end
    // value the full length of the copy plus the table number: the eight codes of "1" give 8 with
    // table 0 and 9 with table 1.
    codes.push_back(static_cast<int>(codes.size()) + 2 + table);
    codes.push_back(218);
    std::string out;
    for (int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

// One field in the form ReadSavedGame expects: a table-0 copy and a table-1 copy, each followed by
// a zero byte. An empty text becomes two bare zero bytes, meaning both copies are empty.
std::string HandField(std::string_view text) {
    if (text.empty())
        return std::string(2, '\0');
    return HandCopy(text, 0) + '\0' + HandCopy(text, 1) + '\0';
}

// Joins the fields in order with nothing between them but each copy's own zero byte. A field's
// offset is therefore the sum of the HandField sizes before it.
std::string HandFile(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields)
        out += HandField(f);
    return out;
}

// Game 1 "511_AknB": 5 positions, 11 cubes, cubes once, no random tray; Windows-1250 texts.
// Index of each item in the list: 0 decoy, 1 decoy, 2 game, 3 colour, 4 positions, 5 decoy,
// 6 cubes, 7 tray, 8 clock, 9 password, 10 decoy, 11 decoy + 12..15 cubes 0..3, 16 decoy +
// 17 cube 4, 18 decoy, 19 authorization text, 20.. trailer.
enum Item {
    // Indexes into the vectors from Game1Fields. A test overwrites one entry to change exactly one
    // item of game 1.
    kGame = 2,
    kColour = 3,
    kPositions = 4,
    kCubes = 6,
    kTray = 7,
    kClock = 8,
    kPassword = 9,
    // The decoy just before cube 0. The decoy before the last cube sits at 16.
    kSecretDecoy = 11,
    // Cubes 0 to 3 fill indexes 12 to 15 with no decoy between them, so cube 1 is at 13.
    kCube0 = 12,
    kCube1 = 13,
    kCube4 = 17,
    kAuthText = 19,
    // The first index after the data items. Game25MixFields and the colour-mode test cut the
    // vector here before adding their own tray and trailer.
    kTrailer = 20,
};

// Plain Windows-1250 texts of game 1, one per field. The decoy at 10 repeats item 1 and the decoy
// at 18 repeats item 0, as in a written file. The thirteen numbers from index 20 on are trailer,
// which ReadSavedGame does not need.
std::vector<std::string> Game1Fields() {
    return {"h\x9A"
            "eslo!",
            "Ahoj s\xE1"
            "m",
            "1",
            "0",
            "5",
            "613",
            "11",
            "0",
            "1",
            "\x9A"
            "eslo",
            "Ahoj s\xE1"
            "m",
            "21",
            "3",
            "7",
            "1",
            "9",
            "2",
            "5",
            "h\x9A"
            "eslo!",
            "Ahoj s\xE1"
            "m"
            "!",
            "17",
            "402",
            "999",
            "5",
            "88",
            "1",
            "1",
            "64",
            "700",
            "12",
            "3"};
}

// The SavedGame that reading Game1Fields must produce. Its texts are UTF-8 while the fields carry
// Windows-1250 bytes, so comparing with == also checks the conversion; members not set here keep
// their defaults.
SavedGame Game1() {
    SavedGame game;
    game.iGameNumber = 1;
    game.iColourMode = 0;
    game.iPositions = 5;
    game.iCubes = 11;
    game.bRandomTray = false;
    game.bTimeOn = true;
    game.aSecret = {3, 7, 1, 9, 5};
    game.sPassword = "šeslo";
    game.sAuthText = "Ahoj sám!";
    return game;
}

// Game 25 "511_AkNB" (random tray) in colour mode 2: the stored labels of cubes 1, 3, ... 11,
// each pair's placeholder repeating the decoy of its turn, a decoy first at i = 0 and 6.
std::vector<std::string> Game25MixFields() {
    // Starts from game 1's items and drops the trailer, so the tray labels follow the
    // authorization text at index 19.
    std::vector<std::string> fields = Game1Fields();
    fields.resize(kTrailer);
    fields[kGame] = "25";
    fields[kColour] = "2";
    fields[kTray] = "1";
    // Thirteen tray entries for 11 cubes. Decoys 500 and 600 open the two turns, and the labels
    // 101 to 111 of the odd cubes sit at positions 1, 3, 5, 8, 10 and 12. The remaining entries
    // take the even cubes' places.
    const std::vector<std::string> tray{"500", "101", "500", "103", "7", "105", "7",
                                        "600", "107", "8",   "109", "8", "111"};
    fields.insert(fields.end(), tray.begin(), tray.end());
    // Eleven trailer numbers after the tray.
    fields.insert(fields.end(), {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"});
    return fields;
}

// Splits a saved game into its fields' plain texts; empty when a copy pair does not agree.
std::vector<std::string> PlainFields(const std::string& bytes) {
    std::vector<std::string> copies;
    std::size_t pos = 0;
    // Each copy must end in a zero byte. Trailing bytes without one make the whole result empty,
    // which the caller's size check then rejects.
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find('\0', pos);
        if (end == std::string::npos)
            return {};
        copies.push_back(bytes.substr(pos, end - pos));
        pos = end + 1;
    }
    std::vector<std::string> fields;
    // Copies are taken in pairs, and a final unpaired copy is dropped. An empty copy stands for an
    // empty text and is not passed to UnscrambleText.
    for (std::size_t i = 0; i + 1 < copies.size(); i += 2) {
        const std::string a = copies[i].empty() ? "" : UnscrambleText(copies[i]);
        const std::string b = copies[i + 1].empty() ? "" : UnscrambleText(copies[i + 1]);
        if (a != b)
            return {};
        fields.push_back(a);
    }
    return fields;
}

int ToInt(const std::string& s) {
    // std::stoi throws on text that does not start with a number, which fails the calling test
    // instead of letting a bad item pass.
    return std::stoi(s);
}

// A prepared game in memory, as the window holds it after the second player's confirmation.
GameState PreparedState(const SavedGame& game) {
    // ApplySavedGame fills the state from the game. The three flags then mark a game running for
    // the second player and not opened from a file, which is the state these tests hand to
    // SaveGameFile.
    GameState state;
    ApplySavedGame(game, state);
    state.bLoadedGame = false;
    state.bSecondPlayer = true;
    state.bGameRunning = true;
    return state;
}

// Everything a load may change, to prove that a failed load changes nothing.
void ExpectSameGameFields(const GameState& a, const GameState& b) {
    // Compares the listed fields one by one instead of whole states, so members outside this list,
    // such as the rows or the clock, play no part in the check.
    EXPECT_EQ(a.sPassword, b.sPassword);
    EXPECT_EQ(a.sAuthText, b.sAuthText);
    EXPECT_EQ(a.bLoadedGame, b.bLoadedGame);
    EXPECT_EQ(a.iGameNumber, b.iGameNumber);
    EXPECT_EQ(a.iColourMode, b.iColourMode);
    EXPECT_EQ(a.bTimeOn, b.bTimeOn);
    EXPECT_EQ(a.iPositions, b.iPositions);
    EXPECT_EQ(a.iCubes, b.iCubes);
    EXPECT_EQ(a.bShowHits, b.bShowHits);
    EXPECT_EQ(a.bCubeOnce, b.bCubeOnce);
    EXPECT_EQ(a.bRandomTray, b.bRandomTray);
    EXPECT_EQ(a.bBlocking, b.bBlocking);
    EXPECT_EQ(a.aSecret, b.aSecret);
    EXPECT_EQ(a.aCubeLabel, b.aCubeLabel);
    EXPECT_EQ(a.bGameRunning, b.bGameRunning);
    EXPECT_EQ(a.bSecondPlayer, b.bSecondPlayer);
}

// Gives each test its own folder under the system temporary directory, named by process id and
// test name. Parallel runs and leftovers of an earlier run therefore never share files, and SetUp
// removes any old copy first.
class SavedGameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("mervolan-savedgame-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(folder_, error);
    }
    fs::path File(const std::string& name) const { return folder_ / name; }
    static std::string Bytes(const fs::path& path) {
        // Reads at most kMaxSavedGameBytes. A read that yields no value comes back as an empty
        // string, so comparisons fail instead of the call.
        return ReadFileBytes(path, kMaxSavedGameBytes).value_or("");
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next line opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

} // namespace

// ---- Hand-built files --------------------------------------------------------------------------

TEST(SavedGameRead, HandBuiltFileOpensToItsGame) {
    const std::string bytes = HandFile(Game1Fields());
    // Offsets checked by hand: field 1 "h\x9Aeslo!" (7 characters, one a high pair) has copies of
    // 5 + 6 + 2 + 2 = 15 codes, so field 2 starts at 2 * 16 = 32 with the key of table 0.
    ASSERT_EQ(static_cast<unsigned char>(bytes[15]), 0);
    // Field 1's table-1 copy has the same number of codes as its table-0 copy. It fills 16 to 30,
    // and its zero sits at 31.
    ASSERT_EQ(static_cast<unsigned char>(bytes[31]), 0);
    // 140 is kKeyOfTable[0], the first code of field 2's table-0 copy.
    ASSERT_EQ(static_cast<unsigned char>(bytes[32]), 140);
    // Offset 5 is the first character after the five header codes: BandCode('h') is 'h' + 7, plus
    // 1 because it follows the check pair.
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 'h' + 7 + 1);
    // The second character, 0x9A, is high, so it is stored as the pair 158, 0x9A - 5.
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 158);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0x9A - 5);
    // Offset 13 holds the end value: 13 codes come before it, plus 2, plus table 0.
    EXPECT_EQ(static_cast<unsigned char>(bytes[13]), 13 + 2 + 0);

    const SavedGameRead read = ReadSavedGame(bytes);
    ASSERT_EQ(read.eFault, SavedGameFault::None);
    EXPECT_EQ(read.game, Game1());
    EXPECT_EQ(read.game.sPassword, "šeslo");
    EXPECT_EQ(read.game.sAuthText, "Ahoj sám!");
}

TEST(SavedGameRead, ColourModeTwoStoresOnlyTheOddCubesLabels) {
    const SavedGameRead read = ReadSavedGame(HandFile(Game25MixFields()));
    ASSERT_EQ(read.eFault, SavedGameFault::None);
    // Colour mode 2 stores labels only for odd cubes, so the even entries stay 0 in the SavedGame.
    // ApplySavedGame then gives those cubes label 1000 in the state.
    const std::array<int, kMaxCubes + 1> expected{0, 101, 0, 103, 0, 105, 0, 107, 0, 109, 0, 111};
    EXPECT_EQ(read.game.aCubeLabel, expected);

    GameState state;
    ApplySavedGame(read.game, state);
    // bShowHits and bBlocking are not among the stored items. Their values follow from game number
    // 25.
    EXPECT_TRUE(state.bRandomTray);
    EXPECT_TRUE(state.bShowHits);
    EXPECT_TRUE(state.bBlocking);
    EXPECT_EQ(state.aCubeLabel[1], 101);
    EXPECT_EQ(state.aCubeLabel[2], 1000);
    EXPECT_EQ(state.aCubeLabel[11], 111);
    EXPECT_EQ(state.aCubeLabel[10], 1000);
}

// HandField writes an empty text as two bare zero bytes. Reading turns them into empty strings,
// not a fault.
TEST(SavedGameRead, EmptyPasswordAndTextAreTwoZeroBytesAndOpenEmpty) {
    std::vector<std::string> fields = Game1Fields();
    fields[kPassword] = "";
    fields[kAuthText] = "";
    const std::string bytes = HandFile(fields);
    const SavedGameRead read = ReadSavedGame(bytes);
    ASSERT_EQ(read.eFault, SavedGameFault::None);
    EXPECT_EQ(read.game.sPassword, "");
    EXPECT_EQ(read.game.sAuthText, "");
}

// Every range check and every text rule, one changed item of the hand-built game 1 each.
TEST(SavedGameRead, EveryRangeCheckFailsWithMessage17) {
    struct Case {
        const char* what;
        int item;
        std::string value;
        SavedGameFault fault;
    };
    // Numbers must be written without leading zeros and must fit what the game number fixes: game
    // 2's 19 cubes and game 25's random tray contradict game 1's items, while game 13 does not.
    // Decoys are not parsed. Text limits count Windows-1250 bytes, so 20 or 30 high bytes pass and
    // 21 or 31 fail.
    const Case cases[] = {
        {"game 0", kGame, "0", SavedGameFault::BadValue},
        {"game 193", kGame, "193", SavedGameFault::BadValue},
        {"game not a number", kGame, "1a", SavedGameFault::BadValue},
        {"game with a leading zero", kGame, "01", SavedGameFault::BadValue},
        {"game empty", kGame, "", SavedGameFault::BadValue},
        {"game 2 has 19 cubes", kGame, "2", SavedGameFault::BadValue},
        {"game 13 (rule b) has the same items", kGame, "13", SavedGameFault::None},
        {"game 25 has a random tray", kGame, "25", SavedGameFault::BadValue},
        {"colour 3", kColour, "3", SavedGameFault::BadValue},
        {"colour -1", kColour, "-1", SavedGameFault::BadValue},
        {"positions 6 in game 1", kPositions, "6", SavedGameFault::BadValue},
        {"positions 0", kPositions, "0", SavedGameFault::BadValue},
        {"positions 9", kPositions, "9", SavedGameFault::BadValue},
        {"cubes 19 in game 1", kCubes, "19", SavedGameFault::BadValue},
        {"cubes 26", kCubes, "26", SavedGameFault::BadValue},
        {"random tray in game 1", kTray, "1", SavedGameFault::BadValue},
        {"random tray 2", kTray, "2", SavedGameFault::BadValue},
        {"clock 2", kClock, "2", SavedGameFault::BadValue},
        {"clock off", kClock, "0", SavedGameFault::None},
        {"cube 0", kCube0, "0", SavedGameFault::BadValue},
        {"cube 12 of 11", kCube0, "12", SavedGameFault::BadValue},
        {"cube -3", kCube0, "-3", SavedGameFault::BadValue},
        {"cube repeated with cubes once", kCube1, "3", SavedGameFault::BadValue},
        {"last cube repeated", kCube4, "9", SavedGameFault::BadValue},
        {"secret decoy is only compared", kSecretDecoy, "x", SavedGameFault::None},
        {"password of 21", kPassword, std::string(21, 'p'), SavedGameFault::BadText},
        {"password of 20", kPassword, std::string(20, '\x9E'), SavedGameFault::None},
        {"text of 31", kAuthText, std::string(31, 't'), SavedGameFault::BadText},
        {"text of 30", kAuthText, std::string(30, '\xE1'), SavedGameFault::None},
        {"control character", kPassword, "a\x01", SavedGameFault::BadText},
        {"DEL character", kAuthText, "a\x7F", SavedGameFault::BadText},
        {"unassigned byte", kAuthText, "a\x81", SavedGameFault::BadText},
    };
    // Each case starts from fresh game 1 items, so faults never combine. SavedGameMessage is -1
    // for success and 17 for every fault listed.
    for (const Case& c : cases) {
        std::vector<std::string> fields = Game1Fields();
        fields[static_cast<std::size_t>(c.item)] = c.value;
        const SavedGameRead read = ReadSavedGame(HandFile(fields));
        EXPECT_EQ(read.eFault, c.fault) << c.what;
        EXPECT_EQ(SavedGameMessage(read.eFault), c.fault == SavedGameFault::None ? -1 : 17)
            << c.what;
    }
}

TEST(SavedGameRead, RepeatedCubesAreFineWhereCubesMayRepeat) {
    std::vector<std::string> fields = Game1Fields();
    // Game 49 lets cubes repeat, so cube 3 may stand at positions 1, 2 and 5, a secret that game 1
    // refuses.
    fields[kGame] = "49"; // "511_AKnB"
    fields[kCube1] = "3";
    fields[kCube4] = "3";
    const SavedGameRead read = ReadSavedGame(HandFile(fields));
    ASSERT_EQ(read.eFault, SavedGameFault::None);
    EXPECT_EQ(read.game.aSecret, (CubeRow{3, 3, 1, 9, 3}));
}

TEST(SavedGameRead, LabelChecksOfARandomTray) {
    // Index of the label of cube 1 and cube 3 in Game25MixFields.
    const std::size_t label1 = kTrailer + 1;
    // label1 is index 21, holding "101" right after decoy 500; label3 is index 23, holding "103".
    const std::size_t label3 = kTrailer + 3;
    struct Case {
        const char* what;
        std::string colour;
        std::size_t item;
        std::string value;
        SavedGameFault fault;
    };
    // In colour mode 2 a numbered cube's label must be a number from 1 to 999 that no other cube
    // uses. The value 1000, which ApplySavedGame gives the even cubes, is refused here.
    const Case cases[] = {
        {"label 0", "2", label1, "0", SavedGameFault::BadValue},
        {"label 1000 on a numbered cube", "2", label1, "1000", SavedGameFault::BadValue},
        {"label 999", "2", label1, "999", SavedGameFault::None},
        {"two cubes with one label", "2", label3, "101", SavedGameFault::BadValue},
        {"label no number", "2", label3, "1O3", SavedGameFault::BadValue},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields = Game25MixFields();
        fields[kColour] = c.colour;
        fields[c.item] = c.value;
        EXPECT_EQ(ReadSavedGame(HandFile(fields)).eFault, c.fault) << c.what;
    }
}

// Game 192 "825_aKNb": 8 positions with decoys before positions 1 and 5, 25 labels with a
// decoy before cubes 1, 4, ... 25; only grey numbered cubes.
TEST(SavedGameRead, GoldGameOpensOnlyWithGreyCubes) {
    // Twenty-three data fields, then 25 labels with decoy "33" before cubes 1, 4, and so on up to
    // 25 (nine decoys), then eleven trailer numbers. "7" and "20" are the decoys before positions
    // 1 and 5. "d2" and "d1" repeat items 1 and 0.
    const auto fields = [](const std::string& colour) {
        std::vector<std::string> f{"d1", "d2", "192", colour, "8",  "5",  "25",  "1",
                                   "1",  "pw", "d2",  "7",    "4",  "17", "4",   "23",
                                   "20", "9",  "1",   "17",   "12", "d1", "text"};
        for (int i = 0; i < 25; ++i) {
            if (i % 3 == 0)
                f.push_back("33");
            f.push_back(std::to_string(900 - 3 * i));
        }
        f.insert(f.end(), 11, "1");
        return f;
    };
    const SavedGameRead grey = ReadSavedGame(HandFile(fields("0")));
    ASSERT_EQ(grey.eFault, SavedGameFault::None);
    // The secret repeats 4 and 17, which game 192 allows.
    EXPECT_EQ(grey.game.aSecret, (CubeRow{4, 17, 4, 23, 9, 1, 17, 12}));
    EXPECT_EQ(grey.game.aCubeLabel[1], 900);
    // Cube 25 is i = 24, so its label is 900 - 3 * 24 = 828.
    EXPECT_EQ(grey.game.aCubeLabel[25], 828);
    // The same items with colour mode 1 are refused for this game.
    EXPECT_EQ(ReadSavedGame(HandFile(fields("1"))).eFault, SavedGameFault::BadValue);
}

// In colour mode 1 the tray shows colours only; labels of 1000 (coloured cubes) are accepted.
TEST(SavedGameRead, ColourModeOneAcceptsColouredLabels) {
    std::vector<std::string> fields = Game1Fields();
    fields.resize(kTrailer);
    fields[kGame] = "25";
    fields[kColour] = "1";
    fields[kTray] = "1";
    // Puts decoy "42" before the labels of cubes 1, 4, 7 and 10, where i % 3 is 0. All eleven
    // labels are 1000.
    for (int i = 0; i < 11; ++i) {
        if (i % 3 == 0)
            fields.push_back("42");
        fields.push_back("1000");
    }
    const SavedGameRead read = ReadSavedGame(HandFile(fields));
    ASSERT_EQ(read.eFault, SavedGameFault::None);
    GameState state;
    ApplySavedGame(read.game, state);
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(state.aCubeLabel[static_cast<std::size_t>(n)], 1000);
}

// Single changed bytes at offsets worked out from the hand-built layout.
TEST(SavedGameRead, ChangedBytesOfDataFail) {
    const std::string good = HandFile(Game1Fields());
    // Field offsets: each field is HandCopy(t, 0) + 0 + HandCopy(t, 1) + 0.
    std::vector<std::size_t> fieldStart;
    std::size_t at = 0;
    // Sums the HandField sizes, so each start matches the offset of that field in good.
    for (const std::string& f : Game1Fields()) {
        fieldStart.push_back(at);
        at += HandField(f).size();
    }
    // For field "1", copy 0 covers game to game + 7 with its zero at game + 8. Copy 1 covers game
    // + 9 to game + 16 with its zero at game + 17.
    const std::size_t game = fieldStart[kGame];         // "1": copy 0 is 8 codes
    const std::size_t password = fieldStart[kPassword]; // "\x9Aeslo": high pair at 5, 6
    struct Case {
        const char* what;
        std::size_t offset;
        int value;
        SavedGameFault fault;
    };
    // '2' + 3 + 1 + 1 is the code "2" would have as a first character, so one copy reads "2" while
    // its partner still reads "1". 148 is table 1's key, and 194, 25 and 11 replace 193, 24 and
    // the end value 8. Swapping 218 for 253 or 232 for 197 keeps the same game.
    const Case cases[] = {
        {"digit of copy 0", game + 5, '2' + 3 + 1 + 1, SavedGameFault::Damaged},
        {"digit of copy 1", game + 9 + 5, '2' + 3 + 1 + 1, SavedGameFault::Damaged},
        {"key of another table", game, 148, SavedGameFault::Damaged},
        {"check entry", game + 2, 194, SavedGameFault::Damaged},
        {"length value", game + 3, 25, SavedGameFault::Damaged},
        {"end value", game + 6, 11, SavedGameFault::Damaged},
        {"separator after copy 0", game + 8, 65, SavedGameFault::Damaged},
        {"separator after copy 1", game + 17, 65, SavedGameFault::Damaged},
        {"zero inside a copy", game + 4, 0, SavedGameFault::Damaged},
        {"high pair of the password", password + 6, 0x9A - 4, SavedGameFault::Damaged},
        {"another end marker member", game + 7, 253, SavedGameFault::None},
        {"another length marker member", game + 4, 197, SavedGameFault::None},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        bytes[c.offset] = static_cast<char>(c.value);
        // Guards against a case that writes the byte already there and so tests nothing.
        ASSERT_NE(bytes, good) << c.what;
        const SavedGameRead read = ReadSavedGame(bytes);
        EXPECT_EQ(read.eFault, c.fault) << c.what;
        // A tolerated change must still yield exactly game 1.
        if (read.eFault == SavedGameFault::None) {
            EXPECT_EQ(read.game, Game1()) << c.what;
        }
    }
}

TEST(SavedGameRead, CopyPairsMustAgree) {
    // Two plain fields take items 0 and 1, and rest supplies items 3 onward, so only the
    // game-number field differs between cases.
    const std::string prefix = HandFile({"x", "y"});
    const std::string rest = [] {
        std::vector<std::string> f = Game1Fields();
        return HandFile(std::vector<std::string>(f.begin() + 3, f.end()));
    }();
    struct Case {
        const char* what;
        std::string gameField;
    };
    // Disagreeing texts, one empty copy and a copy that is not a valid scramble all count as
    // damage. The agreeing pair checked after the loop passes in the same surroundings.
    const Case cases[] = {
        {"copies of 1 and 2", HandCopy("1", 0) + '\0' + HandCopy("2", 1) + '\0'},
        {"second copy empty", HandCopy("1", 0) + '\0' + '\0'},
        {"first copy empty", std::string(1, '\0') + HandCopy("1", 1) + '\0'},
        {"copy that fails its checks", HandCopy("1", 0) + '\0' + "\x90\x33\x44" + '\0'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadSavedGame(prefix + c.gameField + rest).eFault, SavedGameFault::Damaged)
            << c.what;
    EXPECT_EQ(ReadSavedGame(prefix + HandField("1") + rest).eFault, SavedGameFault::None);
}

// A file cut anywhere before the end of the last field read fails; the trailer is not read.
TEST(SavedGameRead, TruncatedFilesFail) {
    const std::vector<std::string> fields = Game1Fields();
    const std::string bytes = HandFile(fields);
    // Size of fields 0 to 19 only, the point where the last data field ends.
    const std::size_t dataEnd =
        HandFile(std::vector<std::string>(fields.begin(), fields.begin() + kTrailer)).size();
    // Every shorter prefix, including the empty one, fails with the not-opened message.
    for (std::size_t length = 0; length < dataEnd; ++length) {
        const SavedGameRead read = ReadSavedGame(bytes.substr(0, length));
        ASSERT_NE(read.eFault, SavedGameFault::None) << length;
        EXPECT_EQ(SavedGameMessage(read.eFault), kMsgGameNotOpened);
    }
    // Every longer prefix opens, including one with no trailer at all.
    for (std::size_t length = dataEnd; length <= bytes.size(); ++length)
        EXPECT_EQ(ReadSavedGame(bytes.substr(0, length)).eFault, SavedGameFault::None) << length;
}

TEST(SavedGameRead, GarbageNeverOpens) {
    // Empty input, zero bytes only, letters with no zero byte, and a short eight-byte sequence
    // must all fail.
    for (const std::string& bytes :
         {std::string(), std::string(1, '\0'), std::string(64, '\0'), std::string(500, 'x'),
          std::string("\x8C\x33\x10\x18\xE8\x45\x0A\xDA", 8)})
        EXPECT_NE(ReadSavedGame(bytes).eFault, SavedGameFault::None);
}

// ---- Saving and opening files ------------------------------------------------------------------

TEST_F(SavedGameFiles, AccentedPasswordAndTextOpenUnchanged) {
    SavedGame game = Game1();
    // Accented texts, all within Windows-1250. At 11 and 28 characters they fit the 20 and 30
    // limits.
    game.sPassword = "Ťažké heslo";
    game.sAuthText = "Čestné slovo: ľúbim Mervolan";
    const GameState prepared = PreparedState(game);
    MtRandom random(1);
    ASSERT_EQ(SaveGameFile(File("a.mvg"), prepared, random), SavedGameFault::None);

    GameState loaded;
    ASSERT_EQ(LoadGameFile(File("a.mvg"), loaded), SavedGameFault::None);
    EXPECT_EQ(loaded.sPassword, "Ťažké heslo");
    EXPECT_EQ(loaded.sAuthText, "Čestné slovo: ľúbim Mervolan");
    // LoadGameFile marks the state as loaded. The rule flags checked below follow from game 1.
    EXPECT_TRUE(loaded.bLoadedGame);
    EXPECT_EQ(loaded.iGameNumber, 1);
    EXPECT_EQ(loaded.iPositions, 5);
    EXPECT_EQ(loaded.iCubes, 11);
    EXPECT_TRUE(loaded.bShowHits);
    EXPECT_TRUE(loaded.bCubeOnce);
    EXPECT_FALSE(loaded.bRandomTray);
    EXPECT_TRUE(loaded.bBlocking);
    EXPECT_EQ(loaded.aSecret, (CubeRow{3, 7, 1, 9, 5}));
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(loaded.aCubeLabel[static_cast<std::size_t>(n)], n);

    // Neither text stands in the file as plain bytes.
    const std::string bytes = Bytes(File("a.mvg"));
    // "heslo" has the same bytes in UTF-8 and Windows-1250, while "Mervolan" is searched in its
    // Windows-1250 form.
    EXPECT_EQ(bytes.find("heslo"), std::string::npos);
    EXPECT_EQ(bytes.find(*ToCp1250("Mervolan")), std::string::npos);
}

TEST_F(SavedGameFiles, TextsThatStartWithAnAccentedLetterOpenUnchanged) {
    // Each text opens with an accented letter, so every copy starts with a high pair right after
    // the check pair. The one-letter texts have no plain character at all.
    for (const char* text : {"č", "Ľ", "ô", "Ž!", "í", "ďakujem"}) {
        SavedGame game = Game1();
        game.sPassword = text;
        game.sAuthText = text;
        // Seeds by the UTF-8 byte length, so texts of different lengths get different random
        // choices.
        MtRandom random(static_cast<std::uint32_t>(std::string(text).size()));
        ASSERT_EQ(SaveGameFile(File("b.mvg"), PreparedState(game), random), SavedGameFault::None);
        const SavedGameRead read = ReadSavedGameFile(File("b.mvg"));
        ASSERT_EQ(read.eFault, SavedGameFault::None) << text;
        EXPECT_EQ(read.game.sPassword, text);
        EXPECT_EQ(read.game.sAuthText, text);
    }
}

TEST_F(SavedGameFiles, TwoSavesOfOneGameDifferYetOpenTheSame) {
    SavedGame game = Game1();
    // Game 128: 7 positions, 19 cubes, random tray.
    game.iGameNumber = 128; // "719_akNB"
    game.iPositions = 7;
    game.iCubes = 19;
    game.bRandomTray = true;
    game.iColourMode = 0;
    game.aSecret = {14, 3, 19, 7, 11, 2, 16};
    for (int n = 1; n <= 19; ++n)
        game.aCubeLabel[static_cast<std::size_t>(n)] = 1000 - 37 * n;
    const GameState prepared = PreparedState(game);
    // Both saves draw from one generator whose state advances, so the second file's random parts
    // differ from the first's.
    MtRandom random(42);
    ASSERT_EQ(SaveGameFile(File("1.mvg"), prepared, random), SavedGameFault::None);
    ASSERT_EQ(SaveGameFile(File("2.mvg"), prepared, random), SavedGameFault::None);
    EXPECT_NE(Bytes(File("1.mvg")), Bytes(File("2.mvg")));
    const SavedGameRead first = ReadSavedGameFile(File("1.mvg"));
    const SavedGameRead second = ReadSavedGameFile(File("2.mvg"));
    ASSERT_EQ(first.eFault, SavedGameFault::None);
    ASSERT_EQ(second.eFault, SavedGameFault::None);
    EXPECT_EQ(first.game, game);
    EXPECT_EQ(second.game, game);
}

// The items of a written file in order, read with the field splitter of this test.
TEST_F(SavedGameFiles, WrittenFileHoldsTheItemsInOrder) {
    SavedGame game = Game1();
    game.iGameNumber = 128;
    game.iPositions = 7;
    game.iCubes = 19;
    game.bRandomTray = true;
    game.iColourMode = 2;
    game.bTimeOn = false;
    game.aSecret = {14, 3, 19, 7, 11, 2, 16};
    for (int n = 1; n <= 19; n += 2)
        game.aCubeLabel[static_cast<std::size_t>(n)] = 500 + n;
    game.sPassword = "kľúč";
    game.sAuthText = "";
    MtRandom random(8);
    // BuildSavedGame returns the bytes without writing a file.
    const auto bytes = BuildSavedGame(game, random);
    ASSERT_TRUE(bytes.has_value());
    // PlainFields is empty when any copy pair disagrees, so a size above 22 also proves every pair
    // agrees.
    const std::vector<std::string> f = PlainFields(*bytes);
    ASSERT_GT(f.size(), 22u);

    const std::string password = *ToCp1250("kľúč");
    // Item 1: the password with 1..4 characters 32..121 inserted; item 2: 8..15 characters.
    EXPECT_GE(f[0].size(), password.size() + 1);
    EXPECT_LE(f[0].size(), 2 * password.size());
    // A greedy in-order match: the password's characters must appear in item 1 in the same order.
    std::size_t matched = 0;
    for (char ch : f[0])
        if (matched < password.size() && ch == password[matched])
            ++matched;
    EXPECT_EQ(matched, password.size());
    EXPECT_GE(f[1].size(), 8u);
    EXPECT_LE(f[1].size(), 15u);
    for (char ch : f[1]) {
        EXPECT_GE(static_cast<unsigned char>(ch), 32);
        EXPECT_LE(static_cast<unsigned char>(ch), 121);
    }
    EXPECT_EQ(f[2], "128");
    EXPECT_EQ(f[3], "2");
    EXPECT_EQ(f[4], "7");
    EXPECT_GE(ToInt(f[5]), 1);
    EXPECT_LE(ToInt(f[5]), 999);
    EXPECT_EQ(f[6], "19");
    EXPECT_EQ(f[7], "1");
    EXPECT_EQ(f[8], "0");
    EXPECT_EQ(f[9], password);
    EXPECT_EQ(f[10], f[1]);
    // Item 12: a decoy 1..25 before positions 1 and 5.
    const std::vector<std::string> secret(f.begin() + 11, f.begin() + 20);
    for (std::size_t decoy : {0u, 5u}) {
        EXPECT_GE(ToInt(secret[decoy]), 1);
        EXPECT_LE(ToInt(secret[decoy]), 25);
    }
    EXPECT_EQ((std::vector<std::string>{secret[1], secret[2], secret[3], secret[4], secret[6],
                                        secret[7], secret[8]}),
              (std::vector<std::string>{"14", "3", "19", "7", "11", "2", "16"}));
    // Item 0 comes again after the secret, and the empty authorization text follows it.
    EXPECT_EQ(f[20], f[0]);
    EXPECT_EQ(f[21], "");
    // Item 15 in colour mode 2 with 19 cubes: D L X L X L X D L X L X L X D L X L X L X D L,
    // the labels of cubes 1, 3, ... 19 and every X equal to its turn's decoy value.
    const char* pattern = "DLXLXLXDLXLXLXDLXLXLXDL";
    const std::size_t trayStart = 22;
    int cube = 1;
    std::string turnValue;
    // Walks the tray pattern: D opens a turn, L is a label of cubes 1, 3 and so on up to 19, and X
    // is an even cube's place. Only an X two steps after its D is checked against that turn's
    // decoy; the first X is at index 2, so i - 2 is never negative.
    for (std::size_t i = 0; pattern[i] != '\0'; ++i) {
        const std::string& v = f[trayStart + i];
        switch (pattern[i]) {
        case 'D':
            turnValue = v;
            EXPECT_GE(ToInt(v), 1);
            EXPECT_LE(ToInt(v), 999);
            break;
        case 'L':
            EXPECT_EQ(v, std::to_string(500 + cube)) << i;
            cube += 2;
            break;
        case 'X':
            EXPECT_GE(ToInt(v), 1);
            if (pattern[i - 2] == 'D') {
                EXPECT_EQ(v, turnValue) << i;
            }
            break;
        }
    }
    // Item 16: 11..35 numbers 1..999, then the file ends.
    const std::size_t trailer = f.size() - trayStart - std::strlen(pattern);
    EXPECT_GE(trailer, 11u);
    EXPECT_LE(trailer, 35u);
    for (std::size_t i = trayStart + std::strlen(pattern); i < f.size(); ++i) {
        EXPECT_GE(ToInt(f[i]), 1);
        EXPECT_LE(ToInt(f[i]), 999);
    }
}

// Every single-byte change of a saved file either fails with message 17 or leaves the game read
// exactly as saved (a changed decoy code, a key of the same table, another member of a marker
// set, anything in the trailer). Every byte before the trailer has changes that are caught.
TEST_F(SavedGameFiles, EverySingleByteChangeFailsOrChangesNothing) {
    SavedGame game = Game1();
    // A one-letter accented password and a plain two-letter text keep the file short enough to try
    // many changes per byte.
    game.sPassword = "ň";
    game.sAuthText = "Ok";
    MtRandom random(77);
    const auto saved = BuildSavedGame(game, random);
    ASSERT_TRUE(saved.has_value());
    // Items 1..14 of game 1 are 20 fields of two copies, each ended by a zero byte.
    std::size_t dataEnd = 0;
    // Forty zero bytes end the 20 data fields, two copies each. The offset after the fortieth is
    // where the trailer starts.
    for (int zeros = 0; zeros < 40; ++zeros)
        dataEnd = saved->find('\0', dataEnd) + 1;

    for (std::size_t pos = 0; pos < saved->size(); ++pos) {
        const int original = static_cast<unsigned char>((*saved)[pos]);
        // Every byte gets three changes. Bytes before the trailer also try 1, 4 and so on up to
        // 253, which reach many more codes.
        std::vector<int> values{original ^ 0xFF, original ^ 0x01, 0};
        if (pos < dataEnd)
            for (int v = 1; v < 256; v += 3)
                values.push_back(v);
        bool caught = false;
        for (int v : values) {
            if (v == original)
                continue;
            std::string bytes = *saved;
            bytes[pos] = static_cast<char>(v);
            const SavedGameRead read = ReadSavedGame(bytes);
            // A tolerated change must leave the game exactly as saved. Any fault must map to the
            // not-opened message.
            if (read.eFault == SavedGameFault::None) {
                ASSERT_EQ(read.game, game) << pos << " " << v;
            } else {
                ASSERT_EQ(SavedGameMessage(read.eFault), kMsgGameNotOpened);
                caught = true;
            }
        }
        // Each data byte needs at least one caught change, and no trailer byte may have one.
        EXPECT_EQ(caught, pos < dataEnd) << pos;
    }
}

TEST_F(SavedGameFiles, FailedOpenLeavesTheRunningGameAsItWas) {
    SavedGame running = Game1();
    running.sPassword = "tajné";
    GameState state = PreparedState(running);
    // A full copy of the state, taken before any load is attempted.
    const GameState before = state;

    SavedGame other = Game1();
    other.iGameNumber = 13;
    MtRandom random(3);
    ASSERT_EQ(SaveGameFile(File("g.mvg"), PreparedState(other), random), SavedGameFault::None);
    std::string bytes = Bytes(File("g.mvg"));
    // Keeping only the first third leaves the data unfinished, which reads as Damaged.
    bytes.resize(bytes.size() / 3);
    Write(File("cut.mvg"), bytes);

    EXPECT_EQ(LoadGameFile(File("cut.mvg"), state), SavedGameFault::Damaged);
    ExpectSameGameFields(state, before);
    EXPECT_EQ(LoadGameFile(File("missing.mvg"), state), SavedGameFault::Unreadable);
    EXPECT_EQ(SavedGameMessage(SavedGameFault::Unreadable), kMsgGameNotOpened);
    ExpectSameGameFields(state, before);
    // A folder in place of a file fails like a missing file.
    EXPECT_EQ(LoadGameFile(folder_, state), SavedGameFault::Unreadable); // a folder
    ExpectSameGameFields(state, before);
    // One byte over kMaxSavedGameBytes is refused before its contents are read.
    Write(File("huge.mvg"), std::string(kMaxSavedGameBytes + 1, '\0'));
    EXPECT_EQ(LoadGameFile(File("huge.mvg"), state), SavedGameFault::Unreadable);
    ExpectSameGameFields(state, before);

    // The intact file still loads into the same state afterwards. Game 13 turns blocking off.
    EXPECT_EQ(LoadGameFile(File("g.mvg"), state), SavedGameFault::None);
    EXPECT_EQ(state.iGameNumber, 13);
    EXPECT_FALSE(state.bBlocking);
}

// A game in memory that could not be read back is not saved, and no file appears.
TEST_F(SavedGameFiles, InconsistentGamesAreNotSaved) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer.
        void (*change)(GameState&);
    };
    const Case cases[] = {
        {"rule A differs from the game number", [](GameState& s) { s.bShowHits = false; }},
        {"rule B differs", [](GameState& s) { s.bBlocking = false; }},
        {"positions differ", [](GameState& s) { s.iPositions = 6; }},
        {"game number 0", [](GameState& s) { s.iGameNumber = 0; }},
        {"colour mode 5", [](GameState& s) { s.iColourMode = 5; }},
        {"repeated cube", [](GameState& s) { s.aSecret[1] = s.aSecret[0]; }},
        {"cube outside the tray", [](GameState& s) { s.aSecret[2] = 12; }},
        {"password of 21", [](GameState& s) { s.sPassword = std::string(21, 'x'); }},
        {"text of 31", [](GameState& s) { s.sAuthText = std::string(31, 'x'); }},
        {"character outside Windows-1250", [](GameState& s) { s.sAuthText = "✓"; }},
        {"control character", [](GameState& s) { s.sPassword = "a\tb"; }},
    };
    // Each case starts from a fresh prepared game 1 and a fresh generator. No x.mvg may exist
    // after a refused save.
    for (const Case& c : cases) {
        GameState state = PreparedState(Game1());
        c.change(state);
        MtRandom random(1);
        const SavedGameFault fault = SaveGameFile(File("x.mvg"), state, random);
        EXPECT_EQ(fault, SavedGameFault::InvalidGame) << c.what;
        EXPECT_EQ(SavedGameMessage(fault), kMsgGameNotSaved) << c.what;
        EXPECT_FALSE(fs::exists(File("x.mvg"))) << c.what;
    }
    // The password is 10 ASCII letters plus 10 accented ones: 20 characters, though 30 UTF-8
    // bytes. The text is 10 characters plus 20 stars. Both sit exactly at the limits, and the save
    // succeeds.
    GameState limits = PreparedState(Game1());
    limits.sPassword = std::string(10, 'a') + "ščťžýáíéúä";
    limits.sAuthText = "Ôsmy deň: " + std::string(20, '*');
    MtRandom random(2);
    EXPECT_EQ(SaveGameFile(File("x.mvg"), limits, random), SavedGameFault::None);
}

TEST_F(SavedGameFiles, WriteErrorsAreReportedAndKeepTheOldFile) {
    const GameState state = PreparedState(Game1());
    MtRandom random(4);
    // The parent folder does not exist.
    EXPECT_EQ(SaveGameFile(folder_ / "no-such-folder" / "a.mvg", state, random),
              SavedGameFault::WriteFailed);

    Write(File("old.mvg"), "old");
    ASSERT_EQ(::chmod(File("old.mvg").c_str(), 0444), 0);
    // The read-only file cannot be replaced, and its old bytes must survive the failed save.
    EXPECT_EQ(SaveGameFile(File("old.mvg"), state, random), SavedGameFault::WriteFailed);
    EXPECT_EQ(SavedGameMessage(SavedGameFault::WriteFailed), kMsgGameNotSaved);
    EXPECT_EQ(Bytes(File("old.mvg")), "old");

    ASSERT_EQ(::chmod(File("old.mvg").c_str(), 0644), 0);
    EXPECT_EQ(SaveGameFile(File("old.mvg"), state, random), SavedGameFault::None);
    EXPECT_EQ(ReadSavedGameFile(File("old.mvg")).eFault, SavedGameFault::None);
    // Only the saved game is left in the folder: no temporary file stays behind.
    int files = 0;
    // Counts every entry in the folder. Exactly one means only old.mvg remains.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(SavedGameExamples, EveryDeliveredExampleGameOpens) {
    struct Example {
        const char* name;
        int game;
        bool password;
    };
    const Example examples[] = {
        {"First_game.mvg", 1, false},
        {"Majstrovstva_Slovenska_v_hre_MASTER_MIND.mvg", 128, true},
        {"Prva_hra.mvg", 104, false},
        {"World_MASTER_MIND_Championship.mvg", 192, true},
    };
    for (const Example& e : examples) {
        // The example folder comes from the MERVOLAN_EXAMPLE_GAMES_DIR macro.
        const SavedGameRead read = ReadSavedGameFile(fs::path(MERVOLAN_EXAMPLE_GAMES_DIR) / e.name);
        ASSERT_EQ(read.eFault, SavedGameFault::None) << e.name;
        EXPECT_EQ(read.game.iGameNumber, e.game) << e.name;
        // The password flag means both the password and the text are non-empty; without it both
        // are empty.
        EXPECT_EQ(!read.game.sPassword.empty(), e.password) << e.name;
        EXPECT_EQ(!read.game.sAuthText.empty(), e.password) << e.name;
    }
    const SavedGameRead slovak = ReadSavedGameFile(fs::path(MERVOLAN_EXAMPLE_GAMES_DIR) /
                                                   "Majstrovstva_Slovenska_v_hre_MASTER_MIND.mvg");
    // The Slovak example's text reads back as UTF-8 containing "ž".
    EXPECT_NE(slovak.game.sAuthText.find("ž"), std::string::npos);
}

// ---- Helpers of the window ---------------------------------------------------------------------

TEST(SavedGameWindowHelpers, ExtensionIsCheckedInAnyLetterCase) {
    // The ".mvg" suffix is matched in any letter case, and a bare ".mvg" counts. "mvg" without a
    // dot does not, nor does a name with a later extension.
    for (const char* path : {"hra.mvg", "HRA.MVG", "/a/b/x.Mvg", ".mvg"})
        EXPECT_TRUE(HasSavedGameExtension(path)) << path;
    for (const char* path : {"hra.txt", "mvg", "hra.mvg.txt", "hramvg", ""})
        EXPECT_FALSE(HasSavedGameExtension(path)) << path;
}

TEST(SavedGameWindowHelpers, CaptionShowsTheBaseNameOfAtMostSeventyCharacters) {
    // The caption is the title, nine spaces, a dash, two spaces, then the base name without its
    // extension.
    EXPECT_EQ(LoadedGameCaption("  Mervolan  1.7", "/home/eva/Data/Prva_hra.mvg"),
              "  Mervolan  1.7         -  Prva_hra");
    // Backslash separators and an upper-case extension are handled too.
    EXPECT_EQ(LoadedGameCaption("M", "C:\\Hry\\Šach.MVG"), "M         -  Šach");
    // 69 letters plus "ľb" make 71 characters. The caption keeps 70, cutting by characters, so the
    // two-byte "ľ" stays whole and "b" is dropped.
    const std::string longName = std::string(69, 'a') + "ľb";
    EXPECT_EQ(LoadedGameCaption("M", "/x/" + longName + ".mvg"),
              "M         -  " + std::string(69, 'a') + "ľ");
}

TEST_F(SavedGameFiles, DialogFolderIsDataWhenItExists) {
    // Without a Data subfolder, the given folder itself is returned.
    EXPECT_EQ(SavedGameFolder(folder_), folder_);
    fs::create_directory(folder_ / "Data");
    EXPECT_EQ(SavedGameFolder(folder_), folder_ / "Data");
}
