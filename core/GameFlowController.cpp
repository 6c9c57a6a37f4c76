// GameFlow: the course of a game, the board operations and row editing with the mouse.
#include "core/GameFlowController.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/CubeFaces.h"
#include "core/Evaluation.h"
#include "core/GameFlow.h"
#include "core/Score.h"
#include "core/Variant.h"

namespace {

// The only game types SelectGameType accepts; iGameType is compared against these to choose
// training or plain behaviour.
constexpr int kTypeKlasika = 1;
constexpr int kTypeTrening = 2;

// Message and question indices of the message table.
constexpr int kMessageSolved = 0;
constexpr int kMessageLost = 1;
constexpr int kMessageTrainingSolved = 10;
constexpr int kMessageWrongPassword = 19;
// AskQuestion returns whether the answer was yes; with kQuestionRecordNotAllowed the answer is
// ignored.
constexpr int kQuestionAbandon = 0;
constexpr int kQuestionNewRecord = 1;
constexpr int kQuestionRecordNotAllowed = 2;

// Password dialog modes.
constexpr int kPasswordEnter = 0;
// kPasswordEnter is used when the secret is confirmed, kPasswordCheck when giving up, and
// kPasswordShowText after a solved game.
constexpr int kPasswordCheck = 1;
constexpr int kPasswordShowText = 2;

// Index of a cube count in the "Počet kociek" menu.
int CubesIndex(int cubes) {
    // Maps 11 to 0 and 19 to 1. Any other count maps to 2, so CubesIndex(19) is 1 and
    // CubesIndex(7) is 2.
    return cubes == 11 ? 0 : cubes == 19 ? 1 : 2;
}

// Every mouse entry point that indexes board_.aCubes with a panel id is guarded by this check.
bool ValidCubeId(int id) {
    return id >= 0 && id < kCubePanelCount;
}

} // namespace

// Only references are stored, so every collaborator must outlive the GameFlow. Only board_ is
// owned here.
GameFlow::GameFlow(GameState& state, CommandState& commands, StatusBarModel& statusBar,
                   IBoardView& view, IGameDialogs& dialogs, IFlowHooks& hooks, IRandom& random,
                   IClock& clock)
    : state_(state), commands_(commands), statusBar_(statusBar), view_(view), dialogs_(dialogs),
      hooks_(hooks), random_(random), clock_(clock) {}

// ---------------------------------------------------------------------------------------------
// Start-up

void GameFlow::StartUp() {
    // This is the base that timeKCasTimer's ApplicationClockTick measures the total running time
    // from.
    state_.dAppStart = clock_.Now();
    ClearRowRecords(state_);
    MarkGameType(state_.iGameType);
    ShowSecretRow(2);
    state_.sTimeOffText = "! Čas !";
    state_.sAuthText.clear();
    state_.sPassword.clear();
    // Cleared before ResetGameState, which resets the window caption only when no game is loaded.
    state_.bLoadedGame = false;

    // The fields are reset before NewSecret, and the tray is arranged afterwards, so the first
    // board shows a fresh secret with the tray cubes in their home places.
    ResetGameState();
    NewSecret();
    ArrangeTray();
    hooks_.ShowBackground();

    UpdateStatusBar();
    // Status panels 0-7, 8-9 and 10-13 form the info, clock and score groups. The same ranges are
    // used by the mm2 toggle handlers and PrepareBoard.
    ShowStatusGroup(state_.bShowInfo, 0, 7);
    ShowStatusGroup(state_.bTimeOn, 8, 9);
    ShowStatusGroup(state_.bShowScore, 10, 13);
    Refresh();
}

// ---------------------------------------------------------------------------------------------
// Commands

void GameFlow::btnNovaPClick() {
    if (state_.bGameRunning)
        return; // the command is disabled while a game runs
    commands_.Show(Command::Beton, false);
    // Cover 5 is raised here and lowered at the end of the handler, so it brackets the whole board
    // rebuild.
    ShowCovers(5, true);
    ResetGameState();
    // Set only after ResetGameState, because ResetGameStateFields clears bGameRunning.
    state_.bGameRunning = true;

    commands_.Show(Command::Potvrd, false);
    commands_.Enable(Command::Vzdat, true);
    commands_.Enable(Command::RStart, true);
    commands_.Enable(Command::SettingsCas, false);
    if (state_.bBlocking)
        commands_.Show(Command::Bloky, true);
    EnableNewGameCommands(0, false);

    // The order is unblock, draw a new secret, then clear the rows. NextRow(1) then empties the
    // tray and working row and places row 1.
    UnblockAll();
    NewSecret();
    ClearBoardRows();
    ShowSecretRow(1);
    NextRow(1);
    // Done after ClearBoardRows, so both the board marks and the state's row records start empty.
    ClearRowRecords(state_);
    UpdateStatusBar();

    commands_.Enable(Command::Archiv, false);
    state_.bTraining = false;
    state_.bBlockRowSeen = false;
    // Only kTypeTrening enables Obnov and plays the training rows. Every other type switches row
    // marking off.
    if (state_.iGameType == kTypeTrening) {
        commands_.Enable(Command::Obnov, true);
        hooks_.PlayTrainingRows();
    } else {
        state_.bRowMarking = false;
    }
    ShowCovers(5, false);
    state_.bArchiveShown = false;
    Refresh();
}

