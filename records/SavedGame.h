// Saved games "*.mvg": a second player's prepared game, every value written twice through the
// text scrambler among decoy values.
//
// File layout: no header, a sequence of fields. A field is one text (numbers as decimal digits)
// stored as  copy 0 | 0x00 | copy 1 | 0x00,  each copy the scrambled codes of the text (copy
// number 0 and 1: different check tables); an empty text is the two zero bytes alone. There are no
// fixed offsets: every field has its own length. Items in order:
//
//   1  decoy       the password with random characters inserted (8..15 random characters if empty)
//   2  decoy       the authorization text, likewise
//   3  number      game number 1..192
//   4  number      colour mode 0..2
//   5  number      positions (those of the game number)
//   6  decoy       random number 1..999
//   7  number      cubes (those of the game number)
//   8  number      random tray 0/1 (rule N of the game number)
//   9  number      clock option 0/1
//  10  text        password, at most 20 characters
//  11  decoy       the text of item 2 again
//  12  numbers     per position i: a random 1..25 first when i mod 4 = 0, then the secret cube
//  13  decoy       the text of item 1 again
//  14  text        authorization text, at most 30 characters
//  15  numbers     only with a random tray, per cube i = 0 .. cubes-1: c + 1 first when i mod 3 = 0
//                  (c random 0..998), then the label of cube i+1; in colour mode 2, unless i is the
//                  last cube, c + 1 again in place of cube i+2, which is skipped
//  16  trailer     11..35 random numbers 1..999 (not read)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "records/Scrambler.h"

// Message table entries shown when a game cannot be saved or opened.
inline constexpr int kMsgGameNotSaved = 16;
inline constexpr int kMsgGameNotOpened = 17;

inline constexpr std::size_t kMaxAuthTextLength = 30;
inline constexpr std::size_t kMaxPasswordLength = 20;
// Largest file that is read: far above the largest saved game (about 34 KB).
inline constexpr std::uintmax_t kMaxSavedGameBytes = 65536;

// Why a saved game could not be saved or opened.
enum class SavedGameFault {
    None,
    InvalidGame, // save: the game in memory is no consistent prepared game, or cannot be scrambled
    WriteFailed, // save: the file could not be created, written or renamed into place
    Unreadable,  // open: missing, not a regular file, larger than kMaxSavedGameBytes or unreadable
    Damaged,     // open: a field cut short, a copy failing its checks, or two copies that disagree
    BadValue,    // open: no number where one belongs, a value out of range, or values that clash
    BadText,     // open: a password or authorization text too long or with a forbidden character
};

// The message index the window shows for a fault: -1 for None, 16 for the save faults, 17 for
// the open faults.
int SavedGameMessage(SavedGameFault fault);

// The content of a saved game. Texts are UTF-8.
struct SavedGame {
    int iGameNumber = 0;
    int iColourMode = 0;
    int iPositions = 0;       // the positions of iGameNumber
    int iCubes = 0;           // the cubes of iGameNumber
    bool bRandomTray = false; // rule N of iGameNumber
    bool bTimeOn = true;
    CubeRow aSecret{};
    // Labels stored with a random tray, for cubes 1..iCubes (odd cubes only in colour mode 2);
    // 0 where none is stored. In colour mode 1 they are not used.
    std::array<int, kMaxCubes + 1> aCubeLabel{};
    std::string sPassword;
    std::string sAuthText;

    bool operator==(const SavedGame&) const = default;
};

// What reading a saved game gave: the fault, and the game when there is none.
struct SavedGameRead {
    SavedGameFault eFault = SavedGameFault::None;
    SavedGame game;
};

// Checks that a game can be stored and read back: game number and variant agree, colour mode
// 0..2 (0 in game 192), secret cubes 1..iCubes (different with rule k), stored labels 1..999 and
// different (1..1000 in colour mode 1), texts of Windows-1250 printable characters within their
// limits. None, BadValue or BadText.
SavedGameFault CheckSavedGame(const SavedGame& game);

