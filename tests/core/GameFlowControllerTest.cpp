// The course of whole games through the game flow and row editing with the mouse: new games by
// the computer and by a second player, won, lost and given-up games, abandoning, the drop and
// block rules, the take-back penalties and the command state that follows each step.
#include <gtest/gtest.h>

#include <vector>

#include "FakeClock.h"
#include "FlowFakes.h"
#include "ScriptedRandom.h"
#include "board/BoardGeometry.h"
#include "core/GameFlowController.h"
#include "core/GameTable.h"

namespace {

// Games are numbered from 1, so the game table entry for this variant is read and written at index
// kGame104 - 1.
constexpr int kGame104 = 104; // the default variant 7/19, a k n B
// The built-in record score of game 104; start-up must show it in status field 13 and copy it into
// state.iRecordScore.
constexpr int kRecord104 = 7451;

// Each test gets a fresh GameFlow wired to fakes: dialogs replay queued answers, random returns
// pushed values, and the clock and view only record what they are asked. Tests check their
// counters afterwards.
class GameFlowTest : public ::testing::Test {
protected:
    // The game table is global and several tests overwrite record scores in it, so it is reset
    // before StartUp reads the record of the default game.
    GameFlowTest() {
        ResetGameTableToBuiltIn();
        flow.StartUp();
    }
    // Resetting again on teardown keeps record changes made by one test from reaching the next.
    ~GameFlowTest() override { ResetGameTableToBuiltIn(); }

    // Scripts the next secret drawn for a computer game.
    void ScriptSecret(const std::vector<int>& secret) {
        // Each cube is pushed as cube - 1, so a secret of cube 1 is scripted as the value 0.
        for (const int cube : secret)
            random.Push(static_cast<std::uint32_t>(cube - 1));
    }
    void StartComputerGame(const std::vector<int>& secret) {
        ScriptSecret(secret);
        flow.btnNovaPClick();
        // ASSERT inside a void helper only returns from the helper, so the calling test keeps
        // running after a failure here.
        ASSERT_TRUE(state.bGameRunning);
        for (std::size_t i = 0; i < secret.size(); ++i)
            ASSERT_EQ(state.aSecret[i], secret[i]);
    }
    // Switches the variant while idle (as the settings dialog would) and prepares the board.
    void UseVariant(int positions, int cubes, bool cubeOnce, bool blocking = true,
                    bool showHits = false) {
        // The fields are written directly and only then does PrepareBoard lay the board out for
        // them, so this is meant to be called while no game runs.
        state.iPositions = positions;
        state.iCubes = cubes;
        state.bCubeOnce = cubeOnce;
        state.bBlocking = blocking;
        state.bShowHits = showHits;
        flow.PrepareBoard();
    }

    const CubePanel& Cube(int id) const {
        return flow.Board().aCubes[static_cast<std::size_t>(id)];
    }
    // Most position checks compare this corner with PositionLeft/RowTop for a row slot or with
    // TrayHome for the tray.
    PixelPoint TopLeft(int id) const { return PixelPoint{Cube(id).rect.left, Cube(id).rect.top}; }

    // A double-click as the toolkit delivers it: press, release, double-click, release.
    void DoubleClick(int id) {
        // The full toolkit sequence is replayed, including both releases, so the flow must ignore
        // the extra press and release around the double-click.
        flow.pnlKockaMouseDown(id, MouseButton::Left, {}, 5, 5);
        flow.pnlKockaMouseUp(id);
        flow.pnlKockaDblClick(id);
        flow.pnlKockaMouseUp(id);
    }
    // Drags a cube with the left button so that its centre ends at the given point.
    void DragCentreTo(int id, PixelPoint centre, KeyModifiers modifiers = {}) {
        // The rectangle is captured before the press, because pressing a tray cube can change what
        // the board shows.
        const PixelRect rect = Cube(id).rect;
        const PixelPoint grab{10, 10};
        flow.pnlKockaMouseDown(id, MouseButton::Left, modifiers, grab.x, grab.y);
        // The move coordinates are relative to the cube's top-left at press time and include the
        // grab point. With left 100, width 40 and a wanted centre x of 200, targetLeft is 180 and
        // the move passes 180 - 100 + 10 = 90.
        const int targetLeft = centre.x - rect.width / 2;
        const int targetTop = centre.y - rect.height / 2;
        flow.pnlKockaMouseMove(id, targetLeft - rect.left + grab.x, targetTop - rect.top + grab.y);
        flow.pnlKockaMouseUp(id);
    }
    // SlotCentre of a slot is the usual drop target, since a drop needs the cube's centre strictly
    // inside an empty position.
    PixelPoint SlotCentre(int position, int top) const { return CentreOf(SlotRect(position, top)); }
    // Fills the working row with the given cubes by double-clicking tray cubes.
    void PlaceRow(const std::vector<int>& cubes) {
        // Double-clicks fill the first free position, so the cubes end up in the row from left to
        // right in the order given.
        for (const int cube : cubes)
            DoubleClick(cube);
    }
    // Confirms a full row of five cubes 6..10 (no hit in a secret of cubes 1..5).
    void PlayMissingRowOf5() {
        // This only confirms. The caller must already have placed cubes 6..10, for example with
        // PlaceRow.
        ASSERT_TRUE(commands.IsEnabled(Command::Ok));
        flow.btnOkClick();
    }
    // Plays a full row that misses everything in a secret of cubes 1..7 and confirms it.
    void PlayMissingRow() {
        // Cubes 8..14 share nothing with kSecret1to7, so every peg is a miss and the row costs
        // only the row charge.
        PlaceRow({8, 9, 10, 11, 12, 13, 14});
        ASSERT_TRUE(commands.IsEnabled(Command::Ok));
        flow.btnOkClick();
    }

