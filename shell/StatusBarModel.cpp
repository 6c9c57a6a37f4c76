// The status bar model and the operations that refresh it from the game state.
#include "shell/StatusBarModel.h"

#include "core/GameState.h"
#include "core/Score.h"
#include "core/Variant.h"
#include "shell/CommandState.h"

namespace {

// ShowStatusGroup recognizes a group only by its first panel index, so callers must pass exactly
// these values as first.
constexpr int kFirstInfoPanel = 0;
constexpr int kFirstTimePanel = 8;
constexpr int kFirstScorePanel = 10;

} // namespace

// Each panel gets its caption and base width from aStatusWidth; the value panels are centred and
// lowered, and the labels Čas, Skóre and Rekord are right-aligned.
StatusBarModel::StatusBarModel() {
    static constexpr const char* kTexts[kStatusPanelCount] = {
        " Číslo hry:", "EASY",    "12",    "",      "",       "",    "", "",
        "Čas",         "0:00:00", "Skóre", "10000", "Rekord", "9999"};
    for (int i = 0; i < kStatusPanelCount; ++i) {
        StatusPanel& panel = aPanels_[static_cast<std::size_t>(i)];
        panel.sText = kTexts[i];
        panel.iWidth = aStatusWidth[static_cast<std::size_t>(i)];
    }
    for (const int i : {2, 4, 5, 6, 7, 9, 11, 13}) {
        aPanels_[static_cast<std::size_t>(i)].alignment = PanelAlignment::Centre;
        aPanels_[static_cast<std::size_t>(i)].bevel = PanelBevel::Lowered;
    }
    for (const int i : {8, 10, 12})
        aPanels_[static_cast<std::size_t>(i)].alignment = PanelAlignment::Right;
}

// An out-of-range index is ignored without touching the revision; every accepted call bumps
// iRevision_, even when the text is unchanged.
void StatusBarModel::SetText(int index, std::string text) {
    if (index < 0 || index >= kStatusPanelCount)
        return;
    aPanels_[static_cast<std::size_t>(index)].sText = std::move(text);
    ++iRevision_;
}

// The range is inclusive and clipped to existing panels. Widths are recomputed from the base
// widths each time, so repeated hiding and showing never accumulates.
void StatusBarModel::SetShown(int first, int last, bool shown) {
    for (int i = first; i <= last; ++i) {
        if (i >= 0 && i < kStatusPanelCount)
            aPanels_[static_cast<std::size_t>(i)].bShown = shown;
    }
    ShareWidths();
    ++iRevision_;
}

// The width of hidden panels goes to the next shown panel on their right; hidden panels at the
// right end leave their space empty.
void StatusBarModel::ShareWidths() {
    // Example: with panels 8 and 9 hidden and panel 10 shown, panel 10 gets aStatusWidth[8] +
    // aStatusWidth[9] + aStatusWidth[10]; anything still carried after the last panel is dropped.
    int carried = 0;
    for (std::size_t i = 0; i < aPanels_.size(); ++i) {
        StatusPanel& panel = aPanels_[i];
        if (!panel.bShown) {
            carried += aStatusWidth[i];
            panel.iWidth = 0;
        } else {
            panel.iWidth = aStatusWidth[i] + carried;
            carried = 0;
        }
    }
}

// UpdateGameIdentity runs first so sGameLabel is current. Panel 5 shows K when bCubeOnce is off.
// The record panel is left alone in training, and a loaded game shows "----" there.
void UpdateStatusBar(StatusBarModel& bar, GameState& state) {
    UpdateGameIdentity(state);
    bar.SetText(kPanelGameLabel, state.sGameLabel);
    bar.SetText(kPanelDifficulty, std::to_string(state.iDifficulty));
    bar.SetText(4, state.bShowHits ? "A" : "");
    bar.SetText(5, state.bCubeOnce ? "" : "K");
    bar.SetText(6, state.bRandomTray ? "N" : "");
    bar.SetText(7, state.bBlocking ? "B" : "");
    if (!state.bTraining)
        bar.SetText(kPanelRecord, state.bLoadedGame ? "----" : std::to_string(state.iRecordScore));
}

// For the time group the score panel is rewritten: an open archive shows the stored record of the
// current game, otherwise the score when shown, or sTimeOffText when hidden. The training caption
// is written last, so it overwrites the score and record panels.
void ShowStatusGroup(StatusBarModel& bar, CommandState& commands, const GameState& state, bool on,
                     int first, int last) {
    bar.SetShown(first, last, on);
    if (first == kFirstTimePanel) {
        if (state.bArchiveShown)
            bar.SetText(kPanelScore, std::to_string(RecordScoreOf(state.iGameNumber)));
        else
            bar.SetText(kPanelScore, on ? std::to_string(state.iScore) : state.sTimeOffText);
    }
    if (first == kFirstInfoPanel)
        commands.SetChecked(Command::StatusInfo, on);
    else if (first == kFirstTimePanel)
        commands.SetChecked(Command::StatusCas, on);
    else if (first == kFirstScorePanel)
        commands.SetChecked(Command::StatusSkore, on);
    if (state.bTraining)
        ShowTrainingCaption(bar);
}

// Nothing changes when ShowScoreText gives no text; ShowScoreAlways below writes in every case.
void ShowScore(StatusBarModel& bar, const GameState& state) {
    if (const std::optional<std::string> text = ShowScoreText(state))
        bar.SetText(kPanelScore, *text);
}

void ShowScoreAlways(StatusBarModel& bar, const GameState& state) {
    bar.SetText(kPanelScore, ScorePanelText(state));
}

void ShowTrainingCaption(StatusBarModel& bar) {
    const std::string caption = bar.TrainingCaption();
    bar.SetText(kPanelScore, caption);
    bar.SetText(kPanelRecord, caption);
}
