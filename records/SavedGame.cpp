// Saved games: building and reading the field sequence, the checks of a game, file writing.
#include "records/SavedGame.h"

#include <algorithm>
#include <cctype>

#include "core/Cp1250.h"
#include "core/GameTable.h"
#include "core/Variant.h"

namespace {

// Tries per copy before a field counts as not writable; a copy fails only when its scrambled form
// grows past the kept length, which is rare even for the longest decoy texts.
constexpr int kScrambleAttempts = 32;

// The variant fields a saved game must agree with.
struct GameVariant {
    int iPositions;
    int iCubes;
    bool bShowHits;
    bool bCubeOnce;
    bool bRandomTray;
    bool bBlocking;
};

// The variant a game number stands for, by the numbering rule of the built-in table (a records
// file may hold other keys, so the live table is not asked).
GameVariant VariantOfGame(int gameNumber) {
    // Precondition: gameNumber is 1..kGameCount, as each caller checks first; game 1 reads table
    // entry 0. The key is applied to a fresh GameState and six fields are copied out.
    GameState numbered;
    ApplyVariantKey(numbered, BuiltInGameTable()[static_cast<std::size_t>(gameNumber - 1)].sKey);
    return GameVariant{numbered.iPositions, numbered.iCubes,      numbered.bShowHits,
                       numbered.bCubeOnce,  numbered.bRandomTray, numbered.bBlocking};
}

// These are the five byte values Windows-1250 leaves without a character.
bool IsUnassignedCp1250(unsigned char b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// A password or authorization text as the edit boxes give it: printable Windows-1250
// characters (no control codes, no unassigned bytes), at most maxLength of them.
bool IsStorableText(std::string_view cp1250, std::size_t maxLength) {
    // Windows-1250 uses one byte per character, so the byte count is the character count.
    if (cp1250.size() > maxLength)
        return false;
    return std::all_of(cp1250.begin(), cp1250.end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        // Rejects control codes 0..31 and 127; bytes 128..255 pass unless unassigned.
        return b >= 32 && b != 127 && !IsUnassignedCp1250(b);
    });
}

bool IsStorableUtf8(const std::string& utf8, std::size_t maxLength) {
    // A failed conversion (no value from ToCp1250) counts as not storable.
    const auto bytes = ToCp1250(utf8);
    return bytes && IsStorableText(*bytes, maxLength);
}

// Cubes whose label a random tray stores: all, or the odd ones in colour mode 2.
template <typename F> void ForStoredLabels(int cubes, int colourMode, F&& f) {
    // Colour mode 2 steps by two: with 7 cubes it visits 1, 3, 5, 7, while other modes visit 1..7.
    for (int n = 1; n <= cubes; n += colourMode == 2 ? 2 : 1)
        f(n);
}

// A decoy text: the text with 1..a random characters 32..121 inserted at random places 1..a, or
// 8..15 random characters for an empty text.
std::string DecoyText(std::string_view text, IRandom& random) {
    // Next() % 90 is 0..89, so the characters are 32..121.
    const auto randomChar = [&random] { return static_cast<char>(32 + random.Next() % 90); };
    std::string out(text);
    if (text.empty()) {
        // 8 + 0..7 gives 8..15 characters.
        const std::uint32_t count = 8 + random.Next() % 8;
        for (std::uint32_t i = 0; i < count; ++i)
            out.push_back(randomChar());
        return out;
    }
    const std::uint32_t a = static_cast<std::uint32_t>(text.size());
    // a is the original length and stays fixed: for "abc", 1..3 characters are inserted.
    const std::uint32_t count = 1 + random.Next() % a;
    for (std::uint32_t i = 0; i < count; ++i) {
        const char ch = randomChar();
        // Position 1..a counts in the length before insertion: insert before that character.
        const std::size_t at = random.Next() % a;
        // at is 0..a-1 while the string grows, so nothing is ever inserted after the text's
        // original last character.
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), ch);
    }
    return out;
}

