// Games played on the real main window with real mouse events at the board's pixel positions:
// won by dragging and by double-clicking in once and repeat mode, lost at row 15, given up, a
// second player's secret; the drop test on border lines, blocking under rule B and the take-back
// penalties by row band.
#include "WindowFixture.h"

namespace {

const std::vector<int> kSecret = {5, 1, 10, 3, 12, 7, 4};
// Seven cubes none of which is in kSecret.
const std::vector<int> kMissRow = {13, 14, 15, 16, 17, 18, 19};

class WindowGame : public WindowFixture {
protected:
    // Starts the program and a computer game with the given secret.
    void StartGame(const std::vector<int>& secret = kSecret) {
        Start();
        random.QueueSecret(secret);
        ClickButton("btnNovaP");
        ASSERT_TRUE(State().bGameRunning);
    }
    // Confirms a row of cubes none of which is in the secret.
    void PlayMissRow() {
        FillByDoubleClick(kMissRow);
        ClickButton("btnOk");
    }
    void ExpectWon(int row) {
        dialogs.ExpectMessage(MessageText(kMsgSolvedOnRow, row));
        dialogs.ExpectQuestion(QuestionText(kQuestionWriteRecord), DialogAnswer::Yes);
    }
    // The reveal cubes show the secret with the faces of the tray cubes.
    void ExpectSecretRevealed(const std::vector<int>& secret) {
        for (std::size_t p = 0; p < secret.size(); ++p) {
            BevelPanel* reveal = window->Surface().pnlReveal[p];
            ASSERT_TRUE(reveal->isVisible()) << p;
            EXPECT_EQ(reveal->geometry(),
                      QRect(PositionLeft(static_cast<int>(p)), kResultTop, 40, 22));
            EXPECT_EQ(reveal->Colour(), Cube(secret[p])->Colour()) << p;
            EXPECT_EQ(reveal->Caption(), Cube(secret[p])->Caption()) << p;
        }
    }
    int Blacks(int row) {
        int count = 0;
        for (int p = 0; p < State().iPositions; ++p) {
            const BevelPanel* peg = window->Surface().RowPeg(row, p);
            if (peg != nullptr && peg->isVisible() && peg->Colour() == QColor(Qt::black))
                ++count;
        }
        return count;
    }
    int Whites(int row) {
        int count = 0;
        for (int p = 0; p < State().iPositions; ++p) {
            const BevelPanel* peg = window->Surface().RowPeg(row, p);
            if (peg != nullptr && peg->isVisible() && peg->Colour() == QColor(Qt::white))
                ++count;
        }
        return count;
    }
    void ExpectGameOver() {
        EXPECT_FALSE(State().bGameRunning);
        EXPECT_FALSE(window->GameTimer()->isActive());
        for (int n = 1; n <= 19; ++n)
            EXPECT_FALSE(Cube(n)->isEnabled()) << n;
        EXPECT_TRUE(Button("btnNovaP")->isEnabled());
        EXPECT_TRUE(Item("mm2NovaP")->isEnabled());
        EXPECT_FALSE(Button("btnOk")->isEnabled());
        EXPECT_FALSE(Button("btnVzdat")->isEnabled());
    }
};

TEST_F(WindowGame, WonByDraggingInOnceMode) {
    StartGame();
    // Row 1: three cubes on their places, two elsewhere, two absent.
    FillByDragging({5, 1, 10, 12, 3, 13, 14}, 1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Cube(std::vector<int>{5, 1, 10, 12, 3}[static_cast<std::size_t>(p)])->geometry(),
                  QRect(PositionLeft(p), RowTop(1), 40, 22));
    EXPECT_FALSE(Cube(5)->geometry().intersects(QRect(TrayHome(5).x, TrayHome(5).y, 40, 22)))
        << "a placed cube is missing from the tray";
    EXPECT_TRUE(Button("btnOk")->isEnabled());
    ClickButton("btnOk");
    EXPECT_EQ(Blacks(1), 3);
    EXPECT_EQ(Whites(1), 2);
    EXPECT_EQ(State().iRow, 2);
    // The row's cubes stay on the board; the tray is complete again for row 2.
    EXPECT_EQ(window->Surface().RowCube(1, 0)->Colour(), Cube(5)->Colour());
    EXPECT_EQ(Cube(5)->pos(), QPoint(TrayHome(5).x, TrayHome(5).y));

    ExpectWon(2);
    FillByDragging(kSecret, 2);
    ClickButton("btnOk");
    EXPECT_EQ(Blacks(2), 7);
    ExpectSecretRevealed(kSecret);
    ExpectGameOver();
    EXPECT_TRUE(State().bSolved);
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("9400"));
}

