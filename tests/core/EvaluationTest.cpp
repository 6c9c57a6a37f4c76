// Drawing the secret and evaluating rows: hits before misses, every secret position used once,
// pegs blacks first, the rule A reveals, the rule B marks, and the end of the game.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ScriptedRandom.h"
#include "core/Evaluation.h"
#include "core/GameFlow.h"

namespace {

// Fills positions from the front and leaves the rest of the row at 0.
CubeRow Row(std::initializer_list<int> cubes) {
    CubeRow row{};
    std::size_t i = 0;
    for (int c : cubes)
        row[i++] = c;
    return row;
}

// Starts a running game with 25 cubes and rules K, A and B off. The row records are cleared so
// that each case sees only what its own evaluation wrote.
GameState Playing(int positions, CubeRow secret, CubeRow guess) {
    GameState state;
    state.iPositions = positions;
    state.iCubes = 25;
    state.bCubeOnce = false;
    state.bShowHits = false;
    state.bBlocking = false;
    state.bGameRunning = true;
    state.aSecret = secret;
    state.aWorkRow = guess;
    ClearRowRecords(state);
    return state;
}

} // namespace

// Hits are counted first, and a secret position used by a hit can no longer pair as a miss. Take
// secret 1 1 2 2 3 and guess 1 2 1 3 3: positions 0 and 4 hit, then the leftover secret cubes 1 2
// 2 meet the guess cubes 2 1 3, giving 2 misses. In the case 1 2 9 9 9 against 2 2 1 1 1, the 2 at
// position 0 finds no free 2, so only one 1 counts as a miss.
TEST(EvaluateRow, HitsAndMissesUseEverySecretPositionOnceHitsFirst) {
    struct Case {
        int positions;
        CubeRow secret;
        CubeRow guess;
        int hits;
        int misses;
    };
    const Case cases[] = {
        {5, Row({1, 2, 3, 4, 5}), Row({1, 2, 3, 4, 5}), 5, 0},
        {5, Row({1, 1, 2, 2, 3}), Row({1, 2, 1, 3, 3}), 2, 2},
        {5, Row({4, 5, 6, 7, 8}), Row({8, 4, 5, 6, 7}), 0, 5},
        {5, Row({1, 2, 3, 4, 5}), Row({1, 1, 1, 1, 1}), 1, 0},
        {5, Row({1, 2, 3, 4, 5}), Row({6, 7, 8, 9, 10}), 0, 0},
        // A later hit must not be taken as a miss of an earlier position.
        {5, Row({2, 9, 9, 9, 9}), Row({1, 2, 2, 1, 1}), 0, 1},
        {5, Row({1, 2, 9, 9, 9}), Row({2, 2, 1, 1, 1}), 1, 1},
        {6, Row({3, 3, 3, 4, 4, 4}), Row({4, 4, 4, 3, 3, 3}), 0, 6},
        {8, Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({8, 7, 6, 5, 4, 3, 2, 1}), 0, 8},
        {8, Row({1, 2, 3, 4, 5, 6, 7, 8}), Row({1, 2, 3, 4, 5, 6, 8, 7}), 6, 2},
        {7, Row({5, 5, 5, 5, 5, 5, 5}), Row({5, 1, 1, 1, 1, 1, 5}), 2, 0},
    };
    for (const Case& c : cases) {
        GameState state = Playing(c.positions, c.secret, c.guess);
        const RowEvaluation result = EvaluateRow(state, 1);
        ASSERT_TRUE(result.bEvaluated);
        EXPECT_EQ(result.iHits, c.hits);
        EXPECT_EQ(result.iMisses, c.misses);
        for (int p = 0; p < kMaxPositions; ++p) {
            // Pegs are sorted rather than placed by position: first one 1 for each hit, then one
            // -1 for each miss, then 0.
            const int expected = p < c.hits ? 1 : (p < c.hits + c.misses ? -1 : 0);
            EXPECT_EQ(result.aPegs[static_cast<std::size_t>(p)], expected) << "peg " << p;
            if (p < c.positions) {
                EXPECT_EQ(state.aRowPegs[1][static_cast<std::size_t>(p)], expected);
                EXPECT_EQ(state.aRowCubes[1][static_cast<std::size_t>(p)],
                          c.guess[static_cast<std::size_t>(p)]);
            }
        }
        EXPECT_EQ(result.aCubes, c.guess);
        EXPECT_EQ(state.aSecret, c.secret) << "the secret itself is never changed";
    }
}

