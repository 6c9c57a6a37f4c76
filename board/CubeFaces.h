// Cube faces: the colour table, the numbering and colouring of the tray for the colour modes and
// rule N, and the face (caption and fill) every drawn cube takes from its label.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "core/Random.h"

// A label at or above this shows the cube's colour without a number.
constexpr int kColouredLabel = 1000;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// Fill colour of cube n (1..25); black for any other n.
Rgb CubeColour(int n);

// Labels 1..iCubes in order, or with rule N distinct random labels 1..999 drawn from a generator
// seeded with the calendar seconds. A loaded game keeps its labels.
void NumberCubes(GameState& state, IRandom& random, std::int64_t calendarSeconds);

// Every cube 1..iCubes shows its colour.
void ColourCubes(GameState& state);

// After NumberCubes: the even cubes below iCubes show their colour, the odd ones keep numbers.
void MixCubes(GameState& state);

// The tray faces for iColourMode: 0 numbers, 1 colours, 2 numbers then mix.
void ArrangeCubeFaces(GameState& state, IRandom& random, std::int64_t calendarSeconds);

// How a cube looks: a caption on the button-face colour, or its colour without a caption.
struct CubeFaceLook {
    std::string sCaption;   // empty for a coloured cube
    bool bColoured = false; // false: the standard button-face colour
    Rgb fill;               // the fill when bColoured
};

// The face of cube n (1..25) from aCubeLabel; an n outside 1..25 shows an empty grey face.
CubeFaceLook CubeFace(const GameState& state, int n);
