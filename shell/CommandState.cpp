// The state of every game command and the operations that switch several at once.
#include "shell/CommandState.h"

#include "core/GameState.h"

namespace {

// Row i belongs to the command whose underlying value is i, because Index is a plain cast. Each
// row names the button, the main menu item and the popup item. An empty name means the command has
// no such control.
constexpr std::array<CommandBinding, kCommandCount> kBindings = {{
    {"btnNovaP", "mm2NovaP", ""},
    {"btnNovaH", "mm2NovaH", ""},
    {"btnPotvrd", "", ""},
    {"btnOk", "mm1OK", ""},
    {"btnZrusit", "mm1Zrus", ""},
    {"btnVzdat", "mm1Vzdat", ""},
    {"", "mm1RStart", ""},
    {"", "mm1Ulozit", ""},
    {"btnZasahy", "mm1Zasahy", ""},
    {"btnBloky", "", ""},
    {"btnBeton", "mm1Beton", ""},
    {"", "mm1Obnov", ""},
    {"btnArchiv", "", "pm1Archiv"},
    {"btnZnacRiad", "", ""},
    {"btnNastavit", "mm1Nastav", ""},
    {"pnlHra_1", "mm2Klasika", ""},
    {"pnlHra_2", "mm2Trening", ""},
    {"", "mm2Info", ""},
    {"", "mm2Cas", ""},
    {"", "mm2Skore", ""},
    {"cbxCas", "", ""},
    {"", "mm1Synchro", "pm1Synchro"},
    {"", "mm1SynchroStart", ""},
}};

constexpr std::size_t Index(Command command) {
    return static_cast<std::size_t>(command);
}

} // namespace

// No bounds check is made, so command must have a value below kCommandCount.
const CommandBinding& BindingOf(Command command) {
    return kBindings[Index(command)];
}

CommandState::CommandState() {
    // Each set call gives the button and the menu item the same enabled state, and the checked
    // state defaults to false.
    auto set = [this](Command command, bool enabled, bool visible, bool checked = false) {
        CommandFlags& flags = At(command);
        flags.bButtonEnabled = enabled;
        flags.bMenuEnabled = enabled;
        flags.bVisible = visible;
        flags.bChecked = checked;
    };
    set(Command::NovaP, true, true);
    set(Command::NovaH, true, true);
    set(Command::Potvrd, false, false);
    set(Command::Ok, false, true);
    set(Command::Zrusit, false, true);
    set(Command::Vzdat, false, true);
    set(Command::RStart, false, true);
    set(Command::Ulozit, false, true);
    set(Command::Zasahy, false, false);
    set(Command::Bloky, false, false);
    set(Command::Beton, false, false);
    set(Command::Obnov, false, true);
    set(Command::Archiv, false, true);
    set(Command::ZnacRiad, false, false);
    set(Command::Nastavit, true, true);
    set(Command::Klasika, true, true);
    set(Command::Trening, true, true);
    set(Command::StatusInfo, true, true, true);
    set(Command::StatusCas, true, true, true);
    set(Command::StatusSkore, true, true, true);
    set(Command::SettingsCas, true, true);
    set(Command::Synchro, false, true);
    set(Command::SynchroStart, false, true);
    // Marking type 1 checks Klasika. The call below then enables the type choice, so both tabs and
    // both menu items end up enabled.
    SetMarkedGameType(1);
    SetGameTypeChoice(true);
    // The two calls above bumped the revision. Resetting it makes a new object start at 0.
    iRevision_ = 0;
}

const CommandFlags& CommandState::Flags(Command command) const {
    return aFlags_[Index(command)];
}

CommandFlags& CommandState::At(Command command) {
    return aFlags_[Index(command)];
}

// A command without a button, such as RStart, answers by its menu flag. A command with a button,
// such as Archiv, answers by its button flag.
bool CommandState::IsEnabled(Command command) const {
    const CommandFlags& flags = Flags(command);
    return BindingOf(command).sButton.empty() ? flags.bMenuEnabled : flags.bButtonEnabled;
}

// Every change method bumps iRevision_, so the revision counts each change made through them.
void CommandState::Enable(Command command, bool on) {
    CommandFlags& flags = At(command);
    flags.bButtonEnabled = on;
    flags.bMenuEnabled = on;
    ++iRevision_;
}

void CommandState::EnableButton(Command command, bool on) {
    At(command).bButtonEnabled = on;
    ++iRevision_;
}

void CommandState::EnableMenu(Command command, bool on) {
    At(command).bMenuEnabled = on;
    ++iRevision_;
}

void CommandState::Show(Command command, bool visible) {
    At(command).bVisible = visible;
    ++iRevision_;
}

void CommandState::SetChecked(Command command, bool checked) {
    At(command).bChecked = checked;
    ++iRevision_;
}

// The current choice is re-applied so the button flags follow the new marked type. For example,
// with the choice off and type 2, the Klasika button becomes disabled and the Trening button
// enabled.
void CommandState::SetMarkedGameType(int type) {
    iMarkedType_ = type;
    At(Command::Klasika).bChecked = type == 1;
    At(Command::Trening).bChecked = type == 2;
    SetGameTypeChoice(bTypeChoice_);
}

void CommandState::SetGameTypeChoice(bool on) {
    bTypeChoice_ = on;
    At(Command::Klasika).bMenuEnabled = on;
    At(Command::Trening).bMenuEnabled = on;
    // The tab of the marked type stays usable (a click on it does nothing); the other tab
    // follows the choice.
    At(Command::Klasika).bButtonEnabled = on || iMarkedType_ == 1;
    At(Command::Trening).bButtonEnabled = on || iMarkedType_ == 2;
    ++iRevision_;
}

// The marked type has no shortcut; the other type shows "F4".
std::string_view CommandState::GameTypeShortcut(int type) const {
    return type == iMarkedType_ ? std::string_view{} : std::string_view{"F4"};
}

// The request is handed out once. A second call returns nothing until a new request is stored.
std::optional<Command> CommandState::TakeFocusRequest() {
    std::optional<Command> focus = focus_;
    focus_.reset();
    return focus;
}

// which selects the command: 0 both, 1 NovaP, 2 NovaH. Any other value enables neither but still
// runs the game-type and blocking steps.
void EnableNewGameCommands(CommandState& commands, GameState& state, int which, bool on) {
    if (which == 0 || which == 1)
        commands.Enable(Command::NovaP, on);
    if (which == 0 || which == 2) {
        commands.Enable(Command::NovaH, on);
        // Enabling NovaH always disables Ulozit.
        if (on)
            commands.Enable(Command::Ulozit, false);
    }
    // The game-type choice follows on only while a game is running.
    if (state.bGameRunning)
        EnableGameTypeChoice(commands, state, on);
    // Bloky is only ever shown here, never hidden, whatever on is.
    if (state.bBlocking)
        commands.Show(Command::Bloky, true);
}

void EnableGameTypeChoice(CommandState& commands, GameState& state, bool on) {
    commands.SetGameTypeChoice(on);
    // Enabling the choice clears bLoadedGame; disabling it leaves that flag as it is.
    if (on)
        state.bLoadedGame = false;
}

void MarkGameType(CommandState& commands, int type) {
    commands.SetMarkedGameType(type);
}