// The second-player path sets bSecondPlayer while bGameRunning stays false. In that state
// PutInSlot writes into aSecret and AdjustPlacedCount enables Potvrd once the row is full.
void GameFlow::btnNovaHClick() {
    if (state_.bGameRunning || state_.bSecondPlayer)
        return; // disabled during a game and during secret entry
    commands_.Show(Command::Beton, false);
    ShowCovers(5, true);
    ResetGameState();
    state_.bSecondPlayer = true;

    commands_.Show(Command::Potvrd, true);
    // Potvrd is shown but stays disabled until AdjustPlacedCount finds every position of the
    // secret filled.
    commands_.Enable(Command::Potvrd, false);
    commands_.Enable(Command::Vzdat, false);
    if (state_.bBlocking)
        commands_.Show(Command::Bloky, true);
    EnableNewGameCommands(2, false);

    ResetTrayAndWorkingRow();
    ClearSecretRow();
    UnblockAll();
    NewSecret();
    ClearBoardRows();
    ShowSecretRow(2);
    // Row 0 is out of range, so PlaceWorkingRow clears iWorkingRow and marks row 1 with -1. The
    // cubes are then placed into the secret row.
    PlaceWorkingRow(0);
    ClearRowRecords(state_);
    UpdateStatusBar();

    commands_.Enable(Command::Archiv, false);
    state_.bTraining = false;
    state_.bBlockRowSeen = false;
    ShowCovers(5, false);
    state_.bArchiveShown = false;
    Refresh();
}

// Potvrd confirms the hand-entered secret and starts the game.
void GameFlow::btnPotvrdClick() {
    if (state_.iGameType == kTypeTrening)
        commands_.Enable(Command::Obnov, true);
    // The copies that showed the entered secret are hidden, but only while no game runs yet.
    if (!state_.bGameRunning) {
        for (int i = 0; i < kMaxPositions; ++i) {
            CubePanel copy = board_.aCubes[static_cast<std::size_t>(CopyId(i))];
            copy.bVisible = false;
            SetCube(CopyId(i), copy);
        }
    }
    // With both flags set, later placements go into aWorkRow, and giving up may ask for the
    // password.
    state_.bSecondPlayer = true;
    state_.bGameRunning = true;
    commands_.Show(Command::Potvrd, false);

    // A loaded game keeps its stored password and text. Otherwise any result but Ok clears the
    // password, which makes btnVzdatClick end the game unchecked and makes EndGame skip the
    // show-text dialog.
    if (!state_.bLoadedGame) {
        Refresh();
        const PasswordOutcome outcome =
            dialogs_.RunPasswordDialog(kPasswordEnter, state_.sAuthText);
        if (outcome.result == PasswordResult::Ok) {
            state_.sAuthText = outcome.sAuthText;
            state_.sPassword = outcome.sPassword;
        } else {
            state_.sPassword.clear();
        }
    }

    ShowCovers(5, true);
    commands_.Enable(Command::Vzdat, true);
    commands_.Enable(Command::RStart, true);
    commands_.Enable(Command::SettingsCas, false);
    if (state_.iGameType == kTypeKlasika)
        commands_.Enable(Command::Ulozit, true);
    EnableNewGameCommands(0, false);
    ShowSecretRow(1);
    // iRow is still 1 here, because ResetGameState ran in btnNovaHClick.
    NextRow(state_.iRow);

    if (state_.iGameType == kTypeKlasika)
        state_.bRowMarking = false;
    else
        hooks_.PlayTrainingRows();
    ShowCovers(5, false);
    Refresh();
}

void GameFlow::btnOkClick() {
    // Enabled only while a game runs and the working row is full.
    if (!state_.bGameRunning || state_.iPlaced < state_.iPositions)
        return;
    CloseSidePanels();

    // The row penalty is taken before evaluation, so it applies even when EvaluateRow reports the
    // row as not evaluated.
    ApplyScoreUpdate(DeductRowPenalty(state_));

    const RowEvaluation evaluation = EvaluateRow(state_, state_.iRow);
    if (evaluation.bEvaluated) {
        // iBuiltRows keeps the highest row drawn, and ClearBoardRows frees the row panels only
        // when it is positive.
        board_.iBuiltRows = std::max(board_.iBuiltRows, evaluation.iRow);
        board_.iBuiltPositions = state_.iPositions;
        for (int i = 0; i < state_.iPositions; ++i) {
            const int cube = evaluation.aRevealCube[static_cast<std::size_t>(i)];
            // A zero entry in aRevealCube means that position is not uncovered by this evaluation.
            if (cube != 0)
                RevealPosition(i, cube);
        }
        // Zasahy is made visible the first time an evaluation asks for it. Its menu item copies
        // the button's enabled state.
        if (evaluation.bShowHitsButton && !commands_.IsVisible(Command::Zasahy)) {
            commands_.Show(Command::Zasahy, true);
            commands_.EnableMenu(Command::Zasahy, commands_.IsButtonEnabled(Command::Zasahy));
        }
        view_.DrawEvaluatedRow(evaluation.iRow, evaluation.aCubes, evaluation.aPegs,
                               state_.iPositions);
        // EndGame finishes through FinishGame. Otherwise the next row is placed at state_.iRow as
        // it stands after EvaluateRow.
        if (evaluation.bEndGame)
            EndGame();
        else
            NextRow(state_.iRow);
    }

    // bRecordAccepted is set in EndGame when the player accepted the new-record question, so the
    // name is asked within the same click.
    if (state_.bRecordAccepted)
        EnterNewRecord();
    if (!state_.bSolved && !state_.bAutoPlay && state_.bHitRevealed) {
        commands_.EnableButton(Command::Zasahy, true);
        if (commands_.IsVisible(Command::Zasahy))
            commands_.EnableMenu(Command::Zasahy, true);
    }
    // FinishGame clears both flags, so after a game ends Zasahy is switched off.
    if (!state_.bGameRunning && !state_.bSecondPlayer)
        commands_.Enable(Command::Zasahy, false);
    // Beton is enabled once for each new block row in training. Clearing bBlockRowNew stops later
    // clicks from enabling it again.
    if (state_.bGameRunning && state_.bBlockRowSeen && state_.bBlockRowNew &&
        state_.iGameType == kTypeTrening) {
        commands_.Enable(Command::Beton, true);
        state_.bBlockRowNew = false;
    }
    Refresh();
}

