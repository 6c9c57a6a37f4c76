// GameFlow: the course of a game and the board operations every step uses - new games by the
// computer and by a second player, confirming and cancelling rows, giving up, the end of a game,
// preparing a board for a variant, the clocks, the game type - and row editing with the mouse.
// It decides everything; the window forwards its events here and draws through IBoardView.
#pragma once

#include "board/RowEditing.h"
#include "core/Clock.h"
#include "core/FlowInterfaces.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "shell/CommandState.h"
#include "shell/StatusBarModel.h"

struct ScoreUpdate;

class GameFlow {
public:
    GameFlow(GameState& state, CommandState& commands, StatusBarModel& statusBar, IBoardView& view,
             IGameDialogs& dialogs, IFlowHooks& hooks, IRandom& random, IClock& clock);
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    const BoardModel& Board() const { return board_; }
    BoardModel& Board() { return board_; }

    // --- Start-up ------------------------------------------------------------------------------

    // The board part of start-up, once the window and its controls exist: application clock
    // start, row records, game-type mark, open secret row, texts, game state, secret, tray,
    // background, status bar and its three groups.
    void StartUp();

    // --- Commands (buttons and menu items) -------------------------------------------------------

    void btnNovaPClick();  // "Nová hra - počítač" (F2)
    void btnNovaHClick();  // "Nová hra - hráč" (F3)
    void btnPotvrdClick(); // "Potvrdiť": the second player's secret is complete
    void btnOkClick();     // "OK" (Space): confirm the full working row
    void btnZrusitClick(); // "Zrušiť riadok" (F5)
    void btnVzdatClick();  // "Vzdať hru" (F10)
    void mm2NovaNClick();  // "Náhodná hra" (Ctrl+F2)
    // Menu items of "Počet pozícií" (kind 1, value 5..8) and "Počet kociek" (kind 2, 11/19/25).
    void ChangeVariant(int kind, int value);
    // Game-type tab or menu item: type 1 "Klasika", 2 "Tréning".
    void SelectGameType(int type);
    // "Stavový riadok" items "Info", "Čas" (Ctrl+T), "Skóre".
    void mm2InfoClick();
    void mm2CasClick();
    void mm2SkoreClick();

    // --- Timers ------------------------------------------------------------------------------

    void timeCasTimer();  // one tick of the game clock
    void timeKCasTimer(); // one tick of the application clock

    // --- Mouse on the cubes and the board ------------------------------------------------------

    // Cube panel events: id kPlaceholderCube, 1..25 or CopyId(0..7); x, y inside the panel.
    void pnlKockaMouseDown(int id, MouseButton button, KeyModifiers modifiers, int x, int y);
    void pnlKockaMouseMove(int id, int x, int y);
    void pnlKockaMouseUp(int id);
    void pnlKockaDblClick(int id);
    // Mouse button on the board pnlPrac (onPicture: on the shown background picture): the right
    // button toggles the best-score view, another button on a picture shows the next background.
    void pnlPracMouseDown(MouseButton button, bool onPicture);

    // --- Operations used by other parts
    // -----------------------------------------------------------

    // Asks the abandon question when a game runs. True to go on (then the game-type choice is
    // enabled again), false on No.
    bool ConfirmAbandon();
    void ResetGameState();
    void PrepareBoard();
    void ClearBoardRows();
    void ResetTrayAndWorkingRow();
    void NewSecret();
    void ShowSecretRow(int mode);
    void PlaceWorkingRow(int row);
    void NextRow(int row);
    void ClearSecretRow();
    void EndGame();
    void GiveUpHidden();
    // Closes the information and best-score panels when shown; in a training game enables
    // "Obnoviť všetko".
    void CloseSidePanels();
    void EnterNewRecord();
    void StartClock();
    void StopClock();
    void ResetScoreAndClock();
    void ShowScore();
    void UpdateStatusBar();
    void ShowStatusGroup(bool on, int first, int last);
    void EnableNewGameCommands(int which, bool on);
    void EnableGameTypeChoice(bool on);
    void MarkGameType(int type);
    void ShowCovers(int which, bool on);
    // which 0: tray cubes and copies, 1: tray cubes, 2: copies.
    void DisableCubes(int which);
    // All 25 tray cubes enabled or disabled, whatever the variant.
    void EnableTray(bool on);
    // The tray cubes of the variant shown or hidden.
    void ShowTray(bool visible);
    // Hides the tray, returns every cube to the place matching its look, then shows the cubes of
    // the variant (not while bAutoPlay).
    void ArrangeTray();
    // Every blocked tray cube back to normal; iBlocked 0; "Zrušiť bloky" disabled.
    void UnblockAll();
    // SetCubeLook of a tray cube: 1 unblock to home, 2 reset place, 3 unblock in place, 4 block.
    void SetCubeLook(int n, int mode);
    // Acts on tray cube n as the player would: kind 1 double-click, kind 2 right-button press.
    void ActOnCube(int kind, int n);
    // Changes iPlaced by delta (-1, 0, +1) and sets the row commands; the first edit of a running
    // game starts the clock.
    void AdjustPlacedCount(int delta);
    // Puts the cube panel down where the mouse left it (also when the clock ends the game).
    void DropCube(int id);

private:
    void PressCube(int id, int x, int y, MouseButton button, KeyModifiers modifiers);
    void DragCube(int id, int x, int y);
    void CubeDoubleAction(int id);
    void ToggleBlock(int id);
    void PutInSlot(int position, int id);
    void ShowCopy(int id, int position, bool shown);
    void PlaceInFirstFreeSlot(int id);
    void ReturnToTray(int id);
    void HidePlaceholder();
    void CancelDrag();
    void TakeBackPenalty();
    void RevealPosition(int position, int cube);
    void SetCube(int id, const CubePanel& panel);
    void ApplyScoreUpdate(const ScoreUpdate& update);
    void DisableEndOfGameCommands();
    void FinishGame();
    void ShowMessage(int index);
    void Refresh();

    GameState& state_;
    CommandState& commands_;
    StatusBarModel& statusBar_;
    IBoardView& view_;
    IGameDialogs& dialogs_;
    IFlowHooks& hooks_;
    IRandom& random_;
    IClock& clock_;
    BoardModel board_;
};
