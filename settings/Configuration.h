// The configuration file "Mervolan.mcf": reading, writing and the default settings.
//
// Exactly 240 bytes: 60 signed 32-bit little-endian words, no header. Booleans are 0 or 1.
//
// | Word  | Offset  | Content            | Valid values            |
// |-------|---------|--------------------|-------------------------|
// | 1     | 0       | iPositions         | 5, 6, 7, 8              |
// | 2     | 4       | iCubes             | 11, 19, 25              |
// | 3     | 8       | iGameForm          | 0..2                    |
// | 4     | 12      | iColourMode        | 0..2                    |
// | 5     | 16      | iBackground        | -1..3                   |
// | 6     | 20      | iLanguage          | 0..2                    |
// | 7     | 24      | iGameType          | 1, 2                    |
// | 8     | 28      | bArtificialIntel   | 0, 1                    |
// | 9     | 32      | bCubeOnce          | 0, 1                    |
// | 10    | 36      | bShowHits          | 0, 1                    |
// | 11    | 40      | bBlocking          | 0, 1                    |
// | 12    | 44      | bHints             | 0, 1                    |
// | 13    | 48      | bRowMarking        | 0, 1                    |
// | 14    | 52      | bShowInfo          | 0, 1                    |
// | 15    | 56      | bTimeOn            | 0, 1                    |
// | 16    | 60      | bShowScore         | 0, 1                    |
// | 17    | 64      | bAutoSave          | 0, 1                    |
// | 18    | 68      | bSpareFlag         | 0, 1                    |
// | 19    | 72      | bJokes             | 0, 1                    |
// | 20    | 76      | bRandomTray        | 0, 1                    |
// | 21    | 80      | bShowTotalTime     | 0, 1                    |
// | 22    | 84      | bExitWarning       | 0, 1                    |
// | 23    | 88      | bSyncAtStart       | 0, 1                    |
// | 24    | 92      | bSyncNewRecord     | 0, 1                    |
// | 25-31 | 96-120  | reserved           | anything; written as 0  |
// | 32    | 124     | iMarkedFavourite   | 0..4                    |
// | 33-60 | 128-236 | favourite slots 1..4, 7 words each, slot k at 128 + 28 * (k - 1) |
//
// Favourite slot: +0 stored flag (0, 1), +4 type (1, 2), +8 game (1..192), +12 colour (0..2),
// +16 background (-1..3), +20 time (0, 1), +24 row marking (0, 1). The checks of +4..+16 apply
// only to a stored slot; an empty slot's values are kept as read and written back unchanged.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameState.h"

inline constexpr std::size_t kConfigFileSize = 240;

enum class ConfigLoadOutcome {
    Loaded,  // read and applied to the state
    Missing, // no file: nothing applied, no message
    Damaged  // wrong size, unreadable or a value out of range: nothing applied, message 7
};

enum class ConfigSaveOutcome {
    Saved, // the whole file is in place
    Failed // not created or not completely written; the old file is unchanged; message 12
};

// Gives every persisted setting its default, iLoadedLanguage 0, empties the four favourite slots
// and the marker, and clears bExitConfirmed and bConcreteRunning.
void SetDefaultSettings(GameState& state);

// Reads "Mervolan.mcf" from the folder. On Loaded every value has gone into the state field of
// the same name, with aFavourites[1..4] and iMarkedFavourite as read. The window then does:
// check the menu items of iPositions and iCubes, switch the hints by bHints, run SetOption kinds
// 4, 6, 7 and 8 with bAutoSave, bShowTotalTime, bExitWarning and bSyncAtStart (this recomputes
// iGameForm from iGameNumber), MarkFavourite(iMarkedFavourite), and give the panel of every
// stored slot the selected look. On Missing or Damaged the state is untouched and the caller runs
// SetDefaultSettings.
ConfigLoadOutcome LoadConfiguration(const std::filesystem::path& folder, GameState& state);

// Checks and applies 240 bytes as LoadConfiguration does; Loaded or Damaged, never Missing.
ConfigLoadOutcome DecodeConfiguration(std::string_view bytes, GameState& state);

// The 240 bytes of the state's settings, as they stand (no validation); reserved words are 0.
std::string EncodeConfiguration(const GameState& state);

// Replaces "Mervolan.mcf" in the folder through a temporary file and a rename; a read-only file
// is not replaced. Every write is checked.
ConfigSaveOutcome SaveConfiguration(const std::filesystem::path& folder, const GameState& state);

// The message to show after loading: 7 when damaged, else kNoMessage.
int MessageAfterLoad(ConfigLoadOutcome outcome);

// The message to show after saving: 11 when saved (kNoMessage while the program is closing),
// 12 when it failed (also while closing).
int MessageAfterSave(ConfigSaveOutcome outcome, bool bClosing);
