// Pixel geometry of the play surface: the named constants and the functions that turn a row,
// position, peg or tray cube into window coordinates (client area, origin top left).
#pragma once

// A point and a rectangle in window pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Rows and positions of the board.
inline constexpr int kPositionLeft0 = 62; // left edge of position 0 in every row
inline constexpr int kPositionPitch = 44; // 40 of cube and a 4-pixel gap
inline constexpr int kRow1Top = 452;      // top of board row 1 (the bottom row)
inline constexpr int kRowPitch = 28;      // 22 of cube and a 6-pixel gap
inline constexpr int kResultTop = 13;     // top of the secret row in the result area
inline constexpr int kPegLeft0 = 434;     // left edge of peg 0 in the evaluation column
inline constexpr int kPegPitch = 12;

// Cubes and pegs.
inline constexpr int kCubeWidth = 40;
inline constexpr int kCubeHeight = 22;
inline constexpr int kPegWidth = 9;
inline constexpr int kPegHeight = 22;
inline constexpr int kBlockedCubeWidth = 20; // a blocked tray cube is small...
inline constexpr int kBlockedCubeHeight = 12;
inline constexpr int kBlockedShiftX = 10; // ...and centred on its home place
inline constexpr int kBlockedShiftY = 5;

// Row-number labels, inside the row-number column pnlCisla (which starts at window top 52).
inline constexpr int kRowLabelLeft = 19;
inline constexpr int kRowLabelTop1 = 400; // label of row 1, inside the column
inline constexpr int kRowLabelWidth = 11;
inline constexpr int kRowLabelHeight = 20;
inline constexpr int kNumberColumnTop = 52;

// The cube tray.
inline constexpr int kTrayLeft0 = 549; // home of cube 1
inline constexpr int kTrayTop0 = 339;
inline constexpr int kTrayColumns = 5;
inline constexpr int kTrayEdgeLeft =
    540; // a cube whose left edge is at least this lies in the tray
inline constexpr PixelRect kTrayPanel{542, 332, 230, 148};        // pnlKocky
inline constexpr PixelPoint kPlaceholderHome{460, 253};           // pnlK_0
inline constexpr PixelPoint kCopyHome1{kPositionLeft0, kRow1Top}; // pnlKP_1; the others follow

// Fixed panels of the play surface.
inline constexpr PixelRect kBoardPanel{54, 52, 364, 428};        // pnlPrac
inline constexpr PixelRect kResultPanel{54, 8, 364, 32};         // pnlVysledok
inline constexpr PixelRect kNumberColumn{8, 52, 38, 428};        // pnlCisla
inline constexpr PixelRect kEvaluationColumn{426, 52, 108, 428}; // pnlHodnotenie

// Cover panels pnlKryt1..pnlKryt5 (index 1..5; index 0 unused).
inline constexpr PixelRect kCoverRects[6] = {{0, 0, 0, 0},      {56, 54, 359, 423},
                                             {56, 10, 360, 28}, {428, 54, 104, 424},
                                             {10, 54, 34, 424}, {544, 334, 226, 144}};

// Left edge of position p (0..7) of any row, the result area included.
constexpr int PositionLeft(int p) {
    return kPositionLeft0 + kPositionPitch * p;
}
// Top of board row r (1..15): row 1 at 452, row 15 at 60.
constexpr int RowTop(int r) {
    return kRow1Top - kRowPitch * (r - 1);
}
// Left edge of peg k (0..7) of any row.
constexpr int PegLeft(int k) {
    return kPegLeft0 + kPegPitch * k;
}
// Top of the label of row r inside the row-number column.
constexpr int RowLabelTop(int r) {
    return kRowLabelTop1 - kRowPitch * (r - 1);
}
// Rectangle of position p in a row whose top is the given one.
constexpr PixelRect SlotRect(int p, int top) {
    return PixelRect{PositionLeft(p), top, kCubeWidth, kCubeHeight};
}

// Home place of tray cube n (1..25): 5 columns by 5 rows.
PixelPoint TrayHome(int n);
// Place of tray cube n while it is blocked (small and centred on its home place).
PixelPoint TrayBlockedPos(int n);
// Home of the cube copy pnlKP_i (i = 1..8).
PixelPoint CopyHome(int i);

// True when the point lies strictly inside the rectangle (a point on a border line does not).
bool StrictlyInside(const PixelRect& rect, PixelPoint point);
// The centre of a rectangle (integer halves, as the drop test uses it).
PixelPoint CentreOf(const PixelRect& rect);
// The first position i < positions whose left edge is x; positions when there is none.
int PositionAtLeft(int x, int positions);
// True for a cube whose left edge lies in the tray (x >= 540); cubes in rows lie at 62..370.
bool LiesInTray(int left);
// True when tray cube n (1..25) belongs to a variant with the given number of cubes (11, 19, 25).
bool TrayCubeUsed(int n, int cubes);