    GameState state;
    CommandState commands;
    StatusBarModel bar;
    RecordingBoardView view;
    ScriptedGameDialogs dialogs;
    RecordingFlowHooks hooks;
    ScriptedRandom random;
    FakeClock clock;
    // Declared last so that every member it holds a reference to is already constructed when
    // GameFlow's constructor runs.
    GameFlow flow{state, commands, bar, view, dialogs, hooks, random, clock};
};

// The seven cubes 1..7 in order. Rows of cubes 8..14 miss all of them.
const std::vector<int> kSecret1to7 = {1, 2, 3, 4, 5, 6, 7};

TEST_F(GameFlowTest, StartUpLeavesAnIdleBoardWithTheTrayShownButDisabled) {
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_EQ(view.secretRowMode, 2);
    // The view stores -1 for the working row until a row is placed.
    EXPECT_EQ(view.workingRow, -1); // never placed: the working slots stay hidden
    for (int n = 1; n <= kMaxCubes; ++n) {
        // The default variant shows 19 tray cubes. The rest up to kMaxCubes stay hidden, and none
        // is enabled while idle.
        EXPECT_EQ(Cube(n).bVisible, n <= 19) << n;
        EXPECT_FALSE(Cube(n).bEnabled) << n;
        EXPECT_EQ(view.cubes[static_cast<std::size_t>(n)], Cube(n)) << "view mirrors cube " << n;
    }
    // Status field 1 holds the game number, field 13 the record.
    EXPECT_EQ(bar.Text(1), "104");
    EXPECT_EQ(bar.Text(2), "8");
    EXPECT_EQ(bar.Text(13), std::to_string(kRecord104));
    EXPECT_EQ(state.iRecordScore, kRecord104);
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
    EXPECT_TRUE(commands.IsEnabled(Command::NovaH));
    EXPECT_FALSE(commands.IsEnabled(Command::Vzdat));
    EXPECT_FALSE(commands.IsEnabled(Command::Ok));
    // StartUp shows the background exactly once.
    EXPECT_EQ(hooks.backgroundShown, 1);
    EXPECT_GT(view.commandRefreshes, 0);
}

// Row 1 here is the secret reversed, row 2 is the secret. Each confirmed row costs 300 in rows
// 1..4, so the game ends at 10000 - 300 - 300 = 9400, which beats the built-in record of 7451.
TEST_F(GameFlowTest, ComputerGameWonByDoubleClicksInOnceMode) {
    StartComputerGame(kSecret1to7);
    EXPECT_EQ(view.secretRowMode, 1);
    EXPECT_EQ(view.workingRow, 1);
    EXPECT_EQ(view.rowLabel[1], 0);
    EXPECT_FALSE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsGameTypeChoiceEnabled());
    EXPECT_FALSE(state.bRowMarking) << "a Klasika game switches row marking off";
    EXPECT_FALSE(commands.IsEnabled(Command::Ulozit)) << "only a second player's game is saved";
    EXPECT_FALSE(commands.IsEnabled(Command::SettingsCas));

    // A wrong row first, then the secret.
    PlaceRow({7, 6, 5, 4, 3, 2, 1});
    EXPECT_TRUE(view.timerRunning) << "the first cube starts the clock";
    // In once mode the placed cubes are missing from the tray and stand in the row.
    EXPECT_EQ(TopLeft(7), (PixelPoint{PositionLeft(0), RowTop(1)}));
    EXPECT_EQ(TopLeft(1), (PixelPoint{PositionLeft(6), RowTop(1)}));
    flow.btnOkClick();
    // Confirming the row advances iRow and charges the row.
    EXPECT_EQ(state.iRow, 2);
    EXPECT_EQ(state.iScore, 10000 - 300);
    EXPECT_EQ(view.drawnRows, std::vector<int>({1}));
    EXPECT_EQ(view.lastPegs[0], 1);  // cube 4 in the middle is a hit
    EXPECT_EQ(view.lastPegs[1], -1); // the other six are misses
    EXPECT_EQ(view.lastPegs[6], -1);
    EXPECT_EQ(TopLeft(7), TrayHome(7)) << "the tray is laid out again for the next row";
    EXPECT_EQ(view.workingRow, 2);

    // The dialogs must appear in this order: the solved message, the yes/no record question
    // answered yes, then the name entry.
    dialogs.ExpectMessage(0);
    dialogs.ExpectQuestion(1, true);
    dialogs.ExpectNewRecord(std::string("Eva"));
    // With this flag set the new record is also passed to the synchronize hook, once, with the
    // game number.
    state.bSyncNewRecord = true;
    PlaceRow(kSecret1to7);
    flow.btnOkClick();

    EXPECT_TRUE(state.bSolved);
    EXPECT_EQ(state.iRow, 2) << "message 0 shows the row the game was solved on";
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(view.timerRunning);
    EXPECT_EQ(state.iScore, 10000 - 300 - 300);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(view.reveal[static_cast<std::size_t>(i)], i + 1) << "secret revealed";
    EXPECT_EQ(state.sPlayerName, "Eva");
    EXPECT_EQ(hooks.oldRecordLoads, 1);
    EXPECT_EQ(hooks.recordsWritten, 1);
    EXPECT_EQ(hooks.synchronized, std::vector<int>({kGame104}));
    // The accepted score becomes the shown record at once.
    EXPECT_EQ(bar.Text(13), "9400");
    EXPECT_EQ(state.iRecordScore, 9400);
    // Idle again: new games offered, row commands off, the tray disabled.
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
    EXPECT_TRUE(commands.IsEnabled(Command::NovaH));
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled());
    // After the game ends each row command is disabled, and so is every tray cube.
    for (const Command command : {Command::Vzdat, Command::Ok, Command::Zrusit, Command::RStart,
                                  Command::Zasahy, Command::Beton, Command::Obnov})
        EXPECT_FALSE(commands.IsEnabled(command)) << static_cast<int>(command);
    for (int n = 1; n <= kMaxCubes; ++n)
        EXPECT_FALSE(Cube(n).bEnabled);
}

// Solving on row 1 leaves 10000 - 300 = 9700. Equal to the record (9700), nothing is asked. One
// point lower (9699), the question comes, and answering no writes nothing.
TEST_F(GameFlowTest, RecordIsOfferedOnlyAboveTheRecordScore) {
    struct Case {
        int record;
        bool offered;
    };
    for (const Case c : {Case{9700, false}, Case{9699, true}}) {
        SCOPED_TRACE(c.record);
        // The record is set before the game starts. The loop's second game starts from the idle
        // state the first game left.
        GameTable()[kGame104 - 1].iRecordScore = static_cast<std::uint16_t>(c.record);
        StartComputerGame(kSecret1to7);
        dialogs.ExpectMessage(0);
        if (c.offered)
            dialogs.ExpectQuestion(1, false); // No: nothing is written
        PlaceRow(kSecret1to7);
        flow.btnOkClick();
        EXPECT_EQ(state.iScore, 9700);
        EXPECT_FALSE(state.bRecordAccepted);
        EXPECT_EQ(hooks.recordsWritten, 0);
        // Done() checks that every queued dialog was consumed, so a question shown when none was
        // expected would fail here.
        EXPECT_TRUE(dialogs.Done());
    }
}

TEST_F(GameFlowTest, NoRecordWithTheClockOff) {
    // A record of 0 would be beaten by any score. With the clock off, only the solved message is
    // queued, so any record question would fail the test.
    GameTable()[kGame104 - 1].iRecordScore = 0;
    state.bTimeOn = false;
    StartComputerGame(kSecret1to7);
    PlaceRow(kSecret1to7);
    EXPECT_FALSE(view.timerRunning) << "with Čas off the clock never starts";
    // The status clock menu item is disabled only while a game runs with the clock off.
    EXPECT_FALSE(commands.IsMenuEnabled(Command::StatusCas));
    EXPECT_EQ(bar.Text(11), "! Čas !");
    dialogs.ExpectMessage(0);
    flow.btnOkClick();
    EXPECT_TRUE(commands.IsMenuEnabled(Command::StatusCas)) << "enabled again at the end";
}