// Under rule B, a row with neither hits nor misses gets mark 1. With rule A also on, a row that
// has hits but no misses gets mark 2, as a solved row does. Any miss, or no rule B, gives 0. A
// nonzero mark sets bBlockRowSeen and bBlockRowNew.
TEST(EvaluateRow, RulesAAndBMarkRowsThatProveCubesAbsent) {
    struct Case {
        bool showHits;
        bool blocking;
        CubeRow guess; // against secret 1 2 3 4 5
        int mark;
    };
    const Case cases[] = {
        {false, true, Row({1, 6, 7, 8, 9}), 0},  // 1 hit, 0 misses, hits not visible
        {true, true, Row({1, 6, 7, 8, 9}), 2},   // 1 hit, 0 misses, hits visible
        {false, true, Row({6, 7, 8, 9, 10}), 1}, // nothing
        {true, true, Row({6, 7, 8, 9, 10}), 1},
        {true, true, Row({2, 6, 7, 8, 9}), 0}, // a miss
        {false, true, Row({2, 6, 7, 8, 9}), 0},
        {true, false, Row({6, 7, 8, 9, 10}), 0}, // no rule B, no marks
        {true, false, Row({1, 6, 7, 8, 9}), 0},
        {true, true, Row({1, 2, 3, 4, 5}), 2}, // solved with A and B
        {false, true, Row({1, 2, 3, 4, 5}), 0},
    };
    for (const Case& c : cases) {
        GameState state = Playing(5, Row({1, 2, 3, 4, 5}), c.guess);
        state.bShowHits = c.showHits;
        state.bBlocking = c.blocking;
        const RowEvaluation result = EvaluateRow(state, 1);
        EXPECT_EQ(result.iBlockMark, c.mark);
        EXPECT_EQ(state.aRowBlock[1], c.mark);
        EXPECT_EQ(state.bBlockRowSeen, c.mark != 0);
        EXPECT_EQ(state.bBlockRowNew, c.mark != 0);
        EXPECT_EQ(state.aRowBlock[2], -1) << "later rows stay unevaluated";
    }
}

// Secret 4 8 15 16 23 24 against guess 4 1 15 2 23 8 hits at positions 0, 2 and 4, and the 8 at
// position 5 is the only miss. Rule A reveals the hit cubes in place and leaves 0 elsewhere.
TEST(EvaluateRow, RuleARevealsEachHitWithItsCube) {
    GameState state = Playing(6, Row({4, 8, 15, 16, 23, 24}), Row({4, 1, 15, 2, 23, 8}));
    state.bShowHits = true;
    const RowEvaluation result = EvaluateRow(state, 1);
    EXPECT_EQ(result.aRevealCube, Row({4, 0, 15, 0, 23, 0}));
    EXPECT_TRUE(result.bShowHitsButton);
    EXPECT_TRUE(state.bHitRevealed);
    EXPECT_EQ(result.iHits, 3);
    EXPECT_EQ(result.iMisses, 1);
}

// No reveal happens without rule A, or when rule A is on but the row has misses only.
TEST(EvaluateRow, WithoutRuleAOrWithoutHitsNothingIsRevealed) {
    GameState noRule = Playing(5, Row({1, 2, 3, 4, 5}), Row({1, 2, 6, 7, 8}));
    const RowEvaluation hidden = EvaluateRow(noRule, 1);
    EXPECT_EQ(hidden.aRevealCube, CubeRow{});
    EXPECT_FALSE(hidden.bShowHitsButton);
    EXPECT_FALSE(noRule.bHitRevealed);

    GameState noHits = Playing(5, Row({1, 2, 3, 4, 5}), Row({2, 1, 6, 7, 8}));
    noHits.bShowHits = true;
    const RowEvaluation none = EvaluateRow(noHits, 1);
    EXPECT_FALSE(none.bShowHitsButton);
    EXPECT_FALSE(noHits.bHitRevealed);
}

