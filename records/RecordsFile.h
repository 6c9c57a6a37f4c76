// The records file "Mervolan.mdt": field shift, record layout, loading, writing and deleting
// records, and the old record shown by the new-record dialog.
//
// The file has no header: 192 records of 34 bytes (6528 bytes), record of game n at offset
// 34 * (n - 1). Integers are 16-bit little-endian.
//
//   offset  width  content
//        0  u16    iNumber       game number 1..192
//        2  u16    iDifficulty   1..13
//        4  u16    iRecordRow    0..15 (0 = no record)
//        6  8      sRecordTime   Windows-1250, shifted by kTimeShift
//       14  u16    iRecordScore  0..9999 (0 = no record)
//       16  10     sHolder       Windows-1250, shifted by kNameShift
//       26  8      sKey          Windows-1250, shifted by kKeyShift
//
// Field shift: on writing every byte of the text up to its end is increased by the field's
// shift (modulo 256) and the field is filled up with zero bytes; on reading every byte up to
// the first zero byte is decreased again. A field of zero bytes (a deleted record) reads back
// as an empty text. The archive and synchronization use the same shifts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "core/GameTable.h"
#include "records/Archive.h"
#include "records/FileOutcome.h"

inline constexpr std::uint8_t kTimeShift = 0x35;
inline constexpr std::uint8_t kNameShift = 0x7F; // only the unassigned byte 0x81 would become 0
inline constexpr std::uint8_t kKeyShift = 0x1C;

inline constexpr std::size_t kTimeWidth = 8;
inline constexpr std::size_t kNameWidth = 10;
inline constexpr std::size_t kKeyWidth = 8;

inline constexpr std::size_t kRecordSize = 34;
inline constexpr std::size_t kRecordsFileSize = kRecordSize * kGameCount; // 6528

// Offsets inside a record.
inline constexpr std::size_t kRecordRowOffset = 4; // first byte cleared by a deletion
inline constexpr std::size_t kRecordScoreOffset = 14;
inline constexpr std::size_t kRecordKeyOffset = 26;    // the key, left alone by record writes
inline constexpr std::size_t kRecordClearedBytes = 22; // row, time, score and name

// The field shift, in place, on a zero-terminated text: every byte before the first zero byte
// is increased (Up) or decreased (Down) by amount, modulo 256.
void ShiftFieldUp(std::string& text, std::uint8_t amount);
void ShiftFieldDown(std::string& text, std::uint8_t amount);

// A text field as stored: the Windows-1250 bytes up to the first zero, shifted up, cut to
// width and filled up with zero bytes.
std::string EncodeField(std::string_view cp1250, std::size_t width, std::uint8_t shift);

// The Windows-1250 bytes of a stored field: shifted down up to the first zero byte; the text
// ends at the first byte that is zero after shifting.
std::string DecodeFieldBytes(std::string_view stored, std::uint8_t shift);

// As DecodeFieldBytes, converted to the program's UTF-8.
std::string DecodeField(std::string_view stored, std::uint8_t shift);

// The 34 bytes of an entry as stored in the records file (texts converted to Windows-1250).
std::string EncodeRecord(const GameEntry& entry);

// An entry from 34 stored bytes; nullopt when a value is out of range (number 1..192,
// difficulty 1..13, row 0..15, score 0..9999, read as signed 16-bit values). bArchived is false.
std::optional<GameEntry> DecodeRecord(std::string_view bytes);

// The whole records file of a table (192 records, 6528 bytes).
std::string RecordsImage(const GameTableArray& table);

// The table of a whole records file; nullopt when the size is not 6528 or any value is out of
// range (the first bad value makes the whole file unusable).
std::optional<GameTableArray> ParseRecordsFile(std::string_view bytes);

// True when the records file would be loaded: 6528 bytes and every value in range.
bool RecordsFileUsable(const std::filesystem::path& file);

// What LoadRecords found.
enum class RecordsFileState {
    Loaded,  // the file replaced the table and the archive marks were set
    Missing, // no file: the table stayed and was marked from the archive
    Ignored, // wrong size or a value out of range: the table stayed, nothing was marked
};

// Fills table from the records file of dataFolder, then marks the archived records
// (MarkArchivedRecords) unless the file was ignored. programFolder holds the initial archive.
RecordsFileState LoadRecords(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& programFolder, GameTableArray& table);

// Stores the current game's new record (iGameNumber, iDifficulty, iRow, sClock, iScore,
// sPlayerName) in the records file and the table, then writes the record game to the archive.
// Message 2 when the records file cannot be written (nothing changed), message 3 when the
// archive cannot be written (the record stays written).
FileOutcome WriteNewRecord(const std::filesystem::path& dataFolder, const GameState& state,
                           const TrayBlocks& blocks, GameTableArray& table);

// Clears the record of game index + 1 (index 0..191) in the file and the table. Message 9 when
// the records file cannot be written (nothing changed).
FileOutcome DeleteRecord(const std::filesystem::path& dataFolder, int index, GameTableArray& table);

// Clears all 192 records in the file and the table. Message 9 as DeleteRecord.
FileOutcome DeleteAllRecords(const std::filesystem::path& dataFolder, GameTableArray& table);

// Copies the current game's record into iOldRecordRow, iOldRecordScore, sOldRecordTime and
// sOldHolder (nothing for a game number outside 1..192).
void LoadOldRecord(GameState& state, const GameTableArray& table);

// The clock text at its stored width: one space in front when shorter than 8 characters.
std::string WidenedClockText(std::string_view clock);

// The widened clock text as stored: Windows-1250, at most 8 characters.
std::string StoredTimeBytes(std::string_view clock);

// A holder's name at its stored width: Windows-1250 (a character it cannot hold becomes '?',
// as does a control character), cut to 10 and padded with spaces to 10.
std::string StoredHolderBytes(std::string_view utf8Name);
