// Cube faces: the colour table, the tray labels of the colour modes and rule N, and the face
// every drawn cube takes from its label.
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "board/CubeFaces.h"

namespace {

// Fills the labels with -7 so that a test can tell which labels ArrangeCubeFaces wrote and which
// it left alone.
GameState Tray(int cubes, int colourMode, bool randomTray = false) {
    GameState state;
    state.iCubes = cubes;
    state.iColourMode = colourMode;
    state.bRandomTray = randomTray;
    state.aCubeLabel.fill(-7); // marks labels that were not touched
    return state;
}

// Labels are indexed by the 1-based cube number.
int Label(const GameState& state, int n) {
    return state.aCubeLabel[static_cast<std::size_t>(n)];
}

} // namespace

// Cubes 1..25 each have a table colour, and numbers outside that range give a default Rgb. The set
// of (r, g, b) tuples checks that all 25 colours differ.
TEST(CubeColour, TableColoursAndNothingOutsideIt) {
    EXPECT_EQ(CubeColour(1), (Rgb{0, 0, 0}));
    EXPECT_EQ(CubeColour(2), (Rgb{0, 255, 0}));
    EXPECT_EQ(CubeColour(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(CubeColour(11), (Rgb{0, 255, 204}));
    EXPECT_EQ(CubeColour(16), (Rgb{168, 159, 131}));
    EXPECT_EQ(CubeColour(23), (Rgb{20, 188, 132}));
    EXPECT_EQ(CubeColour(25), (Rgb{102, 51, 0}));
    EXPECT_EQ(CubeColour(0), (Rgb{}));
    EXPECT_EQ(CubeColour(26), (Rgb{}));
    std::set<std::tuple<int, int, int>> distinct;
    for (int n = 1; n <= kMaxCubes; ++n)
        distinct.insert({CubeColour(n).r, CubeColour(n).g, CubeColour(n).b});
    EXPECT_EQ(distinct.size(), 25u);
}

// Grey mode 0 without rule N labels each cube with its own number as an uncoloured caption. It
// writes no label past the count and takes no random draws.
TEST(ArrangeCubeFaces, GreyModeNumbersTheCubesInOrder) {
    GameState state = Tray(19, 0);
    ScriptedRandom random;
    ArrangeCubeFaces(state, random, 1700000000);
    for (int n = 1; n <= 19; ++n) {
        EXPECT_EQ(Label(state, n), n);
        const CubeFaceLook face = CubeFace(state, n);
        EXPECT_EQ(face.sCaption, std::to_string(n));
        EXPECT_FALSE(face.bColoured);
    }
    EXPECT_EQ(Label(state, 20), -7);
    EXPECT_EQ(random.draws, 0);
}

// Rule N draws labels in 1..999, all different. Because the generator is seeded from the seconds
// value, the same second repeats the labels and a later second changes them.
TEST(ArrangeCubeFaces, RuleNDrawsDistinctLabelsFromTheCalendarSeconds) {
    GameState state = Tray(25, 0, true);
    MtRandom random;
    ArrangeCubeFaces(state, random, 1700000000);
    std::set<int> labels;
    for (int n = 1; n <= 25; ++n) {
        EXPECT_GE(Label(state, n), 1);
        EXPECT_LE(Label(state, n), 999);
        labels.insert(Label(state, n));
    }
    EXPECT_EQ(labels.size(), 25u);

    GameState again = Tray(25, 0, true);
    ArrangeCubeFaces(again, random, 1700000000);
    EXPECT_EQ(again.aCubeLabel, state.aCubeLabel) << "the same second gives the same labels";
    ArrangeCubeFaces(again, random, 1700000060);
    EXPECT_NE(again.aCubeLabel, state.aCubeLabel) << "a new game draws new labels";
}

// A draw d gives the label d % 999 + 1, so 1004 and 5 both give 6. A taken label is drawn again
// until it is free.
TEST(ArrangeCubeFaces, RuleNRedrawsALabelAlreadyTaken) {
    GameState state = Tray(11, 0, true);
    // 5 -> label 6; 1004 -> 6 again, redrawn; 6 -> 7; then 999 -> 1, 0 -> 1 again, 1 -> 2 ...
    ScriptedRandom random({5, 1004, 6, 999, 0, 1, 2, 3, 4, 7, 8, 9, 10, 11});
    ArrangeCubeFaces(state, random, 0x1'0000'0005);
    // Only the low 32 bits of the seconds value reach the seed, so 0x1'0000'0005 seeds with 5.
    EXPECT_EQ(random.lastSeed, 5u);
    const int expected[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 11};
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(Label(state, n), expected[n - 1]) << "cube " << n;
}

// Even when every draw returns the same value, the 25 labels still come out distinct.
TEST(ArrangeCubeFaces, AGeneratorStuckOnOneValueStillGivesDistinctLabels) {
    GameState state = Tray(25, 0, true);
    ScriptedRandom random({41});
    ArrangeCubeFaces(state, random, 3);
    std::set<int> labels(state.aCubeLabel.begin() + 1, state.aCubeLabel.end());
    EXPECT_EQ(labels.size(), 25u);
}

// Colour mode 1 overrides rule N. Each cube up to the count gets kColouredLabel and its own table
// colour, without any draw.
TEST(ArrangeCubeFaces, ColourModeColoursEveryCubeOfTheVariantEvenWithRuleN) {
    GameState state = Tray(11, 1, true);
    ScriptedRandom random;
    ArrangeCubeFaces(state, random, 1);
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(Label(state, n), kColouredLabel);
        const CubeFaceLook face = CubeFace(state, n);
        EXPECT_TRUE(face.bColoured);
        EXPECT_TRUE(face.sCaption.empty());
        EXPECT_EQ(face.fill, CubeColour(n));
    }
    EXPECT_EQ(Label(state, 12), -7);
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(CubeFace(state, 1).fill, (Rgb{0, 0, 0}));
    EXPECT_EQ(CubeFace(state, 7).fill, (Rgb{192, 192, 192}));
}

// Mode 2 colours the even cubes and numbers the odd ones. Past a count of 25 there is no cube slot
// to check, hence the guard.
TEST(ArrangeCubeFaces, MixColoursTheEvenCubesBelowTheCount) {
    for (int cubes : {11, 19, 25}) {
        GameState state = Tray(cubes, 2);
        ScriptedRandom random;
        ArrangeCubeFaces(state, random, 1);
        for (int n = 1; n <= cubes; ++n) {
            const bool coloured = n % 2 == 0;
            EXPECT_EQ(CubeFace(state, n).bColoured, coloured) << cubes << "/" << n;
            EXPECT_EQ(Label(state, n), coloured ? kColouredLabel : n);
        }
        if (cubes < kMaxCubes) {
            EXPECT_EQ(Label(state, cubes + 1), -7);
        }
    }
}

// One draw is taken per cube, so cube n uses the nth scripted value plus 1. Cube 3 gets 300 + 1
// and cube 19 gets 110 + 1, while the values for the even cubes end up unused.
TEST(ArrangeCubeFaces, MixWithRuleNKeepsRandomNumbersOnTheOddCubes) {
    GameState state = Tray(19, 2, true);
    ScriptedRandom random(
        {100, 200, 300, 400, 500, 600, 700, 800, 900, 10, 20, 30, 40, 50, 60, 70, 80, 90, 110});
    ArrangeCubeFaces(state, random, 9);
    EXPECT_EQ(Label(state, 1), 101);
    EXPECT_EQ(Label(state, 2), kColouredLabel);
    EXPECT_EQ(Label(state, 3), 301);
    EXPECT_EQ(Label(state, 19), 111);
    EXPECT_EQ(CubeFace(state, 3).sCaption, "301");
}

// A loaded game keeps every stored label and neither seeds nor draws.
TEST(ArrangeCubeFaces, ALoadedGameKeepsItsNumbers) {
    GameState state = Tray(19, 0, true);
    state.bLoadedGame = true;
    for (int n = 1; n <= 25; ++n)
        state.aCubeLabel[static_cast<std::size_t>(n)] = 500 + n;
    const auto before = state.aCubeLabel;
    ScriptedRandom random({1, 2, 3});
    ArrangeCubeFaces(state, random, 1);
    EXPECT_EQ(state.aCubeLabel, before);
    EXPECT_EQ(random.seeds, 0);
    EXPECT_EQ(random.draws, 0);
}

// A colour mode other than 0..2 leaves every label as it was.
TEST(ArrangeCubeFaces, AnUnknownColourModeLeavesTheFaces) {
    GameState state = Tray(19, 3);
    ScriptedRandom random;
    ArrangeCubeFaces(state, random, 1);
    EXPECT_EQ(Label(state, 1), -7);
}

// Labels up to 999 become captions. Label 1000 is shown coloured with the fill (255, 128, 128).
// Cube numbers 0 and 26 lie outside the table and give neither colour nor caption.
TEST(CubeFace, LabelsBelow1000AreCaptionsOnButtonFace) {
    GameState state;
    state.aCubeLabel[4] = 999;
    state.aCubeLabel[5] = 1000;
    state.aCubeLabel[6] = 17;
    EXPECT_EQ(CubeFace(state, 4).sCaption, "999");
    EXPECT_FALSE(CubeFace(state, 4).bColoured);
    EXPECT_TRUE(CubeFace(state, 5).bColoured);
    EXPECT_EQ(CubeFace(state, 5).fill, (Rgb{255, 128, 128}));
    EXPECT_EQ(CubeFace(state, 6).sCaption, "17");
    EXPECT_FALSE(CubeFace(state, 0).bColoured);
    EXPECT_TRUE(CubeFace(state, 26).sCaption.empty());
}
