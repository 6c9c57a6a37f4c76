// The state side of the game flow: resetting the per-game fields and the row records.
#pragma once

#include "core/GameState.h"

// Every row 1..15 gets blocking mark -1 (not evaluated) and no cubes or pegs.
void ClearRowRecords(GameState& state);

// The field resets of ResetGameState: row and counters, clock fields and training limit (2 hours),
// password mode, player name, the per-game flags, then score 10000 and a stopped clock at 0:00:00.
// The window hides and disables its controls itself.
void ResetGameStateFields(GameState& state);
