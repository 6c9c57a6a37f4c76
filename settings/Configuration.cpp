// Reading and writing "Mervolan.mcf" through the little-endian reader and writer.
#include "settings/Configuration.h"

#include <array>
#include <cstdint>
#include <optional>
#include <system_error>

#include "core/BinaryIO.h"
#include "settings/Messages.h"

namespace {

// 240 bytes give 60 words. Every index constant below is a 0-based word position, one less than
// the word number in the file's layout table.
constexpr std::size_t kWordCount = kConfigFileSize / 4;
// Valid checks no word in 24..30 and Apply reads none of them, so a file with any value there
// still loads. EncodeConfiguration writes them back as 0.
constexpr std::size_t kReservedFirst = 24; // words 25..31 (0-based 24..30)
constexpr std::size_t kReservedCount = 7;
constexpr std::size_t kMarkedWord = 31;    // word 32
// Favourite slot k (1..4) starts at word 32 + 7 * (k - 1). Slot 4 therefore covers words 53..59,
// which ends exactly at the last of the 60 words.
constexpr std::size_t kFirstSlotWord = 32; // word 33
constexpr std::size_t kSlotWords = 7;

using Words = std::array<std::int32_t, kWordCount>;

constexpr bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v >= lo && v <= hi;
}
constexpr bool IsBool(std::int32_t v) {
    return v == 0 || v == 1;
}

// w points at the first of a slot's seven words. The stored, time and marking flags must be 0 or 1
// in every slot. Type, game, colour and background are range-checked only when the stored flag is
// 1.
bool ValidSlot(const std::int32_t* w) {
    if (!IsBool(w[0]) || !IsBool(w[5]) || !IsBool(w[6]))
        return false;
    if (w[0] != 1)
        return true; // an empty slot's other values are taken as they are
    return InRange(w[1], 1, 2) && InRange(w[2], 1, kGameCount) && InRange(w[3], 0, 2) &&
           InRange(w[4], -1, 3);
}

// Apply writes nothing until every word has passed these checks, so a single bad value leaves the
// whole state untouched.
bool Valid(const Words& w) {
    if (!InRange(w[0], kMinPositions, kMaxPositions))
        return false;
    if (w[1] != 11 && w[1] != 19 && w[1] != 25)
        return false;
    if (!InRange(w[2], 0, 2) || !InRange(w[3], 0, 2) || !InRange(w[4], -1, 3) ||
        !InRange(w[5], 0, 2) || !InRange(w[6], 1, 2))
        return false;
    // Words 7..23 are the 17 booleans. The loop stops before the reserved words.
    for (std::size_t i = 7; i < kReservedFirst; ++i) {
        if (!IsBool(w[i]))
            return false;
    }
    // 0 means no slot is marked. Otherwise it is a slot number 1..kFavouriteCount.
    if (!InRange(w[kMarkedWord], 0, kFavouriteCount))
        return false;
    for (int k = 0; k < kFavouriteCount; ++k) {
        if (!ValidSlot(&w[kFirstSlotWord + kSlotWords * static_cast<std::size_t>(k)]))
            return false;
    }
    return true;
}

// Relies on Valid having passed, so each boolean word is exactly 0 or 1. Favourite slots go to
// aFavourites[1..kFavouriteCount], and aFavourites[0] is not written.
void Apply(const Words& w, GameState& s) {
    s.iPositions = w[0];
    s.iCubes = w[1];
    s.iGameForm = w[2];
    s.iColourMode = w[3];
    s.iBackground = w[4];
    s.iLanguage = w[5];
    s.iGameType = w[6];
    s.bArtificialIntel = w[7] == 1;
    s.bCubeOnce = w[8] == 1;
    s.bShowHits = w[9] == 1;
    s.bBlocking = w[10] == 1;
    s.bHints = w[11] == 1;
    s.bRowMarking = w[12] == 1;
    s.bShowInfo = w[13] == 1;
    s.bTimeOn = w[14] == 1;
    s.bShowScore = w[15] == 1;
    s.bAutoSave = w[16] == 1;
    s.bSpareFlag = w[17] == 1;
    s.bJokes = w[18] == 1;
    s.bRandomTray = w[19] == 1;
    s.bShowTotalTime = w[20] == 1;
    s.bExitWarning = w[21] == 1;
    s.bSyncAtStart = w[22] == 1;
    s.bSyncNewRecord = w[23] == 1;
    s.iMarkedFavourite = w[kMarkedWord];
    for (int k = 1; k <= kFavouriteCount; ++k) {
        const std::int32_t* f = &w[kFirstSlotWord + kSlotWords * static_cast<std::size_t>(k - 1)];
        FavouriteSlot& slot = s.aFavourites[static_cast<std::size_t>(k)];
        slot.bStored = f[0] == 1;
        slot.iType = f[1];
        slot.iGame = f[2];
        slot.iColour = f[3];
        slot.iBackground = f[4];
        slot.bTime = f[5] == 1;
        slot.bMarking = f[6] == 1;
    }
}

std::int32_t Word(bool b) {
    return b ? 1 : 0;
}

} // namespace

