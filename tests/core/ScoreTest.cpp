// Score and clocks: the deductions by row band, the game clock tick (late ticks, midnight,
// end of the game), the record-lost labels, "Čas" off, and the time texts.
#include <gtest/gtest.h>

#include "core/GameFlow.h"
#include "core/Score.h"

namespace {

// Clock values are fractions of a day, so one second is 1/86400.
constexpr double kSecond = 1.0 / 86400.0;

double At(int hours, int minutes, int seconds) {
    // For example, At(12, 0, 0) is 43200 / 86400 = 0.5.
    return (hours * 3600 + minutes * 60 + seconds) * kSecond;
}

// A Klasika game whose clock started at the given time of day.
GameState Started(double startTime) {
    // The helper resets all per-game fields, marks the game and the clock as running, and requires
    // StartClockState to accept the start. It returns false when time is off, as the time-off test
    // shows.
    GameState state;
    ResetGameStateFields(state);
    state.bGameRunning = true;
    state.bClockRunning = true;
    EXPECT_TRUE(StartClockState(state, startTime));
    return state;
}

} // namespace

TEST(Deductions, FollowTheRowBands) {
    struct Case {
        int row;
        int confirm;
        int cancel;
        int cube;
    };
    // The cases give three bands: rows 1–4 cost 300/60/4, rows 5–9 cost 200/40/3, and rows from 10
    // on cost 100/20/2. Both rows at each band edge (4/5 and 9/10) are listed.
    const Case cases[] = {
        {1, 300, 60, 4}, {4, 300, 60, 4},  {5, 200, 40, 3},
        {9, 200, 40, 3}, {10, 100, 20, 2}, {15, 100, 20, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowPenalty(c.row), c.confirm) << "row " << c.row;
        EXPECT_EQ(CancelPenalty(c.row), c.cancel) << "row " << c.row;
        EXPECT_EQ(CubePenalty(c.row), c.cube) << "row " << c.row;

        // A fresh state starts at kStartScore, so the three deductions are checked as they add up:
        // for row 5 the score goes 9800, 9760, 9757.
        GameState state;
        state.iRow = c.row;
        DeductRowPenalty(state);
        EXPECT_EQ(state.iScore, kStartScore - c.confirm);
        DeductCancelPenalty(state);
        EXPECT_EQ(state.iScore, kStartScore - c.confirm - c.cancel);
        DeductCubePenalty(state);
        EXPECT_EQ(state.iScore, kStartScore - c.confirm - c.cancel - c.cube);
    }
}

TEST(Deductions, NeverGoBelowZeroAndEndTheGameOnlyAtTheNextTick) {
    GameState state = Started(At(12, 0, 0));
    state.iScore = 150;
    state.iRow = 3;
    // At row 3, taking 300 from 150 leaves 0 rather than -150. The clock keeps running, because a
    // deduction does not end the game.
    const ScoreUpdate update = DeductRowPenalty(state);
    EXPECT_EQ(state.iScore, 0);
    EXPECT_EQ(update.scoreText, "0");
    EXPECT_TRUE(state.bClockRunning);

    state.iScore = 3;
    DeductCancelPenalty(state);
    EXPECT_EQ(state.iScore, 0);
    state.iScore = 1;
    state.iRow = 12;
    DeductCubePenalty(state);
    EXPECT_EQ(state.iScore, 0);

    // Only this next tick reports the end. The score already at 0 is not lowered again.
    const ClockTick tick = GameClockTick(state, At(12, 0, 1));
    EXPECT_TRUE(tick.bEndGame);
    EXPECT_EQ(state.iScore, 0);
}

TEST(Deductions, ShowTheTimeOffTextOrNothingInTraining) {
    GameState state;
    state.bTimeOn = false;
    // With time off, the score text is the default time-off label rather than the number. The
    // cancel charge of 60 still comes off, because the default row falls in the 1–4 band.
    EXPECT_EQ(DeductCancelPenalty(state).scoreText, "! Čas !");
    EXPECT_EQ(state.iScore, kStartScore - 60);
    state.bTimeOn = true;
    state.bTraining = true;
    // In training no score text is produced at all. The cube charge of 4 still comes off, for 64
    // in total.
    EXPECT_FALSE(DeductCubePenalty(state).scoreText.has_value());
    EXPECT_EQ(state.iScore, kStartScore - 64);
}

