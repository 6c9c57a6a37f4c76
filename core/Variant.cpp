// Variants and game numbers.
#include "core/Variant.h"

#include <algorithm>

#include "core/Cp1250.h"
#include "core/GameTable.h"

namespace {

// Maps 5..8 to 0..3 with no range check; callers rely on iPositions being valid.
int PositionsIndex(int positions) {
    return positions - kMinPositions;
} // 0..3

// Every value other than 11 and 19 maps to index 2, so an invalid cube count is counted as 25.
int CubesIndex(int cubes) {
    switch (cubes) {
    case 11:
        return 0;
    case 19:
        return 1;
    default:
        return 2;
    }
}

} // namespace

bool IsValidVariant(const GameState& state) {
    const bool positions = state.iPositions >= kMinPositions && state.iPositions <= kMaxPositions;
    const bool cubes = state.iCubes == 11 || state.iCubes == 19 || state.iCubes == 25;
    return positions && cubes;
}

// An upper-case letter marks a rule that is on, except K, which is upper case when cubes may
// repeat. The defaults give "719_aknB".
std::string VariantKey(const GameState& state) {
    std::string key = std::to_string(state.iPositions) + std::to_string(state.iCubes) + "_";
    key += state.bShowHits ? 'A' : 'a';
    key += state.bCubeOnce ? 'k' : 'K';
    key += state.bRandomTray ? 'N' : 'n';
    key += state.bBlocking ? 'B' : 'b';
    return key;
}

// Gives the table order: 3 games per position count, then 12-game blocks chosen by 96 (hits
// hidden), 48 (cubes repeat), 24 (random tray) and 12 (no blocking). The defaults give 1 + 3·2 + 1
// + 96 = 104.
int GameNumberOf(const GameState& state) {
    int number = 1 + 3 * PositionsIndex(state.iPositions) + CubesIndex(state.iCubes);
    if (!state.bShowHits)
        number += 96;
    if (!state.bCubeOnce)
        number += 48;
    if (state.bRandomTray)
        number += 24;
    if (!state.bBlocking)
        number += 12;
    return number;
}

// Blocking does not change the sum, so paired blocks share difficulties. The defaults give 1 + 2 +
// 1 + 4 = 8.
int DifficultyOf(const GameState& state) {
    int difficulty = 1 + PositionsIndex(state.iPositions) + CubesIndex(state.iCubes);
    if (!state.bShowHits)
        difficulty += 4;
    if (!state.bCubeOnce)
        difficulty += 2;
    if (state.bRandomTray)
        difficulty += 1;
    // Three games are rated apart from the sum.
    switch (GameNumberOf(state)) {
    // Game 13 is "511_Aknb", whose sum would be 1.
    case 13:
        return 2;
    case 177:
        return 11;
    case 180:
        return 12;
    default:
        return difficulty;
    }
}

// Only the first and last games have names; the rest show their number.
std::string GameLabelOf(int gameNumber) {
    if (gameNumber == 1)
        return "EASY";
    if (gameNumber == kGameCount)
        return "GOLD";
    return std::to_string(gameNumber);
}

void ComputeGameNumber(GameState& state) {
    state.iGameNumber = GameNumberOf(state);
    state.iDifficulty = DifficultyOf(state);
    state.sGameLabel = GameLabelOf(state.iGameNumber);
}

void UpdateGameIdentity(GameState& state) {
    ComputeGameNumber(state);
    state.iRecordScore = RecordScoreOf(state.iGameNumber);
}

// Game 1 is the easiest form, game 192 the hardest, and every other game is standard.
int GameFormOf(int gameNumber) {
    if (gameNumber == 1)
        return 0;
    if (gameNumber == kGameCount)
        return 2;
    return 1;
}

// The hardest form forces colour mode 0 (grey with numbers), overriding the stored choice.
void ApplyGameForm(GameState& state) {
    state.iGameForm = GameFormOf(state.iGameNumber);
    if (state.iGameForm == 2)
        state.iColourMode = 0;
}