// The number text WriteNumber produces: "0" or digits without a leading zero, optionally a
// minus sign; at most nine digits.
std::optional<int> ParseNumber(std::string_view text) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    // Rejects an empty text, more than nine digits, a leading zero and "-0", so the value fits in
    // int and each number has one spelling. For example, "007" and "-0" give nullopt, while "-12"
    // gives -12.
    if (digits.empty() || digits.size() > 9 || (digits.front() == '0' && digits.size() > 1) ||
        (negative && digits == "0"))
        return std::nullopt;
    int value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return negative ? -value : value;
}

} // namespace

// The default covers Unreadable, Damaged, BadValue and BadText.
int SavedGameMessage(SavedGameFault fault) {
    switch (fault) {
    case SavedGameFault::None:
        return -1;
    case SavedGameFault::InvalidGame:
    case SavedGameFault::WriteFailed:
        return kMsgGameNotSaved;
    default:
        return kMsgGameNotOpened;
    }
}

SavedGameFault CheckSavedGame(const SavedGame& game) {
    // The range check comes first because VariantOfGame indexes the table by this number.
    if (game.iGameNumber < 1 || game.iGameNumber > kGameCount)
        return SavedGameFault::BadValue;
    const GameVariant variant = VariantOfGame(game.iGameNumber);
    // Only the variant values the file stores are compared; the other rules follow from the game
    // number itself.
    if (game.iPositions != variant.iPositions || game.iCubes != variant.iCubes ||
        game.bRandomTray != variant.bRandomTray)
        return SavedGameFault::BadValue;
    // Game 192 is always played with grey numbered cubes.
    if (game.iColourMode < 0 || game.iColourMode > 2 ||
        (game.iGameNumber == kGameCount && game.iColourMode != 0))
        return SavedGameFault::BadValue;

    // Every slot up to kMaxPositions is checked, and slots past iPositions must hold 0.
    for (int i = 0; i < kMaxPositions; ++i) {
        const int cube = game.aSecret[static_cast<std::size_t>(i)];
        if (i >= game.iPositions) {
            if (cube != 0)
                return SavedGameFault::BadValue;
            continue;
        }
        if (cube < 1 || cube > game.iCubes)
            return SavedGameFault::BadValue;
        // With rule k, a cube may not repeat one at an earlier position.
        if (variant.bCubeOnce && std::find(game.aSecret.begin(), game.aSecret.begin() + i, cube) !=
                                     game.aSecret.begin() + i)
            return SavedGameFault::BadValue;
    }

    // Without a random tray nothing is marked, so every label must be 0; slot 0 is never marked,
    // so it must always be 0.
    std::array<bool, kMaxCubes + 1> stored{};
    if (game.bRandomTray)
        ForStoredLabels(game.iCubes, game.iColourMode,
                        [&](int n) { stored[static_cast<std::size_t>(n)] = true; });
    // Sized for labels up to 1000; duplicates are tracked only outside colour mode 1.
    std::array<bool, 1001> seen{};
    for (int n = 0; n <= kMaxCubes; ++n) {
        const int label = game.aCubeLabel[static_cast<std::size_t>(n)];
        if (!stored[static_cast<std::size_t>(n)]) {
            if (label != 0)
                return SavedGameFault::BadValue;
            continue;
        }
        // Colour mode 1 never shows labels: any label a tray can hold is accepted, unchecked.
        const int highest = game.iColourMode == 1 ? 1000 : 999;
        if (label < 1 || label > highest)
            return SavedGameFault::BadValue;
        if (game.iColourMode != 1) {
            if (seen[static_cast<std::size_t>(label)])
                return SavedGameFault::BadValue;
            seen[static_cast<std::size_t>(label)] = true;
        }
    }

    // Texts are checked last, so a value fault is reported before a text fault.
    if (!IsStorableUtf8(game.sPassword, kMaxPasswordLength) ||
        !IsStorableUtf8(game.sAuthText, kMaxAuthTextLength))
        return SavedGameFault::BadText;
    return SavedGameFault::None;
}

