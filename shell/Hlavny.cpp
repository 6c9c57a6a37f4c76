// Tfrm_Logic: the main window - start-up sequence, form, menu, buttons, status bar, timers, the
// board view and the dialogs the game flow asks for, and shutdown.
#include "shell/Hlavny.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "board/PlaySurface.h"
#include "core/Clock.h"
#include "core/GameTable.h"
#include "core/Random.h"
#include "core/Variant.h"
#include "records/Archive.h"
#include "records/RecordsFile.h"
#include "records/Synchro.h"
#include "settings/Configuration.h"
#include "ui/DialogService.h"
#include "ui/Look.h"
#include "ui/StatusBar14.h"

namespace {

// One second between ticks for both timers; each tick only forwards to the game flow's handler of
// the same name.
constexpr int kTimerIntervalMs = 1000;

// SetOption kinds.
constexpr int kOptionPositions = 1;
// The SetOption switch has no case for kinds 1 and 2 (positions and cubes), so they change no
// state there and only re-sync the check marks. The variant itself changes through
// ChangeVariantFrom.
constexpr int kOptionCubes = 2;
constexpr int kOptionBackground = 3;
constexpr int kOptionAutoSave = 4;
constexpr int kOptionLanguage = 5;
constexpr int kOptionTotalTime = 6;
constexpr int kOptionExitWarning = 7;
constexpr int kOptionSyncAtStart = 8;

// Index i is checked when iPositions equals kMinPositions + i. ChangeVariantFrom maps the same
// index back to that count: mm2Pozic7 is index 2, giving kMinPositions + 2.
constexpr const char* kPositionItems[4] = {"mm2Pozic5", "mm2Pozic6", "mm2Pozic7", "mm2Pozic8"};
constexpr const char* kCubeItems[3] = {"mm2Kocky11", "mm2Kocky19", "mm2Kocky25"};
// Parallel to kCubeItems. ApplyLoadedSettings uses it to find the item of a loaded count, and
// ChangeVariantFrom uses it to pass on the count of a chosen item.
constexpr int kCubeCounts[3] = {11, 19, 25};
// The index is the value held in iBackground, 0 to 3. Each name with "Click" appended is also the
// handler key that BindHandlers registers for it.
constexpr const char* kBackgroundItems[4] = {"mm2Text1", "mm2Text2", "mm2Foto1", "mm2Foto2"};
// Indexed by iLoadedLanguage, over the same range 0 to 2 that SetOption accepts for a language.
constexpr const char* kLanguageItems[3] = {"mm2Slo", "mm2Ces", "mm2Ang"};

// Check marks that the command state holds; the other check items follow the options.
constexpr Command kCheckedCommands[] = {Command::Klasika, Command::Trening, Command::StatusInfo,
                                        Command::StatusCas, Command::StatusSkore};

// Left and right map one to one; every other Qt button, including extra side buttons, is reported
// as Middle.
MouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}

// Only Shift, Ctrl and Alt are carried over; any other modifier flag is dropped.
KeyModifiers ToKeyModifiers(Qt::KeyboardModifiers modifiers) {
    KeyModifiers keys;
    keys.bShift = modifiers.testFlag(Qt::ShiftModifier);
    keys.bCtrl = modifiers.testFlag(Qt::ControlModifier);
    keys.bAlt = modifiers.testFlag(Qt::AltModifier);
    return keys;
}

// QString::fromStdString reads the bytes as UTF-8, so the Slovak texts keep their diacritics.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Ok, and any value the switch does not list, falls out of the switch to DialogButtons::Ok.
DialogButtons ToDialogButtons(QuestionButtons buttons) {
    switch (buttons) {
    case QuestionButtons::YesNo:
        return DialogButtons::YesNo;
    case QuestionButtons::YesNoCancel:
        return DialogButtons::YesNoCancel;
    case QuestionButtons::Ok:
        break;
    }
    return DialogButtons::Ok;
}

// Closed, and any value not listed, becomes DialogAnswer::Closed.
DialogAnswer ToDialogAnswer(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return DialogAnswer::Yes;
    case Answer::No:
        return DialogAnswer::No;
    case Answer::Cancel:
        return DialogAnswer::Cancel;
    case Answer::Ok:
        return DialogAnswer::Ok;
    case Answer::Closed:
        break;
    }
    return DialogAnswer::Closed;
}

// The buttons of the form: name, parent panel (or the form), place, caption, hint, handler.
struct ButtonSpec {
    const char* name;
    // True puts the button on the surface's pnlTlacitka panel; false puts it directly on the
    // client area.
    bool bInButtonPanel;
    PixelRect rect;
    const char* caption;
    const char* hint;
    // Key into handlers_, looked up on each click. A name with no bound handler makes the button
    // do nothing.
    const char* handler;
};

