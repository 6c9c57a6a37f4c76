// The game table: one entry per numbered game (difficulty, record, variant key, archive mark),
// the built-in default table and the one process-wide table the program reads and changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameState.h"

// One game of the table. Texts are UTF-8 in memory; the records file holds them as Windows-1250.
struct GameEntry {
    std::uint16_t iNumber = 0;      // game number 1..192 (index + 1)
    std::uint16_t iDifficulty = 0;  // 1..13
    std::uint16_t iRecordRow = 0;   // row the record game was solved on; 0 = no record
    std::string sRecordTime;        // " 0:00:21" (8 characters), 8 spaces without a record
    std::uint16_t iRecordScore = 0; // 0..9999; 0 = no record
    std::string sHolder;            // holder's name padded to 10 characters, 10 spaces without one
    std::string sKey;               // the game's VariantKey, e.g. "511_AknB"
    bool bArchived = false;         // the archive holds this game's record game
};

using GameTableArray = std::array<GameEntry, kGameCount>;

// Texts of an entry without a record.
inline constexpr const char* kNoRecordTime = "        ";
inline constexpr const char* kNoRecordHolder = "          ";

// The default table built into the program, in game-number order.
const GameTableArray& BuiltInGameTable();

// The process-wide game table; it starts as the built-in table.
GameTableArray& GameTable();

// Puts the built-in table back into the process-wide table.
void ResetGameTableToBuiltIn();