// Only the first iPositions secret cubes are copied (clamped to 0..kMaxPositions), so the other
// slots stay 0 as CheckSavedGame requires. bShowHits, bCubeOnce and bBlocking are not copied,
// since the file does not keep them.
SavedGame SavedGameOf(const GameState& state) {
    SavedGame game;
    game.iGameNumber = state.iGameNumber;
    game.iColourMode = state.iColourMode;
    game.iPositions = state.iPositions;
    game.iCubes = state.iCubes;
    game.bRandomTray = state.bRandomTray;
    game.bTimeOn = state.bTimeOn;
    const int positions = std::clamp(state.iPositions, 0, kMaxPositions);
    std::copy_n(state.aSecret.begin(), positions, game.aSecret.begin());
    if (state.bRandomTray) {
        ForStoredLabels(std::clamp(state.iCubes, 0, kMaxCubes), state.iColourMode, [&](int n) {
            const auto i = static_cast<std::size_t>(n);
            // In colour mode 1, cube n stores n: with 3 cubes the labels are 1, 2, 3, which are
            // distinct and in range.
            game.aCubeLabel[i] = state.iColourMode == 1 ? n : state.aCubeLabel[i];
        });
    }
    game.sPassword = state.sPassword;
    game.sAuthText = state.sAuthText;
    return game;
}

// Each copy is scrambled anew, with copy number 0 or 1, until it unscrambles to the same text and
// holds no zero byte, which ReadCopy would take as the copy's end. An empty text writes only the
// two zero bytes, with no retries.
bool WriteField(ByteWriter& out, std::string_view cp1250Text, TextScrambler& scrambler) {
    for (int copy = 0; copy < 2; ++copy) {
        if (!cp1250Text.empty()) {
            std::string codes;
            for (int attempt = 0;; ++attempt) {
                if (attempt == kScrambleAttempts)
                    return false;
                codes = scrambler.ScrambleText(cp1250Text, copy);
                const auto back = TryUnscrambleText(codes);
                if (back && *back == cp1250Text && codes.find('\0') == std::string::npos)
                    break;
            }
            out.PutBytes(codes);
        }
        out.PutU8(0);
    }
    return true;
}

bool WriteNumber(ByteWriter& out, int value, TextScrambler& scrambler) {
    // std::to_string gives exactly the spelling ParseNumber accepts: no leading zero, and a minus
    // sign only for negatives.
    return WriteField(out, std::to_string(value), scrambler);
}

std::optional<std::string_view> FieldReader::ReadCopy() {
    // Without a further zero byte, pos_ moves to the end, so every later read also fails. The
    // returned view points into the viewed bytes, which must outlive the reader.
    const std::size_t end = bytes_.find('\0', pos_);
    if (end == std::string_view::npos) {
        pos_ = bytes_.size();
        return std::nullopt;
    }
    const std::string_view copy = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return copy;
}

std::string FieldReader::ReadField() {
    const auto first = ReadCopy();
    // The second copy is read only after the first ended properly.
    const auto second = first ? ReadCopy() : std::nullopt;
    if (!first || !second) {
        bDamaged_ = true;
        return {};
    }
    // Two empty copies are a valid empty text, not damage.
    if (first->empty() && second->empty())
        return {};
    if (first->empty() || second->empty()) {
        bDamaged_ = true;
        return {};
    }
    auto text0 = TryUnscrambleText(*first);
    const auto text1 = TryUnscrambleText(*second);
    // Each copy must pass its own checks, and both must give the same text.
    if (!text0 || !text1 || *text0 != *text1) {
        bDamaged_ = true;
        return {};
    }
    // The result is Windows-1250 bytes; bDamaged_ is never reset, so it stays set for every later
    // field.
    return *std::move(text0);
}

