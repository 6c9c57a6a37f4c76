// Entry point of the game.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>
#include <cstdio>

#include "core/Clock.h"
#include "core/Random.h"
#include "records/Folders.h"
#include "shell/Hlavny.h"
#include "ui/DialogService.h"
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

    SystemClock clock;
    MtRandom random;
    QtDialogService dialogs;
    ShellContext context;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        context.screenSize = screen->geometry().size();
    // The program folder is the executable's own folder (links resolved), whatever the working
    // folder: the delivered files lie beside the executable.
    context.startFolder = std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    context.programFileName =
        QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .toStdString();
    context.bases = SystemFolderBases();
    context.clock = &clock;
    context.random = &random;
    context.dialogs = &dialogs;
    context.terminate = [] { QCoreApplication::quit(); };

    Tfrm_Logic window(context);
    // The start-up refused the screen and has already shut down.
    if (window.Closing())
        return 0;
    dialogs.SetParent(&window);
    window.show();
    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIntValue("MERVOLAN_QUIT_WHEN_SHOWN") == 1)
        window.windowHandle()->installEventFilter(&quitWhenShown);
    return QApplication::exec();
}
