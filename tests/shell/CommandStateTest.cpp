// The command state: the freshly built window, the operations that switch several commands at
// once, and the game-type marks.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "shell/CommandState.h"
#include "shell/MenuTree.h"

namespace {

// The fresh state must mirror the menu tree. For each command with a menu name, its enabled flag
// must equal the item's initial flag, and for checkable items so must its checked flag. Commands
// with an empty sMenu have no item and are skipped.
TEST(CommandState, StartsAsTheFormAndTheMenuTree) {
    const CommandState commands;
    for (int i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        const CommandBinding& binding = BindingOf(command);
        if (binding.sMenu.empty())
            continue;
        const MenuNode* item = FindMenuItem(MainMenu(), binding.sMenu);
        ASSERT_NE(item, nullptr) << binding.sMenu;
        EXPECT_EQ(commands.IsMenuEnabled(command), item->bEnabled) << binding.sMenu;
        if (item->bCheckable) {
            EXPECT_EQ(commands.IsChecked(command), item->bChecked) << binding.sMenu;
        }
    }
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsVisible(Command::Potvrd));
    EXPECT_FALSE(commands.IsVisible(Command::Zasahy));
    EXPECT_FALSE(commands.IsVisible(Command::Bloky));
    EXPECT_FALSE(commands.IsEnabled(Command::Archiv));
    EXPECT_EQ(commands.MarkedGameType(), 1);
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled());
}

// A command's button and its menu item keep separate enabled flags. IsEnabled follows the button
// when the command has one, and the menu item for menu-only commands such as RStart.
TEST(CommandState, ButtonAndMenuItemMayDiffer) {
    CommandState commands;
    commands.EnableButton(Command::Zasahy, true);
    EXPECT_TRUE(commands.IsButtonEnabled(Command::Zasahy));
    EXPECT_FALSE(commands.IsMenuEnabled(Command::Zasahy));
    EXPECT_TRUE(commands.IsEnabled(Command::Zasahy)) << "the button decides";
    commands.Enable(Command::RStart, true);
    EXPECT_TRUE(commands.IsEnabled(Command::RStart)) << "a menu-only command";
    // Revision must change whenever an enabled flag changes, so comparing two values reveals that
    // something moved.
    const unsigned revision = commands.Revision();
    commands.Enable(Command::RStart, false);
    EXPECT_NE(commands.Revision(), revision);
}

TEST(CommandState, EnableNewGameCommands) {
    CommandState commands;
    GameState state;
    state.bBlocking = false;
    commands.Enable(Command::Ulozit, true);
    // With no game running and bBlocking false, type 2 enables NovaP and disables NovaH. Ulozit,
    // which the test enabled beforehand, is left as it was, and Bloky stays hidden.
    EnableNewGameCommands(commands, state, 2, false);
    EXPECT_TRUE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsEnabled(Command::NovaH));
    EXPECT_TRUE(commands.IsEnabled(Command::Ulozit)) << "only enabling NovaH disables it";
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled()) << "no game runs";
    EXPECT_FALSE(commands.IsVisible(Command::Bloky));

    state.bGameRunning = true;
    state.bBlocking = true;
    // A running game disables NovaP and the game-type choice (menu items included), and bBlocking
    // makes Bloky visible.
    EnableNewGameCommands(commands, state, 0, false);
    EXPECT_FALSE(commands.IsEnabled(Command::NovaP));
    EXPECT_FALSE(commands.IsGameTypeChoiceEnabled());
    EXPECT_FALSE(commands.IsMenuEnabled(Command::Trening));
    EXPECT_TRUE(commands.IsVisible(Command::Bloky));

    state.bLoadedGame = true;
    // With bLoadedGame set and true passed, NovaH is enabled, Ulozit disabled and the type choice
    // re-enabled. The call also clears state.bLoadedGame, so it writes to the game state, not only
    // to the commands.
    EnableNewGameCommands(commands, state, 0, true);
    EXPECT_TRUE(commands.IsEnabled(Command::NovaH));
    EXPECT_FALSE(commands.IsEnabled(Command::Ulozit));
    EXPECT_TRUE(commands.IsGameTypeChoiceEnabled());
    EXPECT_FALSE(state.bLoadedGame) << "enabling the type choice forgets the loaded game";
}

TEST(CommandState, GameTypeMarksAndF4) {
    CommandState commands;
    GameState state;
    // Marking type 2 checks Trening and unchecks Klasika. The F4 shortcut then belongs to type 1,
    // the unmarked one, and type 2 has none.
    MarkGameType(commands, 2);
    EXPECT_TRUE(commands.IsChecked(Command::Trening));
    EXPECT_FALSE(commands.IsChecked(Command::Klasika));
    EXPECT_EQ(commands.GameTypeShortcut(1), "F4");
    EXPECT_EQ(commands.GameTypeShortcut(2), "");
    // Turning the choice off greys both menu items and the other type's button, but the marked
    // type's button stays enabled.
    EnableGameTypeChoice(commands, state, false);
    EXPECT_FALSE(commands.IsMenuEnabled(Command::Klasika));
    EXPECT_FALSE(commands.IsButtonEnabled(Command::Klasika)) << "the other type's tab is grey";
    EXPECT_TRUE(commands.IsButtonEnabled(Command::Trening)) << "the current type's tab";
}

// The first TakeFocusRequest consumes the request; the second returns an empty optional.
TEST(CommandState, FocusRequestIsTakenOnce) {
    CommandState commands;
    commands.RequestFocus(Command::Potvrd);
    EXPECT_EQ(commands.TakeFocusRequest(), Command::Potvrd);
    EXPECT_FALSE(commands.TakeFocusRequest().has_value());
}

} // namespace
