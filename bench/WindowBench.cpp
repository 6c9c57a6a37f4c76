// The main window's hot paths on the real Tfrm_Logic: one mouse move of a cube drag and one tick
// of the game clock, each with the repaint it causes. The window runs on the offscreen platform
// with fakes for its seams: temporary folders, a fixed clock, a counting random source and a
// dialog service that answers nothing.
//
//   bench_window [benchmark options]   runs the benchmarks
//   bench_window --count-widgets       prints the number of child widgets of the main window
//                                      right after start-up (the floor program of the start-up
//                                      measurement holds as many)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "FakeClock.h"
#include "TempDir.h"
#include "board/BoardGeometry.h"
#include "board/PlaySurface.h"
#include "core/Random.h"
#include "shell/Hlavny.h"
#include "ui/BevelPanel.h"
#include "ui/DialogService.h"
#include "ui/Look.h"

namespace {

// Draws 0, 1, 2, ...: a secret of distinct cubes is always found at once.
class CountingRandom final : public IRandom {
public:
    void Seed(std::uint32_t) override {}
    std::uint32_t Next() override { return counter_++; }

private:
    std::uint32_t counter_ = 0;
};

// Answers every prompt with nothing and remembers that one came: nothing the benchmarks do may
// open a dialog, and a measurement that did would be meaningless.
class SilentDialogService final : public IDialogService {
public:
    void ShowMessage(const QString& text) override { Note(text); }
    DialogAnswer Ask(const Question& question) override {
        Note(question.text);
        return DialogAnswer::Closed;
    }
    int RunModal(QDialog&) override {
        Note(QStringLiteral("modal dialog"));
        return 0;
    }
    QString OpenFile(const FileRequest& request) override { return Note(request.caption); }
    QString SaveFile(const FileRequest& request) override { return Note(request.caption); }
    QString SavePicture(const FileRequest& request) override { return Note(request.caption); }
    bool Print(QPrinter&) override {
        Note(QStringLiteral("print dialog"));
        return false;
    }
    bool OpenDocument(const QUrl& url) override {
        Note(url.toString());
        return false;
    }

    // The first prompt that came, empty when none did.
    QString unexpected;

private:
    QString Note(const QString& what) {
        if (unexpected.isEmpty())
            unexpected = what.isEmpty() ? QStringLiteral("(untitled prompt)") : what;
        return {};
    }
};

// Counts the paint events of every widget (installed on the application).
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Delivers everything pending, posted update requests and the repaints they cause included.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The main window with its fakes, started and shown as at program start.
class WindowSession {
public:
    WindowSession() {
        std::filesystem::create_directories(dir_.path / "program");
        // The common base holds the maker's folder the install step makes.
        std::filesystem::create_directories(dir_.path / "common" / "Velkor");
        std::ofstream(dir_.path / "program" / "mervolan").put('\n');

        ShellContext context;
        context.screenSize = QSize(1024, 768);
        context.startFolder = dir_.path / "program";
        context.programFileName = "mervolan";
        context.bases.perUser = dir_.path / "user";
        context.bases.common = dir_.path / "common";
        context.clock = &clock;
        context.random = &random_;
        context.dialogs = &dialogs;
        context.terminate = [] {};
        window = std::make_unique<Tfrm_Logic>(context);
    }
    ~WindowSession() { window.reset(); }
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Shows the window and waits (at most five seconds) until it is exposed; false when it
    // was not.
    bool Show() {
        if (window->Closing())
            return false;
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!window->windowHandle()->isExposed() && waited.elapsed() < 5000) {
            Settle();
            QThread::msleep(5);
        }
        Settle();
        return window->windowHandle()->isExposed();
    }

    // Starts a computer game as the New game button does; false when none is running.
    bool StartGame() {
        auto* button = qobject_cast<QPushButton*>(window->Control(QStringLiteral("btnNovaP")));
        if (button == nullptr)
            return false;
        button->click();
        Settle();
        return window->State().bGameRunning;
    }

    // The real timers would tick into a measurement; the benchmarks call the handlers
    // themselves.
    void StopTimers() {
        window->GameTimer()->stop();
        window->AppTimer()->stop();
    }

    BevelPanel* Cube(int n) { return window->Surface().aCubePanels[static_cast<std::size_t>(n)]; }

    FakeClock clock;
    SilentDialogService dialogs;
    std::unique_ptr<Tfrm_Logic> window;

private:
    TempDir dir_;
    CountingRandom random_;
};

// A left-button mouse event at a cube-local position, as the window system delivers it.
void SendMouse(BevelPanel* cube, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, local, cube->window()->mapFromGlobal(cube->mapToGlobal(local)),
                      cube->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(cube, &event);
}

// Grab point inside the cube: its centre.
const QPointF kGrab(kCubeWidth / 2, kCubeHeight / 2);

