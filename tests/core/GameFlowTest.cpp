// Resetting the game fields and the row records before a game.
#include <gtest/gtest.h>

#include "core/GameFlow.h"

// Each field starts at a value its reset would not give, so every expectation below shows whether
// ResetGameStateFields wrote that field or left it alone.
TEST(ResetGameStateFields, ClearsEveryPerGameFieldAndKeepsTheOptions) {
    GameState state;
    state.iPositions = 8;
    state.iColourMode = 2;
    state.bTimeOn = false;
    state.iGameNumber = 150;
    state.aSecret = {1, 2, 3, 4, 5, 6, 7, 8};
    state.iRow = 9;
    state.iPlaced = 3;
    state.iBlocked = 4;
    state.iMarkedRows = 2;
    state.dStartTime = 0.5;
    state.dLastElapsed = 0.01;
    state.dTrainingLimit = 0.3;
    state.iPasswordMode = 2;
    state.sPlayerName = "Ľubo";
    state.bRecordAccepted = state.bSolved = state.bGameRunning = state.bSecondPlayer = true;
    state.bClockRunning = state.bBlockRowSeen = state.bBlockRowNew = state.bHitRevealed = true;
    state.bTraining = state.bRecordLost = state.bAutoPlay = true;
    state.bLoadedGame = true;
    state.iScore = 12;
    state.sClock = "1:00:00";

    ResetGameStateFields(state);

    EXPECT_EQ(state.iRow, 1);
    EXPECT_EQ(state.iPlaced, 0);
    EXPECT_EQ(state.iBlocked, 0);
    EXPECT_EQ(state.iMarkedRows, 0);
    EXPECT_EQ(state.dStartTime, 0);
    EXPECT_EQ(state.dLastElapsed, 0);
    // The training limit is a fraction of a day, and the reset sets it to one twelfth, which is
    // two hours, as the training test in ScoreTest shows. Multiplying by 12 lets the check compare
    // against exactly 1.0.
    EXPECT_DOUBLE_EQ(state.dTrainingLimit * 12, 1.0);
    EXPECT_EQ(state.iPasswordMode, 0);
    EXPECT_TRUE(state.sPlayerName.empty());
    for (bool flag : {state.bRecordAccepted, state.bSolved, state.bGameRunning, state.bSecondPlayer,
                      state.bClockRunning, state.bBlockRowSeen, state.bBlockRowNew,
                      state.bHitRevealed, state.bTraining, state.bRecordLost, state.bAutoPlay})
        EXPECT_FALSE(flag);
    // kStartScore is 10000, as the score panel text after a reset shows in ScoreTest.
    EXPECT_EQ(state.iScore, kStartScore);
    EXPECT_EQ(state.sClock, "0:00:00");

    // A loaded game stays loaded; options, variant and secret are not per-game fields here.
    EXPECT_TRUE(state.bLoadedGame);
    EXPECT_EQ(state.iPositions, 8);
    EXPECT_EQ(state.iColourMode, 2);
    EXPECT_FALSE(state.bTimeOn);
    EXPECT_EQ(state.iGameNumber, 150);
    EXPECT_EQ(state.aSecret[7], 8);
}

// Rows run from 1 to kMaxRows, so index 0 is never filled or checked. Each row gets a block value
// of row % 3 and row-specific cubes, so a row the clear skipped would still differ from the
// expected values.
TEST(ClearRowRecords, EveryRowBecomesUnevaluatedAndEmpty) {
    GameState state;
    for (int row = 1; row <= kMaxRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        state.aRowBlock[r] = row % 3;
        state.aRowCubes[r].fill(row);
        state.aRowPegs[r].fill(1);
    }
    ClearRowRecords(state);
    for (int row = 1; row <= kMaxRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // -1 marks a row with no block evaluation yet. It has to differ from the 0 that row % 3
        // leaves on rows 3, 6 and so on.
        EXPECT_EQ(state.aRowBlock[r], -1);
        EXPECT_EQ(state.aRowCubes[r], CubeRow{});
        EXPECT_EQ(state.aRowPegs[r], CubeRow{});
    }
}