// Row 7, evaluated while unsolved, gets block mark 0 and its cubes recorded. iRow moves to 8, and
// earlier rows stay untouched.
TEST(EvaluateRow, AnUnsolvedRowOpensTheNextRow) {
    GameState state = Playing(5, Row({1, 2, 3, 4, 5}), Row({1, 2, 3, 5, 4}));
    state.iRow = 7;
    const RowEvaluation result = EvaluateRow(state, 7);
    EXPECT_FALSE(result.bEndGame);
    EXPECT_FALSE(result.bSolved);
    EXPECT_FALSE(state.bSolved);
    EXPECT_EQ(result.iNextRow, 8);
    EXPECT_EQ(state.iRow, 8);
    EXPECT_EQ(state.aRowBlock[7], 0);
    EXPECT_EQ(state.aRowCubes[7], Row({1, 2, 3, 5, 4}));
    EXPECT_EQ(state.aRowCubes[6], CubeRow{});
}

// A solved row reports 0 as its next row and leaves iRow where it was.
TEST(EvaluateRow, ASolvedRowEndsTheGameOnThatRow) {
    GameState state = Playing(5, Row({1, 2, 3, 4, 5}), Row({1, 2, 3, 4, 5}));
    const RowEvaluation result = EvaluateRow(state, 1);
    EXPECT_TRUE(result.bSolved);
    EXPECT_TRUE(state.bSolved);
    EXPECT_TRUE(result.bEndGame);
    EXPECT_EQ(result.iNextRow, 0);
    EXPECT_EQ(state.iRow, 1);
}

// Secret 1 2 3 4 5 against guess 5 4 3 2 1 gives one hit at the middle and four misses. On row 15
// that ends the game lost, with iRow staying at 15.
TEST(EvaluateRow, Row15EndsTheGameLostAndStays15) {
    GameState state = Playing(5, Row({1, 2, 3, 4, 5}), Row({5, 4, 3, 2, 1}));
    state.iRow = 15;
    const RowEvaluation result = EvaluateRow(state, 15);
    EXPECT_TRUE(result.bEndGame);
    EXPECT_FALSE(result.bSolved);
    EXPECT_FALSE(state.bSolved);
    EXPECT_EQ(state.iRow, 15);
    EXPECT_EQ(state.aRowPegs[15], Row({1, -1, -1, -1, -1}));
}

// Rows outside 1..15 are not evaluated, even when the guess matches the secret, and the state is
// not changed.
TEST(EvaluateRow, ARowOutsideTheBoardChangesNothing) {
    for (int row : {0, 16, -3}) {
        GameState state = Playing(5, Row({1, 2, 3, 4, 5}), Row({1, 2, 3, 4, 5}));
        state.iRow = 1;
        const RowEvaluation result = EvaluateRow(state, row);
        EXPECT_FALSE(result.bEvaluated);
        EXPECT_FALSE(result.bEndGame);
        EXPECT_FALSE(state.bSolved);
        EXPECT_EQ(state.iRow, 1);
    }
}

// The generator is seeded once with the seconds value, and each draw d gives cube d % 11 + 1. So 0
// gives 1, 10 gives 11, 11 gives 1, 21 gives 11 and 5 gives 6.
TEST(DrawSecret, IsSeededFromTheCalendarSecondsAndKeepsCubesWithinTheVariant) {
    GameState state;
    state.iPositions = 5;
    state.iCubes = 11;
    state.bCubeOnce = false;
    ScriptedRandom random({0, 10, 11, 21, 5});
    ASSERT_TRUE(DrawSecret(state, random, 1700000000));
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.lastSeed, 1700000000u);
    EXPECT_EQ(state.aSecret, Row({1, 11, 1, 11, 6}));
}

// All nine draws are needed. Later, 1 and 23 both give cube 2, which is taken by then, before 2, 3
// and 4 fill the last three positions.
TEST(DrawSecret, RedrawsARepeatedCubeWhenEachCubeMayComeOnlyOnce) {
    GameState state;
    state.iPositions = 5;
    state.iCubes = 11;
    state.bCubeOnce = true;
    // 0 and 11 both give cube 1; 12 gives cube 2, again at the third position.
    ScriptedRandom random({0, 11, 0, 12, 1, 23, 2, 3, 4});
    DrawSecret(state, random, 42);
    EXPECT_EQ(state.aSecret, Row({1, 2, 3, 4, 5}));
    EXPECT_EQ(random.draws, 9);
}