TEST_F(WindowGame, WonByDoubleClickInOnceMode) {
    StartGame();
    ExpectWon(1);
    FillByDoubleClick(kSecret);
    for (std::size_t p = 0; p < kSecret.size(); ++p)
        EXPECT_EQ(State().aWorkRow[p], kSecret[p]);
    // Space is the key of "OK".
    QTest::keyClick(Handle(), Qt::Key_Space);
    ExpectGameOver();
    EXPECT_TRUE(State().bSolved);
}

TEST_F(WindowGame, WonInRepeatModeWithCopies) {
    WriteConfiguration([](GameState& s) { s.bCubeOnce = false; });
    const std::vector<int> secret = {3, 3, 7, 1, 1, 9, 2};
    StartGame(secret);
    EXPECT_EQ(Panel(5), QStringLiteral("K"));
    // Dragging out of the tray leaves the placeholder in the cube's place.
    Press(TrayCentre(3));
    Move(SlotCentre(0, 1));
    EXPECT_TRUE(Cube(kPlaceholderCube)->isVisible());
    EXPECT_EQ(Cube(kPlaceholderCube)->pos(), QPoint(TrayHome(3).x, TrayHome(3).y));
    EXPECT_EQ(Cube(kPlaceholderCube)->Colour(), Cube(3)->Colour());
    Release(SlotCentre(0, 1));
    EXPECT_FALSE(Cube(kPlaceholderCube)->isVisible());
    // The tray stays complete; the copy shows the cube in the row.
    EXPECT_EQ(Cube(3)->pos(), QPoint(TrayHome(3).x, TrayHome(3).y));
    EXPECT_TRUE(Cube(CopyId(0))->isVisible());
    EXPECT_EQ(Cube(CopyId(0))->pos(), QPoint(PositionLeft(0), RowTop(1)));
    EXPECT_EQ(Cube(CopyId(0))->Colour(), Cube(3)->Colour());

    // A double-click on a copy takes its cube back (4 points in row 1) and hides the copy.
    DoubleClick(TrayCentre(19));
    EXPECT_TRUE(Cube(CopyId(1))->isVisible());
    DoubleClick(SlotCentre(1, 1));
    EXPECT_FALSE(Cube(CopyId(1))->isVisible());
    EXPECT_EQ(State().aWorkRow[1], 0);
    EXPECT_EQ(State().iScore, kStartScore - 4);

    ExpectWon(1);
    FillByDoubleClick({3, 7, 1, 1, 9, 2});
    for (int p = 0; p < 7; ++p)
        EXPECT_TRUE(Cube(CopyId(p))->isVisible()) << p;
    ClickButton("btnOk");
    ExpectSecretRevealed(secret);
    ExpectGameOver();
}

