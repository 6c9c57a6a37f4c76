// Score and clocks.
#include "core/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Cp1250.h"

namespace {

// Converts the day fractions kept in GameState to whole milliseconds, so that times are compared
// and formatted as integers.
constexpr long long kMsPerDay = 86400000;
constexpr long long kLateTickMs = 2000; // a tick later than this after the previous one is charged

// Whole milliseconds of a fraction of a day (0 for a value that is not a number).
long long DayMilliseconds(double dayFraction) {
    // NaN, infinity and anything beyond a million days give 0. This keeps llround inside a range
    // it can represent.
    if (!std::isfinite(dayFraction) || std::fabs(dayFraction) > 1e6)
        return 0;
    return std::llround(dayFraction * static_cast<double>(kMsPerDay));
}

// Adds the step once for rows below 10 and again for rows below 5. For CubePenalty at row 4 that
// is 2+1+1 = 4, at row 7 it is 3, and at row 10 it is 2.
int BandedPenalty(int base, int step, int row) {
    return base + (row < 10 ? step : 0) + (row < 5 ? step : 0);
}

// The score is clamped at 0. With iScore 150 and a row penalty of 300, the score becomes 0, not
// -150.
void Deduct(GameState& state, int points) {
    state.iScore = std::max(state.iScore - points, 0);
}

} // namespace

std::string FormatClock(double dayFraction) {
    // The modulo wraps anything past 24 hours. A negative value is lifted into the day, so -0.25
    // day gives -21600000 ms, then 64800000 ms, shown as "18:00:00".
    long long ms = DayMilliseconds(dayFraction) % kMsPerDay;
    if (ms < 0)
        ms += kMsPerDay;
    const long long seconds = ms / 1000;
    // After the wrap the hours are at most 23, so the longest text "23:59:59" fits with room.
    char text[16];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::string WidenRecordTime(std::string_view clock) {
    // A seven-character clock such as "0:03:01" becomes " 0:03:01". Two-digit hours such as
    // "12:00:00" are already eight characters and stay as they are.
    if (Utf8Length(clock) < 8)
        return " " + std::string(clock);
    return std::string(clock);
}

int RowPenalty(int row) {
    return BandedPenalty(100, 100, row);
}
int CancelPenalty(int row) {
    return BandedPenalty(20, 20, row);
}
int CubePenalty(int row) {
    return BandedPenalty(2, 1, row);
}

std::string ScorePanelText(const GameState& state) {
    return state.bTimeOn ? std::to_string(state.iScore) : state.sTimeOffText;
}

std::optional<std::string> ShowScoreText(const GameState& state) {
    if (state.bTraining)
        return std::nullopt;
    return ScorePanelText(state);
}

ScoreUpdate DeductRowPenalty(GameState& state) {
    // The deduction comes first so that CheckRecordLost compares the reduced score.
    Deduct(state, RowPenalty(state.iRow));
    ScoreUpdate update{ShowScoreText(state), false};
    update.bShowRecordLost = CheckRecordLost(state);
    return update;
}

ScoreUpdate DeductCancelPenalty(GameState& state) {
    Deduct(state, CancelPenalty(state.iRow));
    return {ShowScoreText(state), false};
}

ScoreUpdate DeductCubePenalty(GameState& state) {
    Deduct(state, CubePenalty(state.iRow));
    return {ShowScoreText(state), false};
}

bool CheckRecordLost(GameState& state) {
    // Once bRecordLost is set, later calls return false, so the labels are reported only once per
    // game.
    if (!state.bTimeOn || state.bTraining || state.bLoadedGame || state.bRecordLost)
        return false;
    // A score equal to the record does not lose it. With no record, iRecordScore is 0, which a
    // clamped score can never be below.
    if (state.iScore >= state.iRecordScore)
        return false;
    state.bRecordLost = true;
    return true;
}

void ResetScoreAndClockState(GameState& state) {
    state.dStartTime = 0;
    state.iScore = kStartScore;
    state.bClockRunning = false;
    state.sClock = FormatClock(0);
}

// Only the start time is set here; bClockRunning is left unchanged.
bool StartClockState(GameState& state, double timeOfDay) {
    if (!state.bTimeOn)
        return false;
    state.dStartTime = timeOfDay;
    return true;
}

void StopClockState(GameState& state) {
    state.bClockRunning = false;
}

// Across midnight, a start at 0.99 and a tick at 0.01 give an elapsed time of 0.01 + 1 - 0.99 =
// 0.02 day.
ClockTick GameClockTick(GameState& state, double timeOfDay) {
    ClockTick tick;
    // A time of day before the start means that midnight has passed.
    if (timeOfDay >= state.dStartTime)
        state.dElapsed = timeOfDay - state.dStartTime;
    else
        state.dElapsed = timeOfDay + 1 - state.dStartTime;

    // Ticks delivered late (a busy or suspended system) are charged in full in Klasika.
    if (state.iGameType == 1) {
        // The gap is measured against the previous tick's elapsed time. A 5-second gap is over
        // 2000 ms, so 5 points are charged on top of the regular one, and the charge is capped at
        // kStartScore.
        const long long gapMs = DayMilliseconds(state.dElapsed - state.dLastElapsed);
        if (gapMs > kLateTickMs)
            Deduct(state, static_cast<int>(std::min<long long>(gapMs / 1000, kStartScore)));
    }
    state.dLastElapsed = state.dElapsed;

    state.sClock = FormatClock(state.dElapsed);
    // Every tick costs one point, including ticks already charged above.
    Deduct(state, 1);
    tick.sClockText = state.sClock;

    if (!state.bTraining) {
        tick.scoreText = ScorePanelText(state);
        if (state.bTimeOn)
            tick.bShowRecordLost = CheckRecordLost(state);
    }

    // In training the game ends on time alone. The default limit of 1/12 day ends it once two
    // hours have elapsed, compared in whole milliseconds.
    if (state.bTraining)
        tick.bEndGame = DayMilliseconds(state.dElapsed) >= DayMilliseconds(state.dTrainingLimit);
    else
        tick.bEndGame = state.iScore <= 0;
    return tick;
}

// The difference is wrapped by FormatClock, so a total time over 24 hours restarts from 0:00:00.
std::string ApplicationClockTick(GameState& state, double now) {
    state.sTotalTime = FormatClock(now - state.dAppStart);
    return state.sTotalTime;
}
