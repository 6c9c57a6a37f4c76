// The main window's shell: the form and its controls at their places, the menu built from the
// menu table, the start-up sequence (folders, placement, configuration, screen check), the
// status bar and the command state in a game, backgrounds and game-type tabs, and the ways out
// (Esc, close box, evaluation column, exit question), minimising, and that every caption fits.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>

#include "WindowFixture.h"
#include "records/RecordsFile.h"
#include "ui/Look.h"

namespace {

// Fixture for the tests of the window shell. Its helpers read widgets by object name and convert
// geometry to the client area's coordinates, which are the coordinates used by the tables of
// places below.
class WindowShell : public WindowFixture {
protected:
    // Maps the widget's top-left corner into the client widget and keeps its size. A widget nested
    // in a panel is therefore compared by where it is drawn, not by its offset in its parent.
    QRect ClientRect(const QWidget* widget) {
        return QRect(widget->mapTo(window->Client(), QPoint(0, 0)), widget->size());
    }
    // Looks up any descendant of the window by object name. When no widget has that name,
    // findChild gives null.
    QWidget* Named(const char* name) {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    BevelPanel* PanelNamed(const char* name) {
        return window->findChild<BevelPanel*>(QString::fromLatin1(name));
    }
    // One tick of the game clock, delivered through the timer's own signal.
    void Tick(int seconds = 1) {
        clock.Advance(seconds);
        QMetaObject::invokeMethod(window->GameTimer(), "timeout");
    }
};

// Checks the fixed form: the title, the client size, the fixed window size, the title-bar buttons,
// the client area sitting just below the menu bar, and the font size.
TEST_F(WindowShell, FormAsDescribed) {
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Mervolan  1.7"));
    EXPECT_EQ(window->Client()->size(), QSize(780, 522));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->Client()->pos().y(), window->menuBar()->height());
    EXPECT_EQ(window->font().pixelSize(), 11) << "8 points";