TEST_F(WindowGame, LostAfterRow15) {
    StartGame();
    for (int row = 1; row <= 14; ++row) {
        PlayMissRow();
        ASSERT_EQ(State().iRow, row + 1);
    }
    EXPECT_EQ(window->Surface().lblRow[15]->FontColour(), ToQColor(form::kDarkGrey));
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    PlayMissRow();
    EXPECT_EQ(State().iRow, 15);
    EXPECT_FALSE(State().bSolved);
    ExpectSecretRevealed(kSecret);
    ExpectGameOver();
    // 4 x 300 + 5 x 200 + 6 x 100 for the rows.
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("7200"));
    EXPECT_EQ(window->Surface().BuiltRows(), 15);

    // A new game frees the rows' panels and starts again at row 1.
    random.QueueSecret(kSecret);
    ClickButton("btnNovaP");
    EXPECT_EQ(window->Surface().BuiltRows(), 0);
    EXPECT_EQ(window->Surface().lblRow[2]->FontColour(), ToQColor(form::kSilver));
    EXPECT_EQ(window->Surface().pnlWorkSlot[0]->pos(), QPoint(PositionLeft(0), RowTop(1)));
}

TEST_F(WindowGame, GivenUp) {
    StartGame();
    EXPECT_TRUE(Button("btnVzdat")->isEnabled());
    DoubleClick(TrayCentre(13));
    EXPECT_TRUE(Item("mm1Vzdat")->isEnabled());
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    ClickButton("btnVzdat");
    ExpectSecretRevealed(kSecret);
    ExpectGameOver();
}

// The game clock's tick ends the game when the score runs out, putting down a cube that the
// mouse still holds.
TEST_F(WindowGame, ScoreRunsOutWhileACubeIsDragged) {
    StartGame();
    DoubleClick(TrayCentre(13));
    ASSERT_TRUE(window->GameTimer()->isActive());
    Press(TrayCentre(14));
    Move(QPoint(250, 250));
    ASSERT_TRUE(State().bDragging);
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    clock.Advance(20000);
    QMetaObject::invokeMethod(window->GameTimer(), "timeout");
    EXPECT_FALSE(State().bDragging);
    EXPECT_EQ(Cube(14)->pos(), QPoint(TrayHome(14).x, TrayHome(14).y));
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("0"));
    ExpectGameOver();
    Release(QPoint(250, 250));
    EXPECT_EQ(Cube(14)->pos(), QPoint(TrayHome(14).x, TrayHome(14).y));
    ExpectSecretRevealed(kSecret);
}

TEST_F(WindowGame, SecondPlayersSecretEnteredAndConfirmed) {
    Start();
    ClickButton("btnNovaH");
    EXPECT_TRUE(State().bSecondPlayer);
    EXPECT_TRUE(Button("btnPotvrd")->isVisible());
    EXPECT_FALSE(Button("btnPotvrd")->isEnabled());
    EXPECT_FALSE(Button("btnNovaH")->isEnabled());
    EXPECT_TRUE(Button("btnNovaP")->isEnabled());
    EXPECT_TRUE(Item("mm2Trening")->isEnabled()) << "the type may change until confirmed";

    const std::vector<int> secret = {8, 2, 6, 11, 9, 4, 17};
    FillByDragging({8, 2, 6, 11, 9, 4}, 0);
    EXPECT_FALSE(Button("btnPotvrd")->isEnabled());
    // Taking a cube back during secret entry costs nothing.
    DoubleClick(SlotCentre(5, 0));
    EXPECT_EQ(State().aSecret[5], 0);
    EXPECT_EQ(State().iScore, kStartScore);
    Drag(TrayCentre(4), SlotCentre(5, 0));
    Drag(TrayCentre(17), SlotCentre(6, 0));
    EXPECT_TRUE(Button("btnPotvrd")->isEnabled());
    EXPECT_TRUE(Button("btnPotvrd")->hasFocus());
    for (std::size_t p = 0; p < secret.size(); ++p)
        EXPECT_EQ(State().aSecret[p], secret[p]);

    ClickButton("btnPotvrd");
    EXPECT_TRUE(State().bGameRunning);
    EXPECT_TRUE(State().sPassword.empty());
    EXPECT_FALSE(Button("btnPotvrd")->isVisible());
    EXPECT_FALSE(Button("btnNovaP")->isEnabled());
    EXPECT_FALSE(Item("mm2Trening")->isEnabled());
    // The secret is covered and the cubes are back in the tray.
    EXPECT_EQ(window->Surface().pnlSecretSlot[0]->Colour(), ToQColor(form::kCoveredSecret));
    EXPECT_EQ(Cube(8)->pos(), QPoint(TrayHome(8).x, TrayHome(8).y));

    dialogs.ExpectMessage(MessageText(kMsgSolvedOnRow, 1));
    dialogs.ExpectQuestion(QuestionText(kQuestionRecordNotAllowed), DialogAnswer::Ok);
    FillByDoubleClick(secret);
    ClickButton("btnOk");
    ExpectSecretRevealed(secret);
    ExpectGameOver();
    EXPECT_FALSE(State().bSecondPlayer);
}