// Every button's clicked signal is routed by its handler name through handlers_. BindHandlers
// fills handlers_ only after the game flow exists.
constexpr ButtonSpec kButtons[] = {
    {"btnNovaP", true, form::kBtnNovaP, "Nová hra - počítač", "Novú hru zadá počítač  ( F2 )",
     "btnNovaPClick"},
    {"btnNovaH", true, form::kBtnNovaH, "Nová hra - hráč", "Novú hru zadá druhý hráč  ( F3 )",
     "btnNovaHClick"},
    {"btnNastavit", true, form::kBtnNastavit, "Nastaviť", "Nastaviť hru  ( F8 )",
     "btnNastavitClick"},
    {"btnVzdat", true, form::kBtnVzdat, "Vzdať hru",
     "Predčasné ukončenie hry s otvorením výsledkovej oblasti  (F10)", "btnVzdatClick"},
    {"btnZrusit", true, form::kBtnZrusit, "Zrušiť riadok", "Zrušiť editovaný riadok  ( F5 )",
     "btnZrusitClick"},
    {"btnOk", true, form::kBtnOk, "OK", "Potvrdenie editovaného riadku", "btnOkClick"},
    {"btnArchiv", true, form::kBtnArchiv, "Archív", "Zobrazenie rekordnej hry", "btnArchivClick"},
    {"btnZasahy", false, form::kBtnZasahy, "Zadať zásahy", "Zadať všetky zásahy  (F6)",
     "btnZasahyClick"},
    {"btnBeton", false, form::kBtnBeton, "Btn", "Zablokovať všetky istotne nepoužité kocky  (F7)",
     "btnBetonClick"},
    {"btnBloky", false, form::kBtnBloky, "Zrušiť bloky", "Odblokovať všetky blokované kocky",
     "btnBlokyClick"},
    {"btnPotvrd", false, form::kBtnPotvrd, "Potvrdiť", "Potvrdiť zadanú výsledkovú oblasť",
     "btnPotvrdClick"},
    {"btnZnacRiad", false, form::kBtnZnacRiad, "-----", "Zmazať označenie riadkov",
     "btnZnacRiadClick"},
};

} // namespace

// Builds the widgets first, then the game flow, which needs state_, commands_, statusBar_ and this
// window in three roles. It then binds handlers and mirrors the initial command and status-bar
// state, and only then runs the start-up sequence.
Tfrm_Logic::Tfrm_Logic(ShellContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
    // The clock, random source and dialog service are dereferenced below without further checks,
    // so all three must be supplied.
    Q_ASSERT(context_.clock != nullptr && context_.random != nullptr &&
             context_.dialogs != nullptr);
    // 1. The window and all its controls, as the form describes them.
    setObjectName(QStringLiteral("frm_Logic"));
    // The first title comes from the initial sMainCaption. RunStartUp later copies the title back
    // into sMainCaption.
    setWindowTitle(FromUtf8(state_.sMainCaption));
    setFont(look::LookFont());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    // With this fixed client size, the fixed-size layout constraint and the window flags below,
    // the window cannot be resized.
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // PlaySurface creates its panels as children of client_. BuildButtons needs its pnlTlacitka
    // and type tabs, so the surface must exist first.
    surface_ = std::make_unique<PlaySurface>(client_, state_);
    BuildButtons();
    stbrStavRiad_ = new StatusBar14(client_);
    stbrStavRiad_->setObjectName(QStringLiteral("stbrStavRiad"));
    stbrStavRiad_->setGeometry(form::kStatusBar.left, form::kStatusBar.top, form::kStatusBar.width,
                               form::kStatusBar.height);
    // A null parent makes each top-level node of MainMenu a menu of the menu bar.
    BuildMenu(nullptr, MainMenu());
    // The hidden "Minimalizovať" item keeps its key: a hidden action's shortcut would not fire.
    auto* minimise = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(minimise, &QShortcut::activated, this, &Tfrm_Logic::mm1MinimalClick);

    // The game timer; the flow starts and stops it through StartGameTimer and StopGameTimer.
    timeCas_ = new QTimer(this);
    timeCas_->setObjectName(QStringLiteral("timeCas"));
    timeCas_->setInterval(kTimerIntervalMs);
    // A coarse timer may tick up to 5% early; the clock panel would then lag the points taken.
    timeCas_->setTimerType(Qt::PreciseTimer);
    connect(timeCas_, &QTimer::timeout, this, &Tfrm_Logic::timeCasTimer);
    // The total-time timer; RunStartUp starts it, and only quitting or destruction stops it.
    timeKCas_ = new QTimer(this);
    timeKCas_->setObjectName(QStringLiteral("timeKCas"));
    timeKCas_->setInterval(kTimerIntervalMs);
    timeKCas_->setTimerType(Qt::PreciseTimer);
    connect(timeKCas_, &QTimer::timeout, this, &Tfrm_Logic::timeKCasTimer);

    // layout() is QMainWindow's own layout. SetFixedSize pins the window to the size hint of the
    // fixed client and the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The flags list no maximise button, and MSWindowsFixedSizeDialogHint gives a non-resizable
    // frame on Windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    flow_ = std::make_unique<GameFlow>(state_, commands_, statusBar_, *this, *this, *this,
                                       *context_.random, *context_.clock);
    // The handlers capture flow_.get(), so they can be bound only after flow_ is built.
    BindHandlers();
    WireCubeEvents();
    // Pushes the freshly built CommandState into the buttons and menu items before any start-up
    // step changes it.
    RefreshCommands();
    RefreshStatusBar();

    // Runs last because start-up may show dialogs and even quit, which needs the flow, handlers
    // and timers already in place.
    RunStartUp();
}

// Stops both timers so that no tick reaches flow_ while members are being destroyed.
Tfrm_Logic::~Tfrm_Logic() {
    timeCas_->stop();
    timeKCas_->stop();
}

