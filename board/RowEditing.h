// The board as the logic sees it: every cube panel (tray cubes, copies, placeholder) with its
// place, size, look and state, the reveal cubes, the row labels and the cover panels; plus the
// pure decisions of row editing (block toggle, drop target, take-back penalty).
// The window mirrors this model; the game flow changes it and tells the window what changed.
#pragma once

#include <array>

#include "board/BoardGeometry.h"
#include "core/GameState.h"

// Cube panel ids: 0 the placeholder pnlK_0, 1..25 the tray cubes pnlK_1..pnlK_25,
// 26..33 the copies pnlKP_1..pnlKP_8.
inline constexpr int kPlaceholderCube = 0;
inline constexpr int kFirstCopyId = kMaxCubes + 1;
inline constexpr int kCubePanelCount = kMaxCubes + 1 + kMaxPositions;

// Id of the copy pnlKP_(position + 1) that shows position 0..7 in repeat mode.
constexpr int CopyId(int position) {
    return kFirstCopyId + position;
}
constexpr bool IsTrayCube(int id) {
    return id >= 1 && id <= kMaxCubes;
}
constexpr bool IsCopy(int id) {
    return id >= kFirstCopyId && id < kCubePanelCount;
}
// Position 0..7 shown by copy id.
constexpr int CopyPosition(int id) {
    return id - kFirstCopyId;
}

// One cube panel. Its face (caption and colour) follows from iNumber through the cube faces
// (aCubeLabel); a copy that never showed a cube has number 0 and the caption "0".
struct CubePanel {
    PixelRect rect;
    bool bVisible = false;
    bool bEnabled = false;
    bool bBlocked = false; // tray cubes only: small, flat, arrow cursor
    int iNumber = 0;       // cube number 1..25 (tray cubes: their own; copies: the cube shown)
    friend bool operator==(const CubePanel&, const CubePanel&) = default;
};

// Mouse buttons and modifier keys as the window reports them.
enum class MouseButton { Left, Right, Middle };
struct KeyModifiers {
    bool bShift = false;
    bool bCtrl = false;
    bool bAlt = false;
};

// The logic's model of the board's changing controls.
struct BoardModel {
    BoardModel();

    std::array<CubePanel, kCubePanelCount> aCubes;
    // Reveal cubes pnlReveal of the result area: the cube shown per position, 0 = hidden.
    std::array<int, kMaxPositions> aReveal{};
    // Row-number labels 1..15: -1 not played (silver), 0 played or being played (dark grey),
    // 1 marked (dark grey, struck out).
    PerRow<int> aRowMark{};
    // Cover panels 1..5 shown.
    std::array<bool, 6> aCover{};
    // Evaluated rows whose cube and peg panels exist (rows 1..iBuiltRows), and their positions.
    int iBuiltRows = 0;
    int iBuiltPositions = 0;
    // The secret slots' mode (0 hidden, 1 covered grey, 2 open) and the working row's board row
    // (0 hidden).
    int iSecretRowMode = 0;
    int iWorkingRow = 0;
    // Drag in progress (bDragging, iDragFrom and bMouseGuard are in GameState): the cube's place
    // when the drag began, the grab point inside it, and the cube under the last button-down.
    PixelPoint dragStart;
    PixelPoint dragGrab;
    int iCurrentCube = 1;
};

// Whether a press is the block toggle's gesture: the right button, or the left button with
// exactly one of Ctrl, Alt and Shift.
bool IsBlockGesture(MouseButton button, KeyModifiers modifiers);

// Top of the active row: the working row's board row while a game runs, else the secret row.
int ActiveRowTop(const GameState& state);

// The content of position i of the active row (aWorkRow while a game runs, else aSecret).
int ActiveSlotCube(const GameState& state, int i);

// The first empty position of the active row whose rectangle strictly contains the point;
// -1 when there is none.
int FindDropPosition(const GameState& state, PixelPoint centre);