// Besides the persisted settings, this also resets fields the file never holds: bTestRows,
// iLoadedLanguage, bExitConfirmed and bConcreteRunning.
void SetDefaultSettings(GameState& state) {
    state.iPositions = 7;
    state.iCubes = 19;
    state.iGameForm = 1;
    state.iColourMode = 1;
    state.iBackground = 2;
    state.iLanguage = 0;
    state.iGameType = 1;
    state.bArtificialIntel = false;
    state.bCubeOnce = true;
    state.bShowHits = false;
    state.bBlocking = true;
    state.bHints = true;
    state.bRowMarking = true;
    state.bShowInfo = true;
    state.bTimeOn = true;
    state.bShowScore = true;
    state.bAutoSave = true;
    state.bSpareFlag = false;
    state.bJokes = false;
    state.bRandomTray = false;
    state.bShowTotalTime = false;
    state.bExitWarning = false;
    state.bSyncAtStart = false;
    state.bSyncNewRecord = false;
    state.bTestRows = false;
    state.iLoadedLanguage = 0;
    // Fills every element, index 0 included, so all slots become unstored with default values.
    state.aFavourites.fill(FavouriteSlot{});
    state.iMarkedFavourite = 0;
    state.bExitConfirmed = false;
    state.bConcreteRunning = false;
}

ConfigLoadOutcome DecodeConfiguration(std::string_view bytes, GameState& state) {
    // The size check comes first, so the 60 reads below always have exactly 240 bytes to consume.
    if (bytes.size() != kConfigFileSize)
        return ConfigLoadOutcome::Damaged;
    ByteReader reader(bytes);
    Words words{};
    // Words are read in file order, word 0 first.
    for (std::int32_t& w : words)
        w = reader.GetI32();
    if (reader.Failed() || !Valid(words))
        return ConfigLoadOutcome::Damaged;
    Apply(words, state);
    return ConfigLoadOutcome::Loaded;
}

ConfigLoadOutcome LoadConfiguration(const std::filesystem::path& folder, GameState& state) {
    const std::filesystem::path file = folder / kConfigFileName;
    std::error_code ec;
    // The error_code overload does not throw. Only not_found counts as Missing; any other status
    // error falls through to the read attempt.
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (st.type() == std::filesystem::file_type::not_found)
        return ConfigLoadOutcome::Missing;
    // Anything else that is there but cannot be read as 240 bytes counts as damaged.
    const std::optional<std::string> bytes = ReadFileBytes(file, kConfigFileSize);
    if (!bytes)
        return ConfigLoadOutcome::Damaged;
    return DecodeConfiguration(*bytes, state);
}

// The write order must mirror Apply: 7 ints, 17 booleans, 7 reserved zeros, the marker, then 4
// slots of 7. That is 7 + 17 + 7 + 1 + 28 = 60 words, or 240 bytes.
std::string EncodeConfiguration(const GameState& s) {
    ByteWriter w;
    w.PutI32(s.iPositions);
    w.PutI32(s.iCubes);
    w.PutI32(s.iGameForm);
    w.PutI32(s.iColourMode);
    w.PutI32(s.iBackground);
    w.PutI32(s.iLanguage);
    w.PutI32(s.iGameType);
    // The order of this list must match Apply's w[7]..w[23]. Swapping two names here would swap
    // those settings on the next load.
    for (bool b :
         {s.bArtificialIntel, s.bCubeOnce, s.bShowHits, s.bBlocking, s.bHints, s.bRowMarking,
          s.bShowInfo, s.bTimeOn, s.bShowScore, s.bAutoSave, s.bSpareFlag, s.bJokes, s.bRandomTray,
          s.bShowTotalTime, s.bExitWarning, s.bSyncAtStart, s.bSyncNewRecord})
        w.PutI32(Word(b));
    for (std::size_t i = 0; i < kReservedCount; ++i)
        w.PutI32(0);
    w.PutI32(s.iMarkedFavourite);
    for (int k = 1; k <= kFavouriteCount; ++k) {
        const FavouriteSlot& slot = s.aFavourites[static_cast<std::size_t>(k)];
        w.PutI32(Word(slot.bStored));
        w.PutI32(slot.iType);
        w.PutI32(slot.iGame);
        w.PutI32(slot.iColour);
        w.PutI32(slot.iBackground);
        w.PutI32(Word(slot.bTime));
        w.PutI32(Word(slot.bMarking));
    }
    return w.Take();
}

ConfigSaveOutcome SaveConfiguration(const std::filesystem::path& folder, const GameState& state) {
    return ReplaceFileAtomically(folder / kConfigFileName, EncodeConfiguration(state))
               ? ConfigSaveOutcome::Saved
               : ConfigSaveOutcome::Failed;
}

// A Missing file gives no message, because the caller falls back to the defaults silently.
int MessageAfterLoad(ConfigLoadOutcome outcome) {
    return outcome == ConfigLoadOutcome::Damaged ? kMsgConfigDamaged : kNoMessage;
}

// A failure is always reported, even while closing. Success is announced only when not closing.
int MessageAfterSave(ConfigSaveOutcome outcome, bool bClosing) {
    if (outcome == ConfigSaveOutcome::Failed)
        return kMsgCannotSave;
    return bClosing ? kNoMessage : kMsgSettingsSaved;
}