TEST(GameClock, EachTickCostsAPointAndShowsTheElapsedTime) {
    GameState state = Started(At(10, 0, 0));
    // The first tick one second after the start costs one point: 10000 → 9999. Later ticks show
    // the time since the start, not since the last tick: 10:00:00 → 11:02:03.
    ClockTick tick = GameClockTick(state, At(10, 0, 1));
    EXPECT_EQ(tick.sClockText, "0:00:01");
    EXPECT_EQ(state.sClock, "0:00:01");
    EXPECT_EQ(tick.scoreText, "9999");
    EXPECT_EQ(state.iScore, 9999);
    EXPECT_FALSE(tick.bEndGame);
    tick = GameClockTick(state, At(11, 2, 3));
    EXPECT_EQ(tick.sClockText, "1:02:03");
}

TEST(GameClock, LateTicksAreChargedInKlasikaOnly) {
    struct Case {
        int gameType;
        bool training;
        double gapSeconds;
        int cost;
    };
    // In Klasika (type 1, not training) a gap of up to 2 s costs one point. A longer gap costs its
    // whole seconds plus one: 2.5 → 3, 2.999 → 3, 3.0 → 4, 61.7 → 62. Type 2 always costs one
    // point, in training or not.
    const Case cases[] = {
        {1, false, 1.0, 1},   {1, false, 2.0, 1},  {1, false, 2.5, 3},
        {1, false, 2.999, 3}, {1, false, 3.0, 4},  {1, false, 61.7, 62},
        {2, true, 2.5, 1},    {2, true, 600.0, 1}, {2, false, 5.0, 1},
    };
    for (const Case& c : cases) {
        // The start has a 0.123 s fraction, so no tick lands on a whole second and each gap is
        // measured exactly.
        const double start = At(9, 30, 17) + 0.123 * kSecond;
        GameState state = Started(start);
        state.iGameType = c.gameType;
        state.bTraining = c.training;
        // This first tick sets up the earlier time that the gap of the second tick is measured
        // from.
        GameClockTick(state, start + 7 * kSecond);
        const int before = state.iScore;
        GameClockTick(state, start + (7 + c.gapSeconds) * kSecond);
        EXPECT_EQ(before - state.iScore, c.cost)
            << "gap " << c.gapSeconds << " type " << c.gameType;
    }
}

TEST(GameClock, TheFirstTickIsMeasuredFromTheStartOfTheGame) {
    GameState state = Started(At(8, 0, 0));
    GameClockTick(state, At(8, 0, 5));
    // The first tick is measured from the start time, so a 5 s gap costs 5 + 1 = 6 points, as any
    // late tick does.
    EXPECT_EQ(state.iScore, kStartScore - 5 - 1);
}

TEST(GameClock, ElapsedTimeRunsOnAcrossMidnight) {
    GameState state = Started(At(23, 59, 58));
    GameClockTick(state, At(23, 59, 59));
    // The time of day falls back from 23:59:59 to 0:00:00. The clock treats this as the next day,
    // so after three ticks the elapsed time reads 0:00:03 and three points are gone.
    GameClockTick(state, At(0, 0, 0));
    const ClockTick tick = GameClockTick(state, At(0, 0, 1));
    EXPECT_EQ(tick.sClockText, "0:00:03");
    EXPECT_EQ(state.iScore, kStartScore - 3);
}

TEST(GameClock, ATickAtTheStartTimeIsNoFullDay) {
    GameState state = Started(At(15, 0, 0));
    // A tick equal to the start time counts as zero elapsed rather than a whole day. It still
    // costs its one point.
    const ClockTick tick = GameClockTick(state, At(15, 0, 0));
    EXPECT_EQ(tick.sClockText, "0:00:00");
    EXPECT_EQ(state.iScore, kStartScore - 1);
    EXPECT_FALSE(tick.bEndGame);
}

