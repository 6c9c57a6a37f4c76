// Variants and game numbers: keys, numbers, difficulties, labels and forms of all 192 games,
// setting a variant from the game table, variant changes and the random game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScriptedRandom.h"
#include "core/GameTable.h"
#include "core/Variant.h"

namespace {

struct Letters {
    bool a; // rule A on
    bool k; // lower k: each cube once
    bool n; // rule N on
    bool b; // rule B on
};

// Sets only the sizes and the four rule flags. All other fields keep their defaults: a default
// GameState is 7 positions and 19 cubes, key 719_aknB, game 104.
GameState Variant(int positions, int cubes, Letters letters) {
    GameState state;
    state.iPositions = positions;
    state.iCubes = cubes;
    state.bShowHits = letters.a;
    state.bCubeOnce = letters.k;
    state.bRandomTray = letters.n;
    state.bBlocking = letters.b;
    return state;
}

// The key of a game number worked out from the numbering order alone: blocks of twelve
// (positions 5..8 times cubes 11/19/25), block bits b, N, K, a from the lowest up.
std::string KeyOfNumber(int number) {
    // Example for game 104: block = 103 / 12 = 8 and size = 103 % 12 = 7. That gives positions 5 +
    // 7 / 3 = 7 and cubes[7 % 3] = "19". Bit 8 gives 'a', and the clear bits 4, 2 and 1 give 'k',
    // 'n' and 'B', so the key is "719_aknB".
    const int block = (number - 1) / 12;
    const int size = (number - 1) % 12;
    const char* cubes[] = {"11", "19", "25"};
    std::string key = std::to_string(5 + size / 3) + cubes[size % 3] + "_";
    key += (block & 8) ? 'a' : 'A';
    key += (block & 4) ? 'K' : 'k';
    key += (block & 2) ? 'N' : 'n';
    key += (block & 1) ? 'b' : 'B';
    return key;
}

// Tests that edit the process-wide GameTable() use this fixture, so the built-in table is back
// before the next test.
class GameTableFixture : public ::testing::Test {
protected:
    void TearDown() override { ResetGameTableToBuiltIn(); }
};

} // namespace

TEST(GameNumber, NamedGamesHaveTheirNumberLabelDifficultyAndKey) {
    struct Case {
        GameState state;
        int number;
        const char* label;
        int difficulty;
        const char* key;
    };
    // Only game 1 and game 192 get a word label, EASY and GOLD. Every other game's label is its
    // number. A default GameState is game 104.
    const Case cases[] = {
        {Variant(5, 11, {true, true, false, true}), 1, "EASY", 1, "511_AknB"},
        {Variant(8, 25, {false, false, true, false}), 192, "GOLD", 13, "825_aKNb"},
        {Variant(5, 11, {true, true, false, false}), 13, "13", 2, "511_Aknb"},
        {Variant(7, 25, {false, false, true, true}), 177, "177", 11, "725_aKNB"},
        {Variant(8, 25, {false, false, true, true}), 180, "180", 12, "825_aKNB"},
        {GameState{}, 104, "104", 8, "719_aknB"},
        {Variant(6, 11, {true, true, false, true}), 4, "4", 2, "611_AknB"},
        {Variant(8, 19, {false, false, true, false}), 191, "191", 12, "819_aKNb"},
    };
    for (const Case& c : cases) {
        GameState state = c.state;
        ComputeGameNumber(state);
        EXPECT_EQ(state.iGameNumber, c.number) << c.key;
        EXPECT_EQ(state.sGameLabel, c.label) << c.key;
        EXPECT_EQ(state.iDifficulty, c.difficulty) << c.key;
        EXPECT_EQ(VariantKey(state), c.key);
    }
}