void GameFlow::btnZrusitClick() {
    if (!state_.bGameRunning && !state_.bSecondPlayer)
        return; // nothing to cancel outside a game and outside secret entry
    CloseSidePanels();
    if (state_.bHitRevealed) {
        commands_.EnableButton(Command::Zasahy, true);
        if (commands_.IsVisible(Command::Zasahy))
            commands_.EnableMenu(Command::Zasahy, true);
    }
    ResetTrayAndWorkingRow();
    // During a game the emptied working row is placed again at the current row. During secret
    // entry the secret row is shown and its contents cleared.
    if (state_.bGameRunning) {
        PlaceWorkingRow(state_.iRow);
    } else {
        ShowSecretRow(2);
        ClearSecretRow();
    }
    // The cancel penalty is applied in both cases; the update only sets the texts that
    // DeductCancelPenalty returns.
    ApplyScoreUpdate(DeductCancelPenalty(state_));
    // On row 1 RStart comes back, because the row is empty again. AdjustPlacedCount disables it
    // while row 1 holds cubes.
    if (state_.iRow == 1 && !commands_.IsMenuEnabled(Command::RStart))
        commands_.Enable(Command::RStart, true);
    Refresh();
}

void GameFlow::btnVzdatClick() {
    if (!state_.bGameRunning)
        return; // enabled only while a game runs
    CloseSidePanels();
    // The check runs only for a hand-entered secret with a non-empty password. A match reveals the
    // secret through EndGame, a mismatch shows a message and play goes on, and Abort ends the game
    // without revealing the secret.
    if (state_.bSecondPlayer && !state_.sPassword.empty()) {
        Refresh();
        const PasswordOutcome outcome =
            dialogs_.RunPasswordDialog(kPasswordCheck, state_.sAuthText);
        if (outcome.result == PasswordResult::Ok) {
            if (outcome.sPassword == state_.sPassword)
                EndGame();
            else
                ShowMessage(kMessageWrongPassword);
        } else if (outcome.result == PasswordResult::Abort) {
            GiveUpHidden();
        }
    } else {
        EndGame();
    }
    Refresh();
}

void GameFlow::mm2NovaNClick() {
    // A running game is left only after the player agrees in ConfirmAbandon.
    if (!ConfirmAbandon())
        return;
    commands_.Show(Command::Potvrd, false);
    commands_.Enable(Command::Potvrd, false);
    const RandomGame game = DrawRandomGame(state_, random_);
    // Option 3 holds the background. pnlPracMouseDown uses the same index when it cycles the
    // background.
    hooks_.SetOption(3, game.iBackground);
    hooks_.FillSettingsDialog();
    state_.bArchiveShown = false;
    PrepareBoard();
    hooks_.RefreshFavouriteMarker();
    commands_.RequestFocus(Command::NovaP);
    Refresh();
}

void GameFlow::ChangeVariant(int kind, int value) {
    // An unchanged variant returns before ConfirmAbandon, so no question is asked for it.
    if (!VariantChanges(state_, kind, value))
        return; // the item already checked, or no such variant
    if (!ConfirmAbandon())
        return;
    SetVariantValue(state_, kind, value);
    // For positions the menu index is value - kMinPositions, so kMinPositions + 2 gives 2. Cube
    // counts go through CubesIndex.
    hooks_.SetOption(kind, kind == kVariantPositions ? value - kMinPositions : CubesIndex(value));
    PrepareBoard();
    commands_.RequestFocus(Command::NovaP);
    hooks_.RefreshFavouriteMarker();
    Refresh();
}

void GameFlow::SelectGameType(int type) {
    if (type != kTypeKlasika && type != kTypeTrening)
        return;
    // The same type, or a disabled type choice while a game runs, leaves everything unchanged.
    if (type == state_.iGameType || !commands_.IsGameTypeChoiceEnabled())
        return;
    state_.iGameType = type;
    MarkGameType(type);
    hooks_.RefreshFavouriteMarker();
    Refresh();
}

void GameFlow::mm2InfoClick() {
    state_.bShowInfo = !state_.bShowInfo;
    ShowStatusGroup(state_.bShowInfo, 0, 7);
    Refresh();
}

void GameFlow::mm2CasClick() {
    // StartClock disables StatusCas when StartClockState fails. ResetGameState and
    // DisableEndOfGameCommands enable it again.
    if (!commands_.IsMenuEnabled(Command::StatusCas))
        return; // "Čas" cannot be switched on once a game's clock stayed off
    state_.bTimeOn = !state_.bTimeOn;
    ShowStatusGroup(state_.bTimeOn, 8, 9);
    Refresh();
}

void GameFlow::mm2SkoreClick() {
    state_.bShowScore = !state_.bShowScore;
    ShowStatusGroup(state_.bShowScore, 10, 13);
    Refresh();
}

// ---------------------------------------------------------------------------------------------
// Timers

void GameFlow::timeCasTimer() {
    if (!state_.bGameRunning || !state_.bClockRunning)
        return; // a tick that arrives after the clock stopped
    // The tick supplies the clock text every time, and a score text only when the score changed.
    const ClockTick tick = GameClockTick(state_, clock_.TimeOfDay());
    statusBar_.SetText(kPanelClock, tick.sClockText);
    if (tick.scoreText)
        statusBar_.SetText(kPanelScore, *tick.scoreText);
    if (tick.bShowRecordLost)
        view_.ShowRecordLost(true);
    // DropCube runs before EndGame, because EndGame's CancelDrag would otherwise send the held
    // cube back to where the drag began.
    if (tick.bEndGame) {
        // A cube held by the mouse is put down first.
        if (state_.bDragging)
            DropCube(board_.iCurrentCube);
        EndGame();
    }
    Refresh();
}

void GameFlow::timeKCasTimer() {
    // Runs on every tick whether or not a game is running, using the time recorded in StartUp as
    // its base.
    view_.ShowTotalTime(ApplicationClockTick(state_, clock_.Now()));
}

// ---------------------------------------------------------------------------------------------
// Operations used by other parts

bool GameFlow::ConfirmAbandon() {
    // Without a running game there is nothing to abandon, so the answer is yes without a question.
    if (!state_.bGameRunning)
        return true;
    Refresh();
    if (!dialogs_.AskQuestion(kQuestionAbandon))
        return false;
    // The game-type choice is enabled again only after the player agrees to leave the game.
    EnableGameTypeChoice(true);
    return true;
}