// A cube whose centre lies on a position's border line is not placed; one pixel inside is.
TEST_F(WindowGame, DropOnBorderLine) {
    StartGame();
    struct Case {
        QPoint centre;
        bool placed;
    };
    const Case cases[] = {
        {{PositionLeft(0), RowTop(1) + 11}, false},      // left edge
        {{PositionLeft(0) + 1, RowTop(1) + 11}, true},   // just inside
        {{PositionLeft(1) + 40, RowTop(1) + 11}, false}, // right edge
        {{PositionLeft(1) + 39, RowTop(1) + 11}, true},
        {{PositionLeft(2) + 20, RowTop(1)}, false}, // top edge
        {{PositionLeft(2) + 20, RowTop(1) + 1}, true},
        {{PositionLeft(3) + 20, RowTop(1) + 22}, false}, // bottom edge
        {{PositionLeft(3) + 20, RowTop(1) + 21}, true},
    };
    int cube = 13;
    int placed = 0;
    for (const Case& c : cases) {
        Drag(TrayCentre(cube), c.centre);
        if (c.placed) {
            ++placed;
            EXPECT_NE(Cube(cube)->pos(), QPoint(TrayHome(cube).x, TrayHome(cube).y));
            ++cube;
        } else {
            EXPECT_EQ(Cube(cube)->pos(), QPoint(TrayHome(cube).x, TrayHome(cube).y))
                << c.centre.x() << "," << c.centre.y();
        }
        EXPECT_EQ(State().iPlaced, placed) << c.centre.x() << "," << c.centre.y();
    }
    // A drop onto an occupied position returns the cube and costs nothing.
    const int score = State().iScore;
    Drag(TrayCentre(cube), SlotCentre(0, 1));
    EXPECT_EQ(Cube(cube)->pos(), QPoint(TrayHome(cube).x, TrayHome(cube).y));
    EXPECT_EQ(State().iScore, score);
    // A placed cube dropped on an empty position moves there.
    Drag(SlotCentre(0, 1), SlotCentre(6, 1));
    EXPECT_EQ(State().aWorkRow[0], 0);
    EXPECT_EQ(State().aWorkRow[6], 13);
}

