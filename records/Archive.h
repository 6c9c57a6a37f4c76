// The game archive "Mervolan.mar" (and the initial archive "Mervolan.zar"): writing the slot
// of a new record, marking the archived records, reading a slot for the replay.
//
// No header: 192 slots of 592 bytes (113664 bytes), slot of game n at offset 592 * (n - 1).
// Integers are little-endian; 16-bit values are the program's values truncated, read back
// sign-extended.
//
//   offset  width       content
//        0  u8          present: 1 = the slot holds a record game
//        1  u16         game number 1..192
//        3  u16         difficulty 1..13
//        5  u16         record row 1..15
//        7  8           record time, shifted by kTimeShift
//       15  u16         record score 0..9999
//       17  10          holder's name, shifted by kNameShift
//       27  8           variant key, shifted by kKeyShift
//       35  u16         iBackground -1..3
//       37  u8          bJokes
//       38  3 x u16     reserved, 0
//       44  25 x u16    tray labels of cubes 1..25, negated for a blocked cube
//       94  8 x u16     secret: cube of positions 1..8 (0 beyond iPositions)
//      110  15x8 x u16  row cubes, rows 1..15 by positions 1..8 (0 = none)
//      350  15x8 x u16  row pegs: 1 hit, -1 miss, 0 none
//      590  u16         iOldRecordScore: the record this game beat
//
// Bytes 1..34 are a record of the records file and must agree with the game's table entry.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "core/GameTable.h"
#include "records/FileOutcome.h"

inline constexpr std::size_t kSlotSize = 592;
inline constexpr std::size_t kArchiveFileSize = kSlotSize * kGameCount; // 113664
inline constexpr std::size_t kSlotHeaderEnd = 35;                       // present byte and record
inline constexpr std::size_t kSlotKeyOffset = 27; // key bytes, left as the file holds them
inline constexpr std::size_t kSlotBackgroundOffset = 35;
inline constexpr std::size_t kSlotLabelsOffset = 44;
inline constexpr std::size_t kSlotSecretOffset = 94;
inline constexpr std::size_t kSlotRowCubesOffset = 110;
inline constexpr std::size_t kSlotRowPegsOffset = 350;
inline constexpr std::size_t kSlotOldScoreOffset = 590;

// Label of a coloured cube without number.
inline constexpr int kColouredLabel = 1000;

// Which tray cubes are blocked when a record game is archived.
struct TrayBlocks {
    bool bBlockButtonShown = false;             // the rule-B button btnBloky is shown
    std::array<bool, kMaxCubes + 1> aBlocked{}; // cube n visible and blocked (index 0 unused)
};

// The header of a slot as stored (numbers sign-extended, texts decoded to UTF-8).
struct SlotHeader {
    std::uint8_t iPresent = 0;
    int iNumber = 0;
    int iDifficulty = 0;
    int iRow = 0;
    std::string sTime;
    int iScore = 0;
    std::string sHolder;
    std::string sKey;
};

// A record game read from the archive: everything the replay puts on the board.
struct ArchivedGame {
    // The record (equal to the game table entry).
    int iGameNumber = 0;
    int iDifficulty = 0;
    int iRecordRow = 0;
    std::string sRecordTime;
    int iRecordScore = 0;
    std::string sHolder;
    std::string sKey; // the variant, applied through the table entry
    // The board.
    int iBackground = 0;
    bool bJokes = false;
    std::array<int, kMaxCubes + 1> aCubeLabel{}; // labels as shown (positive), index 1..25
    std::array<bool, kMaxCubes + 1> aBlocked{};  // stored negated: shown in the blocked look
    int iColourMode = 0; // 1 when cube 1 is coloured, else 2 when cube 2 is, else 0
    CubeRow aSecret{};
    PerRow<CubeRow> aRowCubes{};
    PerRow<CubeRow> aRowPegs{};
    int iOldRecordScore = 0;
};

// The header of slot bytes (at least kSlotHeaderEnd of them).
SlotHeader DecodeSlotHeader(std::string_view slot);

// True when the numbers of a header are in range: game 1..192, difficulty 1..13, row 0..15,
// score 0..9999.
bool SlotHeaderInRange(const SlotHeader& header);

// True when the header agrees with a record: numbers, time and key equal, the name equal in its
// first 8 characters.
bool SlotMatchesRecord(const SlotHeader& header, const GameEntry& entry);

// True when everything after the header is in range: background -1..3, labels -1000..1000,
// cube numbers 0..25, pegs -1..1, old record score 0..9999.
bool SlotBodyValid(std::string_view slot);

// The 592 bytes of the current game's slot (present 1; key from keyBytes, Windows-1250 unshifted).
std::string EncodeArchiveSlot(const GameState& state, const TrayBlocks& blocks,
                              std::string_view keyCp1250);

// A whole archive of empty slots: present 0, the header of each table entry, zeros after it.
std::string EmptyArchiveImage(const GameTableArray& table);

// Writes the current game into its slot of the data folder's archive (creating a missing or
// wrong-size archive with empty slots) and sets bArchived of its entry. Message 3 when the
// archive cannot be written.
FileOutcome WriteArchiveSlot(const std::filesystem::path& dataFolder, const GameState& state,
                             const TrayBlocks& blocks, GameTableArray& table);

// Sets bArchived of every entry whose slot of archive bytes matches it: an empty slot or one
// that differs in number, difficulty, row or score is skipped; a number out of range stops
// the examination; a differing time, name or key stops the marking. Returns the marked count.
int MarkArchivedSlots(std::string_view archive, GameTableArray& table);

// Marks the archived records from the data folder's archive. When the program folder holds the
// initial archive but no archive, the initial archive is first copied to an archive there, and
// to the data folder when that has none.
int MarkArchivedRecords(const std::filesystem::path& dataFolder,
                        const std::filesystem::path& programFolder, GameTableArray& table);

// Reads and checks slot index of archive bytes against entry; false when the slot is empty,
// differs from the entry or holds a value out of range.
bool ReadArchiveSlot(std::string_view archive, int index, const GameEntry& entry,
                     ArchivedGame& game);

// Reads the record game of game index + 1 from the data folder's archive. Message 5 when the
// archive is missing, message 4 when it is not correct for the table entry.
FileOutcome LoadArchiveSlot(const std::filesystem::path& dataFolder, int index,
                            const GameTableArray& table, ArchivedGame& game);

// Puts a loaded record game into the state: background, jokes, tray labels (positive; the
// replay shows the cubes of aBlocked in their blocked look), colour mode, secret, rows, pegs and
// the old record score.
void PutArchivedGame(GameState& state, const ArchivedGame& game);