TEST(GameClock, KlasikaEndsWhenTheTickTakesTheScoreToZero) {
    GameState state = Started(At(14, 0, 0));
    // From a score of 2, the first tick leaves 1. The second brings it to 0, and that same tick
    // reports the end with the text "0".
    state.iScore = 2;
    EXPECT_FALSE(GameClockTick(state, At(14, 0, 1)).bEndGame);
    EXPECT_EQ(state.iScore, 1);
    const ClockTick last = GameClockTick(state, At(14, 0, 2));
    EXPECT_TRUE(last.bEndGame);
    EXPECT_EQ(last.scoreText, "0");
    EXPECT_EQ(state.iScore, 0);
}

TEST(GameClock, TrainingEndsAtItsTimeLimitNotAtScoreZero) {
    GameState state = Started(At(22, 59, 59));
    state.iGameType = 2;
    state.bTraining = true;
    state.iScore = 1;
    // Start 22:59:59 plus two hours minus one second passes 1.0, past midnight. Training charges
    // one point however long the gap, so the score goes 1 → 0, yet the game goes on with no text
    // and no record-lost label.
    ClockTick tick = GameClockTick(state, At(22, 59, 59) + 1.0 / 12.0 - kSecond);
    EXPECT_FALSE(tick.bEndGame);
    EXPECT_EQ(state.iScore, 0);
    EXPECT_FALSE(tick.scoreText.has_value());
    EXPECT_FALSE(tick.bShowRecordLost);
    // The time of day 0:59:59 is below the start, so it counts as the next day. The elapsed time
    // is exactly the two-hour limit, and that ends the training game.
    tick = GameClockTick(state, At(0, 59, 59)); // two hours, across midnight
    EXPECT_TRUE(tick.bEndGame);
    EXPECT_EQ(tick.sClockText, "2:00:00");
}

TEST(GameClock, WithTimeOffTheClockNeverStartsAndTheScoreShowsTheTimeOffText) {
    GameState state;
    ResetGameStateFields(state);
    state.bTimeOn = false;
    state.sTimeOffText = "! Time !";
    // With time off, the clock refuses to start and dStartTime stays 0. Both score texts show the
    // configured time-off text.
    EXPECT_FALSE(StartClockState(state, At(10, 0, 0)));
    EXPECT_EQ(state.dStartTime, 0);
    EXPECT_EQ(ScorePanelText(state), "! Time !");
    EXPECT_EQ(ShowScoreText(state), "! Time !");
    // The record is set above the score after the penalty (9700 < 9999), yet with time off no
    // record-lost label may appear.
    state.iRecordScore = 9999;
    state.iRow = 1;
    const ScoreUpdate update = DeductRowPenalty(state);
    EXPECT_EQ(update.scoreText, "! Time !");
    EXPECT_FALSE(update.bShowRecordLost);
    EXPECT_EQ(state.iScore, 9700);
}

