// Tfrm_Logic: the main window of the game.
#pragma once

#include <QMainWindow>

#include "core/GameState.h"

class Tfrm_Logic : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfrm_Logic(QWidget* parent = nullptr);

    GameState& State() { return state_; }

    // Width and height of the client area below the menu bar.
    static constexpr int kClientWidth = 780;
    static constexpr int kClientHeight = 522;

private:
    void mm1KoniecClick();

    GameState state_;
    QWidget* client_ = nullptr;
};
