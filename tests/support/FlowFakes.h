// Fakes of the game flow's seams: a board view that records what it was told, a scripted dialog
// service that fails on an unexpected prompt and on answers left unused, and hooks that count.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/FlowInterfaces.h"

// Every override only records its call into the public fields below, which a test reads after
// driving the flow. ShowCovers and FreeRowPanels are the only calls that also append to log, so a
// test can check their relative order.
class RecordingBoardView final : public IBoardView {
public:
    void ShowCovers(int which, bool on) override {
        log.push_back("ShowCovers(" + std::to_string(which) + "," + (on ? "on" : "off") + ")");
    }
    void ShowSecretRow(int mode, int positions) override {
        secretRowMode = mode;
        secretRowPositions = positions;
    }
    void PlaceWorkingRow(int row, int /*positions*/) override { workingRow = row; }
    // The row indexes rowLabel directly, so it must lie within the PerRow range. A later label for
    // the same row overwrites the earlier one.
    void ShowRowLabel(int row, int tag) override { rowLabel[static_cast<std::size_t>(row)] = tag; }
    // drawnRows keeps every drawn row in call order. The cube and peg rows are kept only for the
    // most recent call.
    void DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs,
                          int /*positions*/) override {
        drawnRows.push_back(row);
        lastCubes = cubes;
        lastPegs = pegs;
    }
    void FreeRowPanels() override {
        ++freedRowPanels;
        log.push_back("FreeRowPanels");
    }
    void RestoreBoardOrder() override { ++restoredOrder; }
    void ShowReveal(int position, int cube) override {
        // The position must be below kMaxPositions. Each position keeps only the last cube shown
        // there.
        reveal[static_cast<std::size_t>(position)] = cube;
    }
    void UpdateCube(int id, const CubePanel& panel) override {
        // The id must be below kCubePanelCount. cubeUpdates counts every call, so updating one id
        // twice counts as 2.
        cubes[static_cast<std::size_t>(id)] = panel;
        ++cubeUpdates;
    }
    void RaiseCube(int id) override { lastRaised = id; }
    void RefreshCubeFaces() override { ++faceRefreshes; }
    void ShowRecordLost(bool shown) override { recordLostShown = shown; }
    void ResetCaption() override { ++captionResets; }
    // timerRunning reflects only the latest start or stop. timerStarts still shows how many times
    // the timer was started, including a restart while it was already running.
    void StartGameTimer() override {
        timerRunning = true;
        ++timerStarts;
    }
    void StopGameTimer() override { timerRunning = false; }
    void ShowTotalTime(const std::string& text) override { totalTime = text; }
    void RefreshStatusBar() override { ++statusRefreshes; }
    void RefreshCommands() override { ++commandRefreshes; }

    std::vector<std::string> log;
    int secretRowMode = 0;
    int secretRowPositions = 0;
    // The value -1 means PlaceWorkingRow was never called. lastRaised uses the same marker for
    // RaiseCube.
    int workingRow = -1;
    PerRow<int> rowLabel{};
    std::vector<int> drawnRows;
    CubeRow lastCubes{};
    CubeRow lastPegs{};
    int freedRowPanels = 0;
    int restoredOrder = 0;
    std::array<int, kMaxPositions> reveal{};
    std::array<CubePanel, kCubePanelCount> cubes{};
    int cubeUpdates = 0;
    int lastRaised = -1;
    int faceRefreshes = 0;
    bool recordLostShown = false;
    int captionResets = 0;
    bool timerRunning = false;
    int timerStarts = 0;
    std::string totalTime;
    int statusRefreshes = 0;
    int commandRefreshes = 0;
};

// Holds the expected prompts in order with their answers.
class ScriptedGameDialogs final : public IGameDialogs {
public:
    // The streamed message, including the call to front(), is evaluated by gtest only when the
    // check fails. So front() is never reached on an empty queue.
    ~ScriptedGameDialogs() override {
        EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected prompt(s) never came, "
                                       << "the first: " << expected_.front().Describe();
    }

