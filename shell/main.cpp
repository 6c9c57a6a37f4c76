// Entry point of the game.
#include <QApplication>

#include "shell/Hlavny.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mervolan"));
    Tfrm_Logic window;
    window.show();
    return QApplication::exec();
}