void GameFlow::ResetGameState() {
    ResetGameStateFields(state_);

    commands_.Enable(Command::Zasahy, false);
    // Zasahy and Bloky are shown according to the bShowHits and bBlocking options, but both start
    // disabled.
    commands_.Show(Command::Zasahy, state_.bShowHits);
    commands_.Enable(Command::Bloky, false);
    commands_.Show(Command::Bloky, state_.bBlocking);
    commands_.Show(Command::ZnacRiad, false);
    commands_.Enable(Command::ZnacRiad, false);

    state_.bBestScoreShown = false;
    state_.bInfoShown = false;
    hooks_.HideSidePanels();
    commands_.Enable(Command::StatusCas, true);
    view_.ShowRecordLost(false);

    if (!state_.bLoadedGame)
        view_.ResetCaption();
    // ResetGameStateFields already reset the score and clock fields. This call also stops the view
    // timer and writes the clock and score panels.
    ResetScoreAndClock();
}

// Puts the board into the idle state between games after a variant or random-game change. Tray
// cubes are disabled by DisableCubes(1) until a new game starts.
void GameFlow::PrepareBoard() {
    ClearBoardRows();
    ShowSecretRow(2);
    PlaceWorkingRow(0);
    ResetGameState();

    NewSecret();
    ResetTrayAndWorkingRow();
    DisableCubes(1);
    UnblockAll();

    commands_.Enable(Command::Vzdat, false);
    commands_.EnableMenu(Command::Zasahy, false);
    commands_.Show(Command::Beton, false);
    commands_.Show(Command::Potvrd, false);
    EnableNewGameCommands(0, true);

    // Only the clock and score groups are refreshed here. The info group keeps whatever
    // mm2InfoClick last set.
    ShowStatusGroup(state_.bTimeOn, 8, 9);
    ShowStatusGroup(state_.bShowScore, 10, 13);
    UpdateStatusBar();
    Refresh();
}

void GameFlow::ClearBoardRows() {
    // Row panels exist only after an evaluation drew a row, so an empty board skips freeing and
    // covering.
    if (board_.iBuiltRows > 0) {
        ShowCovers(0, true);
        view_.FreeRowPanels();
        // While an archived game is drawn, only the row numbers are uncovered now; the archive
        // view uncovers the rest when it has finished.
        ShowCovers(state_.bArchiveLoading ? 4 : 0, false);
        board_.iBuiltRows = 0;
        board_.iBuiltPositions = 0;
    }
    // Stopping the clock flag here lets AdjustPlacedCount start the clock afresh on the next
    // game's first placement.
    state_.bClockRunning = false;
    state_.iRow = 1;
    view_.RestoreBoardOrder();
    for (int i = 0; i < kMaxPositions; ++i)
        RevealPosition(i, 0);
    for (int r = 1; r <= kMaxRows; ++r) {
        // -1 marks a row as not evaluated, matching ClearRowRecords on the state side.
        board_.aRowMark[static_cast<std::size_t>(r)] = -1;
        view_.ShowRowLabel(r, -1);
    }
}

void GameFlow::ResetTrayAndWorkingRow() {
    // The drag is cancelled first, so a held cube is returned before the row under it is emptied.
    CancelDrag();
    // With bCubeOnce off, a tray cube goes home after each drop and only copies stand in the row.
    // The tray is then rearranged only on row 1.
    if (state_.bCubeOnce || state_.iRow == 1) {
        EnableTray(true);
        ArrangeTray();
    }
    for (int i = 0; i < kMaxPositions; ++i) {
        // Copies are enabled again but hidden, because an empty row shows none.
        CubePanel copy = board_.aCubes[static_cast<std::size_t>(CopyId(i))];
        copy.bEnabled = true;
        copy.bVisible = false;
        SetCube(CopyId(i), copy);
    }
    state_.aWorkRow.fill(0);
    commands_.Enable(Command::Potvrd, false);
    // In autoplay Zrusit and Ok keep their current state.
    if (!state_.bAutoPlay) {
        commands_.Enable(Command::Zrusit, false);
        commands_.Enable(Command::Ok, false);
    }
    state_.iPlaced = 0;
}

void GameFlow::NewSecret() {
    // One calendar reading feeds both the face arrangement and the secret draw.
    const std::int64_t seconds = clock_.CalendarSeconds();
    ArrangeCubeFaces(state_, random_, seconds);
    view_.RefreshCubeFaces();
    DrawSecret(state_, random_, seconds);
}

void GameFlow::ShowSecretRow(int mode) {
    board_.iSecretRowMode = mode;
    view_.ShowSecretRow(mode, state_.iPositions);
}

void GameFlow::PlaceWorkingRow(int row) {
    // Any row outside 1..kMaxRows hides the working row instead. Row 0 is used this way during
    // secret entry and PrepareBoard.
    if (row >= 1 && row <= kMaxRows) {
        board_.iWorkingRow = row;
        view_.PlaceWorkingRow(row, state_.iPositions);
        board_.aRowMark[static_cast<std::size_t>(row)] = 0;
        view_.ShowRowLabel(row, 0);
    } else {
        board_.iWorkingRow = 0;
        view_.PlaceWorkingRow(0, state_.iPositions);
        board_.aRowMark[1] = -1;
        view_.ShowRowLabel(1, -1);
    }
    state_.iPlaced = 0;
}

void GameFlow::NextRow(int row) {
    ResetTrayAndWorkingRow();
    PlaceWorkingRow(row);
}

void GameFlow::ClearSecretRow() {
    ::ClearSecretRow(state_);
}