    void ExpectMessage(int index) { expected_.push_back(Prompt(Kind::Message, index)); }
    void ExpectQuestion(int index, bool answer) {
        Prompt prompt{Kind::Question, index};
        prompt.bAnswer = answer;
        expected_.push_back(prompt);
    }
    // The password mode takes the place of the index when a call is matched against this step.
    void ExpectPassword(int mode, PasswordOutcome outcome) {
        Prompt prompt{Kind::Password, mode};
        prompt.password = std::move(outcome);
        expected_.push_back(prompt);
    }
    // The index is fixed at 0, and RunNewRecordDialog also asks with 0, so only the kind decides a
    // match. The given name, or nullopt, is what the dialog returns.
    void ExpectNewRecord(std::optional<std::string> name) {
        Prompt prompt{Kind::NewRecord, 0};
        prompt.name = std::move(name);
        expected_.push_back(prompt);
    }
    bool Done() const { return expected_.empty(); }

    void ShowMessageText(int index) override {
        Take(Kind::Message, index);
        messages.push_back(index);
    }
    // After a kind or index mismatch, Take still returns the scripted prompt, so its answer is
    // used. With nothing scripted, the answer is false, the password outcome is
    // default-constructed and the name is nullopt.
    bool AskQuestion(int index) override { return Take(Kind::Question, index).bAnswer; }
    PasswordOutcome RunPasswordDialog(int mode, const std::string& sAuthText) override {
        // This is stored before matching, so it holds the text of the last password dialog even if
        // that dialog was unexpected.
        shownAuthText = sAuthText;
        return Take(Kind::Password, mode).password;
    }
    std::optional<std::string> RunNewRecordDialog() override {
        return Take(Kind::NewRecord, 0).name;
    }

    std::vector<int> messages;
    std::string shownAuthText;

private:
    enum class Kind { Message, Question, Password, NewRecord };
    struct Prompt {
        Prompt(Kind k, int i) : kind(k), index(i) {}
        Kind kind;
        int index;
        bool bAnswer = false;
        PasswordOutcome password;
        std::optional<std::string> name;
        std::string Describe() const {
            // The names are indexed by the enum's value, so their order must follow the order of
            // the Kind enumerators.
            static const char* names[] = {"message", "question", "password dialog mode",
                                          "new-record dialog"};
            return std::string(names[static_cast<int>(kind)]) + " " + std::to_string(index);
        }
    };

    // Prompts are consumed first in, first out. The front step is popped even when it does not
    // match. For example, with Message 3 then Question 5 scripted, asking Question 5 first fails
    // once and consumes Message 3, and a later Message 3 then fails against Question 5.
    Prompt Take(Kind kind, int index) {
        const Prompt asked(kind, index);
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected " << asked.Describe();
            return asked;
        }
        Prompt next = expected_.front();
        expected_.pop_front();
        // Both kind and index must agree. A mismatch is a non-fatal failure, so the test keeps
        // running.
        if (next.kind != kind || next.index != index)
            ADD_FAILURE() << "expected " << next.Describe() << ", got " << asked.Describe();
        return next;
    }

    std::deque<Prompt> expected_;
};

// Each hook adds to a counter. SetOption and SynchronizeGame instead keep their arguments in call
// order.
class RecordingFlowHooks final : public IFlowHooks {
public:
    void PlayTrainingRows() override { ++trainingRows; }
    void CloseInfoPanel() override { ++infoClosed; }
    void HideSidePanels() override { ++sidePanelsHidden; }
    void ToggleBestScore() override { ++bestScoreToggles; }
    void SetOption(int kind, int value) override { options.push_back({kind, value}); }
    void FillSettingsDialog() override { ++settingsFilled; }
    void RefreshFavouriteMarker() override { ++favouriteRefreshes; }
    void ShowBackground() override { ++backgroundShown; }
    void LoadOldRecord() override { ++oldRecordLoads; }
    void WriteNewRecord() override { ++recordsWritten; }
    void SynchronizeGame(int gameNumber) override { synchronized.push_back(gameNumber); }

    int trainingRows = 0;
    int infoClosed = 0;
    int sidePanelsHidden = 0;
    int bestScoreToggles = 0;
    std::vector<std::pair<int, int>> options;
    int settingsFilled = 0;
    int favouriteRefreshes = 0;
    int backgroundShown = 0;
    int oldRecordLoads = 0;
    int recordsWritten = 0;
    std::vector<int> synchronized;
};