std::optional<int> FieldReader::ReadNumber() {
    // Damage gives an empty text, which ParseNumber rejects.
    return ParseNumber(ReadField());
}

std::optional<std::string> BuildSavedGame(const SavedGame& game, IRandom& random) {
    // Checking first keeps values such as iPositions and iCubes, which bound the loops below, at
    // the table's counts.
    if (CheckSavedGame(game) != SavedGameFault::None)
        return std::nullopt;
    const auto password = ToCp1250(game.sPassword);
    const auto authText = ToCp1250(game.sAuthText);
    if (!password || !authText)
        return std::nullopt;

    TextScrambler scrambler(random);
    ByteWriter out;
    bool ok = true;
    // ok = ok && ... skips every write after the first failure, so the failing field is the last
    // one appended.
    const auto field = [&](std::string_view text) { ok = ok && WriteField(out, text, scrambler); };
    const auto number = [&](int value) { ok = ok && WriteNumber(out, value, scrambler); };
    // randomNumber(n) is 0..n-1, so 1 + randomNumber(999) is 1..999.
    const auto randomNumber = [&random](std::uint32_t count) {
        return static_cast<int>(random.Next() % count);
    };

    // Each decoy is made once, so items 11 and 13 repeat the texts of items 2 and 1 exactly.
    const std::string passwordDecoy = DecoyText(*password, random);
    const std::string authTextDecoy = DecoyText(*authText, random);
    field(passwordDecoy);                       // 1
    field(authTextDecoy);                       // 2
    number(game.iGameNumber);                   // 3
    number(game.iColourMode);                   // 4
    number(game.iPositions);                    // 5
    number(1 + randomNumber(999));              // 6
    number(game.iCubes);                        // 7
    number(game.bRandomTray ? 1 : 0);           // 8
    number(game.bTimeOn ? 1 : 0);               // 9
    field(*password);                           // 10
    field(authTextDecoy);                       // 11
    // With 5 positions the numbers are r, s0, s1, s2, s3, r, s4: a random 1..25 comes before
    // positions 0 and 4.
    for (int i = 0; i < game.iPositions; ++i) { // 12
        if (i % 4 == 0)
            number(1 + randomNumber(25));
        number(game.aSecret[static_cast<std::size_t>(i)]);
    }
    field(passwordDecoy);   // 13
    field(*authText);       // 14
    if (game.bRandomTray) { // 15
        for (int i = 0; i < game.iCubes; ++i) {
            // c is drawn for every cube visited, whether or not it is written.
            const int c = randomNumber(999);
            if (i % 3 == 0)
                number(c + 1);
            number(game.aCubeLabel[static_cast<std::size_t>(i + 1)]);
            // In colour mode 2 the extra c + 1 fills cube i+2's slot and ++i skips that cube. With
            // 5 cubes this gives c+1, label 1, c+1, label 3, c'+1, label 5, so only odd labels are
            // stored.
            if (game.iColourMode == 2 && i < game.iCubes - 1) {
                number(c + 1);
                ++i;
            }
        }
    }
    // 11 + 0..24 gives 11..35 numbers.
    const int trailer = 11 + randomNumber(25); // 16
    for (int i = 0; i < trailer; ++i)
        number(1 + randomNumber(999));
    if (!ok)
        return std::nullopt;
    return out.Take();
}

