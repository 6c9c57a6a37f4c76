// Start-up decisions: the program folder, the window placement and the too-narrow texts.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "shell/StartUp.h"

namespace {

// The start folder is kept when it holds the program file, even if a Mervolan sub-folder exists
// too.
TEST(StartUp, ProgramFolderIsTheStartFolderWhenItHoldsTheProgram) {
    TempDir dir;
    std::ofstream(dir.path / "mervolan").put('x');
    std::filesystem::create_directories(dir.path / "Mervolan");
    EXPECT_EQ(FindProgramFolder(dir.path, "mervolan"), dir.path);
}

// Without the program file in it, the start folder gives way to its Mervolan sub-folder.
TEST(StartUp, ProgramFolderSwitchesIntoTheSubFolderWithoutTheProgram) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "Mervolan");
    EXPECT_EQ(FindProgramFolder(dir.path, "mervolan"), dir.path / "Mervolan");
}

TEST(StartUp, ProgramFolderStaysWithoutProgramOrSubFolder) {
    TempDir dir;
    // A file named like the sub-folder is no folder.
    std::ofstream(dir.path / "Mervolan").put('x');
    // Because the only entry is a file, not a folder, no switch takes place.
    EXPECT_EQ(FindProgramFolder(dir.path, "mervolan"), dir.path);
}

// Screens under 800 pixels wide get no placement. The other expected values fit centring a 788 by
// 568 window: (1024 - 788) / 2 = 118 and (768 - 568) / 2 = 100. Exactly 800 wide is the exception
// with (13, 0), and a negative y, as at a height of 500, becomes 0.
TEST(StartUp, PlacementByScreenWidth) {
    struct Case {
        int width;
        int height;
        std::optional<WindowPlace> place;
    };
    const Case cases[] = {
        {799, 600, std::nullopt},
        {800, 600, WindowPlace{13, 0}},
        {801, 600, WindowPlace{6, 16}},
        {1024, 768, WindowPlace{118, 100}},
        {1920, 1080, WindowPlace{566, 256}},
        {1024, 500, WindowPlace{118, 0}}, // lower than the window: the caption stays on screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceMainWindow(c.width, c.height), c.place) << c.width << "x" << c.height;
}

// Only the width is passed, so a screen of any height passes as long as it is at least 800 wide.
TEST(StartUp, OnlyTheWidthDecidesWhetherTheScreenIsTooSmall) {
    EXPECT_TRUE(ScreenTooNarrow(799));
    EXPECT_FALSE(ScreenTooNarrow(800));
    EXPECT_FALSE(ScreenTooNarrow(801));
}

// Languages 0, 1 and 2 each have their own text, and every one names 800x600 as the minimum.
TEST(StartUp, TooNarrowTextPerLanguage) {
    EXPECT_EQ(ScreenTooNarrowText(0),
              "Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov.");
    EXPECT_EQ(ScreenTooNarrowText(1),
              "Lituji, ale hra je spustitelná v minimálním rozlíšení obrazovky 800x600 bodů.");
    EXPECT_EQ(ScreenTooNarrowText(2),
              "I am sorry, minimum resolution of screen is 800x600 pixels.");
}

} // namespace