// ---------------------------------------------------------------------------------------------
// The form

QPushButton* Tfrm_Logic::MakeButton(QWidget* parent, const char* name, const PixelRect& rect,
                                    const QString& caption, const QString& hint) {
    // Each button is registered in controls_ under its object name. This is how MirrorCommand and
    // focus requests find it from a CommandBinding name.
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect.left, rect.top, rect.width, rect.height);
    button->setToolTip(hint);
    controls_.insert(button->objectName(), button);
    return button;
}

void Tfrm_Logic::BuildButtons() {
    for (const ButtonSpec& entry : kButtons) {
        QWidget* parent =
            entry.bInButtonPanel ? static_cast<QWidget*>(surface_->pnlTlacitka) : client_;
        QPushButton* button =
            MakeButton(parent, entry.name, entry.rect, QString::fromUtf8(entry.caption),
                       QString::fromUtf8(entry.hint));
        // Handler name and object name are captured by value, so the lambda does not depend on
        // this loop's locals.
        const QString handler = QString::fromLatin1(entry.handler);
        const QString name = button->objectName();
        // The handler is looked up on every click rather than once here, because handlers_ stays
        // empty until BindHandlers runs after the game flow is built.
        connect(button, &QPushButton::clicked, this, [this, handler, name] {
            const auto it = handlers_.constFind(handler);
            if (it != handlers_.constEnd())
                (*it)(name);
        });
    }
    // The two game-type tabs join controls_ so that MirrorCommand can enable them through the
    // sButton of Klasika and Trening. They are not push buttons, so MirrorCommand never hides
    // them.
    for (BevelPanel* tab : {surface_->pnlHra[1], surface_->pnlHra[2]})
        controls_.insert(tab->objectName(), tab);
}

// Walks the menu tree depth first: nodes with children become submenus and leaves become actions.
// Every non-separator action, submenu actions included, is stored in actions_ by name.
void Tfrm_Logic::BuildMenu(QMenu* menu, const MenuNode& node) {
    for (const MenuNode& item : node.aItems) {
        QAction* action = nullptr;
        if (item.bSeparator) {
            // menu is null only at the top level, so a top-level node must have child items. A
            // separator or leaf there would be added through a null menu.
            action = menu->addSeparator();
            action->setVisible(item.bVisible);
            // The continue skips naming, enabling and registering, so separators never enter
            // actions_.
            continue;
        }
        const QString name = QString::fromStdString(item.sName);
        const QString caption = FromUtf8(item.sCaption);
        if (!item.aItems.empty()) {
            QMenu* sub = menu == nullptr ? menuBar()->addMenu(caption) : menu->addMenu(caption);
            sub->setObjectName(name);
            action = sub->menuAction();
            BuildMenu(sub, item);
        } else {
            action = menu->addAction(caption);
            // The shortcut text is parsed in portable form, for example "F4"; an item without one
            // gets no key.
            if (!item.sShortcut.empty())
                action->setShortcut(
                    QKeySequence::fromString(FromUtf8(item.sShortcut), QKeySequence::PortableText));
            action->setCheckable(item.bCheckable);
            action->setChecked(item.bChecked);
            const QString handler = FromUtf8(item.sHandler);
            // The action is captured so the lambda can read its checkable state when it fires.
            connect(action, &QAction::triggered, this, [this, action, handler, name] {
                // A check item shows the program's state, not the click: undo the toggle
                // before the handler runs.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                const auto it = handlers_.constFind(handler);
                if (it != handlers_.constEnd())
                    (*it)(name);
                // Example: mm1AutoUloz is checked and gets clicked. Qt unchecks it, the line above
                // re-checks it, and the handler clears bAutoSave. SyncOptionChecks then unchecks
                // it from state_, while RefreshCommands mirrors the status-bar and game-type
                // items.
                SyncOptionChecks();
                RefreshCommands();
            });
        }
        action->setObjectName(name);
        action->setEnabled(item.bEnabled);
        action->setVisible(item.bVisible);
        actions_.insert(name, action);
    }
}

