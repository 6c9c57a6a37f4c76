// The main window in a test: temporary program and application-data folders, a fake clock, a
// random source whose next draws the test sets (so the secret is known), the scripted dialog
// service, and real mouse and key events at client-area pixel positions.
#pragma once

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "ScriptedDialogService.h"
#include "TempDir.h"
#include "board/BoardGeometry.h"
#include "board/PlaySurface.h"
#include "core/GameTable.h"
#include "settings/Configuration.h"
#include "settings/Messages.h"
#include "shell/Hlavny.h"
#include "ui/Look.h"
#include "ui/StatusBar14.h"

// Draws what the test queued, then 0, 1, 2, ... so that a secret of distinct cubes always ends.
class QueuedRandom final : public IRandom {
public:
    void Seed(std::uint32_t) override {}
    std::uint32_t Next() override {
        if (!queue_.empty()) {
            const std::uint32_t value = queue_.front();
            queue_.pop_front();
            return value;
        }
        return counter_++;
    }
    // The next secret drawn by the computer: cube numbers 1..25 in position order.
    void QueueSecret(const std::vector<int>& cubes) {
        for (const int cube : cubes)
            queue_.push_back(static_cast<std::uint32_t>(cube - 1));
    }

private:
    std::deque<std::uint32_t> queue_;
    std::uint32_t counter_ = 0;
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTableToBuiltIn();
        std::filesystem::create_directories(ProgramFolder());
        // The common base exists with the install step's maker folder; the per-user one is made
        // when missing.
        std::filesystem::create_directories(CommonBase() / "Velkor");
        std::ofstream(ProgramFolder() / "mervolan").put('\n');
    }

    void TearDown() override {
        window.reset();
        dialogs.VerifyAllUsed();
        ResetGameTableToBuiltIn();
    }

    std::filesystem::path ProgramFolder() const { return dir.path / "program"; }
    std::filesystem::path UserBase() const { return dir.path / "user"; }
    std::filesystem::path CommonBase() const { return dir.path / "common"; }
    std::filesystem::path DataFolder() const { return UserBase() / "Velkor" / "Mervolan.dat"; }

    // Writes the configuration file the next start-up reads: the defaults changed by `change`.
    template <typename Change> void WriteConfiguration(Change change) {
        GameState settings;
        SetDefaultSettings(settings);
        change(settings);
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / kConfigFileName, std::ios::binary)
            << EncodeConfiguration(settings);
    }

    ShellContext Context(QSize screen = QSize(1024, 768)) {
        ShellContext context;
        context.screenSize = screen;
        context.startFolder = ProgramFolder();
        context.programFileName = "mervolan";
        context.bases.perUser = UserBase();
        context.bases.common = CommonBase();
        context.clock = &clock;
        context.random = &random;
        context.dialogs = &dialogs;
        context.terminate = [this] { ++terminated; };
        return context;
    }

    // Builds the window (running the start-up) and shows it as the active window.
    void Start(QSize screen = QSize(1024, 768)) {
        window = std::make_unique<Tfrm_Logic>(Context(screen));
        if (window->Closing())
            return;
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    GameState& State() { return window->State(); }
    QWindow* Handle() { return window->windowHandle(); }
    // A client-area point in the coordinates of the top-level window.
    QPoint At(QPoint client) { return window->Client()->mapTo(window.get(), client); }
    QPoint At(int x, int y) { return At(QPoint(x, y)); }

    void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(Handle(), button, modifiers, At(client));
    }
    void Move(QPoint client) { QTest::mouseMove(Handle(), At(client)); }
    void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(Handle(), button, modifiers, At(client));
    }
    void Click(QPoint client, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(Handle(), button, modifiers, At(client));
    }
    void DoubleClick(QPoint client) {
        QTest::mouseDClick(Handle(), Qt::LeftButton, {}, At(client));
    }
    // Presses at `from`, moves to `to` and releases there.
    void Drag(QPoint from, QPoint to) {
        Press(from);
        Move(to);
        Release(to);
    }

    // Centre of a widget of the client area, in client coordinates.
    QPoint CentreOf(const QWidget* widget) {
        return widget->mapTo(window->Client(), widget->rect().center());
    }
    BevelPanel* Cube(int id) { return window->Surface().aCubePanels[static_cast<std::size_t>(id)]; }
    // Centre of tray cube n at its home place.
    static QPoint TrayCentre(int n) {
        return QPoint(TrayHome(n).x + kCubeWidth / 2, TrayHome(n).y + kCubeHeight / 2);
    }
    // Centre of position p of the board row r (0: the secret row).
    static QPoint SlotCentre(int p, int r) {
        return QPoint(PositionLeft(p) + kCubeWidth / 2,
                      (r == 0 ? kResultTop : RowTop(r)) + kCubeHeight / 2);
    }

    QPushButton* Button(const char* name) {
        return qobject_cast<QPushButton*>(window->Control(QString::fromLatin1(name)));
    }
    QAction* Item(const char* name) { return window->MenuAction(QString::fromLatin1(name)); }
    // Clicks a button where it stands on the form.
    void ClickButton(const char* name) { Click(CentreOf(Button(name))); }
    QString Panel(int index) { return window->StatusBar()->PanelText(index); }

    // Message text i of the built-in table, as the window shows it.
    static QString MessageText(int i, int iRow = 0) {
        MessageTable table;
        InitMessageTable(table);
        return QString::fromStdString(FormatMessageText(table, i, iRow));
    }
    static QString QuestionText(int i) {
        MessageTable table;
        InitMessageTable(table);
        return QString::fromStdString(QuestionOf(table, i).sText);
    }

    // Fills the working row (or the secret row while a second player enters it) by
    // double-clicking the tray cubes.
    void FillByDoubleClick(const std::vector<int>& cubes) {
        for (const int cube : cubes)
            DoubleClick(TrayCentre(cube));
    }
    // Fills positions 0.. of board row r (0: the secret row) by dragging the tray cubes.
    void FillByDragging(const std::vector<int>& cubes, int row) {
        for (std::size_t p = 0; p < cubes.size(); ++p)
            Drag(TrayCentre(cubes[p]), SlotCentre(static_cast<int>(p), row));
    }

    TempDir dir;
    FakeClock clock;
    QueuedRandom random;
    ScriptedDialogService dialogs;
    int terminated = 0;
    std::unique_ptr<Tfrm_Logic> window;
};