void GameFlow::EndGame() {
    CancelDrag();
    // The clock is stopped before the secret is revealed at every position, so the time shown is
    // final.
    StopClock();
    for (int i = 0; i < state_.iPositions; ++i)
        RevealPosition(i, state_.aSecret[static_cast<std::size_t>(i)]);
    DisableEndOfGameCommands();
    state_.bHitRevealed = false;
    DisableCubes(0);

    if (state_.bSolved) {
        ShowMessage(state_.bTraining ? kMessageTrainingSolved : kMessageSolved);
        if (state_.bSecondPlayer && !state_.sPassword.empty())
            dialogs_.RunPasswordDialog(kPasswordShowText, state_.sAuthText);
        // A record is offered only if the score beats the stored record for this game number, the
        // clock was on, and the game was neither training nor loaded. A second player only gets
        // the not-allowed notice.
        if (state_.iScore > RecordScoreOf(state_.iGameNumber) && state_.bTimeOn &&
            !state_.bTraining && !state_.bLoadedGame) {
            if (state_.bSecondPlayer)
                dialogs_.AskQuestion(kQuestionRecordNotAllowed);
            else if (dialogs_.AskQuestion(kQuestionNewRecord))
                state_.bRecordAccepted = true;
        }
    } else {
        ShowMessage(kMessageLost);
    }
    // Runs last because it clears bGameRunning, bSecondPlayer and bLoadedGame, which the checks
    // above read.
    FinishGame();
}

// Ends the game like EndGame but leaves the secret covered and skips the solved branch. It is used
// when the password dialog was aborted.
void GameFlow::GiveUpHidden() {
    CancelDrag();
    StopClock();
    DisableEndOfGameCommands();
    state_.bHitRevealed = false;
    DisableCubes(0);
    ShowMessage(kMessageLost);
    FinishGame();
}

void GameFlow::CloseSidePanels() {
    if (state_.bInfoShown)
        hooks_.CloseInfoPanel();
    // ToggleBestScore flips the panel, so it is called only while the panel is shown, which closes
    // it.
    if (state_.bBestScoreShown)
        hooks_.ToggleBestScore();
    if (state_.iGameType == kTypeTrening)
        commands_.Enable(Command::Obnov, true);
}

void GameFlow::EnterNewRecord() {
    // The old record is loaded before the dialog. A cancelled dialog, with no name returned,
    // leaves score, name and record unchanged.
    hooks_.LoadOldRecord();
    Refresh();
    const std::optional<std::string> name = dialogs_.RunNewRecordDialog();
    if (!name)
        return;
    state_.sPlayerName = *name;
    statusBar_.SetText(kPanelRecord, std::to_string(state_.iScore));
    state_.iRecordScore = state_.iScore;
    hooks_.WriteNewRecord();
    // The game is sent for synchronization only when bSyncNewRecord is set.
    if (state_.bSyncNewRecord)
        hooks_.SynchronizeGame(state_.iGameNumber);
}

void GameFlow::StartClock() {
    // A failed clock start disables StatusCas, so mm2CasClick cannot switch the time display until
    // a reset enables it again.
    if (StartClockState(state_, clock_.TimeOfDay()))
        view_.StartGameTimer();
    else
        commands_.Enable(Command::StatusCas, false);
}

void GameFlow::StopClock() {
    StopClockState(state_);
    view_.StopGameTimer();
    // Blocking is switched off with the clock, so Bloky cannot be used once the game has stopped.
    commands_.Enable(Command::Bloky, false);
}

void GameFlow::ResetScoreAndClock() {
    ResetScoreAndClockState(state_);
    view_.StopGameTimer();
    statusBar_.SetText(kPanelClock, state_.sClock);
    ShowScoreAlways(statusBar_, state_);
}

void GameFlow::ShowScore() {
    ::ShowScore(statusBar_, state_);
}

void GameFlow::UpdateStatusBar() {
    ::UpdateStatusBar(statusBar_, state_);
}

void GameFlow::ShowStatusGroup(bool on, int first, int last) {
    ::ShowStatusGroup(statusBar_, commands_, state_, on, first, last);
}

void GameFlow::EnableNewGameCommands(int which, bool on) {
    ::EnableNewGameCommands(commands_, state_, which, on);
}

void GameFlow::EnableGameTypeChoice(bool on) {
    ::EnableGameTypeChoice(commands_, state_, on);
}

void GameFlow::MarkGameType(int type) {
    ::MarkGameType(commands_, type);
}

void GameFlow::ShowCovers(int which, bool on) {
    // Covers are indexed 1..5, and which == 0 means all of them. For example, ShowCovers(4, false)
    // clears only aCover[4].
    for (int i = 1; i <= 5; ++i) {
        if (which == 0 || which == i)
            board_.aCover[static_cast<std::size_t>(i)] = on;
    }
    view_.ShowCovers(which, on);
}

void GameFlow::DisableCubes(int which) {
    // which 0 disables both groups, 1 disables the tray cubes 1..kMaxCubes, and 2 disables the row
    // copies.
    if (which == 0 || which == 1) {
        for (int n = 1; n <= kMaxCubes; ++n) {
            CubePanel cube = board_.aCubes[static_cast<std::size_t>(n)];
            cube.bEnabled = false;
            SetCube(n, cube);
        }
    }
    if (which == 0 || which == 2) {
        for (int i = 0; i < kMaxPositions; ++i) {
            CubePanel copy = board_.aCubes[static_cast<std::size_t>(CopyId(i))];
            copy.bEnabled = false;
            SetCube(CopyId(i), copy);
        }
    }
}

void GameFlow::EnableTray(bool on) {
    for (int n = 1; n <= kMaxCubes; ++n) {
        CubePanel cube = board_.aCubes[static_cast<std::size_t>(n)];
        cube.bEnabled = on;
        SetCube(n, cube);
    }
}

void GameFlow::ShowTray(bool visible) {
    for (int n = 1; n <= kMaxCubes; ++n) {
        // Cubes that the current iCubes count does not use keep their visibility.
        if (!TrayCubeUsed(n, state_.iCubes))
            continue;
        CubePanel cube = board_.aCubes[static_cast<std::size_t>(n)];
        cube.bVisible = visible;
        SetCube(n, cube);
    }
}

