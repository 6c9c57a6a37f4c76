// The secret row and the evaluation of guess rows: drawing the computer's secret, hits and
// misses with their pegs, the blocking marks of rule B and the hits that rule A reveals.
#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "core/Random.h"

// Draws a new secret for a computer game: seeds the generator from the calendar seconds, then
// draws every position, again while the cube repeats an earlier one under bCubeOnce. Leaves
// aSecret alone (and returns false) when the secret comes from a second player or a saved game.
bool DrawSecret(GameState& state, IRandom& random, std::int64_t calendarSeconds);

// True when aSecret[position] is the given cube (position 0..iPositions-1).
bool IsSecretCube(const GameState& state, int position, int cube);

// Empties the secret positions 0..iPositions-1.
void ClearSecretRow(GameState& state);

// What the window draws after a row was evaluated. Arrays run over positions (and pegs)
// 0..iPositions-1.
struct RowEvaluation {
    bool bEvaluated = false;      // false: the row or the variant was out of range; nothing changed
    int iRow = 0;                 // the evaluated board row 1..15
    int iHits = 0;                // black pegs ("Zásah")
    int iMisses = 0;              // white pegs ("Mimo")
    CubeRow aCubes{};             // the guessed cubes, shown in the row's cube elements
    CubeRow aPegs{};              // 1 black, -1 white, 0 hidden; blacks first
    CubeRow aRevealCube{};        // rule A: cube revealed at once in the result area, 0 none
    bool bShowHitsButton = false; // rule A revealed a hit: make "Zadať zásahy" visible
    int iBlockMark = 0;           // 0, or the blocking mark 1 or 2 the row got
    bool bSolved = false;         // all positions were hits
    bool bEndGame = false;        // the game ends now (EndGame follows)
    int iNextRow = 0;             // the row that opens next (NextRow) when the game goes on
};

// Evaluates aWorkRow as the given row (always iRow): stores the row's cubes, pegs and blocking
// mark, sets bHitRevealed, bBlockRowSeen, bBlockRowNew and bSolved, and moves iRow on unless the
// game ends (all hits, or row 15).
RowEvaluation EvaluateRow(GameState& state, int row);