void Tfrm_Logic::BindHandlers() {
    GameFlow* flow = flow_.get();
    const auto bind = [this](const char* handler, std::function<void(const QString&)> run) {
        handlers_.insert(QString::fromLatin1(handler), std::move(run));
    };
    bind("btnNovaPClick", [flow](const QString&) { flow->btnNovaPClick(); });
    bind("btnNovaHClick", [flow](const QString&) { flow->btnNovaHClick(); });
    bind("btnPotvrdClick", [flow](const QString&) { flow->btnPotvrdClick(); });
    bind("btnOkClick", [flow](const QString&) { flow->btnOkClick(); });
    bind("btnZrusitClick", [flow](const QString&) { flow->btnZrusitClick(); });
    bind("btnVzdatClick", [flow](const QString&) { flow->btnVzdatClick(); });
    bind("mm2NovaNClick", [flow](const QString&) { flow->mm2NovaNClick(); });
    bind("mm2InfoClick", [flow](const QString&) { flow->mm2InfoClick(); });
    bind("mm2CasClick", [flow](const QString&) { flow->mm2CasClick(); });
    bind("mm2SkoreClick", [flow](const QString&) { flow->mm2SkoreClick(); });
    // Both game-type items share this handler. The item name picks the type: mm2Trening gives 2,
    // and any other name gives 1.
    bind("TypHry_xClick", [flow](const QString& name) {
        flow->SelectGameType(name == QLatin1String("mm2Trening") ? 2 : 1);
    });
    // All position and cube items share this handler; ChangeVariantFrom works out the variant from
    // the item name.
    bind("ChangeVariant", [this](const QString& name) { ChangeVariantFrom(name); });
    // Builds keys such as "mm2Text1Click". A background item reaches ChooseBackground only if its
    // sHandler equals one of these keys.
    for (int b = 0; b < 4; ++b) {
        const std::string handler = std::string(kBackgroundItems[b]) + "Click";
        handlers_.insert(QString::fromStdString(handler),
                         [this, b](const QString&) { ChooseBackground(b); });
    }
    bind("mm1KoniecClick", [this](const QString&) { mm1KoniecClick(); });
    bind("mm1MinimalClick", [this](const QString&) { mm1MinimalClick(); });
    bind("mm1UpozExitClick", [this](const QString&) { mm1UpozExitClick(); });
    bind("mm1KCasClick", [this](const QString&) { mm1KCasClick(); });
    bind("mm1AutoUlozClick", [this](const QString&) { mm1AutoUlozClick(); });
    bind("mm1SynchroStartClick", [this](const QString&) { mm1SynchroStartClick(); });
    bind("mm1UlozNastavenieClick", [this](const QString&) { mm1UlozNastavenieClick(); });
}

void Tfrm_Logic::WireCubeEvents() {
    GameFlow* flow = flow_.get();
    // Each cube's index is captured, so the flow learns which of the kCubePanelCount cubes took
    // the event.
    for (int id = 0; id < kCubePanelCount; ++id) {
        BevelPanel* cube = surface_->aCubePanels[static_cast<std::size_t>(id)];
        connect(cube, &BevelPanel::MouseDown, this,
                [flow, id](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
                    flow->pnlKockaMouseDown(id, ToMouseButton(button), ToKeyModifiers(modifiers),
                                            pos.x(), pos.y());
                });
        connect(cube, &BevelPanel::MouseMove, this,
                [flow, id](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                    flow->pnlKockaMouseMove(id, pos.x(), pos.y());
                });
        connect(cube, &BevelPanel::MouseUp, this,
                [flow, id](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                    flow->pnlKockaMouseUp(id);
                });
        connect(cube, &BevelPanel::DoubleClicked, this, [flow, id] { flow->pnlKockaDblClick(id); });
    }
    // A press on the working area passes false; a press on a background picture, handled in
    // eventFilter, passes true.
    connect(surface_->pnlPrac, &BevelPanel::MouseDown, this,
            [flow](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                flow->pnlPracMouseDown(ToMouseButton(button), false);
            });
    // The pictures are QLabels without mouse signals, so their presses are caught by this window's
    // eventFilter.
    for (QLabel* picture : surface_->aBackgrounds)
        picture->installEventFilter(this);
    surface_->imgLogo->installEventFilter(this);
    // Clicking the score panel quits through the same path as the menu item, including the exit
    // question.
    connect(surface_->pnlHodnotenie, &BevelPanel::Clicked, this, &Tfrm_Logic::mm1KoniecClick);
    // Tab 1 and tab 2 select game type 1 and 2 on mouse-down.
    for (int type = 1; type <= 2; ++type) {
        connect(surface_->pnlHra[static_cast<std::size_t>(type)], &BevelPanel::MouseDown, this,
                [flow, type](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                    flow->SelectGameType(type);
                });
    }
}

bool Tfrm_Logic::eventFilter(QObject* watched, QEvent* event) {
    // Every button-up in the window ends a drag or the double-click guard, also when the cube
    // that took the button-down was hidden or moved away meanwhile and so does not receive it.
    // The cube's own button-up that may follow finds nothing left to do.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonRelease) {
        // Acts only while a drag or the guard is active. It uses the board's current cube, because
        // the release may land on another control.
        if (state_.bMouseGuard || state_.bDragging)
            flow_->pnlKockaMouseUp(flow_->Board().iCurrentCube);
        // Returning false lets the release carry on to the widget under the mouse.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && surface_ != nullptr) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // BackgroundOf gives a non-negative index only for a background picture. The press is then
        // handled as a working-area press and consumed, so the label never sees it.
        if (surface_->BackgroundOf(watched) >= 0) {
            flow_->pnlPracMouseDown(ToMouseButton(mouse->button()), true);
            SyncOptionChecks();
            return true;
        }
    }
    // Every release on the logo is consumed, but only the left button minimises.
    if (event->type() == QEvent::MouseButtonRelease && surface_ != nullptr &&
        watched == surface_->imgLogo) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            mm1MinimalClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Returns null for an unknown or empty name, so a command that BindingOf gives no button is simply
// skipped by callers.
QWidget* Tfrm_Logic::Control(const QString& name) const {
    return controls_.value(name, nullptr);
}