void GameFlow::ArrangeTray() {
    for (int n = 1; n <= kMaxCubes; ++n) {
        CubePanel cube = board_.aCubes[static_cast<std::size_t>(n)];
        cube.bVisible = false;
        // Blocked cubes keep their blocked place and look. In autoplay every tray cube is left
        // hidden.
        const PixelPoint place = cube.bBlocked ? TrayBlockedPos(n) : TrayHome(n);
        cube.rect.left = place.x;
        cube.rect.top = place.y;
        if (!state_.bAutoPlay)
            cube.bVisible = TrayCubeUsed(n, state_.iCubes);
        SetCube(n, cube);
    }
}

void GameFlow::UnblockAll() {
    // Mode 1 changes only blocked cubes, so this resets the counter and disables Bloky to match.
    for (int n = 1; n <= kMaxCubes; ++n)
        SetCubeLook(n, 1);
    state_.iBlocked = 0;
    commands_.Enable(Command::Bloky, false);
}

void GameFlow::SetCubeLook(int n, int mode) {
    // Only tray cubes have a look. Copies and other ids return unchanged.
    if (!IsTrayCube(n))
        return;
    CubePanel cube = board_.aCubes[static_cast<std::size_t>(n)];
    const auto normalLook = [&cube] {
        cube.bBlocked = false;
        cube.rect.width = kCubeWidth;
        cube.rect.height = kCubeHeight;
    };
    switch (mode) {
    case 1: // unblock to home
        // Modes 1 and 3 do nothing for a cube that is not blocked. Mode 4 sets the blocked size
        // directly without changing iBlocked; only ToggleBlock keeps that count.
        if (!cube.bBlocked)
            return;
        normalLook();
        cube.rect.left = TrayHome(n).x;
        cube.rect.top = TrayHome(n).y;
        break;
    case 2: { // back to the place that matches the look
        const PixelPoint place = cube.bBlocked ? TrayBlockedPos(n) : TrayHome(n);
        cube.rect.left = place.x;
        cube.rect.top = place.y;
        break;
    }
    case 3: // unblock in place
        if (!cube.bBlocked)
            return;
        normalLook();
        break;
    case 4: // block at home
        cube.bBlocked = true;
        cube.rect = PixelRect{TrayBlockedPos(n).x, TrayBlockedPos(n).y, kBlockedCubeWidth,
                              kBlockedCubeHeight};
        break;
    default:
        return;
    }
    SetCube(n, cube);
}

// ---------------------------------------------------------------------------------------------
// Row editing

void GameFlow::pnlKockaMouseDown(int id, MouseButton button, KeyModifiers modifiers, int x, int y) {
    // bMouseGuard, set by a double click, swallows presses until the next button-up clears it.
    if (!ValidCubeId(id) || state_.bMouseGuard)
        return;
    const CubePanel& pressed = board_.aCubes[static_cast<std::size_t>(id)];
    if (!pressed.bEnabled || !pressed.bVisible)
        return; // a disabled or hidden panel takes no clicks
    // iCurrentCube changes only for a tray cube or a copy. Any other valid id presses the cube
    // that was current before.
    if (IsTrayCube(id) || IsCopy(id))
        board_.iCurrentCube = id;
    PressCube(board_.iCurrentCube, x, y, button, modifiers);
    Refresh();
}

void GameFlow::pnlKockaMouseMove(int /*id*/, int x, int y) {
    // The id is ignored, and the drag follows iCurrentCube.
    if (state_.bDragging)
        DragCube(board_.iCurrentCube, x, y);
}

void GameFlow::pnlKockaMouseUp(int /*id*/) {
    // The button-up that ends a double click only clears the guard.
    if (state_.bMouseGuard) {
        state_.bMouseGuard = false;
        return;
    }
    if (state_.bDragging) {
        DropCube(board_.iCurrentCube);
        Refresh();
    }
}

void GameFlow::pnlKockaDblClick(int id) {
    if (!ValidCubeId(id) || !board_.aCubes[static_cast<std::size_t>(id)].bEnabled)
        return;
    state_.bMouseGuard = true;
    // Acts on iCurrentCube, which the mouse-down before the double click has just set.
    CubeDoubleAction(board_.iCurrentCube);
    Refresh();
}

void GameFlow::pnlPracMouseDown(MouseButton button, bool onPicture) {
    // The right button toggles the best-score panel anywhere. Background values outside 0..3 are
    // never cycled; 3 wraps to 0.
    if (button == MouseButton::Right) {
        hooks_.ToggleBestScore();
    } else if (onPicture && state_.iBackground >= 0 && state_.iBackground <= 3) {
        // Textúra 1 -> Textúra 2 -> Foto 1 -> Foto 2 -> Textúra 1.
        const int next = (state_.iBackground + 1) % 4;
        hooks_.SetOption(3, ToggledBackground(state_.iBackground, next));
    }
    Refresh();
}

void GameFlow::ActOnCube(int kind, int n) {
    if (!IsTrayCube(n))
        return;
    // Kind 1 acts as a double click and kind 2 as a right press at (1, 1). Any other kind returns
    // without raising the cube.
    if (kind == 1)
        CubeDoubleAction(n);
    else if (kind == 2)
        PressCube(n, 1, 1, MouseButton::Right, KeyModifiers{});
    else
        return;
    view_.RaiseCube(n);
}

void GameFlow::PressCube(int id, int x, int y, MouseButton button, KeyModifiers modifiers) {
    if (state_.iGameType == kTypeTrening)
        commands_.Enable(Command::Obnov, true);
    const CubePanel& cube = board_.aCubes[static_cast<std::size_t>(id)];
    // Whether the cube lies in the tray decides between blocking, taking from the tray and moving
    // within the row.
    const bool inTray = LiesInTray(cube.rect.left);

    // A block gesture in the tray during a running blocking game toggles the block and never
    // starts a drag.
    if (IsBlockGesture(button, modifiers) && state_.bBlocking && state_.bGameRunning && inTray &&
        !state_.bDragging) {
        if (IsTrayCube(id))
            ToggleBlock(id);
        return;
    }
    // A right press outside the block gesture, or a press on a blocked cube, starts no drag.
    if (button == MouseButton::Right || cube.bBlocked)
        return;

    state_.bDragging = true;
    board_.dragStart = PixelPoint{cube.rect.left, cube.rect.top};
    board_.dragGrab = PixelPoint{x, y};
    // iDragFrom records the slot the cube leaves, and PutInSlot(-1, id) empties that slot later.
    // It is set only when the drag starts in the row.
    if (!inTray)
        state_.iDragFrom = PositionAtLeft(cube.rect.left, state_.iPositions);
    // With bCubeOnce off, a placeholder with the same face stays at the tray place while the cube
    // is dragged.
    if (!state_.bCubeOnce && inTray) {
        CubePanel placeholder = board_.aCubes[kPlaceholderCube];
        placeholder.rect.left = cube.rect.left;
        placeholder.rect.top = cube.rect.top;
        placeholder.iNumber = cube.iNumber;
        placeholder.bVisible = true;
        SetCube(kPlaceholderCube, placeholder);
    }
    view_.RaiseCube(id);
}

