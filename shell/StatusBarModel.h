// The status bar stbrStavRiad as the logic sees it: fourteen panels with their texts, default
// widths, alignments and bevels, the three groups that can be hidden and how the visible panels
// share the width; and the operations that refresh it from the game state.
#pragma once

#include <array>
#include <string>
#include <utility>

struct GameState;
class CommandState;

inline constexpr int kStatusPanelCount = 14;

// Default widths of the panels 0..13, stored at start-up.
inline constexpr std::array<int, kStatusPanelCount> aStatusWidth = {54, 36, 20, 10, 20, 20, 20,
                                                                    20, 50, 60, 47, 50, 55, 50};

// Panels with a fixed meaning.
inline constexpr int kPanelGameLabel = 1;
inline constexpr int kPanelDifficulty = 2;
inline constexpr int kPanelClock = 9;
inline constexpr int kPanelScore = 11;
inline constexpr int kPanelRecord = 13;

enum class PanelAlignment { Left, Centre, Right };
enum class PanelBevel { None, Lowered };

struct StatusPanel {
    std::string sText;
    PanelAlignment alignment = PanelAlignment::Left;
    PanelBevel bevel = PanelBevel::None;
    bool bShown = true; // its group is shown
    int iWidth = 0;     // effective width after width sharing
};

class StatusBarModel {
public:
    // The bar as the form shows it before the first refresh.
    StatusBarModel();

    const StatusPanel& Panel(int index) const { return aPanels_[index]; }
    const std::string& Text(int index) const { return aPanels_[index].sText; }
    int Width(int index) const { return aPanels_[index].iWidth; }
    void SetText(int index, std::string text);

    // Shows or hides the panels first..last and shares the widths again.
    void SetShown(int first, int last, bool shown);

    // Caption of the "Tréning" tab pnlHra_2, shown in panels 11 and 13 during a training game;
    // a language file may replace it.
    const std::string& TrainingCaption() const { return sTrainingCaption_; }
    void SetTrainingCaption(std::string caption) { sTrainingCaption_ = std::move(caption); }

    // Bumped by every change; lets the window skip a refresh when nothing changed.
    unsigned Revision() const { return iRevision_; }

private:
    void ShareWidths();

    std::array<StatusPanel, kStatusPanelCount> aPanels_;
    std::string sTrainingCaption_ = "Tréning";
    unsigned iRevision_ = 0;
};

// Refreshes the game identity: game number, difficulty and label (ComputeGameNumber), the rule
// letters, the record score in panel 13 (unless training; "----" for a loaded game) and
// iRecordScore.
void UpdateStatusBar(StatusBarModel& bar, GameState& state);
// Shows (on) or hides panels first..last; for the "Čas" group also refreshes panel 11; the check
// mark of the group's menu item follows; in a training game panels 11 and 13 show "Tréning".
void ShowStatusGroup(StatusBarModel& bar, CommandState& commands, const GameState& state, bool on,
                     int first, int last);
// Panel 11 shows the score, or sTimeOffText while "Čas" is off; left alone in a training game.
void ShowScore(StatusBarModel& bar, const GameState& state);
// Panel 11 shows the score or sTimeOffText, whether or not the game is a training game.
void ShowScoreAlways(StatusBarModel& bar, const GameState& state);
// Panels 11 and 13 show the caption of the "Tréning" tab.
void ShowTrainingCaption(StatusBarModel& bar);