TEST_F(WindowGame, BlockingUnderRuleB) {
    StartGame();
    EXPECT_TRUE(Button("btnBloky")->isVisible());
    EXPECT_FALSE(Button("btnBloky")->isEnabled());
    Click(TrayCentre(8), Qt::RightButton);
    EXPECT_EQ(Cube(8)->geometry(), QRect(TrayBlockedPos(8).x, TrayBlockedPos(8).y, 20, 12));
    EXPECT_EQ(Cube(8)->BevelOuter(), Bevel::None);
    EXPECT_FALSE(Cube(8)->HandCursor());
    EXPECT_TRUE(Button("btnBloky")->isEnabled());
    // Exactly one of Ctrl, Alt, Shift with the left button blocks too; two do not.
    Click(TrayCentre(9), Qt::LeftButton, Qt::ControlModifier);
    Click(TrayCentre(11), Qt::LeftButton, Qt::AltModifier);
    Click(TrayCentre(15), Qt::LeftButton, Qt::ShiftModifier);
    Click(TrayCentre(16), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(State().iBlocked, 4);
    EXPECT_EQ(Cube(16)->width(), 40);
    // A blocked cube cannot be placed or dragged.
    DoubleClick(TrayCentre(8));
    Drag(TrayCentre(9), SlotCentre(0, 1));
    EXPECT_EQ(State().iPlaced, 0);
    // Unblocking restores the cube on its home place.
    for (const int n : {8, 9, 11, 15})
        Click(TrayCentre(n), Qt::RightButton);
    EXPECT_EQ(State().iBlocked, 0);
    EXPECT_EQ(Cube(8)->geometry(), QRect(TrayHome(8).x, TrayHome(8).y, 40, 22));
    EXPECT_TRUE(Cube(8)->HandCursor());
    EXPECT_FALSE(Button("btnBloky")->isEnabled());
}

TEST_F(WindowGame, NoBlockingWithoutRuleB) {
    WriteConfiguration([](GameState& s) { s.bBlocking = false; });
    StartGame();
    EXPECT_FALSE(Button("btnBloky")->isVisible());
    Click(TrayCentre(8), Qt::RightButton);
    EXPECT_EQ(Cube(8)->width(), 40);
    EXPECT_EQ(State().iBlocked, 0);
}

// Taking a cube back costs 4 points in rows 1-4, 3 in rows 5-9 and 2 in rows 10-15, by a
// double-click and by a drop into the tray alike.
TEST_F(WindowGame, TakeBackPenaltyByRowBand) {
    StartGame();
    struct Band {
        int row;
        int penalty;
    };
    for (const Band band : {Band{1, 4}, Band{4, 4}, Band{5, 3}, Band{9, 3}, Band{10, 2}}) {
        while (State().iRow < band.row)
            PlayMissRow();
        DoubleClick(TrayCentre(13));
        int before = State().iScore;
        DoubleClick(SlotCentre(0, band.row));
        EXPECT_EQ(State().iScore, before - band.penalty) << "row " << band.row;
        EXPECT_EQ(Panel(kPanelScore), QString::number(State().iScore));
        EXPECT_EQ(Cube(13)->pos(), QPoint(TrayHome(13).x, TrayHome(13).y));

        Drag(TrayCentre(14), SlotCentre(1, band.row));
        before = State().iScore;
        Drag(SlotCentre(1, band.row), TrayCentre(20));
        EXPECT_EQ(State().iScore, before - band.penalty) << "row " << band.row;
        EXPECT_EQ(State().iPlaced, 0);
    }
}

// The keys of a second player's game: F3 opens the secret entry, F5 empties the secret row and
// charges the following game, Space presses the focused "Potvrdiť" while "OK" is disabled, and
// Space confirms the working row once the game runs.
TEST_F(WindowGame, KeysThroughASecondPlayersGame) {
    Start();
    QTest::keyClick(Handle(), Qt::Key_F3);
    ASSERT_TRUE(State().bSecondPlayer);
    const std::vector<int> secret = {1, 2, 3, 4, 5, 6, 7};
    FillByDoubleClick(secret);
    ASSERT_TRUE(Button("btnPotvrd")->hasFocus());
    QTest::keyClick(Handle(), Qt::Key_F5);
    EXPECT_EQ(State().aSecret[0], 0);
    EXPECT_FALSE(Button("btnPotvrd")->isEnabled());
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("9940"));
    FillByDoubleClick(secret);
    QTest::keyClick(Handle(), Qt::Key_Space);
    ASSERT_TRUE(State().bGameRunning);
    EXPECT_EQ(State().iScore, kStartScore - 60) << "the game starts with the charged score";
    EXPECT_TRUE(Item("mm1Ulozit")->isEnabled());

    dialogs.ExpectMessage(MessageText(kMsgSolvedOnRow, 1));
    dialogs.ExpectQuestion(QuestionText(kQuestionRecordNotAllowed), DialogAnswer::Ok);
    FillByDoubleClick(secret);
    QTest::keyClick(Handle(), Qt::Key_Space);
    EXPECT_FALSE(State().bGameRunning);
    EXPECT_FALSE(Item("mm1Ulozit")->isEnabled());
}