void GameFlow::ToggleBlock(int id) {
    CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
    if (cube.bBlocked) {
        // Unblocking is refused while bConcreteRunning is set.
        if (!state_.bConcreteRunning) {
            cube.bBlocked = false;
            // Blocking shrinks the rect by the shift on every side, and unblocking restores it
            // exactly. For example, left 10 and width 40 with shift 3 become 13 and 34.
            cube.rect = PixelRect{cube.rect.left - kBlockedShiftX, cube.rect.top - kBlockedShiftY,
                                  cube.rect.width + 2 * kBlockedShiftX,
                                  cube.rect.height + 2 * kBlockedShiftY};
            --state_.iBlocked;
        }
    } else {
        cube.bBlocked = true;
        cube.rect =
            PixelRect{cube.rect.left + kBlockedShiftX, cube.rect.top + kBlockedShiftY,
                      cube.rect.width - 2 * kBlockedShiftX, cube.rect.height - 2 * kBlockedShiftY};
        ++state_.iBlocked;
    }
    SetCube(id, cube);
    // Bloky stays enabled as long as any cube is blocked.
    commands_.EnableButton(Command::Bloky, state_.iBlocked > 0);
}

void GameFlow::DragCube(int id, int x, int y) {
    CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
    // The cube moves by the pointer's offset from the grab point recorded in PressCube.
    cube.rect.left += x - board_.dragGrab.x;
    cube.rect.top += y - board_.dragGrab.y;
    SetCube(id, cube);
}

void GameFlow::DropCube(int id) {
    if (!ValidCubeId(id))
        return;
    state_.bDragging = false;
    const PixelPoint centre = CentreOf(board_.aCubes[static_cast<std::size_t>(id)].rect);
    const bool fromTray = LiesInTray(board_.dragStart.x);
    const int position = FindDropPosition(state_, centre);

    // On a slot with bCubeOnce off, a tray cube goes home and PutInSlot shows a copy instead.
    // Otherwise the cube itself snaps into the slot.
    if (position >= 0) {
        if (!state_.bCubeOnce && fromTray) {
            ReturnToTray(id);
            HidePlaceholder();
        } else {
            CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
            cube.rect.left = PositionLeft(position);
            cube.rect.top = ActiveRowTop(state_);
            SetCube(id, cube);
        }
        // A cube from the tray raises the count. A cube moved within the row empties its old slot,
        // so the count stays the same.
        if (fromTray)
            AdjustPlacedCount(+1);
        else
            PutInSlot(-1, id);
        PutInSlot(position, id);
    } else if (StrictlyInside(kTrayPanel, centre) && !fromTray) {
        ReturnToTray(id);
        PutInSlot(-1, id);
        if (state_.bGameRunning)
            TakeBackPenalty();
        AdjustPlacedCount(-1);
    } else {
        // A drop anywhere else sends the cube back to where the drag began.
        if (!state_.bCubeOnce)
            HidePlaceholder();
        CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
        cube.rect.left = board_.dragStart.x;
        cube.rect.top = board_.dragStart.y;
        cube.bVisible = true;
        SetCube(id, cube);
    }
}

void GameFlow::CubeDoubleAction(int id) {
    if (!ValidCubeId(id))
        return;
    const CubePanel& cube = board_.aCubes[static_cast<std::size_t>(id)];
    if (cube.bBlocked)
        return;
    // A cube in the row is removed. A tray cube is placed only while the row still has room, so a
    // full row ignores it.
    if (!LiesInTray(cube.rect.left)) {
        PutInSlot(-1, id);
        if (state_.bGameRunning)
            TakeBackPenalty();
        if (state_.bCubeOnce)
            ReturnToTray(id);
        AdjustPlacedCount(-1);
    } else if (state_.iPlaced < state_.iPositions) {
        // The tray cube is hidden first. PlaceInFirstFreeSlot shows it again unless autoplay runs.
        CubePanel hidden = cube;
        hidden.bVisible = false;
        SetCube(id, hidden);
        PlaceInFirstFreeSlot(id);
        AdjustPlacedCount(+1);
    }
}

void GameFlow::AdjustPlacedCount(int delta) {
    // Tested before the count changes, so Zasahy is switched off when the first cube goes into an
    // empty row.
    if (state_.iPlaced == 0)
        commands_.Enable(Command::Zasahy, false);
    // The count is kept within 0..iPositions. With 4 positions, 4 + 1 stays 4 and 0 - 1 stays 0.
    state_.iPlaced = std::clamp(state_.iPlaced + delta, 0, state_.iPositions);

    const bool full = state_.iPlaced == state_.iPositions;
    if (state_.bGameRunning) {
        // The first placement of a running game starts the clock and enables Vzdat.
        if (!state_.bClockRunning) {
            state_.bClockRunning = true;
            commands_.Enable(Command::Vzdat, true);
            StartClock();
        }
        if (!state_.bAutoPlay)
            commands_.Enable(Command::Ok, full);
    } else {
        // During secret entry Potvrd is enabled exactly when the secret row is full.
        commands_.Enable(Command::Potvrd, full);
        if (full)
            commands_.RequestFocus(Command::Potvrd);
    }

    if (state_.iPlaced < 1) {
        commands_.Enable(Command::Zrusit, false);
        if (state_.iRow == 1 && !commands_.IsMenuEnabled(Command::RStart))
            commands_.Enable(Command::RStart, true);
        if (commands_.IsVisible(Command::Zasahy) && state_.bHitRevealed)
            commands_.Enable(Command::Zasahy, true);
    } else {
        commands_.Enable(Command::Zrusit, true);
        if (state_.iRow == 1 && commands_.IsMenuEnabled(Command::RStart))
            commands_.Enable(Command::RStart, false);
    }
}

