// Helpers of the records tests: temporary folders, hand-built records and slots, file access.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "core/GameState.h"
#include "core/GameTable.h"

namespace records_test {

namespace fs = std::filesystem;

// The shift amounts of the three text fields, written here by hand.
inline constexpr std::uint8_t kTime = 0x35;
inline constexpr std::uint8_t kName = 0x7F;
inline constexpr std::uint8_t kKey = 0x1C;

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void MakeReadOnly(const fs::path& file) {
    ::chmod(file.c_str(), 0444);
}

inline int U16At(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]) |
           (static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

inline int I16At(std::string_view bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16At(bytes, offset)));
}

inline void PutU16(std::string& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A stored text field: every byte raised by the shift, then zero bytes up to the width.
inline std::string Shifted(std::string_view cp1250, std::size_t width, std::uint8_t shift) {
    std::string out(width, '\0');
    for (std::size_t i = 0; i < cp1250.size() && i < width; ++i)
        out[i] = static_cast<char>(static_cast<std::uint8_t>(cp1250[i]) + shift);
    return out;
}

// A record of the records file, 34 bytes, built field by field.
inline std::string HandRecord(int number, int difficulty, int row, std::string_view time, int score,
                              std::string_view name, std::string_view key) {
    std::string r(34, '\0');
    PutU16(r, 0, number);
    PutU16(r, 2, difficulty);
    PutU16(r, 4, row);
    r.replace(6, 8, Shifted(time, 8, kTime));
    PutU16(r, 14, score);
    r.replace(16, 10, Shifted(name, 10, kName));
    r.replace(26, 8, Shifted(key, 8, kKey));
    return r;
}

// The record of a table entry (ASCII texts), built by hand.
inline std::string HandRecordOf(const GameEntry& e) {
    return HandRecord(e.iNumber, e.iDifficulty, e.iRecordRow, e.sRecordTime, e.iRecordScore,
                      e.sHolder, e.sKey);
}

// A whole records file of a table, built by hand.
inline std::string HandRecordsFile(const GameTableArray& table) {
    std::string file;
    for (const GameEntry& e : table)
        file += HandRecordOf(e);
    return file;
}

// An archive of 192 slots, present 0 and headers of the table.
inline std::string HandEmptyArchive(const GameTableArray& table) {
    std::string file;
    for (const GameEntry& e : table) {
        std::string slot(592, '\0');
        slot.replace(1, 34, HandRecordOf(e));
        file += slot;
    }
    return file;
}

// A present slot for entry e with a small valid game on the board.
inline std::string HandSlot(const GameEntry& e) {
    std::string slot(592, '\0');
    slot[0] = 1;
    slot.replace(1, 34, HandRecordOf(e));
    PutU16(slot, 35, 2); // background
    for (int n = 1; n <= 25; ++n)
        PutU16(slot, 44 + 2 * (n - 1), n);
    for (int p = 0; p < 5; ++p)
        PutU16(slot, 94 + 2 * p, p + 1);
    for (int p = 0; p < 5; ++p) {
        PutU16(slot, 110 + 2 * p, p + 1); // row 1 cubes
        PutU16(slot, 350 + 2 * p, 1);     // row 1 pegs: all hits
    }
    return slot;
}

// A table entry with a record.
inline void GiveRecord(GameEntry& e, int row, std::string time, int score, std::string holder) {
    e.iRecordRow = static_cast<std::uint16_t>(row);
    e.sRecordTime = std::move(time);
    e.iRecordScore = static_cast<std::uint16_t>(score);
    e.sHolder = std::move(holder);
}

// A won game of game number n worth score points, ready for WriteNewRecord.
inline GameState WonGame(int n, int score, std::string name, const GameTableArray& table) {
    GameState s;
    s.iGameNumber = n;
    s.iDifficulty = table[static_cast<std::size_t>(n - 1)].iDifficulty;
    s.iRow = 3;
    s.sClock = "0:01:07";
    s.iScore = score;
    s.sPlayerName = std::move(name);
    s.iPositions = 5;
    s.iBackground = 1;
    for (int c = 1; c <= 25; ++c)
        s.aCubeLabel[static_cast<std::size_t>(c)] = c;
    s.aSecret = {3, 1, 4, 5, 2, 0, 0, 0};
    s.aRowCubes[1] = {1, 2, 3, 4, 5, 0, 0, 0};
    s.aRowPegs[1] = {1, -1, -1, -1, -1, 0, 0, 0};
    s.aRowCubes[2] = {2, 1, 3, 4, 5, 0, 0, 0};
    s.aRowPegs[2] = {1, -1, -1, -1, -1, 0, 0, 0};
    s.aRowCubes[3] = {3, 1, 4, 5, 2, 0, 0, 0};
    s.aRowPegs[3] = {1, 1, 1, 1, 1, 0, 0, 0};
    s.iOldRecordScore = table[static_cast<std::size_t>(n - 1)].iRecordScore;
    return s;
}

} // namespace records_test
