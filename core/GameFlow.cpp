// The state side of the game flow.
#include "core/GameFlow.h"

#include "core/Score.h"

// Rows are indexed from 1 to kMaxRows inclusive, so element 0 of each per-row array is never
// touched here.
void ClearRowRecords(GameState& state) {
    for (int row = 1; row <= kMaxRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        state.aRowBlock[r] = -1;
        state.aRowCubes[r].fill(0);
        state.aRowPegs[r].fill(0);
    }
}

void ResetGameStateFields(GameState& state) {
    state.iRow = 1;
    state.iPlaced = 0;
    state.iBlocked = 0;
    state.iMarkedRows = 0;

    state.dStartTime = 0;
    state.dLastElapsed = 0;
    // A twelfth of a day gives the two-hour limit, so this field counts time in days.
    state.dTrainingLimit = 1.0 / 12.0;
    state.iPasswordMode = 0;
    state.sPlayerName.clear();

    state.bRecordAccepted = false;
    state.bSolved = false;
    state.bGameRunning = false;
    state.bSecondPlayer = false;
    state.bClockRunning = false;
    state.bBlockRowSeen = false;
    state.bBlockRowNew = false;
    state.bHitRevealed = false;
    state.bTraining = false;
    state.bRecordLost = false;
    state.bAutoPlay = false;

    // The score and clock fields are left to the shared Score routine, which is called last.
    ResetScoreAndClockState(state);
}
