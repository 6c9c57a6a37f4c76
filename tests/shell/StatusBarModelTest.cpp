// The status bar: panel texts for the game identity, the three groups and how the visible
// panels share the width, training and loaded games.
#include <gtest/gtest.h>

#include <numeric>

#include "core/GameState.h"
#include "core/GameTable.h"
#include "shell/CommandState.h"
#include "shell/StatusBarModel.h"

namespace {

// The fixture resets the game table to its built-in records before each test. UpdateStatusBar
// copies a record into state.iRecordScore, so a table changed by an earlier test would alter the
// results.
class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() { ResetGameTableToBuiltIn(); }
    // Sums the width of all panels; hidden panels count as 0.
    int TotalWidth() const {
        int total = 0;
        for (int i = 0; i < kStatusPanelCount; ++i)
            total += bar.Width(i);
        return total;
    }
    StatusBarModel bar;
    CommandState commands;
    GameState state;
};

TEST_F(StatusBarTest, FormDefaults) {
    EXPECT_EQ(bar.Text(0), " Číslo hry:");
    EXPECT_EQ(bar.Text(1), "EASY");
    EXPECT_EQ(bar.Text(2), "12");
    EXPECT_EQ(bar.Text(9), "0:00:00");
    EXPECT_EQ(bar.Text(11), "10000");
    EXPECT_EQ(bar.Text(13), "9999");
    EXPECT_EQ(bar.Panel(8).alignment, PanelAlignment::Right);
    EXPECT_EQ(bar.Panel(9).bevel, PanelBevel::Lowered);
    EXPECT_EQ(bar.Panel(3).bevel, PanelBevel::None);
    // At start the widths are exactly aStatusWidth, which totals 512 pixels.
    EXPECT_EQ(TotalWidth(), std::accumulate(aStatusWidth.begin(), aStatusWidth.end(), 0));
    EXPECT_EQ(TotalWidth(), 512);
}

TEST_F(StatusBarTest, GameIdentityOfTheVariant) {
    struct Case {
        int positions, cubes;
        bool a, once, n, b;
        const char* label;
        const char* difficulty;
        const char* letters;
    };
    // Panels 4 to 7 hold the letters A, K, N and B. A, N and B appear when bShowHits, bRandomTray
    // and bBlocking are set, while K appears when bCubeOnce is false, as the third case shows.
    const Case cases[] = {
        {7, 19, false, true, false, true, "104", "8", "   B"},
        {5, 11, true, true, false, true, "EASY", "1", "A  B"},
        {8, 25, false, false, true, false, "GOLD", "13", " KN "},
    };
    // Panels 1 and 2 follow from positions and cubes: for example, 7 positions with 19 cubes give
    // game "104" at difficulty "8".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.iPositions = c.positions;
        state.iCubes = c.cubes;
        state.bShowHits = c.a;
        state.bCubeOnce = c.once;
        state.bRandomTray = c.n;
        state.bBlocking = c.b;
        UpdateStatusBar(bar, state);
        EXPECT_EQ(bar.Text(1), c.label);
        EXPECT_EQ(bar.Text(2), c.difficulty);
        std::string letters;
        for (int i = 4; i <= 7; ++i)
            letters += bar.Text(i).empty() ? std::string(" ") : bar.Text(i);
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(bar.Text(13), std::to_string(state.iRecordScore));
    }
    // After the loop, the record is that of the last variant, which the message names as game 192.
    EXPECT_EQ(state.iRecordScore, 4950) << "game 192's built-in record";
}

// A loaded game shows "----" in panel 13 but still sets iRecordScore to 7451. In training,
// UpdateStatusBar does not rewrite panel 13.
TEST_F(StatusBarTest, LoadedAndTrainingGamesInPanel13) {
    state.bLoadedGame = true;
    UpdateStatusBar(bar, state);
    EXPECT_EQ(bar.Text(13), "----");
    EXPECT_EQ(state.iRecordScore, 7451);
    state.bLoadedGame = false;
    state.bTraining = true;
    bar.SetText(13, "Tréning");
    UpdateStatusBar(bar, state);
    EXPECT_EQ(bar.Text(13), "Tréning") << "left alone in a training game";
    // In training, showing a group writes the bar's training caption into panel 11. After
    // SetTrainingCaption, the new caption is the one used.
    ShowStatusGroup(bar, commands, state, true, 10, 13);
    EXPECT_EQ(bar.Text(11), "Tréning");
    EXPECT_EQ(bar.Text(13), "Tréning");
    bar.SetTrainingCaption("Training");
    ShowStatusGroup(bar, commands, state, true, 8, 9);
    EXPECT_EQ(bar.Text(11), "Training");
}

