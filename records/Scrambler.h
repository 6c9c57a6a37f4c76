// The text scrambler that hides the values of saved-game files and the about dialog's stored lines.
//
// A text is a string of Windows-1250 bytes without NUL; its scrambled form is a string of codes
// 1..255 (never 0, so it can end with a zero byte). Layout of a scrambled text of T codes:
//
//   position 1        key code: a high-range code whose remainder mod 7 is the check table k
//   positions 2..T-2  band codes (characters 32..127 shifted by their band offset, +1 right after
//                     a check pair; characters below 32 unshifted), check pairs (marker m, then
//                     entry m mod 7 of table k), high pairs (HighMarks[j], then code - step*(j+1)
//                     for characters 128..255), high-range decoys, and once the length pair
//                     (L + kLengthOffset, then a member of LengthMarks)
//   position T-1      T + k
//   position T        a member of EndMarks
//
// The constants below are fixed for the program: every copy of it must read what another wrote.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Random.h"

// Offsets of the six bands of sixteen codes 32..47, ..., 112..127. Each is one more than the one
// below, so the shifted bands 35..50, 52..67, 69..84, 86..101, 103..118, 120..135 leave exactly
// one free code between neighbours: the check markers.
inline constexpr std::array<int, 6> kBandOffsets{3, 4, 5, 6, 7, 8};
inline constexpr std::array<int, 5> kCheckMarkers{51, 68, 85, 102, 119};
// The highest shifted code is 135, 136 right after a check pair; the high range starts two above.
inline constexpr int kHighRangeStart = 137;
// Marker sets, pairwise different, all in the high range. Length and end markers lie above 186,
// the largest end value a readable result can hold (180 codes + table 6), and no two of them
// differ by 5, 10 or 15, so at most one of the four high-pair choices of a character can hit one.
inline constexpr std::array<int, 4> HighMarks{158, 173, 141, 166};
inline constexpr std::array<int, 4> LengthMarks{232, 197, 246, 209};
inline constexpr std::array<int, 4> EndMarks{218, 253, 189, 239};
// Seven check tables of seven codes; none is 0 or a member of the three marker sets.
inline constexpr std::array<std::array<int, 7>, 7> kCheckTables{{
    {70, 133, 193, 73, 103, 115, 109},
    {235, 225, 236, 99, 195, 153, 244},
    {39, 172, 68, 56, 192, 37, 151},
    {184, 138, 200, 99, 115, 38, 57},
    {106, 71, 140, 100, 83, 114, 116},
    {36, 154, 216, 121, 208, 213, 100},
    {160, 125, 56, 82, 205, 234, 184},
}};
// The stored length L + 23 stays below the high range for every text of up to 113 characters.
inline constexpr int kLengthOffset = 23;
// Characters 128..255 travel as code - 5 * (j + 1): 108..250, never 0.
inline constexpr int kHighStep = 5;
// Codes of a scrambled text that are kept; a longer result cannot be read back.
inline constexpr std::size_t kMaxScrambledCodes = 180;
// Longest text the length pair can describe.
inline constexpr std::size_t kMaxScrambledLength = kHighRangeStart - 1 - kLengthOffset;

// Scrambles texts with a random source passed in; remembers the table of the last copy 0 so that
// copy 1 of the same field uses another one.
class TextScrambler {
public:
    explicit TextScrambler(IRandom& random) : random_(random) {}

    // The scrambled codes of a text as copy 0 or 1 of a field. An empty text gives no codes; so
    // does a text that cannot be scrambled (a NUL byte, more than kMaxScrambledLength characters,
    // or a random source that never yields a usable code). A result longer than
    // kMaxScrambledCodes is cut there and cannot be read back: callers check the result.
    std::string ScrambleText(std::string_view text, int copy);

private:
    // A high-range code outside the three marker sets, with remainder `residue` mod 7 when
    // residue >= 0; -1 when the random source gives none in a reasonable number of draws.
    int DrawHighCode(int residue);

    IRandom& random_;
    int iCopy0Table_ = -1;
};

// The text of scrambled codes, or nullopt when the codes fail any check.
std::optional<std::string> TryUnscrambleText(std::string_view codes);

// The text of scrambled codes; "0" when they fail any check (the about dialog's lines use this).
std::string UnscrambleText(std::string_view codes);
