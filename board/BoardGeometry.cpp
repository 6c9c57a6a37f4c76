// Pixel geometry of the play surface.
#include "board/BoardGeometry.h"

PixelPoint TrayHome(int n) {
    // Tray cubes count from 1. For example, cube 7 gives i = 6, which is column 1 and row 1, so it
    // lands at (549 + 44, 339 + 28) = (593, 367).
    const int i = n - 1;
    return PixelPoint{kTrayLeft0 + kPositionPitch * (i % kTrayColumns),
                      kTrayTop0 + kRowPitch * (i / kTrayColumns)};
}

PixelPoint TrayBlockedPos(int n) {
    const PixelPoint home = TrayHome(n);
    // The shift (10, 5) is half of what the small cube lacks: (40 - 20) / 2 and (22 - 12) / 2.
    return PixelPoint{home.x + kBlockedShiftX, home.y + kBlockedShiftY};
}

PixelPoint CopyHome(int i) {
    // Copy i lies over position i - 1 of row 1.
    return PixelPoint{PositionLeft(i - 1), kRow1Top};
}

bool StrictlyInside(const PixelRect& rect, PixelPoint point) {
    return rect.left < point.x && point.x < rect.left + rect.width && rect.top < point.y &&
           point.y < rect.top + rect.height;
}

PixelPoint CentreOf(const PixelRect& rect) {
    return PixelPoint{rect.left + rect.width / 2, rect.top + rect.height / 2};
}

int PositionAtLeft(int x, int positions) {
    for (int i = 0; i < positions; ++i) {
        if (PositionLeft(i) == x)
            return i;
    }
    // Returning positions, one past the last index, means that no position matched.
    return positions;
}

bool LiesInTray(int left) {
    return left >= kTrayEdgeLeft;
}

bool TrayCubeUsed(int n, int cubes) {
    return n >= 1 && n <= cubes && n <= 25;
}