QAction* Tfrm_Logic::MenuAction(const QString& name) const {
    return actions_.value(name, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Tfrm_Logic::RunStartUp() {
    // 2-3. Texts empty, the program folder.
    state_.sAuthText.clear();
    state_.sPassword.clear();
    state_.sGameFile.clear();
    state_.sInfoFile.clear();
    // Steps 4 to 11 resolve their files relative to this folder or to the data folder.
    programFolder_ = FindProgramFolder(context_.startFolder, context_.programFileName);
    state_.sProgramFolder = programFolder_.string();

    // 4. The data folder and the common folder. Their messages wait for the message table.
    std::vector<int> pending;
    // Synchronization becomes available only when both the user folder and the common folder are
    // prepared.
    state_.bSyncAvailable = false;
    const PrepareOutcome user =
        PrepareFolder(FolderKind::User, state_, context_.bases, programFolder_);
    pending.push_back(MessageAfterPrepare(user));
    // If the user folder is not ready, files go to the program folder and the common folder is not
    // tried at all.
    if (user != PrepareOutcome::Ready) {
        state_.sDataFolder = state_.sProgramFolder;
    } else {
        const PrepareOutcome common =
            PrepareFolder(FolderKind::Common, state_, context_.bases, programFolder_);
        pending.push_back(MessageAfterPrepare(common));
        if (common == PrepareOutcome::Ready) {
            state_.bSyncAvailable = true;
            commands_.Enable(Command::Synchro, true);
            commands_.Enable(Command::SynchroStart, true);
        }
    }
    // 5. From here on the data folder is where the files are read and written.
    dataFolder_ = std::filesystem::path(state_.sDataFolder);

    // 6. Placement.
    placement_ = PlaceMainWindow(context_.screenSize.width(), context_.screenSize.height());
    // With no placement, the window keeps the position the platform gave it.
    if (placement_)
        move(placement_->left, placement_->top);

    // 7-8. Caption, message table.
    state_.sMainCaption = windowTitle().toStdString();
    // The folder steps' messages were held in pending because their texts need this table; entries
    // equal to kNoMessage are skipped.
    InitMessageTable(aMessages_);
    for (const int message : pending)
        ShowPendingMessage(message);

    // 9. Configuration, the defaults when it cannot be read.
    const ConfigLoadOutcome config = LoadConfiguration(dataFolder_, state_);
    ShowPendingMessage(MessageAfterLoad(config));
    // A loaded configuration is pushed into the window and check marks; any other outcome resets
    // state_ to defaults.
    if (config == ConfigLoadOutcome::Loaded)
        ApplyLoadedSettings();
    else
        SetDefaultSettings(state_);
    look::SetHintsEnabled(state_.bHints);
    surface_->pnlKCas->setVisible(state_.bShowTotalTime);

    // 10-11. Records and archive marks; all records synchronized when chosen.
    LoadRecords(dataFolder_, programFolder_, GameTable());
    // Synchronizes with game number 0 only when the setting from step 9 asks for it.
    if (state_.bSyncAtStart)
        SynchronizeGame(0);

    // 12-14. Board, game state, secret, tray, background, status bar.
    surface_->BuildBoard();
    InitRecordHeadline(aMessages_);
    // The flow starts only after the board is built and the record headline set, since it draws
    // onto that board.
    flow_->StartUp();
    SyncOptionChecks();
    timeKCas_->start();

    // 15. The screen must be at least 800 pixels wide.
    if (ScreenTooNarrow(context_.screenSize.width())) {
        // The message is in the loaded language. Quitting then goes through mm1KoniecClick, which
        // may still ask for confirmation.
        context_.dialogs->ShowMessage(FromUtf8(ScreenTooNarrowText(state_.iLanguage)));
        mm1KoniecClick();
    }
}

void Tfrm_Logic::ApplyLoadedSettings() {
    // This passes the position index, but SetOption ignores the positions kind; SyncOptionChecks
    // reads iPositions directly.
    SetOption(kOptionPositions, state_.iPositions - kMinPositions);
    // Stays -1 when the loaded count is not 11, 19 or 25; no cube item is checked then.
    int cubesIndex = -1;
    for (int i = 0; i < 3; ++i) {
        if (kCubeCounts[i] == state_.iCubes)
            cubesIndex = i;
    }
    SetOption(kOptionCubes, cubesIndex);
    // The bools go in as 0 or 1 and SetOption turns them back with value != 0.
    SetOption(kOptionAutoSave, state_.bAutoSave);
    SetOption(kOptionTotalTime, state_.bShowTotalTime);
    SetOption(kOptionExitWarning, state_.bExitWarning);
    SetOption(kOptionSyncAtStart, state_.bSyncAtStart);
    // Stored favourite slots look pressed in.
    for (int k = 1; k <= kFavouriteCount; ++k)
        PlaySurface::SetTabLook(surface_->pnlFav[static_cast<std::size_t>(k)], form::kFavourites[k],
                                state_.aFavourites[static_cast<std::size_t>(k)].bStored);
}

void Tfrm_Logic::ShowPendingMessage(int index) {
    if (index != kNoMessage)
        ShowMessageText(index);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Tfrm_Logic::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The native window handle exists only once the window is shown. The filter for window-wide
    // button releases is installed on the first show that has a handle, and only once.
    if (!windowFilterInstalled_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        windowFilterInstalled_ = true;
    }
}

void Tfrm_Logic::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Runs on every activation of this window, not only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Changes state only while no common folder is available. It then forces both synchronization
// settings off and disables their commands, even when the loaded configuration had them on.
void Tfrm_Logic::FormActivate() {
    // Czech and English texts come with the language files, which this window does not load
    // yet. Without a common folder synchronization is switched off everywhere.
    if (state_.bSyncAvailable)
        return;
    state_.bSyncAtStart = false;
    state_.bSyncNewRecord = false;
    commands_.Enable(Command::SynchroStart, false);
    commands_.Enable(Command::Synchro, false);
    SyncOptionChecks();
    RefreshCommands();
}

void Tfrm_Logic::mm1KoniecClick() {
    // closeEvent sets bExitConfirmed after asking, so a close from the frame asks the question
    // only once.
    if (state_.bExitWarning && !state_.bExitConfirmed && !AskQuestion(kQuestionQuit))
        return;
    // A call after shutdown has begun does nothing.
    if (state_.bClosing)
        return;
    hide();
    state_.bClosing = true;
    timeCas_->stop();
    timeKCas_->stop();
    // With auto-save on, settings are saved and any save message is shown before the board objects
    // are freed.
    if (state_.bAutoSave)
        ShowPendingMessage(MessageAfterSave(SaveConfiguration(dataFolder_, state_), true));
    FreeBoardObjects();
    // terminate is optional; without it the window is only hidden.
    if (context_.terminate)
        context_.terminate();
}

// Already closing: accepted at once. Otherwise the exit question may be asked here, and
// mm1KoniecClick decides. The event is accepted only if that call set bClosing.
void Tfrm_Logic::closeEvent(QCloseEvent* event) {
    if (state_.bClosing) {
        event->accept();
        return;
    }
    if (state_.bExitWarning && !state_.bExitConfirmed) {
        if (!AskQuestion(kQuestionQuit)) {
            event->ignore();
            return;
        }
        state_.bExitConfirmed = true;
    }
    mm1KoniecClick();
    if (state_.bClosing)
        event->accept();
    else
        event->ignore();
}

void Tfrm_Logic::mm1MinimalClick() {
    showMinimized();
}

void Tfrm_Logic::FreeBoardObjects() {
    surface_->FreeBoardObjects();
}

void Tfrm_Logic::timeCasTimer() {
    flow_->timeCasTimer();
}

void Tfrm_Logic::timeKCasTimer() {
    flow_->timeKCasTimer();
}

// ---------------------------------------------------------------------------------------------
// Options kept in the main window

void Tfrm_Logic::mm1UpozExitClick() {
    // Each toggle passes the inverse of its flag as 0 or 1 through SetOption, which also updates
    // the check marks.
    SetOption(kOptionExitWarning, !state_.bExitWarning);
}

void Tfrm_Logic::mm1KCasClick() {
    SetOption(kOptionTotalTime, !state_.bShowTotalTime);
}

void Tfrm_Logic::mm1AutoUlozClick() {
    SetOption(kOptionAutoSave, !state_.bAutoSave);
}

void Tfrm_Logic::mm1SynchroStartClick() {
    SetOption(kOptionSyncAtStart, !state_.bSyncAtStart);
}

void Tfrm_Logic::mm1UlozNastavenieClick() {
    // bClosing is passed so the save message knows whether the program is quitting; here it is
    // normally false.
    ShowPendingMessage(MessageAfterSave(SaveConfiguration(dataFolder_, state_), state_.bClosing));
}

// The names in both tables are distinct, so at most one entry matches. A name in neither table
// changes nothing.
void Tfrm_Logic::ChangeVariantFrom(const QString& itemName) {
    for (int i = 0; i < 4; ++i) {
        if (itemName == QLatin1String(kPositionItems[i]))
            flow_->ChangeVariant(kVariantPositions, kMinPositions + i);
    }
    for (int i = 0; i < 3; ++i) {
        if (itemName == QLatin1String(kCubeItems[i]))
            flow_->ChangeVariant(kVariantCubes, kCubeCounts[i]);
    }
}

void Tfrm_Logic::ChooseBackground(int background) {
    // ToggledBackground works out the new value from the current one and the chosen item.
    // SetOption stores anything outside 0 to 3 as -1.
    SetOption(kOptionBackground, ToggledBackground(state_.iBackground, background));
}

void Tfrm_Logic::SetOption(int kind, int value) {
    switch (kind) {
    case kOptionBackground:
        // Example: value 7 is stored as -1, and the surface is asked to show background -1.
        state_.iBackground = value >= 0 && value <= 3 ? value : -1;
        surface_->ShowBackground(state_.iBackground);
        break;
    case kOptionAutoSave:
        state_.bAutoSave = value != 0;
        break;
    case kOptionLanguage:
        // A language outside 0 to 2 leaves both language fields unchanged.
        if (value >= 0 && value <= 2) {
            state_.iLanguage = value;
            state_.iLoadedLanguage = value;
        }
        break;
    case kOptionTotalTime:
        state_.bShowTotalTime = value != 0;
        surface_->pnlKCas->setVisible(state_.bShowTotalTime);
        break;
    case kOptionExitWarning:
        state_.bExitWarning = value != 0;
        break;
    case kOptionSyncAtStart:
        state_.bSyncAtStart = value != 0;
        break;
    default: // positions and cubes: the check marks follow the state
        break;
    }
    // Every kind, including those with no case, ends by re-deriving the check marks and applying
    // the game form.
    SyncOptionChecks();
    ApplyGameForm(state_);
}

void Tfrm_Logic::FillSettingsDialog() {
    // The settings dialog is not part of this window; the menu check marks follow the state.
    ApplyGameForm(state_);
    SyncOptionChecks();
}

void Tfrm_Logic::ShowBackground() {
    // Values from -1 to 3 are shown; anything else leaves the display and the check marks
    // unchanged.
    if (state_.iBackground < -1 || state_.iBackground > 3)
        return;
    surface_->ShowBackground(state_.iBackground);
    SyncOptionChecks();
}

void Tfrm_Logic::SetChecked(const char* name, bool checked) {
    // A name with no menu item is ignored.
    if (QAction* action = MenuAction(QString::fromLatin1(name)))
        action->setChecked(checked);
}

// Every option check item is set from state_, so only the item matching each value is checked. A
// value outside a table, such as iBackground -1, leaves its whole group unchecked.
void Tfrm_Logic::SyncOptionChecks() {
    for (int i = 0; i < 4; ++i)
        SetChecked(kPositionItems[i], state_.iPositions == kMinPositions + i);
    for (int i = 0; i < 3; ++i)
        SetChecked(kCubeItems[i], state_.iCubes == kCubeCounts[i]);
    for (int b = 0; b < 4; ++b)
        SetChecked(kBackgroundItems[b], state_.iBackground == b);
    for (int l = 0; l < 3; ++l)
        SetChecked(kLanguageItems[l], state_.iLoadedLanguage == l);
    SetChecked("mm1AutoUloz", state_.bAutoSave);
    SetChecked("mm1KCas", state_.bShowTotalTime);
    SetChecked("mm1UpozExit", state_.bExitWarning);
    SetChecked("mm1SynchroStart", state_.bSyncAtStart);
    SetChecked("mm1NajSkore", state_.bBestScoreShown);
    SetChecked("mm1Inform", state_.bInfoShown);
}

// ---------------------------------------------------------------------------------------------
// Records

void Tfrm_Logic::LoadOldRecord() {
    ::LoadOldRecord(state_, GameTable());
}

void Tfrm_Logic::WriteNewRecord() {
    TrayBlocks blocks;
    // Records whether the "Zrušiť bloky" button is currently visible, as CommandState holds it.
    blocks.bBlockButtonShown = commands_.IsVisible(Command::Bloky);
    for (int n = 1; n <= kMaxCubes; ++n) {
        const CubePanel& cube = flow_->Board().aCubes[static_cast<std::size_t>(n)];
        // Only cubes that are both visible and blocked count as blocked. Slots run from 1 to
        // kMaxCubes, and slot 0 keeps its default.
        blocks.aBlocked[static_cast<std::size_t>(n)] = cube.bVisible && cube.bBlocked;
    }
    const FileOutcome outcome = ::WriteNewRecord(dataFolder_, state_, blocks, GameTable());
    ShowPendingMessage(outcome.iMessage);
}

void Tfrm_Logic::SynchronizeGame(int gameNumber) {
    // The progress bar belongs to the synchronization dialog, which is not part of this window.
    const SyncSetup setup = ProgramSyncSetup(state_, *context_.clock, {});
    const SyncOutcome outcome = Synchronize(gameNumber, setup, GameTable(), aSyncDirections_);
    ShowPendingMessage(outcome.iMessage);
}

// ---------------------------------------------------------------------------------------------
// IBoardView

void Tfrm_Logic::ShowCovers(int which, bool on) {
    surface_->ShowCovers(which, on);
}

void Tfrm_Logic::ShowSecretRow(int mode, int positions) {
    surface_->ShowSecretRow(mode, positions);
}

void Tfrm_Logic::PlaceWorkingRow(int row, int positions) {
    surface_->PlaceWorkingRow(row, positions);
}

void Tfrm_Logic::ShowRowLabel(int row, int tag) {
    surface_->ShowRowLabel(row, tag);
}

void Tfrm_Logic::DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs,
                                  int positions) {
    surface_->DrawEvaluatedRow(row, cubes, pegs, positions);
}

void Tfrm_Logic::FreeRowPanels() {
    surface_->FreeRowPanels();
}

void Tfrm_Logic::RestoreBoardOrder() {
    surface_->RestoreBoardOrder();
}

void Tfrm_Logic::ShowReveal(int position, int cube) {
    surface_->ShowReveal(position, cube);
}

void Tfrm_Logic::UpdateCube(int id, const CubePanel& panel) {
    surface_->UpdateCube(id, panel);
}

void Tfrm_Logic::RaiseCube(int id) {
    surface_->RaiseCube(id);
}

void Tfrm_Logic::RefreshCubeFaces() {
    // The surface reads the faces from the flow's current board.
    surface_->RefreshCubeFaces(flow_->Board());
}

void Tfrm_Logic::ShowRecordLost(bool shown) {
    surface_->ShowRecordLost(shown);
}

void Tfrm_Logic::ResetCaption() {
    // Restores the caption saved during start-up.
    setWindowTitle(FromUtf8(state_.sMainCaption));
}

void Tfrm_Logic::StartGameTimer() {
    timeCas_->start();
}

void Tfrm_Logic::StopGameTimer() {
    timeCas_->stop();
}

void Tfrm_Logic::ShowTotalTime(const std::string& text) {
    surface_->ShowTotalTime(text);
}

// Copies each panel of statusBar_ into the widget. Alignments other than Left or Right are
// centred, and bevels other than Lowered are drawn without a bevel.
void Tfrm_Logic::RefreshStatusBar() {
    for (int i = 0; i < kStatusPanelCount; ++i) {
        const StatusPanel& panel = statusBar_.Panel(i);
        stbrStavRiad_->SetPanelText(i, FromUtf8(panel.sText));
        stbrStavRiad_->SetPanelWidth(i, panel.iWidth);
        stbrStavRiad_->SetPanelAlignment(i, panel.alignment == PanelAlignment::Left ? Qt::AlignLeft
                                            : panel.alignment == PanelAlignment::Right
                                                ? Qt::AlignRight
                                                : Qt::AlignHCenter);
        stbrStavRiad_->SetPanelBevel(i, panel.bevel == PanelBevel::Lowered ? Bevel::Lowered
                                                                           : Bevel::None);
    }
}

void Tfrm_Logic::MirrorCommand(Command command) {
    const CommandBinding& binding = BindingOf(command);
    const CommandFlags& flags = commands_.Flags(command);
    // An empty sButton, as with menu-only commands, finds no control, so the button part is
    // skipped.
    if (QWidget* control = Control(
            QString::fromLatin1(binding.sButton.data(), qsizetype(binding.sButton.size())))) {
        // A focused button that goes away passes the focus to the form, not to the next button:
        // otherwise Space, the key of "OK", would press that button while "OK" is disabled.
        // The window's focus child counts also while the window is not active yet.
        if (control == focusWidget() && (!flags.bButtonEnabled || !flags.bVisible))
            client_->setFocus();
        control->setEnabled(flags.bButtonEnabled);
        // Only push buttons are hidden; the game-type tabs keep showing and only change their
        // enabled state.
        if (qobject_cast<QPushButton*>(control) != nullptr)
            control->setVisible(flags.bVisible);
    }
    if (QAction* action = MenuAction(
            QString::fromLatin1(binding.sMenu.data(), qsizetype(binding.sMenu.size())))) {
        action->setEnabled(flags.bMenuEnabled);
        // Only the five commands in kCheckedCommands push their check flag. Other menu items keep
        // the check mark that SyncOptionChecks gives them.
        for (const Command checked : kCheckedCommands) {
            if (checked == command)
                action->setChecked(flags.bChecked);
        }
    }
}

void Tfrm_Logic::RefreshCommands() {
    for (int c = 0; c < kCommandCount; ++c)
        MirrorCommand(static_cast<Command>(c));
    // The game-type tabs and menu items: the marked type pressed in; F4 on the other item.
    for (int type = 1; type <= 2; ++type) {
        PlaySurface::SetTabLook(surface_->pnlHra[static_cast<std::size_t>(type)],
                                form::kTypeTabs[type], commands_.MarkedGameType() == type);
        if (QAction* item = MenuAction(type == 1 ? QStringLiteral("mm2Klasika")
                                                 : QStringLiteral("mm2Trening"))) {
            // An empty text parses to an empty key sequence, which removes the shortcut from that
            // item.
            const std::string_view keys = commands_.GameTypeShortcut(type);
            item->setShortcut(
                QKeySequence::fromString(QString::fromLatin1(keys.data(), qsizetype(keys.size())),
                                         QKeySequence::PortableText));
        }
    }
    // The request is taken and so cleared, and it is applied only once. It comes after mirroring
    // so that a button just enabled can take the focus.
    if (const std::optional<Command> focus = commands_.TakeFocusRequest()) {
        const std::string_view name = BindingOf(*focus).sButton;
        if (QWidget* control = Control(QString::fromLatin1(name.data(), qsizetype(name.size()))))
            control->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// IGameDialogs

void Tfrm_Logic::ShowMessageText(int index) {
    // The current row is passed so that a message text can refer to it.
    context_.dialogs->ShowMessage(FromUtf8(FormatMessageText(aMessages_, index, state_.iRow)));
}

bool Tfrm_Logic::AskQuestion(int index) {
    const QuestionBox box = QuestionOf(aMessages_, index);
    Question question;
    question.text = FromUtf8(box.sText);
    question.caption = FromUtf8(box.sCaption);
    question.buttons = ToDialogButtons(box.buttons);
    question.icon =
        box.icon == QuestionIcon::Question ? DialogIcon::Question : DialogIcon::Exclamation;
    question.preselected = ToDialogAnswer(box.preselected);
    // Only Yes counts as agreement. No, Cancel, Ok and a closed box all return false, so an
    // Ok-only question never returns true.
    return context_.dialogs->Ask(question) == DialogAnswer::Yes;
}

// Neither argument is read; every call returns a default-constructed PasswordOutcome.
PasswordOutcome Tfrm_Logic::RunPasswordDialog(int /*mode*/, const std::string& /*sAuthText*/) {
    // The password dialog is not built yet: entering gives no password, so a second player's
    // game runs without one, and checking or showing is never asked for.
    return PasswordOutcome{};
}

std::optional<std::string> Tfrm_Logic::RunNewRecordDialog() {
    // The new-record dialog is not built yet: it closes without a name.
    return std::nullopt;
}