SavedGameRead ReadSavedGame(std::string_view bytes) {
    FieldReader in(bytes);
    SavedGame game;
    SavedGameFault fault = SavedGameFault::None;
    // A damaged field wins over the value it gave; a value that is no number fails at once.
    const auto number = [&](int& target) {
        const auto value = in.ReadNumber();
        if (fault == SavedGameFault::None)
            fault = in.Damaged() ? SavedGameFault::Damaged
                                 : (value ? SavedGameFault::None : SavedGameFault::BadValue);
        if (value)
            target = *value;
        return fault == SavedGameFault::None;
    };
    // A decoy's content is never compared with anything; only damage counts.
    const auto skip = [&] {
        in.ReadField();
        if (fault == SavedGameFault::None && in.Damaged())
            fault = SavedGameFault::Damaged;
        return fault == SavedGameFault::None;
    };
    const auto fail = [&](SavedGameFault f) { return SavedGameRead{f, {}}; };

    int randomTray = 0;
    int timeOn = 0;
    // The chain follows items 1..9 in order and stops at the first failure; items 1, 2 and 6 are
    // skipped.
    if (!skip() || !skip() || !number(game.iGameNumber) || !number(game.iColourMode) ||
        !number(game.iPositions) || !skip() || !number(game.iCubes) || !number(randomTray) ||
        !number(timeOn))
        return fail(fault);
    // The counts of the items that follow must be known good before they are used.
    if (game.iGameNumber < 1 || game.iGameNumber > kGameCount ||
        (randomTray != 0 && randomTray != 1) || (timeOn != 0 && timeOn != 1))
        return fail(SavedGameFault::BadValue);
    // Requiring the table's values means the loops below run over the table's counts of positions
    // and cubes.
    const GameVariant variant = VariantOfGame(game.iGameNumber);
    if (game.iPositions != variant.iPositions || game.iCubes != variant.iCubes ||
        (randomTray == 1) != variant.bRandomTray)
        return fail(SavedGameFault::BadValue);
    game.bRandomTray = randomTray == 1;
    game.bTimeOn = timeOn == 1;

    // There is no separate damage check here: bDamaged_ stays set, so the skip of item 11 reports
    // it.
    const std::string password = in.ReadField(); // 10
    if (!skip())                                 // 11
        return fail(fault);
    for (int i = 0; i < game.iPositions; ++i) { // 12
        if (i % 4 == 0 && !skip())
            return fail(fault);
        if (!number(game.aSecret[static_cast<std::size_t>(i)]))
            return fail(fault);
    }
    if (!skip()) // 13
        return fail(fault);
    const std::string authText = in.ReadField(); // 14
    // Damage in item 14 must be checked here, since no skip follows directly.
    if (in.Damaged())
        return fail(SavedGameFault::Damaged);
    if (game.bRandomTray) { // 15
        for (int i = 0; i < game.iCubes; ++i) {
            // This must mirror item 15 of BuildSavedGame step by step. In colour mode 2 the skip
            // takes the place of cube i+2, whose label stays 0.
            if (i % 3 == 0 && !skip())
                return fail(fault);
            if (!number(game.aCubeLabel[static_cast<std::size_t>(i + 1)]))
                return fail(fault);
            if (game.iColourMode == 2 && i < game.iCubes - 1) {
                if (!skip())
                    return fail(fault);
                ++i;
            }
        }
    }

    // The texts are checked as Windows-1250 bytes before conversion to UTF-8.
    if (!IsStorableText(password, kMaxPasswordLength) ||
        !IsStorableText(authText, kMaxAuthTextLength))
        return fail(SavedGameFault::BadText);
    game.sPassword = FromCp1250(password);
    game.sAuthText = FromCp1250(authText);
    // The full check still covers colour mode, secret cubes and labels, which nothing above has
    // tested.
    if (const SavedGameFault check = CheckSavedGame(game); check != SavedGameFault::None)
        return fail(check);
    return SavedGameRead{SavedGameFault::None, game};
}

SavedGameRead ReadSavedGameFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path, kMaxSavedGameBytes);
    if (!bytes)
        return SavedGameRead{SavedGameFault::Unreadable, {}};
    return ReadSavedGame(*bytes);
}