// A loaded game shows "----" instead of a record and skips the password dialog at start. At the
// end it still asks for the password and shows the authorization text from the file, then clears
// bLoadedGame.
TEST_F(GameFlowTest, LoadedGameStartsWithoutPasswordEntryAndOffersNoRecord) {
    GameTable()[kGame104 - 1].iRecordScore = 0;
    state.bLoadedGame = true; // as opening a saved game sets it, with the secret from the file
    flow.PrepareBoard();
    EXPECT_EQ(bar.Text(13), "----");
    // CubeRow has room for eight cubes. A seven-position secret leaves the last entry 0.
    state.aSecret = {7, 6, 5, 4, 3, 2, 1, 0};
    state.sAuthText = "Gratulujem";
    state.sPassword = "heslo";
    flow.btnPotvrdClick(); // no password dialog: the game comes from the file
    EXPECT_TRUE(state.bGameRunning);
    EXPECT_EQ(view.captionResets, 1) << "only start-up reset the caption";
    dialogs.ExpectMessage(0);
    dialogs.ExpectPassword(2, {PasswordResult::Ok, "", ""});
    PlaceRow({7, 6, 5, 4, 3, 2, 1});
    flow.btnOkClick();
    EXPECT_EQ(dialogs.shownAuthText, "Gratulujem");
    EXPECT_FALSE(state.bLoadedGame);
}

