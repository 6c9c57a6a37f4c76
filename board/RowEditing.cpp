// The board model and the pure decisions of row editing.
#include "board/RowEditing.h"

// The placeholder sits at its home; tray cubes 1..kMaxCubes sit at their tray homes and hold their
// own number; copies sit at CopyHome(i) under the zero-based CopyId(i-1) and are enabled. Every
// row mark starts at -1.
BoardModel::BoardModel() {
    CubePanel& placeholder = aCubes[kPlaceholderCube];
    placeholder.rect = PixelRect{kPlaceholderHome.x, kPlaceholderHome.y, kCubeWidth, kCubeHeight};
    for (int n = 1; n <= kMaxCubes; ++n) {
        const PixelPoint home = TrayHome(n);
        CubePanel& cube = aCubes[static_cast<std::size_t>(n)];
        cube.rect = PixelRect{home.x, home.y, kCubeWidth, kCubeHeight};
        cube.iNumber = n;
    }
    for (int i = 1; i <= kMaxPositions; ++i) {
        const PixelPoint home = CopyHome(i);
        CubePanel& copy = aCubes[static_cast<std::size_t>(CopyId(i - 1))];
        copy.rect = PixelRect{home.x, home.y, kCubeWidth, kCubeHeight};
        copy.bEnabled = true;
    }
    aRowMark.fill(-1);
}

// The right button alone is enough; the left button counts only with exactly one of Shift, Ctrl
// and Alt. For example, Left+Shift is true, while Left+Shift+Ctrl and a plain Left are false.
bool IsBlockGesture(MouseButton button, KeyModifiers modifiers) {
    if (button == MouseButton::Right)
        return true;
    const int held =
        (modifiers.bShift ? 1 : 0) + (modifiers.bCtrl ? 1 : 0) + (modifiers.bAlt ? 1 : 0);
    return button == MouseButton::Left && held == 1;
}

// While a game runs, the active row is the current guess row; otherwise it is the result row where
// the secret is set.
int ActiveRowTop(const GameState& state) {
    return state.bGameRunning ? RowTop(state.iRow) : kResultTop;
}

// Does not check i; callers pass positions 0..iPositions-1.
int ActiveSlotCube(const GameState& state, int i) {
    return state.bGameRunning ? state.aWorkRow[static_cast<std::size_t>(i)]
                              : state.aSecret[static_cast<std::size_t>(i)];
}

// Returns the first empty slot of the active row whose rectangle strictly contains the centre,
// checking no further than both iPositions and kMaxPositions, or -1 if no slot fits.
int FindDropPosition(const GameState& state, PixelPoint centre) {
    const int top = ActiveRowTop(state);
    for (int i = 0; i < state.iPositions && i < kMaxPositions; ++i) {
        if (StrictlyInside(SlotRect(i, top), centre) && ActiveSlotCube(state, i) == 0)
            return i;
    }
    return -1;
}
