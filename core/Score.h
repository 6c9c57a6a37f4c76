// Score and clocks: the row-dependent deductions, the game clock tick that charges a point a
// second and ends the game, the record-lost labels, and the application clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"

// A time as the program shows it: "h:mm:ss", hours without a leading zero, wrapping after 24 hours.
// The time is a fraction of a day, rounded to whole milliseconds before the seconds are cut.
std::string FormatClock(double dayFraction);

// The clock text in the record's 8-character form: one space in front when it is shorter.
std::string WidenRecordTime(std::string_view clock);

// Deductions at a row: base, once more below row 10 and once more below row 5.
int RowPenalty(int row);    // a confirmed row: 300 / 200 / 100
int CancelPenalty(int row); // a cancelled row: 60 / 40 / 20
int CubePenalty(int row);   // a cube taken back into the tray: 4 / 3 / 2

// Text of the score panel: iScore, or sTimeOffText when "Čas" is off.
std::string ScorePanelText(const GameState& state);

// What ShowScore puts into the score panel; nothing in a training game (the panel shows "Tréning").
std::optional<std::string> ShowScoreText(const GameState& state);

// The score panel's text and whether the record-lost labels must be shown now.
struct ScoreUpdate {
    std::optional<std::string> scoreText; // new text of the score panel, if any
    bool bShowRecordLost = false;         // show "Rekord" / "neprekonaný!" now
};

// Deducts the penalty of a confirmed row at iRow (never below 0), then CheckRecordLost.
ScoreUpdate DeductRowPenalty(GameState& state);
// Deducts the penalty of a cancelled row at iRow (never below 0).
ScoreUpdate DeductCancelPenalty(GameState& state);
// Deducts the penalty of a cube taken back at iRow (never below 0).
ScoreUpdate DeductCubePenalty(GameState& state);

// Sets bRecordLost and returns true when the record-lost labels must become visible now: "Čas"
// on, not training, not a loaded game, the score below the record and the labels not yet shown.
bool CheckRecordLost(GameState& state);

// The state part of ResetScoreAndClock: score 10000, start time 0, clock stopped, "0:00:00".
// The score panel then shows ScorePanelText.
void ResetScoreAndClockState(GameState& state);

// The state part of StartClock at the given time of day. Returns whether the game clock timer
// starts; with "Čas" off it does not (and the "Čas" status menu item is disabled instead).
bool StartClockState(GameState& state, double timeOfDay);

// The state part of StopClock.
void StopClockState(GameState& state);

// What one tick of the game clock shows.
struct ClockTick {
    std::string sClockText;               // clock panel text (sClock)
    std::optional<std::string> scoreText; // score panel text; none in a training game
    bool bShowRecordLost = false;         // show "Rekord" / "neprekonaný!" now
    bool bEndGame = false;                // end the drag in progress, then EndGame
};

// One tick of the game clock at the given time of day (0 <= t < 1): elapsed time (across
// midnight), the charge for late ticks in Klasika, one point, and the end of the game at score 0
// (not training) or at the training limit.
ClockTick GameClockTick(GameState& state, double timeOfDay);

// One tick of the application clock at now (days): sets and returns sTotalTime.
std::string ApplicationClockTick(GameState& state, double now);
