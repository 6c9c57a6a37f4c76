// Tfrm_Logic: the main window. Its construction runs the whole start-up sequence; it draws the
// board, the status bar, the buttons and the main menu, and forwards every event to the game
// flow, which decides.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/FlowInterfaces.h"
#include "core/GameFlowController.h"
#include "core/GameState.h"
#include "settings/Messages.h"
#include "shell/CommandState.h"
#include "shell/MenuTree.h"
#include "shell/ShellContext.h"
#include "shell/StartUp.h"
#include "shell/StatusBarModel.h"

class BevelPanel;
class PlaySurface;
class QAction;
class QMenu;
class QPushButton;
class QTimer;
class StatusBar14;

class Tfrm_Logic : public QMainWindow, public IBoardView, public IGameDialogs, public IFlowHooks {
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence. The context's clock, random source and
    // dialog service must outlive the window.
    explicit Tfrm_Logic(ShellContext context, QWidget* parent = nullptr);
    ~Tfrm_Logic() override;

    static constexpr int kClientWidth = ::kClientWidth;
    static constexpr int kClientHeight = ::kClientHeight;

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    GameFlow& Flow() { return *flow_; }
    const CommandState& Commands() const { return commands_; }
    const StatusBarModel& StatusModel() const { return statusBar_; }
    const MessageTable& Messages() const { return aMessages_; }
    // The client area below the menu bar: the form every position refers to.
    QWidget* Client() const { return client_; }
    PlaySurface& Surface() { return *surface_; }
    StatusBar14* StatusBar() const { return stbrStavRiad_; }
    // A button or panel of the form by its name ("btnNovaP", "pnlHra_1"); null when none.
    QWidget* Control(const QString& name) const;
    // A main-menu item by its name ("mm2NovaP"); null when none.
    QAction* MenuAction(const QString& name) const;
    QTimer* GameTimer() const { return timeCas_; }
    QTimer* AppTimer() const { return timeKCas_; }
    // Shutdown has begun (the quit command ran, or the screen check refused the screen).
    bool Closing() const { return state_.bClosing; }
    // Where the start-up placed the window (nothing on a screen narrower than 800 pixels).
    std::optional<WindowPlace> Placement() const { return placement_; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormActivate();
    void mm1KoniecClick();
    void mm1MinimalClick();
    void mm1UpozExitClick();
    void mm1KCasClick();
    void mm1AutoUlozClick();
    void mm1SynchroStartClick();
    void mm1UlozNastavenieClick();
    void timeCasTimer();
    void timeKCasTimer();
    // Releases the controls created at run time.
    void FreeBoardObjects();

    // --- IBoardView ---------------------------------------------------------------------------
    void ShowCovers(int which, bool on) override;
    void ShowSecretRow(int mode, int positions) override;
    void PlaceWorkingRow(int row, int positions) override;
    void ShowRowLabel(int row, int tag) override;
    void DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs,
                          int positions) override;
    void FreeRowPanels() override;
    void RestoreBoardOrder() override;
    void ShowReveal(int position, int cube) override;
    void UpdateCube(int id, const CubePanel& panel) override;
    void RaiseCube(int id) override;
    void RefreshCubeFaces() override;
    void ShowRecordLost(bool shown) override;
    void ResetCaption() override;
    void StartGameTimer() override;
    void StopGameTimer() override;
    void ShowTotalTime(const std::string& text) override;
    void RefreshStatusBar() override;
    void RefreshCommands() override;

    // --- IGameDialogs -------------------------------------------------------------------------
    void ShowMessageText(int index) override;
    bool AskQuestion(int index) override;
    PasswordOutcome RunPasswordDialog(int mode, const std::string& sAuthText) override;
    std::optional<std::string> RunNewRecordDialog() override;

    // --- IFlowHooks: the parts that live in the main window -----------------------------------
    void SetOption(int kind, int value) override;
    void FillSettingsDialog() override;
    void ShowBackground() override;
    void LoadOldRecord() override;
    void WriteNewRecord() override;
    // Synchronizes the record of one game (1..192), or of all for 0, with the common folder.
    void SynchronizeGame(int gameNumber) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildButtons();
    void BuildMenu(QMenu* menu, const MenuNode& node);
    void BindHandlers();
    void WireCubeEvents();
    void RunStartUp();
    void ApplyLoadedSettings();
    void ShowPendingMessage(int index);
    QPushButton* MakeButton(QWidget* parent, const char* name, const PixelRect& rect,
                            const QString& caption, const QString& hint);
    void MirrorCommand(Command command);
    void SyncOptionChecks();
    void SetChecked(const char* name, bool checked);
    void ChangeVariantFrom(const QString& itemName);
    void ChooseBackground(int background);

    ShellContext context_;
    GameState state_;
    CommandState commands_;
    StatusBarModel statusBar_;
    MessageTable aMessages_;
    std::unique_ptr<GameFlow> flow_;

    QWidget* client_ = nullptr;
    std::unique_ptr<PlaySurface> surface_;
    StatusBar14* stbrStavRiad_ = nullptr;
    QTimer* timeCas_ = nullptr;
    QTimer* timeKCas_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> actions_;
    QHash<QString, std::function<void(const QString&)>> handlers_;
    std::optional<WindowPlace> placement_;
    std::filesystem::path dataFolder_;
    std::filesystem::path programFolder_;
    bool windowFilterInstalled_ = false;
    // Per game the direction the last synchronization copied in.
    std::array<std::int16_t, kGameCount> aSyncDirections_{};
};