TEST_F(GameFlowTest, RepeatModeGameWonByDraggingCopies) {
    // In repeat mode a tray cube never leaves the tray: dropping it on a position places a copy.
    // The copies are tied to the position index, as the later moves show.
    UseVariant(5, 11, /*cubeOnce=*/false);
    const std::vector<int> secret = {2, 2, 5, 1, 1};
    StartComputerGame(secret);
    const int top = RowTop(1);

    // While a tray cube is dragged its placeholder stands in the tray.
    const PixelRect home = Cube(2).rect;
    // Pressing on a tray cube puts the placeholder at the cube's home and gives it the cube's
    // number, so the tray looks complete during the drag.
    flow.pnlKockaMouseDown(2, MouseButton::Left, {}, 10, 10);
    EXPECT_TRUE(Cube(kPlaceholderCube).bVisible);
    EXPECT_EQ(Cube(kPlaceholderCube).rect.left, home.left);
    EXPECT_EQ(Cube(kPlaceholderCube).iNumber, 2);
    // Offsets from the grab point (10, 10) so that the cube's top-left lands on row 1, position 0.
    flow.pnlKockaMouseMove(2, 10 + PositionLeft(0) - home.left, 10 + top - home.top);
    flow.pnlKockaMouseUp(2);
    EXPECT_FALSE(Cube(kPlaceholderCube).bVisible);
    EXPECT_EQ(Cube(2).rect, home) << "the tray cube itself goes back to the tray";
    EXPECT_TRUE(Cube(CopyId(0)).bVisible);
    EXPECT_EQ(Cube(CopyId(0)).iNumber, 2);
    EXPECT_EQ(TopLeft(CopyId(0)), (PixelPoint{PositionLeft(0), top}));

    // The same cube again into position 1, then the others.
    DragCentreTo(2, SlotCentre(1, top));
    DragCentreTo(5, SlotCentre(3, top));
    DragCentreTo(1, SlotCentre(4, top));
    DragCentreTo(1, SlotCentre(2, top));
    // Drags put cube 2 at position 1, cube 5 at 3, cube 1 at 4 and cube 1 at 2, next to the first
    // copy of cube 2 at 0.
    EXPECT_EQ(state.aWorkRow, (CubeRow{2, 2, 1, 5, 1, 0, 0, 0}));
    EXPECT_EQ(state.iPlaced, 5);
    EXPECT_TRUE(commands.IsEnabled(Command::Ok));

    // Move the copy of position 3 (cube 5) to position 2: not possible, 2 is occupied (void).
    DragCentreTo(CopyId(3), SlotCentre(2, top));
    EXPECT_EQ(state.aWorkRow[3], 5);
    // Take the copy of position 2 back into the tray, then move copy 3 onto position 2.
    const int scoreBefore = state.iScore;
    // Dropping a placed copy into the tray takes it back and charges the row-1 take-back penalty
    // of 4.
    DragCentreTo(CopyId(2), CentreOf(kTrayPanel));
    EXPECT_EQ(state.iScore, scoreBefore - 4);
    EXPECT_FALSE(Cube(CopyId(2)).bVisible);
    EXPECT_EQ(state.aWorkRow[2], 0);
    DragCentreTo(CopyId(3), SlotCentre(2, top));
    // Moving copy 3's cube to position 2 shows copy 2 and hides copy 3: copies follow positions,
    // not cubes.
    EXPECT_EQ(state.aWorkRow, (CubeRow{2, 2, 5, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(Cube(CopyId(2)).bVisible);
    EXPECT_FALSE(Cube(CopyId(3)).bVisible);
    // With only four of five positions filled, Ok is off again.
    EXPECT_FALSE(commands.IsEnabled(Command::Ok));
    // Double-click tray cube 1 fills the first free position (3).
    DoubleClick(1);
    EXPECT_EQ(state.aWorkRow, (CubeRow{2, 2, 5, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(Cube(1).bVisible) << "the tray stays complete in repeat mode";
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(TopLeft(n), TrayHome(n));

    // The row is the secret: solved, and game 145 has no record to beat yet.
    dialogs.ExpectMessage(0);
    dialogs.ExpectQuestion(1, false);
    flow.btnOkClick();
    EXPECT_TRUE(state.bSolved);
    EXPECT_EQ(state.iGameNumber, 145);
    // One take-back (4) and the charge for row 1 (300).
    EXPECT_EQ(state.iScore, 10000 - 4 - 300);
}

// Rows 1..4 cost 300 each, rows 5..9 cost 200 and rows 10..15 cost 100, so fifteen misses leave
// 10000 - 1200 - 1000 - 600 = 7200. Losing the last row keeps iRow at 15.
TEST_F(GameFlowTest, GameLostAfterRow15) {
    StartComputerGame(kSecret1to7);
    for (int row = 1; row <= 14; ++row)
        PlayMissingRow();
    EXPECT_EQ(state.iRow, 15);
    EXPECT_TRUE(state.bGameRunning);
    dialogs.ExpectMessage(1);
    PlayMissingRow();
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(state.bSolved);
    EXPECT_EQ(state.iRow, 15);
    EXPECT_EQ(view.drawnRows.size(), 15u);
    EXPECT_EQ(state.iScore, 10000 - 4 * 300 - 5 * 200 - 6 * 100);
    // The clock is started only once in the whole game, not once per row.
    EXPECT_EQ(view.timerStarts, 1);
    EXPECT_EQ(flow.Board().iBuiltRows, 15);

    // The next game frees the 15 rows and starts again at row 1.
    StartComputerGame(kSecret1to7);
    // Starting the next game frees all built row panels in one call and clears every row label
    // from row 2 onward.
    EXPECT_EQ(view.freedRowPanels, 1);
    EXPECT_EQ(flow.Board().iBuiltRows, 0);
    EXPECT_EQ(state.iRow, 1);
    EXPECT_EQ(state.iScore, 10000);
    for (int r = 2; r <= kMaxRows; ++r)
        EXPECT_EQ(view.rowLabel[static_cast<std::size_t>(r)], -1);
}

TEST_F(GameFlowTest, GivingUpRevealsTheSecretAndOffersNoRecord) {
    StartComputerGame(kSecret1to7);
    EXPECT_TRUE(commands.IsEnabled(Command::Vzdat));
    PlaceRow({1, 2});
    // Giving up shows message 1, the same message as losing on row 15.
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(view.timerRunning);
    EXPECT_EQ(view.reveal[0], 1);
    EXPECT_EQ(view.reveal[6], 7);
    EXPECT_FALSE(commands.IsEnabled(Command::Vzdat));
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
}

TEST_F(GameFlowTest, TheFirstCubeOfAGameEnablesGivingUp) {
    StartComputerGame(kSecret1to7);
    // Vzdat is switched off by hand so that only placing a cube can switch it back on.
    commands.Enable(Command::Vzdat, false);
    PlaceRow({3});
    EXPECT_TRUE(commands.IsEnabled(Command::Vzdat));
    EXPECT_TRUE(state.bClockRunning);
    PlaceRow({4});
    EXPECT_EQ(view.timerStarts, 1) << "the clock starts once per game";
}

// A second player first fills the secret row with the tray, confirms it with Potvrd and sets the
// text and password in a dialog. Giving up then asks for the password, and winning asks for it
// again before the text is shown.
TEST_F(GameFlowTest, SecondPlayersGameWithPassword) {
    flow.btnNovaHClick();
    EXPECT_TRUE(state.bSecondPlayer);
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_TRUE(commands.IsVisible(Command::Potvrd));
    // Potvrd is shown but stays disabled until the whole secret is placed. No focus is requested
    // before that.
    EXPECT_FALSE(commands.IsEnabled(Command::Potvrd));
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsEnabled(Command::NovaH));
    EXPECT_FALSE(commands.IsEnabled(Command::Vzdat));
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled());
    EXPECT_TRUE(Cube(1).bEnabled) << "the tray is open for the second player";

    // The second player fills the secret row in the result area.
    PlaceRow({9, 8, 7, 6, 5, 4});
    EXPECT_EQ(TopLeft(9), (PixelPoint{PositionLeft(0), kResultTop}));
    EXPECT_FALSE(commands.IsEnabled(Command::Potvrd));
    EXPECT_FALSE(commands.TakeFocusRequest().has_value());
    PlaceRow({3});
    EXPECT_EQ(state.aSecret, (CubeRow{9, 8, 7, 6, 5, 4, 3, 0}));
    EXPECT_TRUE(commands.IsEnabled(Command::Potvrd));
    EXPECT_EQ(commands.TakeFocusRequest(), Command::Potvrd);
    EXPECT_FALSE(view.timerRunning) << "secret entry does not start the clock";

    dialogs.ExpectPassword(0, {PasswordResult::Ok, "Ahoj", "tajne"});
    flow.btnPotvrdClick();
    EXPECT_TRUE(state.bGameRunning);
    EXPECT_EQ(state.sAuthText, "Ahoj");
    EXPECT_EQ(state.sPassword, "tajne");
    EXPECT_EQ(view.secretRowMode, 1);
    EXPECT_EQ(view.workingRow, 1);
    EXPECT_FALSE(commands.IsVisible(Command::Potvrd));
    EXPECT_TRUE(commands.IsEnabled(Command::Vzdat));
    EXPECT_TRUE(commands.IsEnabled(Command::RStart));
    EXPECT_TRUE(commands.IsEnabled(Command::Ulozit)) << "a Klasika second player's game";
    EXPECT_FALSE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsGameTypeChoiceEnabled());
    // Starting the game returns the secret's cubes to the tray, so the tray is complete for the
    // guesser.
    EXPECT_EQ(TopLeft(9), TrayHome(9)) << "the secret's cubes went back to the tray";

    // A wrong password (case differs) keeps the game; "Storno" changes nothing.
    dialogs.ExpectPassword(1, {PasswordResult::Ok, "", "Tajne"});
    dialogs.ExpectMessage(19);
    flow.btnVzdatClick();
    EXPECT_TRUE(state.bGameRunning);
    dialogs.ExpectPassword(1, {PasswordResult::Cancel, "", "tajne"});
    flow.btnVzdatClick();
    EXPECT_TRUE(state.bGameRunning);

    // Solving it shows the authorization text; beating the record only warns.
    dialogs.ExpectMessage(0);
    dialogs.ExpectPassword(2, {PasswordResult::Ok, "", ""});
    dialogs.ExpectQuestion(2, false);
    PlaceRow({9, 8, 7, 6, 5, 4, 3});
    flow.btnOkClick();
    EXPECT_EQ(dialogs.shownAuthText, "Ahoj");
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(state.bSecondPlayer);
    EXPECT_FALSE(commands.IsEnabled(Command::Ulozit)) << "disabled when Nová hra - hráč returns";
}

// Aborting the password dialog still ends the game, but the secret is not revealed: every reveal
// slot stays 0.
TEST_F(GameFlowTest, GivingUpAPasswordGameWithVzdatHidesTheSecret) {
    flow.btnNovaHClick();
    PlaceRow({1, 2, 3, 4, 5, 6, 7});
    dialogs.ExpectPassword(0, {PasswordResult::Ok, "Text", "heslo"});
    flow.btnPotvrdClick();
    dialogs.ExpectPassword(1, {PasswordResult::Abort, "", ""});
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();
    EXPECT_FALSE(state.bGameRunning);
    for (const int cube : view.reveal)
        EXPECT_EQ(cube, 0) << "the secret stays hidden";
}

TEST_F(GameFlowTest, SecondPlayerGameWithoutPasswordEndsAtOnceWhenGivenUp) {
    flow.btnNovaHClick();
    PlaceRow({1, 2, 3, 4, 5, 6, 7});
    // Cancelling the setup dialog starts the game with an empty password and ignores the text and
    // password typed in it. Giving up then ends the game without a password dialog and reveals the
    // secret.
    dialogs.ExpectPassword(0, {PasswordResult::Cancel, "Text", "heslo"});
    flow.btnPotvrdClick();
    EXPECT_TRUE(state.sPassword.empty()) << "Storno starts the game without a password";
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();
    EXPECT_EQ(view.reveal[0], 1);
}

TEST_F(GameFlowTest, NewComputerGameDuringSecretEntryStartsAtOnce) {
    flow.btnNovaHClick();
    PlaceRow({9, 8, 7});
    ScriptSecret(kSecret1to7);
    // No abandon question is queued. A question would fail the test, since no game runs yet during
    // secret entry.
    flow.btnNovaPClick(); // no question: no game runs yet
    EXPECT_TRUE(state.bGameRunning);
    EXPECT_FALSE(state.bSecondPlayer);
    EXPECT_EQ(state.aSecret, (CubeRow{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(TopLeft(9), TrayHome(9));
    EXPECT_FALSE(commands.IsVisible(Command::Potvrd));
}

TEST_F(GameFlowTest, CancellingTheSecretRowCostsTheFollowingGame) {
    flow.btnNovaHClick();
    PlaceRow({9, 8, 7});
    // Zrusit during secret entry clears the secret and charges 60. The charge stays, because
    // starting the game afterwards does not reset the score.
    flow.btnZrusitClick();
    EXPECT_EQ(state.aSecret, CubeRow{});
    EXPECT_EQ(state.iPlaced, 0);
    EXPECT_EQ(TopLeft(9), TrayHome(9));
    EXPECT_EQ(state.iScore, 10000 - 60);
    PlaceRow({1, 2, 3, 4, 5, 6, 7});
    dialogs.ExpectPassword(0, {PasswordResult::Ok, "", ""});
    flow.btnPotvrdClick();
    EXPECT_EQ(state.iScore, 10000 - 60) << "the score is not reset when the game starts";
}

TEST_F(GameFlowTest, AbandonQuestionNoKeepsEverything) {
    StartComputerGame(kSecret1to7);
    PlaceRow({1, 2, 3});
    // A full copy taken before the two refused actions, to compare the row and game number after
    // them.
    const GameState before = state;
    dialogs.ExpectQuestion(0, false);
    // A variant change and a random new game both ask question 0 while a game runs. Answering no
    // leaves the variant, the row, the game and the option hooks untouched.
    flow.ChangeVariant(1, 5);
    dialogs.ExpectQuestion(0, false);
    flow.mm2NovaNClick();
    EXPECT_EQ(state.iPositions, 7);
    EXPECT_TRUE(state.bGameRunning);
    EXPECT_EQ(state.aWorkRow, before.aWorkRow);
    EXPECT_EQ(state.iPlaced, 3);
    EXPECT_EQ(state.iGameNumber, before.iGameNumber);
    EXPECT_TRUE(hooks.options.empty());
    EXPECT_FALSE(commands.IsGameTypeChoiceEnabled());
}

TEST_F(GameFlowTest, AbandonQuestionYesPreparesTheNewVariant) {
    StartComputerGame(kSecret1to7);
    PlaceRow({1, 2, 3});
    dialogs.ExpectQuestion(0, true);
    flow.ChangeVariant(1, 5);
    EXPECT_EQ(state.iPositions, 5);
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(view.timerRunning);
    // Answering yes ends the game first, then applies the variant: one option hook call, the new
    // game number 98 on the bar, a five-position secret row and the tray reset and disabled.
    EXPECT_EQ(hooks.options, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled());
    EXPECT_EQ(commands.TakeFocusRequest(), Command::NovaP);
    EXPECT_EQ(bar.Text(1), "98"); // 5/19 a k n B
    EXPECT_EQ(view.secretRowPositions, 5);
    EXPECT_EQ(TopLeft(1), TrayHome(1));
    EXPECT_FALSE(Cube(1).bEnabled);
    // The item already checked does nothing and asks nothing.
    flow.ChangeVariant(1, 5);
    flow.ChangeVariant(2, 19);
    EXPECT_EQ(hooks.options.size(), 1u);
}

TEST_F(GameFlowTest, RandomGameChoosesAndPreparesAVariant) {
    random.Push(0); // game 1: 5/11 A k n B
    random.Push(1); // colour mode 1
    random.Push(0); // background Textúra - 1
    flow.mm2NovaNClick();
    EXPECT_EQ(state.iGameNumber, 1);
    // Game 1 shows the text "EASY" in field 1 instead of its number.
    EXPECT_EQ(bar.Text(1), "EASY");
    EXPECT_EQ(state.iPositions, 5);
    EXPECT_EQ(state.iCubes, 11);
    EXPECT_EQ(hooks.options, (std::vector<std::pair<int, int>>{{3, 0}}));
    // The random choice also fills the settings once and moves the focus to NovaP, without
    // starting a game.
    EXPECT_EQ(hooks.settingsFilled, 1);
    EXPECT_EQ(commands.TakeFocusRequest(), Command::NovaP);
    EXPECT_FALSE(state.bGameRunning);
    for (int n = 12; n <= kMaxCubes; ++n)
        EXPECT_FALSE(Cube(n).bVisible) << n;
}

// The cube's centre must lie strictly inside the slot. A point on any border line is a void drop,
// while one pixel inside the top-left corner or one pixel short of the right and bottom lines is
// accepted.
TEST_F(GameFlowTest, DropNeedsTheCentreStrictlyInsideAnEmptyPosition) {
    StartComputerGame(kSecret1to7);
    const PixelRect slot = SlotRect(2, RowTop(1));
    struct Case {
        PixelPoint centre;
        bool placed;
    };
    const Case cases[] = {
        {CentreOf(slot), true},
        {{slot.left + 1, slot.top + 1}, true},
        {{slot.left, slot.top + 10}, false},               // on the left border line
        {{slot.left + slot.width, slot.top + 10}, false},  // on the right border line
        {{slot.left + 20, slot.top}, false},               // on the top border line
        {{slot.left + 20, slot.top + slot.height}, false}, // on the bottom border line
        {{slot.left + slot.width - 1, slot.top + slot.height - 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y);
        // Cube 8 is dragged fresh from the tray in every case, because a placed cube is
        // double-clicked back at the end of each case.
        DragCentreTo(8, c.centre);
        EXPECT_EQ(state.aWorkRow[2] == 8, c.placed);
        EXPECT_EQ(state.iPlaced, c.placed ? 1 : 0);
        if (c.placed)
            EXPECT_EQ(TopLeft(8), (PixelPoint{slot.left, slot.top}));
        else
            EXPECT_EQ(TopLeft(8), TrayHome(8)) << "a void drop goes back where it started";
        if (c.placed)
            DoubleClick(8); // back to the tray
        EXPECT_EQ(state.iPlaced, 0);
    }
}

TEST_F(GameFlowTest, DropsOntoOccupiedPlacesAndMovesWithinTheRow) {
    StartComputerGame(kSecret1to7);
    const int top = RowTop(1);
    DragCentreTo(8, SlotCentre(0, top));
    const int score = state.iScore;
    // Dropping on an occupied position leaves the row and the score as they were and sends the
    // dropped cube home.
    DragCentreTo(9, SlotCentre(0, top)); // occupied: back to the tray, free of charge
    EXPECT_EQ(TopLeft(9), TrayHome(9));
    EXPECT_EQ(state.aWorkRow[0], 8);
    EXPECT_EQ(state.iScore, score);
    // Moving a cube between positions of the row costs nothing and keeps iPlaced.
    DragCentreTo(8, SlotCentre(4, top)); // moved within the row
    EXPECT_EQ(state.aWorkRow[0], 0);
    EXPECT_EQ(state.aWorkRow[4], 8);
    EXPECT_EQ(state.iPlaced, 1);
    EXPECT_EQ(state.iScore, score);
    // A drop on the board outside any position leaves the cube in its last place, position 4.
    DragCentreTo(8, PixelPoint{300, 300}); // over the board but no position: void
    EXPECT_EQ(TopLeft(8), (PixelPoint{PositionLeft(4), top}));
    // The centre does not need to be inside the tray: a drop near its top-left corner also returns
    // the cube, at the penalty of 4.
    DragCentreTo(8, PixelPoint{kTrayPanel.left + 5, kTrayPanel.top + 5}); // into the tray
    EXPECT_EQ(TopLeft(8), TrayHome(8));
    EXPECT_EQ(state.aWorkRow[4], 0);
    EXPECT_EQ(state.iPlaced, 0);
    EXPECT_EQ(state.iScore, score - 4);
}

TEST_F(GameFlowTest, TakeBackPenaltyFollowsTheRowBand) {
    StartComputerGame(kSecret1to7);
    // Index 0 is unused. Rows 1..4 cost 4, rows 5..9 cost 3 and rows 10..15 cost 2 per take-back.
    const int penalty[kMaxRows + 1] = {0, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    for (int row = 1; row <= kMaxRows; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(state.iRow, row);
        PlaceRow({8});
        const int score = state.iScore;
        DoubleClick(8); // a double-click takes it back
        EXPECT_EQ(state.iScore, score - penalty[row]);
        EXPECT_EQ(TopLeft(8), TrayHome(8));
        // Row 15 is not confirmed, so the loop ends with the game still running.
        if (row < kMaxRows)
            PlayMissingRow();
    }
}

TEST_F(GameFlowTest, TakeBackNeverTakesTheScoreBelowZero) {
    StartComputerGame(kSecret1to7);
    PlaceRow({8});
    // A penalty of 4 from a score of 3 stops at 0, and the status bar shows 0.
    state.iScore = 3;
    DoubleClick(8);
    EXPECT_EQ(state.iScore, 0);
    EXPECT_EQ(bar.Text(11), "0");
}

TEST_F(GameFlowTest, SecretEntryTakesBackFreeOfCharge) {
    flow.btnNovaHClick();
    PlaceRow({4, 5});
    DoubleClick(4);
    // Neither a double-click nor a drag into the tray costs anything while the secret is entered.
    DragCentreTo(5, CentreOf(kTrayPanel));
    EXPECT_EQ(state.iScore, 10000);
    EXPECT_EQ(state.aSecret, CubeRow{});
    EXPECT_EQ(state.iPlaced, 0);
}

TEST_F(GameFlowTest, BlockingFollowsTheGestureRules) {
    StartComputerGame(kSecret1to7);
    struct Case {
        MouseButton button;
        KeyModifiers modifiers;
        bool blocks;
    };
    // The modifiers are listed as Shift, Ctrl, Alt. The right button blocks with any modifiers,
    // the left button blocks with exactly one, and the middle button with Ctrl drags.
    const Case cases[] = {
        {MouseButton::Right, {}, true},
        {MouseButton::Right, {true, true, false}, true},
        {MouseButton::Left, {false, true, false}, true}, // Ctrl
        {MouseButton::Left, {false, false, true}, true}, // Alt
        {MouseButton::Left, {true, false, false}, true}, // Shift
        {MouseButton::Left, {true, true, false}, false}, // two modifiers: a drag
        {MouseButton::Left, {}, false},
        {MouseButton::Middle, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        const PixelPoint home = TrayHome(12);
        // A press either blocks the cube or starts a drag, never both.
        flow.pnlKockaMouseDown(12, c.button, c.modifiers, 3, 3);
        EXPECT_EQ(Cube(12).bBlocked, c.blocks);
        EXPECT_EQ(state.bDragging, !c.blocks);
        flow.pnlKockaMouseUp(12);
        if (c.blocks) {
            // A blocked cube is drawn smaller and shifted from its tray home, as these numbers
            // show, and Command::Bloky becomes enabled.
            EXPECT_EQ(Cube(12).rect, (PixelRect{home.x + 10, home.y + 5, 20, 12}));
            EXPECT_EQ(state.iBlocked, 1);
            EXPECT_TRUE(commands.IsEnabled(Command::Bloky));
            // A second right-click unblocks it, so each case ends with nothing blocked and nothing
            // placed.
            flow.pnlKockaMouseDown(12, MouseButton::Right, {}, 3, 3);
            flow.pnlKockaMouseUp(12);
        }
        EXPECT_FALSE(Cube(12).bBlocked);
        EXPECT_EQ(Cube(12).rect, (PixelRect{home.x, home.y, 40, 22}));
        EXPECT_EQ(state.iBlocked, 0);
        EXPECT_FALSE(commands.IsEnabled(Command::Bloky));
        EXPECT_EQ(state.iPlaced, 0);
    }
}

TEST_F(GameFlowTest, BlockedCubesCannotBeMovedAndBetonCannotUnblock) {
    StartComputerGame(kSecret1to7);
    // Calls the same action the mouse uses, without a mouse event, to block cube 18 directly.
    flow.ActOnCube(2, 18);
    ASSERT_TRUE(Cube(18).bBlocked);
    // Neither a double-click nor a drag moves a blocked cube.
    DoubleClick(18);
    DragCentreTo(18, SlotCentre(0, RowTop(1)));
    EXPECT_EQ(state.iPlaced, 0);
    EXPECT_EQ(state.aWorkRow[0], 0);
    EXPECT_TRUE(Cube(18).bBlocked);
    // While this flag is set, acting on a blocked cube leaves it blocked.
    state.bConcreteRunning = true;
    flow.ActOnCube(2, 18);
    EXPECT_TRUE(Cube(18).bBlocked) << "Betón may block but not unblock";
    state.bConcreteRunning = false;
    // ArrangeTray keeps blocked cubes blocked; a new game unblocks all.
    PlayMissingRow();
    EXPECT_TRUE(Cube(18).bBlocked);
    EXPECT_EQ(TopLeft(18), TrayBlockedPos(18));
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();
    EXPECT_FALSE(commands.IsEnabled(Command::Bloky)) << "StopClock disables Zrušiť bloky";
    // A new game unblocks every cube and resets the blocked count.
    StartComputerGame(kSecret1to7);
    EXPECT_FALSE(Cube(18).bBlocked);
    EXPECT_EQ(state.iBlocked, 0);
}

TEST_F(GameFlowTest, NoBlockingWithoutRuleBOrOutsideAGame) {
    // With blocking off, Bloky is hidden and a right-click neither blocks nor starts a drag.
    UseVariant(7, 19, true, /*blocking=*/false);
    StartComputerGame(kSecret1to7);
    flow.pnlKockaMouseDown(12, MouseButton::Right, {}, 3, 3);
    flow.pnlKockaMouseUp(12);
    EXPECT_FALSE(Cube(12).bBlocked);
    EXPECT_FALSE(state.bDragging);
    EXPECT_FALSE(commands.IsVisible(Command::Bloky));
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();

    UseVariant(7, 19, true, /*blocking=*/true);
    // With blocking on, Bloky is visible during secret entry, but the right-click still blocks
    // nothing.
    flow.btnNovaHClick();
    flow.pnlKockaMouseDown(12, MouseButton::Right, {}, 3, 3);
    flow.pnlKockaMouseUp(12);
    EXPECT_FALSE(Cube(12).bBlocked) << "the second player cannot block";
    EXPECT_TRUE(commands.IsVisible(Command::Bloky));
}

TEST_F(GameFlowTest, AKeyCommandDuringADragEndsTheDrag) {
    UseVariant(5, 11, /*cubeOnce=*/false);
    StartComputerGame({1, 2, 3, 4, 5});
    PlaceRow({6, 7, 8, 9, 10});
    // Cubes 6..10 miss the secret 1..5, so this only advances to row 2.
    PlayMissingRowOf5();
    // Row 2 full; the player holds the copy of position 0 over position 0 of row 2... and
    // presses Space.
    PlaceRow({6, 7, 8, 9, 10});
    flow.pnlKockaMouseDown(CopyId(0), MouseButton::Left, {}, 10, 10);
    // The held copy has moved but is not released yet when Ok is pressed.
    flow.pnlKockaMouseMove(CopyId(0), 10, 10 - 28);
    // Ok during a drag ends the drag before the row advances. The release that follows must not
    // put the copy into the new row 3.
    flow.btnOkClick();
    ASSERT_EQ(state.iRow, 3);
    EXPECT_FALSE(state.bDragging);
    flow.pnlKockaMouseUp(CopyId(0));
    EXPECT_EQ(state.aWorkRow, CubeRow{}) << "the new row stays empty";
    EXPECT_EQ(state.iPlaced, 0);

    // Giving up (F10) while a placed cube is held over the tray leaves the secret intact.
    PlaceRow({2});
    flow.pnlKockaMouseDown(CopyId(0), MouseButton::Left, {}, 10, 10);
    flow.pnlKockaMouseMove(CopyId(0), 10 + 600, 10 - 50);
    dialogs.ExpectMessage(1);
    // Giving up mid-drag and releasing afterwards must leave the secret unchanged.
    flow.btnVzdatClick();
    flow.pnlKockaMouseUp(CopyId(0));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(state.aSecret[static_cast<std::size_t>(i)], i + 1);
}

TEST_F(GameFlowTest, RowCommandsFollowThePlacedCount) {
    StartComputerGame(kSecret1to7);
    EXPECT_TRUE(commands.IsEnabled(Command::RStart));
    EXPECT_FALSE(commands.IsEnabled(Command::Zrusit));
    PlaceRow({8});
    // RStart is offered only while row 1 is empty, Zrusit only while the row holds a cube, and Ok
    // only when all seven positions are filled.
    EXPECT_FALSE(commands.IsEnabled(Command::RStart)) << "row 1 holds a cube";
    EXPECT_TRUE(commands.IsEnabled(Command::Zrusit));
    EXPECT_FALSE(commands.IsEnabled(Command::Ok));
    DoubleClick(8);
    EXPECT_TRUE(commands.IsEnabled(Command::RStart)) << "row 1 is empty again";
    EXPECT_FALSE(commands.IsEnabled(Command::Zrusit));
    PlaceRow({8, 9, 10, 11, 12, 13});
    EXPECT_FALSE(commands.IsEnabled(Command::Ok));
    PlaceRow({14});
    EXPECT_TRUE(commands.IsEnabled(Command::Ok));
    DoubleClick(15); // a full row ignores the double-click
    EXPECT_EQ(state.iPlaced, 7);
    EXPECT_EQ(TopLeft(15), TrayHome(15));
    flow.btnZrusitClick();
    // One take-back in row 1 (4) plus Zrusit on the full row (60).
    EXPECT_EQ(state.iScore, 10000 - 4 - 60);
    EXPECT_EQ(state.aWorkRow, CubeRow{});
    EXPECT_FALSE(commands.IsEnabled(Command::Ok));
    EXPECT_TRUE(commands.IsEnabled(Command::RStart));
    EXPECT_EQ(view.workingRow, 1);
    PlayMissingRow();
    PlaceRow({8});
    DoubleClick(8);
    EXPECT_FALSE(commands.IsEnabled(Command::RStart)) << "only the first row offers it";
}

TEST_F(GameFlowTest, RuleARevealsHitsAndOffersZadatZasahyOnAnEmptyRow) {
    // With showHits on, Zasahy is visible before any game. After a confirmed row the hit cubes are
    // revealed at their positions and the others stay 0.
    UseVariant(7, 19, true, true, /*showHits=*/true);
    EXPECT_TRUE(commands.IsVisible(Command::Zasahy));
    StartComputerGame(kSecret1to7);
    PlaceRow({1, 9, 3, 10, 11, 12, 13}); // hits at 0 and 2
    flow.btnOkClick();
    EXPECT_EQ(view.reveal[0], 1);
    EXPECT_EQ(view.reveal[1], 0);
    EXPECT_EQ(view.reveal[2], 3);
    EXPECT_TRUE(commands.IsButtonEnabled(Command::Zasahy));
    EXPECT_TRUE(commands.IsMenuEnabled(Command::Zasahy));
    PlaceRow({8});
    EXPECT_FALSE(commands.IsEnabled(Command::Zasahy)) << "offered only on an empty row";
    DoubleClick(8);
    EXPECT_TRUE(commands.IsEnabled(Command::Zasahy));
}

TEST_F(GameFlowTest, TrainingGameCallsTheTrainingRowsAndEnablesObnov) {
    // Choosing the type marks it in the menu, changes the shortcut of type 1 and refreshes the
    // favourites once. Only the training type calls the training rows hook and enables Obnov at
    // the start.
    flow.SelectGameType(2);
    EXPECT_EQ(state.iGameType, 2);
    EXPECT_EQ(commands.MarkedGameType(), 2);
    EXPECT_EQ(commands.GameTypeShortcut(1), "F4");
    EXPECT_EQ(hooks.favouriteRefreshes, 1);
    StartComputerGame(kSecret1to7);
    EXPECT_EQ(hooks.trainingRows, 1);
    EXPECT_TRUE(commands.IsEnabled(Command::Obnov));
    EXPECT_TRUE(state.bRowMarking) << "row marking is kept in a training game";
    // The type choice is ignored while a game runs.
    flow.SelectGameType(1);
    EXPECT_EQ(state.iGameType, 2) << "the type cannot change during a game";
}

TEST_F(GameFlowTest, UlozitAkoOnlyForAKlasikaSecondPlayersGame) {
    // In the training type a second player's game also calls the training rows hook, but Ulozit
    // stays off.
    flow.SelectGameType(2);
    flow.btnNovaHClick();
    PlaceRow({1, 2, 3, 4, 5, 6, 7});
    dialogs.ExpectPassword(0, {PasswordResult::Ok, "", ""});
    flow.btnPotvrdClick();
    EXPECT_FALSE(commands.IsEnabled(Command::Ulozit));
    EXPECT_EQ(hooks.trainingRows, 1);
}

TEST_F(GameFlowTest, ClockTicksChargeTheScoreAndEndTheGameAtZero) {
    StartComputerGame(kSecret1to7);
    // Each tick charges one point per elapsed second: after one second the score is 9999 and field
    // 9 shows 0:00:01.
    clock.timeOfDay = 0.25;
    PlaceRow({8});
    clock.Advance(1);
    flow.timeCasTimer();
    EXPECT_EQ(state.iScore, 9999);
    EXPECT_EQ(bar.Text(9), "0:00:01");
    EXPECT_EQ(bar.Text(11), "9999");

    // Score 1 with a cube held by the mouse: the tick puts it down and ends the game.
    state.iScore = 1;
    flow.pnlKockaMouseDown(9, MouseButton::Left, {}, 10, 10);
    flow.pnlKockaMouseMove(9, -100, -100);
    dialogs.ExpectMessage(1);
    clock.Advance(1);
    flow.timeCasTimer();
    EXPECT_FALSE(state.bGameRunning);
    EXPECT_FALSE(state.bDragging);
    EXPECT_EQ(TopLeft(9), TrayHome(9));
    EXPECT_FALSE(view.timerRunning);
    EXPECT_EQ(TopLeft(8), (PixelPoint{PositionLeft(0), RowTop(1)}))
        << "a cube that is not held stays where it is";
    // Once the game has ended a tick neither charges nor goes below zero.
    flow.timeCasTimer(); // a late tick changes nothing
    EXPECT_EQ(state.iScore, 0);
}

TEST_F(GameFlowTest, RecordLostLabelsAppearWhenTheScoreFallsBelowTheRecord) {
    // After one missed row the score is 9700, under the record of 9800, so the record-lost labels
    // show and bRecordLost is set. The next game hides them.
    GameTable()[kGame104 - 1].iRecordScore = 9800;
    StartComputerGame(kSecret1to7);
    EXPECT_FALSE(view.recordLostShown);
    PlayMissingRow();
    EXPECT_TRUE(view.recordLostShown);
    EXPECT_TRUE(state.bRecordLost);
    dialogs.ExpectMessage(1);
    flow.btnVzdatClick();
    StartComputerGame(kSecret1to7);
    EXPECT_FALSE(view.recordLostShown) << "hidden again at a new game";
}

TEST_F(GameFlowTest, ApplicationClockShowsTheTotalTime) {
    // 3661 seconds is 1 hour, 1 minute and 1 second, shown as 1:01:01.
    clock.Advance(3661);
    flow.timeKCasTimer();
    EXPECT_EQ(view.totalTime, "1:01:01");
}

TEST_F(GameFlowTest, StatusGroupsFollowTheMenuItems) {
    // After StartUp the info group is on, so this click turns it off, unchecks the item and sets
    // field 8 to width 250.
    flow.mm2InfoClick();
    EXPECT_FALSE(state.bShowInfo);
    EXPECT_FALSE(commands.IsChecked(Command::StatusInfo));
    EXPECT_EQ(bar.Width(8), 250);
    StartComputerGame(kSecret1to7);
    // Turning the clock off shows "! Čas !" in the score field. Turning it back on shows the score
    // again.
    flow.mm2CasClick();
    EXPECT_FALSE(state.bTimeOn);
    EXPECT_EQ(bar.Text(11), "! Čas !");
    flow.mm2CasClick();
    EXPECT_EQ(bar.Text(11), "10000");
    flow.mm2SkoreClick();
    // Hiding the score group sets field 10 to zero width and unchecks its item.
    EXPECT_EQ(bar.Width(10), 0);
    EXPECT_FALSE(commands.IsChecked(Command::StatusSkore));
}

TEST_F(GameFlowTest, BoardClicksToggleTheBestScoreOrCycleTheBackground) {
    // A right-click on the board toggles the best-score panel. A left click with the second
    // argument true moves the background on by one, from 3 back to 0.
    flow.pnlPracMouseDown(MouseButton::Right, false);
    EXPECT_EQ(hooks.bestScoreToggles, 1);
    struct Case {
        int background;
        int next;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 0}}) {
        hooks.options.clear();
        state.iBackground = c.background;
        flow.pnlPracMouseDown(MouseButton::Left, true);
        EXPECT_EQ(hooks.options, (std::vector<std::pair<int, int>>{{3, c.next}}));
    }
    hooks.options.clear();
    // Background -1 does not cycle, and a left click with false changes nothing.
    state.iBackground = -1;
    flow.pnlPracMouseDown(MouseButton::Left, true);
    flow.pnlPracMouseDown(MouseButton::Left, false);
    EXPECT_TRUE(hooks.options.empty());
}

TEST_F(GameFlowTest, OkClosesTheSidePanelsFirst) {
    StartComputerGame(kSecret1to7);
    // Set directly so that Ok must close the best-score panel (one toggle) before it confirms the
    // row.
    state.bBestScoreShown = true;
    PlaceRow({8, 9, 10, 11, 12, 13, 14});
    flow.btnOkClick();
    EXPECT_EQ(hooks.bestScoreToggles, 1);
}

} // namespace