TEST(RecordLost, LabelsAppearOnceWhenTheScoreFallsBelowARealRecord) {
    struct Case {
        bool timeOn;
        bool training;
        bool loaded;
        bool alreadyLost;
        int score;
        int record;
        bool show;
    };
    // The label appears only when time is on, it is not training, the game was not loaded, the
    // record was not already lost, and the score is strictly below the record. A record of 0 never
    // counts. bRecordLost stays set once it is set.
    const Case cases[] = {
        {true, false, false, false, 7450, 7451, true},
        {true, false, false, false, 7451, 7451, false},
        {true, false, false, false, 7452, 7451, false},
        {true, false, false, true, 7000, 7451, false},
        {false, false, false, false, 7000, 7451, false},
        {true, true, false, false, 7000, 7451, false},
        {true, false, true, false, 7000, 7451, false},
        {true, false, false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        GameState state;
        state.bTimeOn = c.timeOn;
        state.bTraining = c.training;
        state.bLoadedGame = c.loaded;
        state.bRecordLost = c.alreadyLost;
        state.iScore = c.score;
        state.iRecordScore = c.record;
        EXPECT_EQ(CheckRecordLost(state), c.show) << c.score << " vs " << c.record;
        EXPECT_EQ(state.bRecordLost, c.show || c.alreadyLost);
    }
}

TEST(RecordLost, TheFirstTickBelowTheRecordShowsTheLabels) {
    GameState state = Started(At(10, 0, 0));
    // With the record at 9998, ticks to 9999 and 9998 are not below it. The tick to 9997 is the
    // first below and shows the labels. The next tick does not repeat them.
    state.iRecordScore = 9998;
    EXPECT_FALSE(GameClockTick(state, At(10, 0, 1)).bShowRecordLost); // 9999
    EXPECT_FALSE(GameClockTick(state, At(10, 0, 2)).bShowRecordLost); // 9998
    EXPECT_TRUE(GameClockTick(state, At(10, 0, 3)).bShowRecordLost);  // 9997
    EXPECT_TRUE(state.bRecordLost);
    EXPECT_FALSE(GameClockTick(state, At(10, 0, 4)).bShowRecordLost);
}

TEST(RecordLost, AConfirmedRowBelowTheRecordShowsTheLabels) {
    GameState state;
    state.iRecordScore = 9750;
    state.iRow = 2;
    // The row-2 penalty takes the score from 10000 to 9700, below 9750, so the labels show. A
    // second penalty (9400) does not show them again.
    EXPECT_TRUE(DeductRowPenalty(state).bShowRecordLost);
    EXPECT_FALSE(DeductRowPenalty(state).bShowRecordLost);
}

TEST(ScoreAndClock, ResetRestoresTheStartScoreAndAStoppedClock) {
    GameState state = Started(At(10, 0, 0));
    GameClockTick(state, At(10, 5, 0));
    // The reset happens after five minutes of ticking. It must undo both the lost points and the
    // clock state.
    ResetScoreAndClockState(state);
    EXPECT_EQ(state.iScore, kStartScore);
    EXPECT_EQ(state.dStartTime, 0);
    EXPECT_EQ(state.sClock, "0:00:00");
    EXPECT_FALSE(state.bClockRunning);
    EXPECT_EQ(ScorePanelText(state), "10000");
    state.bTraining = true;
    // The panel text stays numeric in training. ShowScoreText returns nothing in training, like
    // the deductions do.
    EXPECT_EQ(ScorePanelText(state), "10000");
    EXPECT_FALSE(ShowScoreText(state).has_value());
}

TEST(ScoreAndClock, StopClearsTheRunningFlag) {
    GameState state = Started(At(10, 0, 0));
    StopClockState(state);
    EXPECT_FALSE(state.bClockRunning);
}

TEST(ClockText, HoursUnpaddedMinutesAndSecondsTwoDigits) {
    struct Case {
        double fraction;
        const char* text;
    };
    // FormatClock drops whole days (1.0 + 5 s → 0:00:05) and wraps negative values (-1 s →
    // 23:59:59). A value 1e-12 of a day short of 3 s still reads 3, while 2.9994 s reads 2.
    // Seconds are truncated, allowing only a tiny shortfall.
    const Case cases[] = {
        {0, "0:00:00"},
        {21 * kSecond, "0:00:21"},
        {At(1, 1, 1), "1:01:01"},
        {At(10, 0, 0), "10:00:00"},
        {At(23, 59, 59), "23:59:59"},
        {1.0 + 5 * kSecond, "0:00:05"},
        {3 * kSecond - 1e-12, "0:00:03"},
        {2.9994 * kSecond, "0:00:02"},
        {-1 * kSecond, "23:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatClock(c.fraction), c.text);
}

TEST(ClockText, TheRecordFormHasEightCharacters) {
    // Hours below ten get one leading space, so every record time is eight characters wide, like
    // the default records in GameTableTest.
    EXPECT_EQ(WidenRecordTime("0:00:21"), " 0:00:21");
    EXPECT_EQ(WidenRecordTime("9:59:59"), " 9:59:59");
    EXPECT_EQ(WidenRecordTime("10:00:00"), "10:00:00");
}

TEST(ApplicationClock, ShowsTheTimeSinceStartWrappingAfterADay) {
    GameState state;
    // The application start is a day count with a fraction. Only the part of the elapsed time
    // within a day is shown, so one day and 5 s later reads 0:00:05.
    state.dAppStart = 46000.75;
    EXPECT_EQ(ApplicationClockTick(state, 46000.75 + At(0, 12, 34)), "0:12:34");
    EXPECT_EQ(state.sTotalTime, "0:12:34");
    EXPECT_EQ(ApplicationClockTick(state, 46001.75 + 5 * kSecond), "0:00:05");
}