// The saved game of a prepared game in memory; with a random tray in colour mode 1 (all cubes
// coloured) the cube numbers stand in for the labels, which that mode never shows.
SavedGame SavedGameOf(const GameState& state);

// Appends one field (both copies, each with its zero byte). Each copy is checked to read back;
// false when a copy cannot be made readable (the writer then holds a partial field).
bool WriteField(ByteWriter& out, std::string_view cp1250Text, TextScrambler& scrambler);
bool WriteNumber(ByteWriter& out, int value, TextScrambler& scrambler);

// Reads the fields of a saved game one after the other.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
    // The next field's text (Windows-1250 bytes). Marks the reader damaged when a copy is not
    // ended by its zero byte, fails its checks, or disagrees with its twin (an empty copy beside
    // a non-empty one included).
    std::string ReadField();
    // The next field as a number written by WriteNumber; nullopt when it is no such number.
    std::optional<int> ReadNumber();
    bool Damaged() const { return bDamaged_; }

private:
    std::optional<std::string_view> ReadCopy();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool bDamaged_ = false;
};

// The bytes of a saved game; nullopt when the game fails CheckSavedGame or cannot be scrambled.
std::optional<std::string> BuildSavedGame(const SavedGame& game, IRandom& random);

// Reads and checks a saved game from its bytes; nothing is applied anywhere.
SavedGameRead ReadSavedGame(std::string_view bytes);
SavedGameRead ReadSavedGameFile(const std::filesystem::path& path);

// Puts a read game into the state: password, authorization text, bLoadedGame, game number,
// colour mode, clock option, the variant of the game number (as ApplyGameEntry with the built-in
// key), the secret and the cube faces the loaded game shows (ArrangeCubeFaces keeps them).
void ApplySavedGame(const SavedGame& game, GameState& state);

// Writes the prepared game of the state as a whole new file (temporary file and rename).
// InvalidGame or WriteFailed (message 16) on failure; nothing else changes.
SavedGameFault SaveGameFile(const std::filesystem::path& path, const GameState& state,
                            IRandom& random);

// Reads a saved game and, only when every check passed, applies it (ApplySavedGame). On failure
// (message 17) the state is left exactly as it was.
//
// What the window does around it ("Otvoriť...", mm1OtvoritClick):
//   1. While bGameRunning, the abandon question; on No stop. Open dialog in
//      SavedGameFolder(sDataFolder); on OK sGameFile := the path.
//   2. Not HasSavedGameExtension(sGameFile): clear sGameFile, message 17, stop.
//   3. ReadSavedGameFile(sGameFile); on a fault: message SavedGameMessage(fault), stop; the game,
//      the password and the caption stay as they were.
//   4. EnableGameTypeChoice(true) (it clears bLoadedGame), then ApplySavedGame (sets it again);
//      edtATX := sAuthText; caption := LoadedGameCaption(sMainCaption, sGameFile);
//      bArchiveShown := false.
//   5. ApplyGameEntry(iGameNumber - 1) (gives the same variant ApplySavedGame set),
//      FillSettingsDialog, SelectGameType(Klasika), PrepareBoard (keeps the loaded secret and
//      faces because bLoadedGame is set), btnPotvrdClick (no password dialog for a loaded game);
//      when bTimeOn is off, disable mm2Cas; MarkFavourite(MatchingFavourite()).
// "Uložiť ako..." (mm1UlozitClick): save dialog in SavedGameFolder(sDataFolder); on OK sGameFile
// := the path and SaveGameFile; any fault shows message SavedGameMessage(fault) (16).
SavedGameFault LoadGameFile(const std::filesystem::path& path, GameState& state);

// True when the path ends in ".mvg" in any letter case.
bool HasSavedGameExtension(std::string_view path);

// The main window's caption while a loaded game runs: the main caption, nine spaces, a dash, two
// spaces and the file's base name (no folder, no extension; at most 70 characters).
std::string LoadedGameCaption(std::string_view mainCaption, std::string_view path);

// Initial folder of the open and save dialogs: the data folder's "Data" subfolder when it
// exists, else the data folder.
std::filesystem::path SavedGameFolder(const std::filesystem::path& dataFolder);
