// Cube faces.
#include "board/CubeFaces.h"

#include <array>

namespace {

// Entry 0 is a filler, so cube n reads entry n directly.
constexpr std::array<Rgb, kMaxCubes + 1> kCubeColours = {{
    {0, 0, 0}, // unused
    {0, 0, 0},       {0, 255, 0},     {128, 0, 128},   {0, 0, 255},     {255, 128, 128},
    {255, 0, 255},   {192, 192, 192}, {255, 0, 0},     {0, 128, 0},     {255, 255, 0},
    {0, 255, 204},   {153, 0, 0},     {255, 204, 153}, {102, 102, 102}, {0, 0, 128},
    {168, 159, 131}, {0, 153, 255},   {128, 128, 0},   {0, 128, 128},   {0, 255, 255},
    {204, 204, 51},  {255, 128, 0},   {20, 188, 132},  {204, 51, 102},  {102, 51, 0},
}};

constexpr int kMaxLabel = 999;
// Draws after which a label that keeps repeating takes the lowest free one, so that a broken
// generator cannot hang the program.
constexpr int kMaxRedraws = 10000;

// Clamped to 0..kMaxCubes, so that the loops never index past the label array.
int CubeCount(const GameState& state) {
    return state.iCubes < 0 ? 0 : (state.iCubes > kMaxCubes ? kMaxCubes : state.iCubes);
}

// Only cubes 1..n-1 are checked, because the labels are drawn in order and a label only has to
// differ from the earlier ones.
bool LabelUsedBelow(const GameState& state, int n, int label) {
    for (int m = 1; m < n; ++m)
        if (state.aCubeLabel[static_cast<std::size_t>(m)] == label)
            return true;
    return false;
}

// At most 24 earlier cubes hold labels, so a free label always turns up below 26, and the final
// return is not reached.
int LowestFreeLabel(const GameState& state, int n) {
    for (int label = 1; label <= kMaxLabel; ++label)
        if (!LabelUsedBelow(state, n, label))
            return label;
    return 1;
}

} // namespace

Rgb CubeColour(int n) {
    if (n < 1 || n > kMaxCubes)
        return {};
    return kCubeColours[static_cast<std::size_t>(n)];
}

void NumberCubes(GameState& state, IRandom& random, std::int64_t calendarSeconds) {
    // A loaded game keeps the labels it was saved with.
    if (state.bLoadedGame)
        return;
    const int cubes = CubeCount(state);
    if (!state.bRandomTray) {
        for (int n = 1; n <= cubes; ++n)
            state.aCubeLabel[static_cast<std::size_t>(n)] = n;
        return;
    }
    // The seed comes from the calendar seconds, so two starts in the same second get the same
    // tray.
    random.Seed(static_cast<std::uint32_t>(calendarSeconds));
    for (int n = 1; n <= cubes; ++n) {
        // Gives 1..999; for example, a draw of 1000 gives 1000 % 999 + 1 = 2.
        int label = static_cast<int>(random.Next() % kMaxLabel) + 1;
        for (int redraws = 0; LabelUsedBelow(state, n, label); ++redraws) {
            if (redraws == kMaxRedraws) {
                label = LowestFreeLabel(state, n);
                break;
            }
            label = static_cast<int>(random.Next() % kMaxLabel) + 1;
        }
        state.aCubeLabel[static_cast<std::size_t>(n)] = label;
    }
}

void ColourCubes(GameState& state) {
    for (int n = 1; n <= CubeCount(state); ++n)
        state.aCubeLabel[static_cast<std::size_t>(n)] = kColouredLabel;
}

void MixCubes(GameState& state) {
    // Only the even cubes below the count are coloured; with 11 cubes that is 2, 4, 6, 8 and 10.
    for (int n = 2; n < CubeCount(state); n += 2)
        state.aCubeLabel[static_cast<std::size_t>(n)] = kColouredLabel;
}

void ArrangeCubeFaces(GameState& state, IRandom& random, std::int64_t calendarSeconds) {
    // Mode 2 numbers the cubes first and then overwrites every second one; any other mode leaves
    // the labels as they are.
    switch (state.iColourMode) {
    case 0:
        NumberCubes(state, random, calendarSeconds);
        break;
    case 1:
        ColourCubes(state);
        break;
    case 2:
        NumberCubes(state, random, calendarSeconds);
        MixCubes(state);
        break;
    default:
        break;
    }
}

CubeFaceLook CubeFace(const GameState& state, int n) {
    CubeFaceLook look;
    if (n < 1 || n > kMaxCubes)
        return look;
    const int label = state.aCubeLabel[static_cast<std::size_t>(n)];
    // A coloured cube takes the fill of its own number n, not of its label.
    if (label >= kColouredLabel) {
        look.bColoured = true;
        look.fill = CubeColour(n);
    } else {
        look.sCaption = std::to_string(label);
    }
    return look;
}
