// The state of every game command: enabled and visible, per button and per menu item, the
// game-type choice, the check marks of the status-bar groups, and focus requests. The game flow
// switches it; the window mirrors it into its buttons and menu items after every operation.
// Check marks held here: "Info", "Čas", "Skóre" and the two game types. The other check items
// (positions, cubes, backgrounds, languages, options, favourites, best score, information) follow
// the option setter and their own commands, not this state.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct GameState;

// One command, whatever shows it (a button, a menu item or both).
enum class Command {
    NovaP,        // "Nová hra - počítač": btnNovaP, mm2NovaP
    NovaH,        // "Nová hra - hráč": btnNovaH, mm2NovaH
    Potvrd,       // "Potvrdiť": btnPotvrd (button only)
    Ok,           // "OK": btnOk, mm1OK
    Zrusit,       // "Zrušiť riadok": btnZrusit, mm1Zrus
    Vzdat,        // "Vzdať hru": btnVzdat, mm1Vzdat
    RStart,       // "Rýchly štart": mm1RStart (menu only)
    Ulozit,       // "Uložiť ako...": mm1Ulozit (menu only)
    Zasahy,       // "Zadať zásahy": btnZasahy, mm1Zasahy (their enabled states may differ)
    Bloky,        // "Zrušiť bloky": btnBloky (button only)
    Beton,        // "Betón - Btn": btnBeton, mm1Beton
    Obnov,        // "Obnoviť všetko": mm1Obnov (menu only)
    Archiv,       // "Archív": btnArchiv, pm1Archiv (pop-up item)
    ZnacRiad,     // "-----": btnZnacRiad (button only)
    Nastavit,     // "Nastaviť": btnNastavit, mm1Nastav (never switched; a focus target)
    Klasika,      // game type "Klasika": mm2Klasika (and the tab pnlHra_1)
    Trening,      // game type "Tréning": mm2Trening (and the tab pnlHra_2)
    StatusInfo,   // "Info": mm2Info (check item)
    StatusCas,    // "Čas": mm2Cas (check item; disabled while the clock cannot be switched on)
    StatusSkore,  // "Skóre": mm2Skore (check item)
    SettingsCas,  // the settings dialog's check box cbxCas
    Synchro,      // "Synchronizovať...": mm1Synchro and pm1Synchro
    SynchroStart, // "Synchronizácia pri štarte": mm1SynchroStart
    Count
};
inline constexpr int kCommandCount = static_cast<int>(Command::Count);

// Names of the controls that show a command; empty where it has none.
struct CommandBinding {
    std::string_view sButton; // button (or tab, or dialog check box)
    std::string_view sMenu;   // main-menu item
    std::string_view sPopup;  // item of the best-score pop-up menu
};
const CommandBinding& BindingOf(Command command);

// State of one command.
struct CommandFlags {
    bool bButtonEnabled = false;
    bool bMenuEnabled = false;
    bool bVisible = true;  // the button's visibility (menu items do not hide)
    bool bChecked = false; // check items only
};

class CommandState {
public:
    // The state of the freshly built main window.
    CommandState();

    const CommandFlags& Flags(Command command) const;
    // Enabled: the button's state when the command has a button, else the menu item's.
    bool IsEnabled(Command command) const;
    bool IsButtonEnabled(Command command) const { return Flags(command).bButtonEnabled; }
    bool IsMenuEnabled(Command command) const { return Flags(command).bMenuEnabled; }
    bool IsVisible(Command command) const { return Flags(command).bVisible; }
    bool IsChecked(Command command) const { return Flags(command).bChecked; }

    // Button and menu item together.
    void Enable(Command command, bool on);
    void EnableButton(Command command, bool on);
    void EnableMenu(Command command, bool on);
    void Show(Command command, bool visible);
    void SetChecked(Command command, bool checked);

    // Game type: the type marked (checked, tab selected, no shortcut) and whether the type may be
    // changed (both menu items, and the other type's tab with a black rather than grey font).
    int MarkedGameType() const { return iMarkedType_; }
    void SetMarkedGameType(int type);
    bool IsGameTypeChoiceEnabled() const { return bTypeChoice_; }
    void SetGameTypeChoice(bool on);
    // Shortcut text of a game-type menu item: "F4" on the type not marked, empty on the other.
    std::string_view GameTypeShortcut(int type) const;

    // A request to move the keyboard focus to a command's button; the window takes it after the
    // operation and focuses the button.
    void RequestFocus(Command command) { focus_ = command; }
    std::optional<Command> TakeFocusRequest();

    // Bumped by every change; lets the window skip mirroring when nothing changed.
    unsigned Revision() const { return iRevision_; }

private:
    CommandFlags& At(Command command);

    std::array<CommandFlags, kCommandCount> aFlags_{};
    int iMarkedType_ = 1;
    bool bTypeChoice_ = true;
    std::optional<Command> focus_;
    unsigned iRevision_ = 0;
};

// Operations that switch several commands at once.

// which 0 or 1: "Nová hra - počítač"; which 0 or 2: "Nová hra - hráč" (enabling it disables
// "Uložiť ako..."). Then, while a game runs, the game-type choice follows on; with rule B the
// "Zrušiť bloky" button is made visible.
void EnableNewGameCommands(CommandState& commands, GameState& state, int which, bool on);
// Enables or disables changing the game type; on also clears bLoadedGame.
void EnableGameTypeChoice(CommandState& commands, GameState& state, bool on);
// Marks the game type 1 or 2 on its tab and menu item; F4 moves to the other item.
void MarkGameType(CommandState& commands, int type);
