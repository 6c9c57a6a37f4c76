// What the game flow needs from the window: the board view (every visual step), the dialog
// service (messages, questions, the password and new-record dialogs) and the hooks into parts of
// the program that are built elsewhere (training rows, option setter, side panels, records).
#pragma once

#include <optional>
#include <string>

#include "board/RowEditing.h"
#include "core/GameState.h"

// The visual side of the board. The flow decides; the view draws. Geometry comes from
// board/BoardGeometry.h, cube faces from the cube-face rules (aCubeLabel).
class IBoardView {
public:
    virtual ~IBoardView() = default;

    // Cover panels: which 0 all five, 1..5 one of pnlKryt1..pnlKryt5; on brings it to the front
    // and shows it, off hides it.
    virtual void ShowCovers(int which, bool on) = 0;
    // Secret slots pnlSecretSlot 0..positions-1 in the result area, shown: mode 1 covered
    // (RGB 184,184,184), mode 2 open (button face). The slots from positions on are hidden.
    virtual void ShowSecretRow(int mode, int positions) = 0;
    // Working slots pnlWorkSlot 0..positions-1 moved to board row 1..15 and shown (the rest
    // hidden); row 0 hides all eight.
    virtual void PlaceWorkingRow(int row, int positions) = 0;
    // Row-number label lblRow of row 1..15: tag -1 silver, 0 dark grey RGB(100,100,100),
    // 1 dark grey and struck out.
    virtual void ShowRowLabel(int row, int tag) = 0;
    // Creates and shows the cube and peg panels of an evaluated row: cubes[i] at position i,
    // pegs[p] 1 black, -1 white, 0 no peg (hidden).
    virtual void DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs,
                                  int positions) = 0;
    // Frees the cube and peg panels of every evaluated row.
    virtual void FreeRowPanels() = 0;
    // Brings pnlPrac, pnlHodnotenie and pnlVysledok to the front, then per position the working
    // slot, the secret slot and the reveal cube.
    virtual void RestoreBoardOrder() = 0;
    // Reveal cube pnlReveal of a position 0..7 at (PositionLeft(position), 13) shows the cube and
    // is brought to the front; cube 0 hides it.
    virtual void ShowReveal(int position, int cube) = 0;
    // Cube panel id (kPlaceholderCube, 1..25, CopyId(0..7)) takes the model's state: place, size,
    // look (blocked or normal), visibility, enabled state and the face of panel.iNumber.
    virtual void UpdateCube(int id, const CubePanel& panel) = 0;
    // Brings a cube panel in front of everything else.
    virtual void RaiseCube(int id) = 0;
    // The cube faces (aCubeLabel) changed: redraw the captions and colours of all cube panels.
    virtual void RefreshCubeFaces() = 0;
    // Shows or hides the labels "Rekord" and "neprekonaný!".
    virtual void ShowRecordLost(bool shown) = 0;
    // Sets the main window's caption back to sMainCaption.
    virtual void ResetCaption() = 0;
    // Starts or stops the game clock timer timeCas (1000 ms).
    virtual void StartGameTimer() = 0;
    virtual void StopGameTimer() = 0;
    // The total-time panel pnlKCas shows the text.
    virtual void ShowTotalTime(const std::string& text) = 0;
    // The status bar model or the command state changed: mirror them now.
    virtual void RefreshStatusBar() = 0;
    virtual void RefreshCommands() = 0;
};

// Result of the password dialog Tfrm_Heslo.
enum class PasswordResult { Ok, Cancel, Abort };
struct PasswordOutcome {
    PasswordResult result = PasswordResult::Cancel;
    std::string sAuthText; // edtATX as it was closed (mode 0)
    std::string sPassword; // edtHSL as it was closed (modes 0 and 1)
};

// The modal dialogs the flow opens. Message and question texts come from the message table.
class IGameDialogs {
public:
    virtual ~IGameDialogs() = default;

    // Shows message index of the message table; message 0 is formatted with the game state's
    // iRow at the moment of the call.
    virtual void ShowMessageText(int index) = 0;
    // Asks question index (0..5); true only for Yes.
    virtual bool AskQuestion(int index) = 0;
    // Shows the password dialog in mode 0 (enter text and password), 1 (check the password) or
    // 2 (show sAuthText). The password field is emptied before modes 0 and 1.
    virtual PasswordOutcome RunPasswordDialog(int mode, const std::string& sAuthText) = 0;
    // Shows the new-record dialog; the holder's name on OK, nothing on "Storno".
    virtual std::optional<std::string> RunNewRecordDialog() = 0;
};

// Hooks into parts of the program built elsewhere. Each does nothing until that part exists.
class IFlowHooks {
public:
    virtual ~IFlowHooks() = default;

    // The computer plays the first rows of a training game (sets bTraining).
    virtual void PlayTrainingRows() {}
    // The information panel's own toggle (called only while it is shown).
    virtual void CloseInfoPanel() {}
    // Hides the best-score and information panels and unchecks their menu items, without their
    // toggles' other effects (bBestScoreShown and bInfoShown are already cleared).
    virtual void HideSidePanels() {}
    // mm1NajSkoreClick: toggles the best-score view.
    virtual void ToggleBestScore() {}
    // The option setter: keeps an option, its menu check mark and its dialog control in step
    // (kind 1 positions index, 2 cubes index, 3 background -1..3, ...).
    virtual void SetOption(int /*kind*/, int /*value*/) {}
    // Copies the game state into the settings dialog and the menu check marks.
    virtual void FillSettingsDialog() {}
    // MarkFavourite(MatchingFavourite()).
    virtual void RefreshFavouriteMarker() {}
    // Shows the background picture of iBackground and checks its menu item.
    virtual void ShowBackground() {}
    // Fills the old-record fields of the game state from the game table.
    virtual void LoadOldRecord() {}
    // Writes the new record (and the archive of the game).
    virtual void WriteNewRecord() {}
    // Shares the record of one game with the other users.
    virtual void SynchronizeGame(int /*gameNumber*/) {}
};