// One mouse move of a drag: the left button is pressed on a tray cube, and each iteration
// moves the cube by a few pixels, alternately away from its place and back, and repaints.
void BM_DragMouseMove(benchmark::State& state) {
    WindowSession session;
    if (!session.Show() || !session.StartGame()) {
        state.SkipWithError("the window did not start a game");
        return;
    }
    session.StopTimers();
    BevelPanel* cube = session.Cube(1);
    SendMouse(cube, QEvent::MouseButtonPress, kGrab, Qt::LeftButton, Qt::LeftButton);
    Settle();
    if (!session.window->State().bDragging) {
        state.SkipWithError("the button-down on the tray cube did not start a drag");
        return;
    }
    // A moved cube's own pixels may be copied rather than painted again; what it uncovers is
    // always painted, so the count covers every widget.
    PaintCounter paints;
    qApp->installEventFilter(&paints);
    const QPoint home = cube->pos();
    // Cube-local positions: the move to `away` shifts the cube by (6, 4), the move to `back`
    // (from the shifted cube) returns it to where it was.
    const QPointF away = kGrab + QPointF(6, 4);
    const QPointF back = kGrab - QPointF(6, 4);
    bool out = true;
    for (auto _ : state) {
        SendMouse(cube, QEvent::MouseMove, out ? away : back, Qt::NoButton, Qt::LeftButton);
        Settle();
        out = !out;
    }
    qApp->removeEventFilter(&paints);
    // An odd number of moves leaves the cube shifted, an even number at home.
    const QPoint expected = out ? home : home + QPoint(6, 4);
    if (cube->pos() != expected)
        state.SkipWithError("the cube did not follow the mouse");
    else if (paints.paints < state.iterations())
        state.SkipWithError("a move was not repainted");
    else if (!session.dialogs.unexpected.isEmpty())
        state.SkipWithError(session.dialogs.unexpected.toStdString().c_str());
    state.counters["paints/move"] =
        benchmark::Counter(static_cast<double>(paints.paints) / double(state.iterations()));
    SendMouse(cube, QEvent::MouseButtonRelease, kGrab, Qt::LeftButton, Qt::NoButton);
    Settle();
}
BENCHMARK(BM_DragMouseMove)->Unit(benchmark::kMicrosecond);

// One tick of the game clock with the status bar refresh and its repaint. The fixed clock
// alternates between two times a second apart so that the clock panel changes on every tick;
// the score is refilled before each tick so that the game never runs out of it.
void BM_GameClockTick(benchmark::State& state) {
    WindowSession session;
    if (!session.Show() || !session.StartGame()) {
        state.SkipWithError("the window did not start a game");
        return;
    }
    // The clock starts with the first cube placed: drag tray cube 1 to position 0 of row 1.
    BevelPanel* cube = session.Cube(1);
    const QPoint tray(TrayHome(1).x, TrayHome(1).y);
    const QPointF slot = kGrab + QPointF(QPoint(PositionLeft(0), RowTop(1)) - tray);
    SendMouse(cube, QEvent::MouseButtonPress, kGrab, Qt::LeftButton, Qt::LeftButton);
    SendMouse(cube, QEvent::MouseMove, slot, Qt::NoButton, Qt::LeftButton);
    SendMouse(cube, QEvent::MouseButtonRelease, kGrab, Qt::LeftButton, Qt::NoButton);
    Settle();
    GameState& game = session.window->State();
    if (!game.bClockRunning) {
        state.SkipWithError("placing a cube did not start the game clock");
        return;
    }
    session.StopTimers();
    PaintCounter paints;
    qApp->installEventFilter(&paints);
    const double start = session.clock.timeOfDay;
    bool later = true;
    for (auto _ : state) {
        session.clock.timeOfDay = later ? start + 1.0 / 86400.0 : start;
        game.iScore = kStartScore;
        session.window->timeCasTimer();
        Settle();
        later = !later;
    }
    qApp->removeEventFilter(&paints);
    state.counters["paints/tick"] =
        benchmark::Counter(static_cast<double>(paints.paints) / double(state.iterations()));
    if (!game.bGameRunning)
        state.SkipWithError("the game ended during the measurement");
    else if (paints.paints < state.iterations())
        state.SkipWithError("a tick was not repainted");
    else if (!session.dialogs.unexpected.isEmpty())
        state.SkipWithError(session.dialogs.unexpected.toStdString().c_str());
}
BENCHMARK(BM_GameClockTick)->Unit(benchmark::kMicrosecond);

// Prints the number of child widgets of the main window right after its start-up.
int CountWidgets() {
    WindowSession session;
    if (session.window->Closing()) {
        std::fprintf(stderr, "the start-up closed the window\n");
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(session.window->findChildren<QWidget*>().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The window is drawn off screen: the figures do not depend on a display, and nothing
    // appears on one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mervolan"));
    look::ApplyApplicationLook(app);

    if (argc > 1 && std::strcmp(argv[1], "--count-widgets") == 0)
        return CountWidgets();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