// Ctrl+F2 asks before abandoning a running game; F4 is dead while a game runs and switches the
// game type again once the game is given up with F10.
TEST_F(WindowGame, RandomGameAndGameTypeKeys) {
    StartGame();
    QTest::keyClick(Handle(), Qt::Key_F4);
    EXPECT_EQ(State().iGameType, 1);
    dialogs.ExpectQuestion(QuestionText(kQuestionAbandon), DialogAnswer::No);
    QTest::keyClick(Handle(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(State().bGameRunning);
    DoubleClick(TrayCentre(13));
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    QTest::keyClick(Handle(), Qt::Key_F10);
    QTest::keyClick(Handle(), Qt::Key_F4);
    EXPECT_EQ(State().iGameType, 2);
    QTest::keyClick(Handle(), Qt::Key_F4);
    EXPECT_EQ(State().iGameType, 1);
    QTest::keyClick(Handle(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_FALSE(State().bGameRunning) << "no question when no game runs";
    EXPECT_TRUE(Button("btnNovaP")->hasFocus());
}

// With "Čas" off (Ctrl+T) the first cube leaves the clock stopped and locks the item, the score
// panel shows the time-off text, and a solved game offers no record.
TEST_F(WindowGame, TimeSwitchedOffByCtrlT) {
    Start();
    QTest::keyClick(Handle(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(State().bTimeOn);
    random.QueueSecret(kSecret);
    QTest::keyClick(Handle(), Qt::Key_F2);
    EXPECT_TRUE(Item("mm2Cas")->isEnabled()) << "still free before the first cube";
    DoubleClick(TrayCentre(13));
    EXPECT_FALSE(window->GameTimer()->isActive());
    EXPECT_FALSE(Item("mm2Cas")->isEnabled());
    QTest::keyClick(Handle(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(State().bTimeOn);
    DoubleClick(SlotCentre(0, 1));
    EXPECT_EQ(State().iScore, kStartScore - 4);
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("! Čas !"));
    dialogs.ExpectMessage(MessageText(kMsgSolvedOnRow, 1));
    FillByDoubleClick(kSecret);
    QTest::keyClick(Handle(), Qt::Key_Space);
    EXPECT_FALSE(State().bGameRunning);
    EXPECT_TRUE(Item("mm2Cas")->isEnabled());
}

// Space is the key of "OK" alone. A button that is disabled or hidden while it has the focus
// ("Nová hra - počítač" after its own click, "Potvrdiť" after confirming) leaves no button
// focused behind it, so Space on an incomplete row presses no other button.
TEST_F(WindowGame, SpaceOnAnIncompleteRowPressesNoButton) {
    Start();
    int pressed = 0;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    random.QueueSecret(kSecret);
    ClickButton("btnNovaP");
    ASSERT_TRUE(State().bGameRunning);
    pressed = 0;
    DoubleClick(TrayCentre(13));
    QTest::keyClick(Handle(), Qt::Key_Space);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(State().iRow, 1);

    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    QTest::keyClick(Handle(), Qt::Key_F10);
    ClickButton("btnNovaH");
    FillByDoubleClick({1, 2, 3, 4, 5, 6, 7});
    ClickButton("btnPotvrd");
    ASSERT_TRUE(State().bGameRunning);
    pressed = 0;
    DoubleClick(TrayCentre(13));
    QTest::keyClick(Handle(), Qt::Key_Space);
    EXPECT_EQ(pressed, 0);
}

} // namespace