    struct Place {
        const char* name;
        QRect rect;
    };
    // Each rectangle is in client coordinates, through ClientRect. For example, the status bar
    // spans the full 780 pixels and fills the last 22 rows of the 522-pixel client height (500 +
    // 22 = 522).
    const Place places[] = {
        {"pnlVysledok", {54, 8, 364, 32}},   {"pnlCisla", {8, 52, 38, 428}},
        {"pnlPrac", {54, 52, 364, 428}},     {"pnlHodnotenie", {426, 52, 108, 428}},
        {"pnlKocky", {542, 332, 230, 148}},  {"pnlTlacitka", {542, 160, 230, 97}},
        {"imgLogo", {542, 8, 230, 114}},     {"pnlHra_2", {600, 132, 58, 18}},
        {"pnl3", {746, 132, 13, 18}},        {"lblZasah", {639, 268, 44, 16}},
        {"pnlZasah", {686, 264, 9, 22}},     {"lblMimo", {716, 268, 38, 16}},
        {"pnlMimo", {756, 264, 9, 22}},      {"lblNeprekon", {548, 278, 78, 13}},
        {"btnZasahy", {549, 306, 85, 20}},   {"btnBeton", {642, 306, 30, 20}},
        {"btnBloky", {680, 306, 85, 20}},    {"btnPotvrd", {444, 12, 72, 25}},
        {"btnZnacRiad", {15, 36, 24, 12}},   {"pnlK_0", {460, 253, 40, 22}},
        {"pnlKP_8", {370, 452, 40, 22}},     {"pnlK_1", {549, 339, 40, 22}},
        {"pnlK_25", {725, 451, 40, 22}},     {"pnlKryt1", {56, 54, 359, 423}},
        {"pnlKryt2", {56, 10, 360, 28}},     {"pnlKryt3", {428, 54, 104, 424}},
        {"pnlKryt4", {10, 54, 34, 424}},     {"pnlKryt5", {544, 334, 226, 144}},
        {"pnlHSkore", {56, 54, 360, 424}},   {"pnlKCas", {4, 9, 49, 17}},
        {"stbrStavRiad", {0, 500, 780, 22}}, {"imgFoto1", {56, 54, 360, 424}},
        {"btnNovaP", {549, 167, 109, 25}},   {"btnNovaH", {664, 167, 101, 25}},
        {"btnNastavit", {549, 196, 61, 25}}, {"btnVzdat", {616, 196, 65, 25}},
        {"btnZrusit", {687, 196, 78, 25}},   {"btnOk", {549, 225, 159, 25}},
        {"btnArchiv", {714, 225, 51, 25}},
    };
    // ASSERT stops this test at the first missing name, so ClientRect is never given a null
    // widget.
    for (const Place& place : places) {
        QWidget* widget = Named(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(ClientRect(widget), place.rect) << place.name;
    }
    struct Look {
        const char* name;
        Bevel outer;
        int width;
    };
    // The tray cube pnlK_7 is the only entry with a bevel width of 3. The cover pnlKryt1 has no
    // outer bevel and a width of 1.
    const Look looks[] = {{"pnlVysledok", Bevel::Lowered, 2}, {"pnlCisla", Bevel::Raised, 2},
                          {"pnlPrac", Bevel::Lowered, 2},     {"pnlHodnotenie", Bevel::Raised, 2},
                          {"pnlKocky", Bevel::Lowered, 2},    {"pnlTlacitka", Bevel::Lowered, 2},
                          {"pnlK_7", Bevel::Raised, 3},       {"pnlKryt1", Bevel::None, 1}};
    for (const Look& look : looks) {
        EXPECT_EQ(PanelNamed(look.name)->BevelOuter(), look.outer) << look.name;
        EXPECT_EQ(PanelNamed(look.name)->BevelWidth(), look.width) << look.name;
    }
    // Hidden at start: covers, overlays, spare tabs, the record labels, the side buttons.
    for (const char* name :
         {"pnlKryt1", "pnlKryt5", "pnlHSkore", "pnlInform", "pnlHra_3", "pnlHra_4", "lblRekord",
          "lblNeprekon", "btnPotvrd", "btnZasahy", "btnBeton", "btnZnacRiad", "pnlK_0", "pnlKP_1",
          "pnlCiarka", "pnlKCas"})
        EXPECT_FALSE(Named(name)->isVisible()) << name;
    // A tray cube exists and is visible before any game starts, but it stays disabled until a game
    // enables the tray.
    EXPECT_TRUE(PanelNamed("pnlK_3")->isVisible());
    EXPECT_FALSE(PanelNamed("pnlK_3")->isEnabled()) << "the tray waits for a game";
    EXPECT_FALSE(PanelNamed("pnlK_20")->isVisible()) << "19 cubes by default";
    EXPECT_EQ(PanelNamed("lblZasah")->FontColour(), QColor(100, 100, 100));
    EXPECT_EQ(PanelNamed("lblZasah")->FontSize(), 10);
    EXPECT_EQ(PanelNamed("lblNeprekon")->FontColour(), QColor(128, 0, 0));
    EXPECT_EQ(PanelNamed("pnlZasah")->Colour(), QColor(Qt::black));
    EXPECT_EQ(PanelNamed("pnlMimo")->Colour(), QColor(Qt::white));

    struct Hint {
        const char* name;
        const char* hint;
    };
    // The tips are UTF-8 literals and are converted with fromUtf8, so the accented letters compare
    // exactly.
    const Hint hints[] = {
        {"btnNovaP", "Novú hru zadá počítač  ( F2 )"},
        {"btnNovaH", "Novú hru zadá druhý hráč  ( F3 )"},
        {"btnNastavit", "Nastaviť hru  ( F8 )"},
        {"btnVzdat", "Predčasné ukončenie hry s otvorením výsledkovej oblasti  (F10)"},
        {"btnZrusit", "Zrušiť editovaný riadok  ( F5 )"},
        {"btnOk", "Potvrdenie editovaného riadku"},
        {"btnArchiv", "Zobrazenie rekordnej hry"},
        {"btnZasahy", "Zadať všetky zásahy  (F6)"},
        {"btnBeton", "Zablokovať všetky istotne nepoužité kocky  (F7)"},
        {"btnBloky", "Odblokovať všetky blokované kocky"},
        {"btnPotvrd", "Potvrdiť zadanú výsledkovú oblasť"},
        {"btnZnacRiad", "Zmazať označenie riadkov"},
        {"pnlHra_1", "Klasický Master Mind  (F4)"},
        {"pnlHra_2", "Nový typ hry  (F4)"},
        {"lblZasah", "Kocka je na správnom mieste"},
        {"pnlMimo", "Kocka je na nesprávnom mieste"},
    };
    for (const Hint& hint : hints)
        EXPECT_EQ(Named(hint.name)->toolTip(), QString::fromUtf8(hint.hint)) << hint.name;
    // Tooltips appear after a one-second hover; this comes from the application-wide style hint.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
}

// Checks the row labels, secret slots, work slots and reveal panels that the window creates at run
// time rather than in the fixed form, then their colours and stacking once a game starts.
TEST_F(WindowShell, RunTimeControlsOfTheBoard) {
    Start();
    for (int r = 1; r <= 15; ++r) {
        // lblRow is indexed from 1 to 15, matching the row numbers.
        BevelPanel* label = window->Surface().lblRow[static_cast<std::size_t>(r)];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), Named("pnlCisla"));
        EXPECT_EQ(label->geometry().right() + 1, 30) << r;
        // Rows are stacked upward in steps of 28 pixels. Row 1 sits at y 400 and row 15 at 400 -
        // 28 x 14 = 8.
        EXPECT_EQ(label->y(), 400 - 28 * (r - 1)) << r;
        // Rows below 10 get two leading spaces so single digits line up with two-digit ones: row 7
        // shows "  7" and row 12 shows "12".
        EXPECT_EQ(label->Caption(),
                  (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r));
        EXPECT_EQ(label->FontSize(), 12);
        EXPECT_TRUE(label->Bold());
        EXPECT_EQ(label->FontColour(), QColor(192, 192, 192));
        // The label of row r lines up with the cubes of row r.
        EXPECT_EQ(ClientRect(label).top(), RowTop(r));
    }
    // The open secret row: 7 slots in the result area, the eighth hidden.
    for (int i = 0; i < 8; ++i) {
        BevelPanel* slot = window->Surface().pnlSecretSlot[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot->isVisible(), i < 7) << i;
        if (i < 7) {
            // The slots are spaced 44 pixels apart: a 40-pixel slot plus a 4-pixel gap. Slot 6
            // therefore starts at 62 + 264 = 326.
            EXPECT_EQ(slot->geometry(), QRect(62 + 44 * i, 13, 40, 22));
        }
        EXPECT_FALSE(window->Surface().pnlWorkSlot[static_cast<std::size_t>(i)]->isVisible());
        EXPECT_FALSE(window->Surface().pnlReveal[static_cast<std::size_t>(i)]->isVisible());
    }

