// Variants and game numbers: the variant key, the game number and difficulty of a variant,
// setting a variant from the game table, and the random choice of a game.
#pragma once

#include <string>
#include <string_view>

#include "core/GameState.h"
#include "core/Random.h"

// Kinds of ChangeVariant.
constexpr int kVariantPositions = 1;
constexpr int kVariantCubes = 2;

// True when positions are 5..8 and cubes 11, 19 or 25.
bool IsValidVariant(const GameState& state);

// The 8-character key of the current variant, e.g. "511_AknB" or "825_aKNb".
std::string VariantKey(const GameState& state);

// Game number 1..192 of the current variant.
int GameNumberOf(const GameState& state);

// Difficulty 1..13 of the current variant, with the fixed corrections of games 13, 177 and 180.
int DifficultyOf(const GameState& state);

// Text of a game number: "EASY" for game 1, "GOLD" for game 192, otherwise the decimal number.
std::string GameLabelOf(int gameNumber);

// Sets iGameNumber, iDifficulty and sGameLabel from the variant.
void ComputeGameNumber(GameState& state);

// The state part of UpdateStatusBar: ComputeGameNumber, then iRecordScore from the game table.
void UpdateGameIdentity(GameState& state);

// The "Forma hry" of a game number: 0 for game 1, 2 for game 192, 1 otherwise.
int GameFormOf(int gameNumber);

// Sets iGameForm from iGameNumber; the hardest form forces grey numbered cubes (colour mode 0).
void ApplyGameForm(GameState& state);

// Sets the variant from a key's bytes (Windows-1250): the four rules first go to a, k, n, b,
// then each recognised byte sets its option; an unrecognised byte leaves that option as it is.
void ApplyVariantKey(GameState& state, std::string_view keyBytes);

// Sets the variant from the key of game table entry index (0..191). False for another index.
bool ApplyGameEntry(GameState& state, int index);

// Record score of a game from the game table; 0 when there is none or the number is not 1..192.
int RecordScoreOf(int gameNumber);

// True when ChangeVariant(kind, value) would change the variant: the value is valid for the kind
// (positions 5..8, cubes 11/19/25) and differs from the current one.
bool VariantChanges(const GameState& state, int kind, int value);

// The state part of ChangeVariant: sets iPositions (kind 1) or iCubes (kind 2) when the value is
// valid for the kind. Returns whether the variant changed.
bool SetVariantValue(GameState& state, int kind, int value);

// The background a background menu entry chooses: none (-1) when it is the current one.
int ToggledBackground(int current, int chosen);

// What the random game chose.
struct RandomGame {
    int iIndex = 0;      // game table index 0..191 (iGameNumber is iIndex + 1)
    int iColourMode = 0; // 0 or 2 with rule N, 0..2 otherwise
    int iBackground = 0; // -1..3, as the background menu entries choose
};

// The random game's draws: a game table entry (sets iGameNumber and the variant through
// ApplyGameEntry), the colour mode (never 1 with rule N) and the background; then ApplyGameForm,
// so game 192 gets grey numbered cubes. The generator is not seeded here.
RandomGame DrawRandomGame(GameState& state, IRandom& random);
