// The board's pixel geometry: rows, positions, pegs, labels and the tray, and the strict
// point-in-slot test the drop relies on.
#include <gtest/gtest.h>

#include "board/BoardGeometry.h"
#include "board/RowEditing.h"

namespace {

// Each row sits 28 pixels above the one below it: row 1 at 452 and row 2 at 424, so row 15 is at
// 452 - 14 * 28 = 60. The row labels are placed relative to kNumberColumnTop, and their sum must
// meet the row's top.
TEST(BoardGeometry, RowsRunFromTheBottomUp) {
    EXPECT_EQ(RowTop(1), 452);
    EXPECT_EQ(RowTop(2), 424);
    EXPECT_EQ(RowTop(15), 60);
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(kNumberColumnTop + RowLabelTop(r), RowTop(r)) << "label lines up with row " << r;
}

// Positions step 44 pixels from 62, so position 7 starts at 62 + 7 * 44 = 370 and a 40-pixel cube
// ends at 410. Pegs step 12 from 434, so peg 7 starts at 518 and ends at 527. Both must stay
// inside their panels.
TEST(BoardGeometry, TheWidestRowStaysInsideTheBoardAndTheEvaluationColumn) {
    EXPECT_EQ(PositionLeft(0), 62);
    EXPECT_EQ(PositionLeft(7), 370);
    EXPECT_EQ(PositionLeft(7) + kCubeWidth, 410);
    EXPECT_LE(PositionLeft(7) + kCubeWidth, kBoardPanel.left + kBoardPanel.width);
    EXPECT_EQ(PegLeft(0), 434);
    EXPECT_EQ(PegLeft(7), 518);
    EXPECT_EQ(PegLeft(7) + kPegWidth, 527);
    EXPECT_LE(PegLeft(7) + kPegWidth, kEvaluationColumn.left + kEvaluationColumn.width);
}

// Tray places run five to a row. Cube n sits in column (n - 1) % 5, stepping 44 from x 549, and in
// row (n - 1) / 5, stepping 28 from y 339. For example, cube 13 is in column 2 and row 2, which
// gives (637, 395).
TEST(BoardGeometry, TrayHomesAndBlockedPlaces) {
    struct Case {
        int n;
        PixelPoint home;
    };
    for (const Case c :
         {Case{1, {549, 339}}, Case{5, {725, 339}}, Case{6, {549, 367}}, Case{13, {637, 395}},
          Case{20, {725, 423}}, Case{21, {549, 451}}, Case{25, {725, 451}}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TrayHome(c.n), c.home);
        // A blocked cube is shifted by (40 - 20) / 2 = 10 and (22 - 12) / 2 = 5 so that it is
        // centred on the 40 x 22 home place.
        EXPECT_EQ(TrayBlockedPos(c.n), (PixelPoint{c.home.x + 10, c.home.y + 5}));
        // A blocked cube (20 x 12) sits centred on its home place.
        const PixelRect blocked{TrayBlockedPos(c.n).x, TrayBlockedPos(c.n).y, kBlockedCubeWidth,
                                kBlockedCubeHeight};
        EXPECT_EQ(CentreOf(blocked), CentreOf(PixelRect{c.home.x, c.home.y, 40, 22}));
        EXPECT_TRUE(LiesInTray(c.home.x));
    }
    // CopyHome counts from 1 along row 1, so copy 8 lands on position 7 at x 370.
    EXPECT_EQ(CopyHome(1), (PixelPoint{62, 452}));
    EXPECT_EQ(CopyHome(8), (PixelPoint{370, 452}));
}

// The slot at position 1 of row 3 is 62 + 44 = 106 across and 452 - 2 * 28 = 396 down. Points on
// any of its border lines (x 106 or 146, y 396 or 418) count as outside, while 107..145 and
// 397..417 count as inside.
TEST(BoardGeometry, StrictInsideExcludesTheBorderLines) {
    const PixelRect slot = SlotRect(1, RowTop(3));
    ASSERT_EQ(slot, (PixelRect{106, 396, 40, 22}));
    struct Case {
        PixelPoint point;
        bool inside;
    };
    for (const Case c :
         {Case{{126, 407}, true}, Case{{107, 397}, true}, Case{{145, 417}, true},
          Case{{106, 407}, false}, Case{{146, 407}, false}, Case{{126, 396}, false},
          Case{{126, 418}, false}, Case{{105, 407}, false}, Case{{126, 419}, false}}) {
        EXPECT_EQ(StrictlyInside(slot, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

// PositionAtLeft matches only an exact left edge, such as 326 = 62 + 6 * 44. When nothing matches,
// it returns the count passed in, as with 63 or the tray x 549. At 370 the result 7 equals the
// count of 7, so it means that no position was found.
TEST(BoardGeometry, PositionAtLeftFindsOnlyExactLeftEdges) {
    EXPECT_EQ(PositionAtLeft(62, 7), 0);
    EXPECT_EQ(PositionAtLeft(326, 7), 6);
    EXPECT_EQ(PositionAtLeft(370, 7), 7) << "position 7 does not exist with 7 positions";
    EXPECT_EQ(PositionAtLeft(370, 8), 7);
    EXPECT_EQ(PositionAtLeft(63, 8), 8);
    EXPECT_EQ(PositionAtLeft(549, 5), 5);
}

// The tray begins at x 540, left of the first home at 549. Board positions, up to 370, are never
// in the tray.
TEST(BoardGeometry, TheTrayStartsAtX540) {
    EXPECT_TRUE(LiesInTray(540));
    EXPECT_FALSE(LiesInTray(539));
    EXPECT_FALSE(LiesInTray(370));
}

// TrayCubeUsed holds only for cube numbers from 1 up to the variant's count.
TEST(BoardGeometry, TrayCubesOfAVariant) {
    EXPECT_TRUE(TrayCubeUsed(11, 11));
    EXPECT_FALSE(TrayCubeUsed(12, 11));
    EXPECT_TRUE(TrayCubeUsed(19, 19));
    EXPECT_FALSE(TrayCubeUsed(20, 19));
    EXPECT_TRUE(TrayCubeUsed(25, 25));
    EXPECT_FALSE(TrayCubeUsed(0, 25));
}

// The right button always blocks and the middle button never does. With the left button, only the
// third flag of the modifier set, alone, makes it a block gesture.
TEST(RowEditingRules, BlockGesture) {
    EXPECT_TRUE(IsBlockGesture(MouseButton::Right, {}));
    EXPECT_TRUE(IsBlockGesture(MouseButton::Right, {true, true, true}));
    EXPECT_TRUE(IsBlockGesture(MouseButton::Left, {false, false, true}));
    EXPECT_FALSE(IsBlockGesture(MouseButton::Left, {}));
    EXPECT_FALSE(IsBlockGesture(MouseButton::Left, {false, true, true}));
    EXPECT_FALSE(IsBlockGesture(MouseButton::Left, {true, true, true}));
    EXPECT_FALSE(IsBlockGesture(MouseButton::Middle, {true, false, false}));
}

// The drop point is the centre of a 40 x 22 slot, at offset (20, 11). Before a game runs, only the
// empty secret slots in the result area at y 13 accept a drop. While a game runs, only the slots
// of row iRow that are below iPositions accept one.
TEST(RowEditingRules, DropPositionUsesTheActiveRow) {
    GameState state;
    state.iPositions = 5;
    // Secret entry: the result area.
    EXPECT_EQ(FindDropPosition(state, {62 + 20, 13 + 11}), 0);
    EXPECT_EQ(FindDropPosition(state, {62 + 20, RowTop(1) + 11}), -1);
    state.aSecret[0] = 4;
    EXPECT_EQ(FindDropPosition(state, {62 + 20, 13 + 11}), -1) << "occupied";
    // A running game: the working row at iRow.
    state.bGameRunning = true;
    state.iRow = 3;
    EXPECT_EQ(FindDropPosition(state, {62 + 44 * 4 + 20, RowTop(3) + 11}), 4);
    EXPECT_EQ(FindDropPosition(state, {62 + 44 * 5 + 20, RowTop(3) + 11}), -1)
        << "beyond the variant's positions";
    EXPECT_EQ(FindDropPosition(state, {62 + 20, 13 + 11}), -1);
}

} // namespace
