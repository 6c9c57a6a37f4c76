// Entry point of the game.
#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "shell/Hlavny.h"
#include "ui/Look.h"

namespace {

// Start-up measurement (bench/startup): with MERVOLAN_QUIT_WHEN_SHOWN=1 the program prints
// "MERVOLAN_SHOWN" once its main window has been exposed and painted, then quits.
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
    QApplication::setApplicationName(QStringLiteral("Mervolan"));
    look::ApplyApplicationLook(app);
    Tfrm_Logic window;
    window.show();
    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIntValue("MERVOLAN_QUIT_WHEN_SHOWN") == 1)
        window.windowHandle()->installEventFilter(&quitWhenShown);
    return QApplication::exec();
}