// Without rule K each position takes exactly one draw, repeats included.
TEST(DrawSecret, TheSameCubesStayWhenRepeatsAreAllowed) {
    GameState state;
    state.iPositions = 5;
    state.iCubes = 11;
    state.bCubeOnce = false;
    ScriptedRandom random({0, 11, 0, 12, 1});
    DrawSecret(state, random, 42);
    EXPECT_EQ(state.aSecret, Row({1, 1, 1, 2, 2}));
    EXPECT_EQ(random.draws, 5);
}

// With every draw at 4, the first cube is 5 and the other seven still come out distinct, all
// within 11.
TEST(DrawSecret, AGeneratorStuckOnOneValueStillGivesDistinctCubes) {
    GameState state;
    state.iPositions = 8;
    state.iCubes = 11;
    state.bCubeOnce = true;
    ScriptedRandom random({4});
    DrawSecret(state, random, 1);
    const std::set<int> cubes(state.aSecret.begin(), state.aSecret.end());
    EXPECT_EQ(cubes.size(), 8u);
    EXPECT_EQ(state.aSecret[0], 5);
}

// Eight positions drawn from 11 cubes are all distinct in only about 3 of 100 secrets (11·10·…·4 /
// 11^8). So out of 400 secrets without rule K, more than 300 are expected to repeat a cube.
TEST(DrawSecret, ManySecretsNeverRepeatUnderKAndDoRepeatWithout) {
    MtRandom random;
    int repeated = 0;
    for (std::int64_t seconds = 1700000000; seconds < 1700000400; ++seconds) {
        for (bool once : {true, false}) {
            GameState state;
            state.iPositions = 8;
            state.iCubes = 11;
            state.bCubeOnce = once;
            DrawSecret(state, random, seconds);
            const std::set<int> cubes(state.aSecret.begin(), state.aSecret.end());
            for (int cube : state.aSecret) {
                EXPECT_GE(cube, 1);
                EXPECT_LE(cube, 11);
            }
            if (once)
                EXPECT_EQ(cubes.size(), 8u);
            else if (cubes.size() < 8u)
                ++repeated;
        }
    }
    EXPECT_GT(repeated, 300);
}

// For a second player's game or a loaded game, DrawSecret returns false and keeps the stored
// secret, without seeding or drawing.
TEST(DrawSecret, ASecondPlayersOrLoadedGameKeepsItsSecret) {
    for (int which = 0; which < 2; ++which) {
        GameState state;
        state.bSecondPlayer = which == 0;
        state.bLoadedGame = which == 1;
        state.aSecret = Row({9, 8, 7, 6, 5, 4, 3});
        ScriptedRandom random({1, 2, 3});
        EXPECT_FALSE(DrawSecret(state, random, 5));
        EXPECT_EQ(state.aSecret, Row({9, 8, 7, 6, 5, 4, 3}));
        EXPECT_EQ(random.draws, 0);
        EXPECT_EQ(random.seeds, 0);
    }
}

// IsSecretCube checks only positions 0..iPositions-1, so -1 and 8 fail even against cube 0.
// ClearSecretRow zeroes the first five entries and leaves 9 2 6 beyond them.
TEST(SecretRow, QueriesAndClearsOnlyThePositionsOfTheVariant) {
    GameState state;
    state.iPositions = 5;
    state.aSecret = Row({3, 1, 4, 1, 5, 9, 2, 6});
    EXPECT_TRUE(IsSecretCube(state, 0, 3));
    EXPECT_TRUE(IsSecretCube(state, 4, 5));
    EXPECT_FALSE(IsSecretCube(state, 4, 1));
    EXPECT_FALSE(IsSecretCube(state, -1, 0));
    EXPECT_FALSE(IsSecretCube(state, 8, 0));
    ClearSecretRow(state);
    EXPECT_EQ(state.aSecret, Row({0, 0, 0, 0, 0, 9, 2, 6}));
}
