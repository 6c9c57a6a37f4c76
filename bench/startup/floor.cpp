// bench_floor: the lower bound the game's start-up is measured against. A plain Qt window of the
// game's size (788 x 568 with a menu bar of the same shape) holding as many child widgets in all
// (menu bar, menus and client area included) as the game's main window: the first argument,
// default 139 (`bench_window --count-widgets` tells the game's number). With
// MERVOLAN_QUIT_WHEN_SHOWN=1 it prints "MERVOLAN_SHOWN" once exposed and quits, like the game.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

class QuitWhenShown final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::puts("MERVOLAN_SHOWN");
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int widgets = argc > 1 ? std::max(0, std::atoi(argv[1])) : 139;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("  Floor"));
    // Five menus with about as many items as the game's main menu.
    const int items[] = {16, 12, 22, 12, 5};
    for (int m = 0; m < 5; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m + 1));
        for (int i = 0; i < items[m]; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }
    auto* client = new QWidget(&window);
    client->setFixedSize(780, 522);
    window.setCentralWidget(client);
    // Plain children fill up the count the menu bar, the menus and the client area began.
    const auto structure = static_cast<int>(window.findChildren<QWidget*>().size());
    for (int i = 0; i < widgets - structure; ++i) {
        auto* child = new QWidget(client);
        child->setGeometry(8 + (i % 15) * 50, 8 + ((i / 15) * 32) % 480, 44, 24);
    }
    // Like the game: the window is the fixed client area plus the menu bar.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();

    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIntValue("MERVOLAN_QUIT_WHEN_SHOWN") == 1)
        window.windowHandle()->installEventFilter(&quitWhenShown);
    return QApplication::exec();
}