void GameFlow::PutInSlot(int position, int id) {
    const int number = board_.aCubes[static_cast<std::size_t>(id)].iNumber;
    const bool emptying = position < 0;
    // A negative position empties the slot the drag left, as recorded in iDragFrom.
    const int target = emptying ? state_.iDragFrom : position;
    if (target < 0 || target >= state_.iPositions)
        return; // the cube stood on no position of the row
    // Writes into aWorkRow during a game and into aSecret during secret entry.
    CubeRow& row = state_.bGameRunning ? state_.aWorkRow : state_.aSecret;
    row[static_cast<std::size_t>(target)] = emptying ? 0 : number;
    // With bCubeOnce off, the row is displayed only through the copy panels.
    if (!state_.bCubeOnce)
        ShowCopy(id, target, !emptying);
}

void GameFlow::ShowCopy(int id, int position, bool shown) {
    const int copyId = CopyId(position);
    CubePanel copy = board_.aCubes[static_cast<std::size_t>(copyId)];
    copy.iNumber = board_.aCubes[static_cast<std::size_t>(id)].iNumber;
    // The copy takes the face of the given cube and the rect of the slot in the active row.
    copy.rect = SlotRect(position, ActiveRowTop(state_));
    copy.bVisible = shown;
    SetCube(copyId, copy);
    view_.RaiseCube(copyId);
}

void GameFlow::PlaceInFirstFreeSlot(int id) {
    for (int i = 0; i < state_.iPositions; ++i) {
        // Only the first empty slot is filled. With none free nothing is written, but the cube is
        // still shown.
        if (ActiveSlotCube(state_, i) != 0)
            continue;
        if (state_.bCubeOnce) {
            CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
            cube.rect.left = PositionLeft(i);
            cube.rect.top = ActiveRowTop(state_);
            SetCube(id, cube);
        } else {
            ShowCopy(id, i, true);
        }
        CubeRow& row = state_.bGameRunning ? state_.aWorkRow : state_.aSecret;
        row[static_cast<std::size_t>(i)] = board_.aCubes[static_cast<std::size_t>(id)].iNumber;
        break;
    }
    if (!state_.bAutoPlay) {
        CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
        cube.bVisible = true;
        SetCube(id, cube);
    }
}

void GameFlow::ReturnToTray(int id) {
    CubePanel cube = board_.aCubes[static_cast<std::size_t>(id)];
    // The home place follows the cube's face number. Numbers below 1 use the home place of cube 1.
    const PixelPoint home = TrayHome(cube.iNumber >= 1 ? cube.iNumber : 1);
    cube.rect.left = home.x;
    cube.rect.top = home.y;
    cube.bVisible = true;
    SetCube(id, cube);
}

void GameFlow::HidePlaceholder() {
    CubePanel placeholder = board_.aCubes[kPlaceholderCube];
    placeholder.bVisible = false;
    SetCube(kPlaceholderCube, placeholder);
}

// Ends a drag in progress as a void drop: the cube goes back to where the drag began. Used before
// the row or the game changes under the mouse (a key pressed while a cube is held), so that the
// following button-up cannot write into a row that has changed meanwhile.
void GameFlow::CancelDrag() {
    if (!state_.bDragging)
        return;
    state_.bDragging = false;
    HidePlaceholder();
    CubePanel cube = board_.aCubes[static_cast<std::size_t>(board_.iCurrentCube)];
    cube.rect.left = board_.dragStart.x;
    cube.rect.top = board_.dragStart.y;
    cube.bVisible = true;
    SetCube(board_.iCurrentCube, cube);
}

void GameFlow::TakeBackPenalty() {
    // Only the texts returned by DeductCubePenalty are displayed.
    ApplyScoreUpdate(DeductCubePenalty(state_));
}

// ---------------------------------------------------------------------------------------------
// Helpers

void GameFlow::RevealPosition(int position, int cube) {
    board_.aReveal[static_cast<std::size_t>(position)] = cube;
    view_.ShowReveal(position, cube);
}

void GameFlow::SetCube(int id, const CubePanel& panel) {
    // Every panel change goes through here, so board_.aCubes and the view stay in step.
    board_.aCubes[static_cast<std::size_t>(id)] = panel;
    view_.UpdateCube(id, panel);
}

void GameFlow::ApplyScoreUpdate(const ScoreUpdate& update) {
    if (update.scoreText)
        statusBar_.SetText(kPanelScore, *update.scoreText);
    if (update.bShowRecordLost)
        view_.ShowRecordLost(true);
}

void GameFlow::DisableEndOfGameCommands() {
    for (const Command command :
         {Command::Vzdat, Command::Ok, Command::Zrusit, Command::Zasahy, Command::Beton,
          Command::Obnov, Command::ZnacRiad, Command::RStart})
        commands_.Enable(command, false);
    // The clock option and the time setting are enabled again once the game stops.
    commands_.Enable(Command::StatusCas, true);
    commands_.Enable(Command::SettingsCas, true);
}

void GameFlow::FinishGame() {
    EnableNewGameCommands(0, true);
    state_.bGameRunning = false;
    state_.bSecondPlayer = false;
    state_.bLoadedGame = false;
    Refresh();
}

void GameFlow::ShowMessage(int index) {
    // The status bar and commands are refreshed before the dialog, so the dialog opens over a
    // current window.
    Refresh();
    dialogs_.ShowMessageText(index);
}

void GameFlow::Refresh() {
    view_.RefreshStatusBar();
    view_.RefreshCommands();
}