// All four rules are reset first, so a rule letter that is missing or unknown leaves the rule off.
// Position and cube counts are kept when their byte is not recognised. For example, "625_aKnB"
// gives 6 positions, 25 cubes, cubes repeating and blocking on.
void ApplyVariantKey(GameState& state, std::string_view keyBytes) {
    state.bShowHits = false;
    state.bCubeOnce = true;
    state.bRandomTray = false;
    state.bBlocking = false;
    // Bytes past the end read as '\0', so a short key only leaves values at their reset state.
    const auto byteAt = [&](std::size_t i) { return i < keyBytes.size() ? keyBytes[i] : '\0'; };
    const char positions = byteAt(0);
    if (positions >= '5' && positions <= '8')
        state.iPositions = positions - '0';
    // Only the last digit of the cube count is read ('1', '9' or '5'); byte 3, the underscore, is
    // skipped.
    switch (byteAt(2)) {
    case '1':
        state.iCubes = 11;
        break;
    case '9':
        state.iCubes = 19;
        break;
    case '5':
        state.iCubes = 25;
        break;
    default:
        break;
    }
    if (byteAt(4) == 'A')
        state.bShowHits = true;
    if (byteAt(5) == 'K')
        state.bCubeOnce = false;
    if (byteAt(6) == 'N')
        state.bRandomTray = true;
    if (byteAt(7) == 'B')
        state.bBlocking = true;
}

// Takes a zero-based table index, not a game number.
bool ApplyGameEntry(GameState& state, int index) {
    if (index < 0 || index >= kGameCount)
        return false;
    // The key is read byte by byte as the records file holds it (Windows-1250).
    const std::string& key = GameTable()[static_cast<std::size_t>(index)].sKey;
    // A key of plain ASCII bytes is used as stored; any other key is first converted to
    // Windows-1250 bytes so the byte positions match.
    const bool ascii = std::all_of(key.begin(), key.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        ApplyVariantKey(state, key);
    else
        ApplyVariantKey(state, ToCp1250Lossy(key));
    return true;
}

// A number outside 1..192 gives 0, which is the same value as "no record".
int RecordScoreOf(int gameNumber) {
    if (gameNumber < 1 || gameNumber > kGameCount)
        return 0;
    return GameTable()[static_cast<std::size_t>(gameNumber - 1)].iRecordScore;
}

// Returns false for an unknown kind, an out-of-range value, or the value already set.
bool VariantChanges(const GameState& state, int kind, int value) {
    if (kind == kVariantPositions)
        return value >= kMinPositions && value <= kMaxPositions && value != state.iPositions;
    if (kind == kVariantCubes)
        return (value == 11 || value == 19 || value == 25) && value != state.iCubes;
    return false;
}

bool SetVariantValue(GameState& state, int kind, int value) {
    if (!VariantChanges(state, kind, value))
        return false;
    if (kind == kVariantPositions)
        state.iPositions = value;
    else
        state.iCubes = value;
    return true;
}

// Choosing the background already shown turns the background off. With current 2 and choice 2, the
// result is -1.
int ToggledBackground(int current, int chosen) {
    return chosen == current ? -1 : chosen;
}

// Draws three values in a fixed order: game index, colour mode, then background.
RandomGame DrawRandomGame(GameState& state, IRandom& random) {
    RandomGame game;
    game.iIndex = static_cast<int>(random.Next() % kGameCount);
    state.iGameNumber = game.iIndex + 1;
    ApplyGameEntry(state, game.iIndex);

    game.iColourMode = static_cast<int>(random.Next() % 3);
    // The plain coloured mode is replaced by mix when the tray is random.
    if (game.iColourMode == 1 && state.bRandomTray)
        game.iColourMode = 2;
    state.iColourMode = game.iColourMode;

    // The drawn background is chosen as its menu entry would choose it.
    game.iBackground = ToggledBackground(state.iBackground, static_cast<int>(random.Next() % 4));
    state.iBackground = game.iBackground;

    // The game form is applied last because game 192 forces colour mode 0. The returned colour is
    // therefore read back from the state afterwards.
    ApplyGameForm(state);
    game.iColourMode = state.iColourMode;
    return game;
}