// A hidden group's panels get width 0, and their width is added to the next shown panel. The Info
// group 0 to 7 totals 200, so panel 8 grows to 200 + 50. Hiding also unchecks the group's command.
TEST_F(StatusBarTest, HiddenWidthGoesToTheNextShownPanel) {
    ShowStatusGroup(bar, commands, state, false, 0, 7);
    EXPECT_EQ(bar.Width(0), 0);
    EXPECT_EQ(bar.Width(7), 0);
    EXPECT_EQ(bar.Width(8), 200 + 50) << "the Čas label takes the Info group's 200 pixels";
    EXPECT_EQ(bar.Width(9), 60);
    EXPECT_FALSE(commands.IsChecked(Command::StatusInfo));

    ShowStatusGroup(bar, commands, state, false, 8, 9);
    // With Info and Čas both hidden, panel 10 collects 200 for Info plus 110 for panels 8 and 9 on
    // top of its own 47.
    EXPECT_EQ(bar.Width(10), 200 + 110 + 47);
    EXPECT_FALSE(commands.IsChecked(Command::StatusCas));
    ShowStatusGroup(bar, commands, state, false, 10, 13);
    EXPECT_EQ(TotalWidth(), 0) << "all three hidden: the bar is empty";
    EXPECT_FALSE(commands.IsChecked(Command::StatusSkore));

    // Showing Info restores panel 0's 54. The total is only 200 because the hidden groups after it
    // have no later shown panel to take their width.
    ShowStatusGroup(bar, commands, state, true, 0, 7);
    EXPECT_EQ(bar.Width(0), 54);
    EXPECT_EQ(TotalWidth(), 200) << "hidden panels at the right end leave their space empty";
    EXPECT_TRUE(commands.IsChecked(Command::StatusInfo));
}

// Hiding the Čas group puts "! Čas !" into panel 11. Showing it again writes the current score, or
// the record score while an archived game is shown.
TEST_F(StatusBarTest, TheTimeGroupRefreshesTheScorePanel) {
    state.iScore = 8123;
    ShowStatusGroup(bar, commands, state, false, 8, 9);
    EXPECT_EQ(bar.Text(11), "! Čas !");
    ShowStatusGroup(bar, commands, state, true, 8, 9);
    EXPECT_EQ(bar.Text(11), "8123");
    state.bArchiveShown = true;
    ShowStatusGroup(bar, commands, state, true, 8, 9);
    EXPECT_EQ(bar.Text(11), "7451") << "an archived game shows its record score";
    state.bArchiveShown = false;
    bar.SetText(11, "x");
    ShowStatusGroup(bar, commands, state, false, 10, 13);
    EXPECT_EQ(bar.Text(11), "x") << "only the Čas group refreshes panel 11";
}

// ShowScore writes iScore while time is on and sTimeOffText otherwise, but leaves panel 11 alone
// in a training game. ShowScoreAlways ignores training and writes the time-off text.
TEST_F(StatusBarTest, ShowScore) {
    state.iScore = 512;
    ShowScore(bar, state);
    EXPECT_EQ(bar.Text(11), "512");
    state.bTimeOn = false;
    state.sTimeOffText = "! Time !";
    ShowScore(bar, state);
    EXPECT_EQ(bar.Text(11), "! Time !");
    state.bTraining = true;
    bar.SetText(11, "Tréning");
    ShowScore(bar, state);
    EXPECT_EQ(bar.Text(11), "Tréning");
    ShowScoreAlways(bar, state);
    EXPECT_EQ(bar.Text(11), "! Time !");
}

} // namespace
