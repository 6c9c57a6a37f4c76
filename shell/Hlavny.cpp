// The main window: fixed-size client area below the main menu.
#include "shell/Hlavny.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>

Tfrm_Logic::Tfrm_Logic(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(state_.sMainCaption));
    client_ = new QWidget(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    QMenu* subor = menuBar()->addMenu(QStringLiteral("&Súbor"));
    QAction* koniec = subor->addAction(QStringLiteral("Koniec"));
    koniec->setShortcut(QKeySequence(Qt::Key_Escape));
    koniec->setShortcutContext(Qt::WindowShortcut);
    connect(koniec, &QAction::triggered, this, &Tfrm_Logic::mm1KoniecClick);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

void Tfrm_Logic::mm1KoniecClick() {
    hide();
    state_.bClosing = true;
    QApplication::quit();
}