TEST(GameNumber, EveryVariantHasItsOwnNumberAndOnlyTheCornersAreDifficulty1And13) {
    std::set<int> numbers;
    // 4 position counts × 3 cube counts × 16 rule combinations give 192 variants. Distinct numbers
    // covering 1..192, each with a key equal to KeyOfNumber, show that the numbering follows
    // exactly the order KeyOfNumber describes.
    for (int positions = 5; positions <= 8; ++positions)
        for (int cubes : {11, 19, 25})
            for (int bits = 0; bits < 16; ++bits) {
                GameState state =
                    Variant(positions, cubes,
                            {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
                ComputeGameNumber(state);
                numbers.insert(state.iGameNumber);
                EXPECT_EQ(VariantKey(state), KeyOfNumber(state.iGameNumber));
                EXPECT_GE(state.iDifficulty, 1);
                EXPECT_LE(state.iDifficulty, 13);
                EXPECT_EQ(state.iDifficulty == 1, state.iGameNumber == 1);
                EXPECT_EQ(state.iDifficulty == 13, state.iGameNumber == 192);
            }
    ASSERT_EQ(numbers.size(), 192u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 192);
}

TEST(GameNumber, ApplyingEveryEntryGivesItsNumberKeyAndTableDifficulty) {
    for (int index = 0; index < kGameCount; ++index) {
        GameState state;
        // Applying entry index and then computing the number must return index + 1. The computed
        // difficulty must match the table's own value for that game.
        ASSERT_TRUE(ApplyGameEntry(state, index));
        ComputeGameNumber(state);
        const GameEntry& entry = BuiltInGameTable()[static_cast<std::size_t>(index)];
        EXPECT_EQ(state.iGameNumber, index + 1);
        EXPECT_EQ(state.iDifficulty, entry.iDifficulty) << "game " << index + 1;
        EXPECT_EQ(VariantKey(state), entry.sKey);
        EXPECT_EQ(VariantKey(state), KeyOfNumber(index + 1));
    }
}

TEST(GameNumber, ApplyingAnEntrySetsEveryRuleWhateverTheStateBefore) {
    // Start from the opposite of each game's letters, so a rule left unset shows up.
    for (int index = 0; index < kGameCount; ++index) {
        GameState state;
        const std::string key = BuiltInGameTable()[static_cast<std::size_t>(index)].sKey;
        // Each flag is set to what the key's letter does not mean. The sizes are set to a
        // different count, so ApplyGameEntry must write every rule and size itself.
        state.bShowHits = key[4] == 'a';
        state.bCubeOnce = key[5] == 'K';
        state.bRandomTray = key[6] == 'n';
        state.bBlocking = key[7] == 'b';
        state.iPositions = key[0] == '5' ? 8 : 5;
        state.iCubes = key[2] == '1' ? 25 : 11;
        ApplyGameEntry(state, index);
        EXPECT_EQ(VariantKey(state), key);
    }
}

TEST(GameLabel, FormAndLabelFollowTheGameNumber) {
    EXPECT_EQ(GameLabelOf(1), "EASY");
    EXPECT_EQ(GameLabelOf(2), "2");
    EXPECT_EQ(GameLabelOf(191), "191");
    EXPECT_EQ(GameLabelOf(192), "GOLD");
    // The form is 0 for game 1 and 2 for game 192. The other numbers sampled give 1.
    EXPECT_EQ(GameFormOf(1), 0);
    EXPECT_EQ(GameFormOf(2), 1);
    EXPECT_EQ(GameFormOf(104), 1);
    EXPECT_EQ(GameFormOf(192), 2);
}

TEST(GameLabel, TheHardestFormForcesGreyNumberedCubes) {
    GameState state;
    state.iColourMode = 1;
    state.iGameNumber = 192;
    // Form 2 forces colour mode 0 and overwrites mode 1. Form 0 keeps whatever mode was set.
    ApplyGameForm(state);
    EXPECT_EQ(state.iGameForm, 2);
    EXPECT_EQ(state.iColourMode, 0);

    state.iColourMode = 2;
    state.iGameNumber = 1;
    ApplyGameForm(state);
    EXPECT_EQ(state.iGameForm, 0);
    EXPECT_EQ(state.iColourMode, 2);
}

TEST_F(GameTableFixture, UnknownKeyBytesLeaveSizesAndTurnRulesToTheirFirstValues) {
    struct Case {
        const char* key;
        const char* expected; // VariantKey after applying to the default 719_aknB with A K N set
    };
    // An unrecognised or missing size digit keeps the current size, and the cube count is read
    // from byte 2 ('5' → 25 in "8?5"). Any missing or unrecognised rule byte sets that rule to its
    // lowercase meaning. An empty key or "6" therefore still yields b.
    const Case cases[] = {
        {"9x3_xxxx", "719_aknb"}, {"6", "619_aknb"},        {"", "719_aknb"},
        {"8?5-AKNB", "825_AKNB"}, {"511_aknb", "511_aknb"}, {"525_Akn", "525_Aknb"},
    };
    for (const Case& c : cases) {
        GameTable()[5].sKey = c.key;
        GameState state;
        state.bShowHits = true;
        state.bCubeOnce = false;
        state.bRandomTray = true;
        ASSERT_TRUE(ApplyGameEntry(state, 5));
        EXPECT_EQ(VariantKey(state), c.expected) << "key '" << c.key << "'";
    }
}

TEST_F(GameTableFixture, KeyBytesAreReadAsTheFileHoldsThem) {
    // In Windows-1250 'č' is one byte, so byte 2 is '9'; in UTF-8 it would be '1'.
    GameTable()[0].sKey = "č19_AKNB";
    GameState state;
    // The first byte is no position digit, so the default 7 positions stay.
    ApplyGameEntry(state, 0);
    EXPECT_EQ(state.iCubes, 19);
    EXPECT_EQ(state.iPositions, 7);
    EXPECT_TRUE(state.bShowHits);
    EXPECT_FALSE(state.bCubeOnce);
    EXPECT_TRUE(state.bRandomTray);
    EXPECT_TRUE(state.bBlocking);
}

TEST(GameNumber, AnIndexOutsideTheTableChangesNothing) {
    // -1, 192 and 1000 are all outside indices 0..191. The call returns false and the default
    // variant is left as it was, apart from the A set just before.
    for (int index : {-1, 192, 1000}) {
        GameState state;
        state.bShowHits = true;
        EXPECT_FALSE(ApplyGameEntry(state, index));
        EXPECT_EQ(VariantKey(state), "719_AknB");
    }
}

TEST_F(GameTableFixture, RecordScoreComesFromTheTableEntryOfTheGame) {
    // RecordScoreOf takes a game number, not an index. Numbers 0 and 193 give 0. It reads the live
    // GameTable(), so editing entry 1 changes game 2 and nothing else.
    EXPECT_EQ(RecordScoreOf(1), 8779);
    EXPECT_EQ(RecordScoreOf(2), 0);
    EXPECT_EQ(RecordScoreOf(104), 7451);
    EXPECT_EQ(RecordScoreOf(192), 4950);
    EXPECT_EQ(RecordScoreOf(0), 0);
    EXPECT_EQ(RecordScoreOf(193), 0);
    GameTable()[1].iRecordScore = 9001;
    EXPECT_EQ(RecordScoreOf(2), 9001);
    EXPECT_EQ(RecordScoreOf(3), 7519);
}

TEST_F(GameTableFixture, GameIdentityTakesTheRecordOfTheVariantsGame) {
    GameState state; // 719_aknB, game 104
    state.iGameNumber = 1;
    // The number is recomputed from the variant, ignoring the stale 1 set before.
    UpdateGameIdentity(state);
    EXPECT_EQ(state.iGameNumber, 104);
    EXPECT_EQ(state.iRecordScore, 7451);
    GameTable()[115].iRecordScore = 6000; // a record written during the run
    state.bBlocking = false;
    // Clearing blocking turns 719_aknB into 719_aknb, one block of twelve later: 104 + 12 = 116.
    // The label and the record follow that new game, including a record edited in the live table.
    UpdateGameIdentity(state);
    EXPECT_EQ(state.iGameNumber, 116);
    EXPECT_EQ(state.sGameLabel, "116");
    EXPECT_EQ(state.iRecordScore, 6000);
}

TEST(ChangeVariant, OnlyAValidDifferentValueChangesTheVariant) {
    struct Case {
        int kind;
        int value;
        bool changes;
    };
    const Case cases[] = {
        {kVariantPositions, 7, false},
        {kVariantPositions, 5, true},
        {kVariantPositions, 8, true},
        {kVariantPositions, 4, false},
        {kVariantPositions, 9, false},
        {kVariantCubes, 19, false},
        {kVariantCubes, 11, true},
        {kVariantCubes, 25, true},
        {kVariantCubes, 20, false},
        {3, 5, false},
        {0, 11, false},
    };
    for (const Case& c : cases) {
        // The default is 7 positions and 19 cubes. Setting the current value, a count outside 5..8
        // or 11/19/25, or an unknown kind (0 or 3) changes nothing. VariantChanges must predict
        // what SetVariantValue returns, and only the field of a changing kind may move.
        GameState state; // 7 positions, 19 cubes
        EXPECT_EQ(VariantChanges(state, c.kind, c.value), c.changes) << c.kind << "/" << c.value;
        EXPECT_EQ(SetVariantValue(state, c.kind, c.value), c.changes);
        const bool positionsSet = c.changes && c.kind == kVariantPositions;
        const bool cubesSet = c.changes && c.kind == kVariantCubes;
        EXPECT_EQ(state.iPositions, positionsSet ? c.value : 7);
        EXPECT_EQ(state.iCubes, cubesSet ? c.value : 19);
    }
}

TEST(RandomGame, DrawsGameColourModeAndBackgroundInThatOrder) {
    GameState state;
    state.iBackground = 2;
    // The scripted values lead to index 24, colour mode 1 and background 3. The random source is
    // drawn from three times and never reseeded.
    ScriptedRandom random({192 + 24, 3 * 7 + 1, 4 * 5 + 3});
    const RandomGame game = DrawRandomGame(state, random);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(random.seeds, 0);
    EXPECT_EQ(game.iIndex, 24);
    EXPECT_EQ(state.iGameNumber, 25);
    // Index 24 is game 25. Per KeyOfNumber that is block 2, so only N changes from the first
    // game's letters: 511_AkNB.
    EXPECT_EQ(VariantKey(state), "511_AkNB");
    // Rule N is on, so colour mode 1 becomes 2.
    EXPECT_EQ(game.iColourMode, 2);
    EXPECT_EQ(state.iColourMode, 2);
    EXPECT_EQ(game.iBackground, 3);
    EXPECT_EQ(state.iBackground, 3);
}

TEST(RandomGame, ColourModeOneStaysWithoutRuleN) {
    GameState state;
    // Draw 103 is game 104, 719_aknB. Without rule N, the drawn colour mode 1 stays.
    ScriptedRandom random({103, 1, 0});
    DrawRandomGame(state, random);
    EXPECT_EQ(VariantKey(state), "719_aknB");
    EXPECT_EQ(state.iColourMode, 1);
}

TEST(RandomGame, GoldGetsGreyNumberedCubes) {
    GameState state;
    // Draw 191 is game 192, whose form 2 overrides the drawn colour mode 1 with mode 0.
    ScriptedRandom random({191, 1, 0});
    const RandomGame game = DrawRandomGame(state, random);
    EXPECT_EQ(state.iGameNumber, 192);
    EXPECT_EQ(state.iGameForm, 2);
    EXPECT_EQ(game.iColourMode, 0);
    EXPECT_EQ(state.iColourMode, 0);
}

TEST(RandomGame, DrawingTheCurrentBackgroundSwitchesItOffAsItsMenuEntryDoes) {
    struct Case {
        int current;
        std::uint32_t drawn;
        int expected;
    };
    // The current background is 2, and drawing it yields -1. Drawing 3 instead sets 3.
    const Case cases[] = {{2, 2, -1}, {2, 3, 3}, {-1, 0, 0}, {0, 4, -1}, {3, 1, 1}};
    for (const Case& c : cases) {
        GameState state;
        state.iBackground = c.current;
        ScriptedRandom random({0, 0, c.drawn});
        EXPECT_EQ(DrawRandomGame(state, random).iBackground, c.expected);
        EXPECT_EQ(state.iBackground, c.expected);
    }
}

TEST(RandomGame, RuleNNeverEndsWithColourModeOne) {
    // A fixed seed keeps the run repeatable. Over 3000 games, more than 1000 with rule N make sure
    // the check on mode 1 really runs.
    MtRandom random(12345);
    int withRuleN = 0;
    for (int i = 0; i < 3000; ++i) {
        GameState state;
        DrawRandomGame(state, random);
        if (state.bRandomTray) {
            ++withRuleN;
            EXPECT_NE(state.iColourMode, 1);
        }
        EXPECT_GE(state.iColourMode, 0);
        EXPECT_LE(state.iColourMode, 2);
    }
    EXPECT_GT(withRuleN, 1000);
}