    random.QueueSecret({1, 2, 3, 4, 5, 6, 7});
    ClickButton("btnNovaP");
    // Once the game starts, the secret slot turns the covered grey and the row-1 label changes
    // from silver to the darker current-row colour.
    EXPECT_EQ(window->Surface().pnlSecretSlot[0]->Colour(), QColor(184, 184, 184));
    EXPECT_EQ(window->Surface().lblRow[1]->FontColour(), QColor(100, 100, 100));
    // Stacking: the working slot lies over the board, and a placed cube over the slot.
    EXPECT_EQ(window->Client()->childAt(SlotCentre(0, 1)), window->Surface().pnlWorkSlot[0]);
    DoubleClick(TrayCentre(9));
    EXPECT_EQ(window->Client()->childAt(SlotCentre(0, 1)), Cube(9));
    // With 8 positions the last cube and peg stay inside the board and the evaluation column.
    EXPECT_EQ(PositionLeft(7) + 40, 410);
    EXPECT_EQ(PegLeft(7) + 9, 527);
}

// Compares the menu bar with the MainMenu table, item by item and level by level, then checks the
// initial enabled and checked states.
TEST_F(WindowShell, MenuFollowsTheTable) {
    Start();
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    // Every item, separator and hidden item at its position with caption, shortcut and state.
    std::function<void(const QList<QAction*>&, const MenuNode&, const std::string&)> compare =
        [&](const QList<QAction*>& actions, const MenuNode& node, const std::string& path) {
            // Inside a lambda, a failed ASSERT returns only from the lambda. A size mismatch in
            // one submenu therefore skips that submenu, and the comparison of its siblings
            // continues.
            ASSERT_EQ(actions.size(), static_cast<qsizetype>(node.aItems.size())) << path;
            for (std::size_t i = 0; i < node.aItems.size(); ++i) {
                const MenuNode& item = node.aItems[i];
                QAction* action = actions[static_cast<qsizetype>(i)];
                const std::string where = path + "/" + std::to_string(i);
                EXPECT_EQ(action->isSeparator(), item.bSeparator) << where;
                EXPECT_EQ(action->isVisible(), item.bVisible) << where;
                if (item.bSeparator)
                    continue;
                EXPECT_EQ(action->text().toStdString(), item.sCaption) << where;
                if (item.aItems.empty()) {
                    // The shortcut is rendered as PortableText so the string does not depend on
                    // the platform's native key names.
                    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText).toStdString(),
                              item.sShortcut)
                        << where;
                    EXPECT_EQ(action->isCheckable(), item.bCheckable) << where;
                } else {
                    ASSERT_NE(action->menu(), nullptr) << where;
                    // The recursion goes through the std::function itself, because a plain lambda
                    // cannot name itself. The path, for example "/1/3", shows in failures which
                    // item differs.
                    compare(action->menu()->actions(), item, where);
                }
            }
        };
    compare(menus, MainMenu(), "");
    // The initial states of the form.
    for (const char* name : {"mm1Ulozit", "mm1RStart", "mm1Spat", "mm1Zrus", "mm1Test", "mm1Zasahy",
                             "mm1Beton", "mm1Obnov", "mm1OK", "mm1Vzdat", "mm2Hra1"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    for (const char* name : {"mm2Klasika", "mm2Pozic7", "mm2Kocky19", "mm2Foto1", "mm2Info",
                             "mm2Cas", "mm2Skore", "mm1AutoUloz", "mm2Slo"})
        EXPECT_TRUE(Item(name)->isChecked()) << name;
    for (const char* name : {"mm2Trening", "mm2Pozic5", "mm2Text1", "mm1KCas", "mm1UpozExit"})
        EXPECT_FALSE(Item(name)->isChecked()) << name;
    // The common folder was prepared, so synchronization is offered.
    EXPECT_TRUE(Item("mm1Synchro")->isEnabled());
    EXPECT_TRUE(Item("mm1SynchroStart")->isEnabled());
}

// Buttons and their menu items are enabled together at every step of a game.
TEST_F(WindowShell, CommandStateThroughAGame) {
    Start();
    struct Pair {
        const char* button;
        const char* item;
    };
    const Pair pairs[] = {{"btnNovaP", "mm2NovaP"},
                          {"btnNovaH", "mm2NovaH"},
                          {"btnOk", "mm1OK"},
                          {"btnZrusit", "mm1Zrus"},
                          {"btnVzdat", "mm1Vzdat"}};
    // The flags are read in the same order as pairs, one per pair, so every call must pass exactly
    // five values.
    const auto expect = [&](const char* step, std::initializer_list<bool> enabled) {
        auto on = enabled.begin();
        for (const Pair& pair : pairs) {
            EXPECT_EQ(Button(pair.button)->isEnabled(), *on) << step << ": " << pair.button;
            EXPECT_EQ(Item(pair.item)->isEnabled(), *on) << step << ": " << pair.item;
            ++on;
        }
    };
    expect("idle", {true, true, false, false, false});
    random.QueueSecret({1, 2, 3, 4, 5, 6, 7});
    QTest::keyClick(Handle(), Qt::Key_F2);
    ASSERT_TRUE(State().bGameRunning);
    // Only "give up" is offered until a cube is placed: a fresh row has nothing to confirm or
    // cancel.
    expect("new game", {false, false, false, false, true});
    EXPECT_TRUE(Item("mm1RStart")->isEnabled());
    EXPECT_FALSE(Item("mm2Klasika")->isEnabled());
    EXPECT_FALSE(Named("pnlHra_2")->isEnabled());
    DoubleClick(TrayCentre(8));
    expect("one cube", {false, false, false, true, true});
    // Restarting the game (mm1RStart) is offered only while row 1 is empty. It turns off after the
    // first cube and comes back after F5 empties the row.
    EXPECT_FALSE(Item("mm1RStart")->isEnabled()) << "only while row 1 is empty";
    FillByDoubleClick({9, 10, 11, 12, 13, 14});
    expect("full row", {false, false, true, true, true});
    // F5 cancels the row (60 points in row 1).
    QTest::keyClick(Handle(), Qt::Key_F5);
    EXPECT_EQ(State().iPlaced, 0);
    // The score starts at 10000 and no clock tick has been delivered, so the whole drop to 9940 is
    // the 60 points charged for cancelling.
    EXPECT_EQ(Panel(kPanelScore), QStringLiteral("9940"));
    expect("cancelled", {false, false, false, false, true});
    EXPECT_TRUE(Item("mm1RStart")->isEnabled());
    FillByDoubleClick({8, 9, 10, 11, 12, 13, 14});
    ClickButton("btnOk");
    expect("next row", {false, false, false, false, true});
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    QTest::keyClick(Handle(), Qt::Key_F10);
    expect("given up", {true, true, false, false, false});
    EXPECT_TRUE(Item("mm2Trening")->isEnabled());
    EXPECT_TRUE(Named("pnlHra_2")->isEnabled());
}

// Checks the status bar through a computer game: the idle panels, the game clock and score, the
// panel widths as Info, "Čas" and "Skóre" are hidden, and the application clock.
TEST_F(WindowShell, StatusBarInAGameWithoutTraining) {
    Start();
    // There are 14 panels, each pair being a caption and its value. The indices used below follow
    // this order: 9 is the game time and 11 is the score.
    const char* idle[] = {" Číslo hry:", "104", "8",       "",      "",      "",       "",
                          "B",           "Čas", "0:00:00", "Skóre", "10000", "Rekord", "7451"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Panel(i), QString::fromUtf8(idle[i])) << i;
    const int widths[] = {54, 36, 20, 10, 20, 20, 20, 20, 50, 60, 47, 50, 55, 50};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(window->StatusBar()->PanelWidth(i), widths[i]) << i;
    EXPECT_EQ(window->StatusBar()->PanelBevel(9), Bevel::Lowered);
    EXPECT_EQ(window->StatusBar()->PanelAlignment(8), Qt::AlignRight);

    random.QueueSecret({1, 2, 3, 4, 5, 6, 7});
    ClickButton("btnNovaP");
    EXPECT_FALSE(window->GameTimer()->isActive()) << "the clock waits for the first cube";
    DoubleClick(TrayCentre(9));
    // The game clock starts with the first placed cube, not with the new game, and ticks once a
    // second.
    EXPECT_TRUE(window->GameTimer()->isActive());
    EXPECT_EQ(window->GameTimer()->interval(), 1000);
    Tick();
    EXPECT_EQ(Panel(9), QStringLiteral("0:00:01"));
    EXPECT_EQ(Panel(11), QStringLiteral("9999"));
    // A late tick is charged in full: 3 seconds cost 3 + 1.
    Tick(3);
    EXPECT_EQ(Panel(9), QStringLiteral("0:00:04"));
    EXPECT_EQ(Panel(11), QStringLiteral("9995"));

    // Hiding "Info" gives its 200 pixels to the "Čas" label.
    Item("mm2Info")->trigger();
    EXPECT_FALSE(Item("mm2Info")->isChecked());
    EXPECT_EQ(window->StatusBar()->PanelWidth(0), 0);
    // The widths of panels 0 to 7 add up to 54 + 36 + 20 + 10 + 20 + 20 + 20 + 20 = 200. Panel 8's
    // own 50 plus these 200 gives 250.
    EXPECT_EQ(window->StatusBar()->PanelWidth(8), 250);
    // "Čas" off shows the time-off text instead of the score.
    QTest::keyClick(Handle(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Item("mm2Cas")->isChecked());
    EXPECT_EQ(Panel(11), QStringLiteral("! Čas !"));
    // Panel 10's own 47, plus panel 8's 250 after the step above, plus panel 9's 60 gives the
    // width checked here.
    EXPECT_EQ(window->StatusBar()->PanelWidth(10), 47 + 250 + 60);
    Item("mm2Skore")->trigger();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(window->StatusBar()->PanelWidth(i), 0) << i;

    // The application clock runs from start-up.
    EXPECT_TRUE(window->AppTimer()->isActive());
    // The clock counts in days, so one second is 1/86400. The caption shows 0:01:09: the 4 seconds
    // advanced by the two ticks above plus these 65.
    clock.now += 65.0 / 86400.0;
    QMetaObject::invokeMethod(window->AppTimer(), "timeout");
    EXPECT_EQ(window->Surface().pnlKCas->Caption(), QStringLiteral("0:01:09"));
}

// The clock panel shows the elapsed time read at each tick while every tick takes a point: a
// tick that came early would show a second less than the points it took.
TEST_F(WindowShell, ClockTimersNeverTickEarly) {
    Start();
    EXPECT_EQ(window->GameTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(window->AppTimer()->timerType(), Qt::PreciseTimer);
}

// A configuration file of 100 bytes of 0x01 must be rejected with message 7. The program then runs
// on the defaults: 7 positions, 19 cubes and background 2, shown by mm2Foto1.
TEST_F(WindowShell, DamagedConfigurationGivesMessage7AndTheDefaults) {
    std::filesystem::create_directories(DataFolder());
    // The stream is a temporary, so the file is closed and flushed before Start reads it.
    std::ofstream(DataFolder() / kConfigFileName, std::ios::binary) << std::string(100, '\1');
    dialogs.ExpectMessage(MessageText(kMsgConfigDamaged));
    Start();
    EXPECT_EQ(State().iPositions, 7);
    EXPECT_EQ(State().iCubes, 19);
    EXPECT_TRUE(Item("mm2Pozic7")->isChecked());
    EXPECT_TRUE(Item("mm2Foto1")->isChecked());
    EXPECT_TRUE(window->Surface().aBackgrounds[2]->isVisible());
    EXPECT_EQ(Panel(1), QStringLiteral("104"));
}

// Each value written into the configuration must show in the matching checked menu item or visible
// control after start-up.
TEST_F(WindowShell, LoadedConfigurationSetsVariantMenusAndOptions) {
    WriteConfiguration([](GameState& s) {
        s.iPositions = 5;
        s.iCubes = 11;
        s.bShowHits = true;
        // Background -1 means no picture, so every background label stays hidden.
        s.iBackground = -1;
        s.bShowTotalTime = true;
        s.bAutoSave = false;
        s.bExitWarning = true;
    });
    Start();
    EXPECT_TRUE(Item("mm2Pozic5")->isChecked());
    EXPECT_FALSE(Item("mm2Pozic7")->isChecked());
    EXPECT_TRUE(Item("mm2Kocky11")->isChecked());
    EXPECT_TRUE(Item("mm1KCas")->isChecked());
    EXPECT_FALSE(Item("mm1AutoUloz")->isChecked());
    EXPECT_TRUE(Item("mm1UpozExit")->isChecked());
    EXPECT_TRUE(window->Surface().pnlKCas->isVisible());
    for (QLabel* picture : window->Surface().aBackgrounds)
        EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(Panel(4), QStringLiteral("A"));
    // With 11 cubes the tray ends at cube 11. With 5 positions the secret row ends at slot 4.
    EXPECT_TRUE(PanelNamed("pnlK_11")->isVisible());
    EXPECT_FALSE(PanelNamed("pnlK_12")->isVisible());
    EXPECT_TRUE(window->Surface().pnlSecretSlot[4]->isVisible());
    EXPECT_FALSE(window->Surface().pnlSecretSlot[5]->isVisible());
}

// A game file in the program's Data folder must be found under the per-user data folder after
// start-up, and synchronization is offered because a common folder exists.
TEST_F(WindowShell, FoldersAtStartUp) {
    std::filesystem::create_directories(ProgramFolder() / "Data");
    std::ofstream(ProgramFolder() / "Data" / "Prva_hra.mvg") << "game";
    Start();
    EXPECT_EQ(State().sProgramFolder, ProgramFolder().string());
    EXPECT_EQ(State().sDataFolder, DataFolder().string());
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Data" / "Prva_hra.mvg"));
    EXPECT_TRUE(State().bSyncAvailable);
}

// With "Synchronizácia pri štarte" a damaged common records file is replaced by the user's at
// start-up; without it the common folder is left alone.
TEST_F(WindowShell, SynchronizationAtStartWhenChosen) {
    // The user's records file, in the program folder, is a valid image of the built-in game table.
    // The common copy is a 10-byte damaged file, so the two sizes show whether the common copy was
    // replaced.
    std::ofstream(ProgramFolder() / kRecordsFileName, std::ios::binary)
        << RecordsImage(BuiltInGameTable());
    const std::filesystem::path common = CommonBase() / "Velkor" / "Mervolan.dat";
    std::filesystem::create_directories(common);
    std::ofstream(common / kRecordsFileName, std::ios::binary) << std::string(10, 'x');

    // This first start runs without bSyncAtStart and must leave the common file at its 10 bytes.
    Start();
    EXPECT_EQ(std::filesystem::file_size(common / kRecordsFileName), 10u);
    // The first window is destroyed before the configuration is rewritten and the second window
    // starts.
    window.reset();

    WriteConfiguration([](GameState& s) { s.bSyncAtStart = true; });
    Start();
    EXPECT_TRUE(Item("mm1SynchroStart")->isChecked());
    EXPECT_EQ(std::filesystem::file_size(common / kRecordsFileName), 6528u);
    // Synchronization must remove its lock file when it finishes.
    EXPECT_FALSE(std::filesystem::exists(common / kLockFileName));
}

// Builds the window by hand from a context without a per-user base. Start would supply the full
// context.
TEST_F(WindowShell, WithoutDataFolderTheProgramFolderServesAndSyncIsOff) {
    ShellContext context = Context();
    context.bases.perUser.reset();
    window = std::make_unique<Tfrm_Logic>(context);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // With no per-user base, the program folder serves as the data folder and synchronization is
    // unavailable. Both synchronization items are disabled, and the start-up item is unchecked.
    EXPECT_EQ(State().sDataFolder, ProgramFolder().string());
    EXPECT_FALSE(State().bSyncAvailable);
    EXPECT_FALSE(Item("mm1Synchro")->isEnabled());
    EXPECT_FALSE(Item("mm1SynchroStart")->isEnabled());
    EXPECT_FALSE(Item("mm1SynchroStart")->isChecked());
    // The settings are saved beside the program then.
    QTest::keyClick(Handle(), Qt::Key_Escape);
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / kConfigFileName));
}

// With no common base, the synchronization options read from the configuration are cleared when
// the window is activated, not when it is constructed.
TEST_F(WindowShell, ActivationSwitchesSynchronizationOffWithoutCommonFolder) {
    WriteConfiguration([](GameState& s) {
        s.bSyncAtStart = true;
        s.bSyncNewRecord = true;
    });
    ShellContext context = Context();
    context.bases.common.reset();
    window = std::make_unique<Tfrm_Logic>(context);
    // This check runs before show, while the items still reflect the configuration as read.
    EXPECT_TRUE(Item("mm1SynchroStart")->isChecked()) << "as read, until the activation";
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_FALSE(State().bSyncAtStart);
    EXPECT_FALSE(State().bSyncNewRecord);
    EXPECT_FALSE(Item("mm1SynchroStart")->isChecked());
    EXPECT_FALSE(Item("mm1SynchroStart")->isEnabled());
    EXPECT_FALSE(Item("mm1Synchro")->isEnabled());
}

// Esc must end the program once, hide the window, stop the application clock, free the run-time
// controls and save the settings changed just before.
TEST_F(WindowShell, EscQuitsAndSavesTheSettings) {
    Start();
    Item("mm1KCas")->trigger();
    EXPECT_TRUE(State().bShowTotalTime);
    QTest::keyClick(Handle(), Qt::Key_Escape);
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(window->Closing());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->AppTimer()->isActive());
    EXPECT_EQ(window->Surface().lblRow[1], nullptr) << "run-time controls freed";
    EXPECT_EQ(window->Surface().pnlWorkSlot[0], nullptr);
    // The saved file is read back through LoadConfiguration, so the test checks the changed option
    // itself, not only the file size.
    ASSERT_EQ(std::filesystem::file_size(DataFolder() / kConfigFileName), 240u);
    GameState saved;
    ASSERT_EQ(LoadConfiguration(DataFolder(), saved), ConfigLoadOutcome::Loaded);
    EXPECT_TRUE(saved.bShowTotalTime);
}