// Precondition: game.iGameNumber is 1..kGameCount, as in a game from ReadSavedGame. The variant is
// taken from the table, not from the game's own fields.
void ApplySavedGame(const SavedGame& game, GameState& state) {
    state.sPassword = game.sPassword;
    state.sAuthText = game.sAuthText;
    state.bLoadedGame = true;
    state.iGameNumber = game.iGameNumber;
    state.iColourMode = game.iColourMode;
    state.bTimeOn = game.bTimeOn;

    const GameVariant variant = VariantOfGame(game.iGameNumber);
    state.iPositions = variant.iPositions;
    state.iCubes = variant.iCubes;
    state.bShowHits = variant.bShowHits;
    state.bCubeOnce = variant.bCubeOnce;
    state.bRandomTray = variant.bRandomTray;
    state.bBlocking = variant.bBlocking;
    state.aSecret = game.aSecret;

    // The faces the loaded game shows: stored labels (random tray) or the cube numbers; coloured
    // cubes (all in mode 1, the even ones in mode 2) carry 1000.
    for (int n = 1; n <= game.iCubes; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // With 4 cubes in colour mode 2 and a random tray, cube 1 shows its stored label, cube 2
        // gets 1000, cube 3 shows its label and cube 4 gets 1000.
        const bool coloured = game.iColourMode == 1 || (game.iColourMode == 2 && n % 2 == 0);
        if (coloured)
            state.aCubeLabel[i] = 1000;
        else
            state.aCubeLabel[i] = game.bRandomTray ? game.aCubeLabel[i] : n;
    }
}

SavedGameFault SaveGameFile(const std::filesystem::path& path, const GameState& state,
                            IRandom& random) {
    // The file keeps only the game number for rules A, K and B: they must be the number's.
    if (state.iGameNumber < 1 || state.iGameNumber > kGameCount)
        return SavedGameFault::InvalidGame;
    const GameVariant variant = VariantOfGame(state.iGameNumber);
    if (state.bShowHits != variant.bShowHits || state.bCubeOnce != variant.bCubeOnce ||
        state.bBlocking != variant.bBlocking)
        return SavedGameFault::InvalidGame;
    // BuildSavedGame still runs the full CheckSavedGame on the converted game.
    const auto bytes = BuildSavedGame(SavedGameOf(state), random);
    if (!bytes)
        return SavedGameFault::InvalidGame;
    if (!ReplaceFileAtomically(path, *bytes))
        return SavedGameFault::WriteFailed;
    return SavedGameFault::None;
}

SavedGameFault LoadGameFile(const std::filesystem::path& path, GameState& state) {
    const SavedGameRead read = ReadSavedGameFile(path);
    // The state is touched only when reading gave no fault.
    if (read.eFault == SavedGameFault::None)
        ApplySavedGame(read.game, state);
    return read.eFault;
}

bool HasSavedGameExtension(std::string_view path) {
    if (path.size() < 4)
        return false;
    // Only the last four bytes are upper-cased and compared, so "game.Mvg" matches, and so does a
    // bare ".mvg".
    std::string ending(path.substr(path.size() - 4));
    for (char& ch : ending)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return ending == ".MVG";
}

std::string LoadedGameCaption(std::string_view mainCaption, std::string_view path) {
    // Both separators count, so Windows paths lose their folder too. The dot is searched for
    // afterwards, so a dot in a folder name cannot cut the name, and a name without a dot stays
    // whole.
    std::string_view name = path;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    // At most 70 characters, cut between UTF-8 sequences.
    std::size_t end = 0;
    // Each step passes one lead byte and its continuation bytes (10xxxxxx), so the 70 counts
    // characters and no multi-byte character is split.
    for (std::size_t chars = 0; end < name.size() && chars < 70; ++chars) {
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(mainCaption) + "         -  " + std::string(name.substr(0, end));
}

std::filesystem::path SavedGameFolder(const std::filesystem::path& dataFolder) {
    // The error_code overload does not throw; any error counts as not a folder and gives
    // dataFolder.
    std::error_code error;
    const std::filesystem::path data = dataFolder / "Data";
    if (std::filesystem::is_directory(data, error))
        return data;
    return dataFolder;
}