// Autosave is off and a cube has been placed. Esc still quits, but the configuration file's write
// time must not change.
TEST_F(WindowShell, EscDuringAGameQuitsWithoutSavingTheGame) {
    WriteConfiguration([](GameState& s) { s.bAutoSave = false; });
    Start();
    random.QueueSecret({1, 2, 3, 4, 5, 6, 7});
    ClickButton("btnNovaP");
    DoubleClick(TrayCentre(8));
    const auto before = std::filesystem::last_write_time(DataFolder() / kConfigFileName);
    QTest::keyClick(Handle(), Qt::Key_Escape);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(std::filesystem::last_write_time(DataFolder() / kConfigFileName), before);
}

// With the exit warning on, Esc and the close box each ask first. No keeps the window open; Yes
// ends the program.
TEST_F(WindowShell, ExitQuestionWhenChosen) {
    WriteConfiguration([](GameState& s) { s.bExitWarning = true; });
    Start();
    dialogs.ExpectQuestion(QuestionText(kQuestionQuit), DialogAnswer::No);
    QTest::keyClick(Handle(), Qt::Key_Escape);
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(window->isVisible());
    // The close box asks once; No keeps the window open.
    dialogs.ExpectQuestion(QuestionText(kQuestionQuit), DialogAnswer::No);
    // close() returns false when the close event is ignored, which is how No is seen here.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(terminated, 0);
    dialogs.ExpectQuestion(QuestionText(kQuestionQuit), DialogAnswer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(terminated, 1);
    // Three questions were shown: two answered No and one answered Yes. Yes ends the program
    // without asking again.
    EXPECT_EQ(dialogs.Shown().size(), 3u) << "no second question after Yes";
}

// (480, 300) lies inside the evaluation column, which spans x 426 to 534 and y 52 to 480.
TEST_F(WindowShell, ClickOnTheEvaluationColumnQuits) {
    Start();
    Click(QPoint(480, 300));
    EXPECT_EQ(terminated, 1);
}

// (600, 60) lies on the logo, which spans x 542 to 772 and y 8 to 122. The window is restored and
// activated before F12, so the key reaches an active window.
TEST_F(WindowShell, LogoAndF12Minimise) {
    Start();
    Click(QPoint(600, 60));
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_FALSE(window->isMinimized());
    QTest::keyClick(Handle(), Qt::Key_F12);
    EXPECT_TRUE(window->isMinimized());
}

// A screen 799 pixels wide is refused with the Slovak message. The window closes before it is
// placed, so Placement stays empty.
TEST_F(WindowShell, ScreenNarrowerThan800IsRefused) {
    dialogs.ExpectMessage(QString::fromUtf8(
        "Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov."));
    Start(QSize(799, 600));
    EXPECT_TRUE(window->Closing());
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(window->Placement().has_value());
}

// With language 2 the screen message is in English. The exit question is still asked, and Yes ends
// the program.
TEST_F(WindowShell, ScreenMessageInTheConfiguredLanguageWithTheExitQuestion) {
    WriteConfiguration([](GameState& s) {
        s.iLanguage = 2;
        s.bExitWarning = true;
    });
    dialogs.ExpectMessage("I am sorry, minimum resolution of screen is 800x600 pixels.");
    dialogs.ExpectQuestion(QuestionText(kQuestionQuit), DialogAnswer::Yes);
    Start(QSize(640, 480));
    EXPECT_EQ(terminated, 1);
}

// The placement depends only on the screen size given to Start. An 800x600 screen is accepted and
// the program is not ended.
TEST_F(WindowShell, PlacementOnWideScreens) {
    Start(QSize(800, 600));
    EXPECT_EQ(window->Placement(), (WindowPlace{13, 0}));
    EXPECT_EQ(terminated, 0);
    window.reset();
    Start(QSize(1280, 1024));
    EXPECT_EQ(window->Placement(), (WindowPlace{246, 228}));
}

// (200, 200) lies on the board's background picture. Clicking cycles through the pictures as 2, 3,
// 0, and the matching menu item follows each step.
TEST_F(WindowShell, BackgroundsByClickAndMenu) {
    Start();
    EXPECT_EQ(State().iBackground, 2);
    // A click on the picture shows the next one: Foto 1 -> Foto 2 -> Textúra 1.
    Click(QPoint(200, 200));
    EXPECT_EQ(State().iBackground, 3);
    EXPECT_TRUE(window->Surface().aBackgrounds[3]->isVisible());
    EXPECT_FALSE(window->Surface().aBackgrounds[2]->isVisible());
    EXPECT_TRUE(Item("mm2Foto2")->isChecked());
    EXPECT_FALSE(Item("mm2Foto1")->isChecked());
    Click(QPoint(200, 200));
    EXPECT_EQ(State().iBackground, 0);
    EXPECT_TRUE(Item("mm2Text1")->isChecked());
    // Choosing the checked entry switches the background off; a click on the bare board then
    // does nothing.
    Item("mm2Text1")->trigger();
    EXPECT_EQ(State().iBackground, -1);
    EXPECT_FALSE(Item("mm2Text1")->isChecked());
    for (QLabel* picture : window->Surface().aBackgrounds)
        EXPECT_FALSE(picture->isVisible());
    Click(QPoint(200, 200));
    EXPECT_EQ(State().iBackground, -1);
    Item("mm2Foto1")->trigger();
    EXPECT_EQ(State().iBackground, 2);
    EXPECT_TRUE(Item("mm2Foto1")->isChecked());
}

// Changing a game variant during a game asks whether to abandon it. No keeps the game and the old
// variant checked, even though triggering a checkable action toggles its check.
TEST_F(WindowShell, VariantMenuAsksBeforeAbandoningAGame) {
    Start();
    random.QueueSecret({1, 2, 3, 4, 5, 6, 7});
    ClickButton("btnNovaP");
    dialogs.ExpectQuestion(QuestionText(kQuestionAbandon), DialogAnswer::No);
    Item("mm2Pozic5")->trigger();
    EXPECT_TRUE(State().bGameRunning);
    EXPECT_EQ(State().iPositions, 7);
    EXPECT_TRUE(Item("mm2Pozic7")->isChecked());
    EXPECT_FALSE(Item("mm2Pozic5")->isChecked()) << "the click alone does not check it";
    dialogs.ExpectQuestion(QuestionText(kQuestionAbandon), DialogAnswer::Yes);
    Item("mm2Pozic5")->trigger();
    EXPECT_FALSE(State().bGameRunning);
    EXPECT_EQ(State().iPositions, 5);
    EXPECT_TRUE(Item("mm2Pozic5")->isChecked());
    EXPECT_FALSE(Item("mm2Pozic7")->isChecked());
    // With 5 positions the secret row ends at slot 4, so slot 5 is hidden.
    EXPECT_FALSE(window->Surface().pnlSecretSlot[5]->isVisible());
    EXPECT_TRUE(Button("btnNovaP")->hasFocus());
    // Choosing the checked item again changes nothing and asks nothing.
    Item("mm2Pozic5")->trigger();
    EXPECT_TRUE(Item("mm2Pozic5")->isChecked());
}

// The selected tab sits one pixel lower and one pixel shorter than an unselected one: (133, 17)
// against (132, 18). Both end at y 150.
TEST_F(WindowShell, GameTypeTabs) {
    Start();
    BevelPanel* klasika = PanelNamed("pnlHra_1");
    BevelPanel* trening = PanelNamed("pnlHra_2");
    EXPECT_EQ(ClientRect(klasika), QRect(542, 133, 58, 17)) << "selected: lower and shorter";
    EXPECT_EQ(klasika->BevelOuter(), Bevel::Lowered);
    EXPECT_EQ(klasika->Colour(), QColor(190, 200, 212));
    // F4 belongs to the entry that is not selected, so the same key always switches to the other
    // game type.
    EXPECT_EQ(Item("mm2Trening")->shortcut(), QKeySequence(Qt::Key_F4));
    Click(CentreOf(trening));
    EXPECT_EQ(State().iGameType, 2);
    EXPECT_EQ(ClientRect(trening), QRect(600, 133, 58, 17));
    EXPECT_EQ(ClientRect(klasika), QRect(542, 132, 58, 18));
    EXPECT_EQ(klasika->BevelOuter(), Bevel::Raised);
    EXPECT_TRUE(Item("mm2Trening")->isChecked());
    EXPECT_FALSE(Item("mm2Klasika")->isChecked());
    EXPECT_EQ(Item("mm2Klasika")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(Item("mm2Trening")->shortcut().isEmpty());
    QTest::keyClick(Handle(), Qt::Key_F4);
    EXPECT_EQ(State().iGameType, 1);
}

// Every client widget's caption must fit inside the widget as drawn.
TEST_F(WindowShell, EveryFixedCaptionFits) {
    Start();
    int checked = 0;
    for (QWidget* widget : window->Client()->findChildren<QWidget*>()) {
        EXPECT_TRUE(look::CaptionFits(*widget)) << widget->objectName().toStdString();
        ++checked;
    }
    // The lower bound makes sure the loop actually ran over the form and did not pass on an empty
    // list.
    EXPECT_GT(checked, 100);
    // The hidden side buttons too, with the cubes in number mode.
    WriteConfiguration([](GameState& s) {
        s.iColourMode = 0;
        s.iCubes = 25;
    });
    window.reset();
    Start();
    for (int n = 1; n <= 25; ++n)
        EXPECT_TRUE(look::CaptionFits(*Cube(n))) << n;
}

} // namespace
