// The game archive "Mervolan.mar": slot layout, writing, marking and reading for the replay.
#include "records/Archive.h"

#include "core/BinaryIO.h"
#include "core/Cp1250.h"
#include "records/RecordsFile.h"
#include "records/RecordsIO.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

namespace {

// Characters compared of the time, the name and the key.
constexpr std::size_t kComparedChars = 8;

// The first n characters (code points) of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, std::size_t n) {
    // Walks code points by their lead byte: 110xxxxx starts 2 bytes, 1110xxxx 3 and 11110xxx 4;
    // any other byte, a stray continuation byte included, counts as one character of 1 byte. For
    // "é1" and n = 1 the result is the 2 bytes of "é".
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if ((lead & 0xE0) == 0xC0)
            length = 2;
        else if ((lead & 0xF0) == 0xE0)
            length = 3;
        else if ((lead & 0xF8) == 0xF0)
            length = 4;
        // Clamped so that a multi-byte sequence cut off at the end of the text never moves i past
        // its size.
        i = std::min(i + length, text.size());
    }
    return text.substr(0, i);
}

// Texts shorter than n characters are compared whole, so "ab" and "abc" differ even for n = 8.
bool SamePrefix(std::string_view a, std::string_view b, std::size_t n) {
    return Utf8Prefix(a, n) == Utf8Prefix(b, n);
}

bool SameNumbers(const SlotHeader& h, const GameEntry& e) {
    return h.iNumber == e.iNumber && h.iDifficulty == e.iDifficulty && h.iRow == e.iRecordRow &&
           h.iScore == e.iRecordScore;
}

// Time, holder and key are each compared only in their first 8 characters, so a longer text that
// differs after them still matches.
bool SameTexts(const SlotHeader& h, const GameEntry& e) {
    return SamePrefix(h.sTime, e.sRecordTime, kComparedChars) &&
           SamePrefix(h.sHolder, e.sHolder, kComparedChars) &&
           SamePrefix(h.sKey, e.sKey, kComparedChars);
}

// Callers check the archive size first, so each slot is a full 592 bytes; index 2 starts at offset
// 1184.
std::string_view SlotOf(std::string_view archive, std::size_t index) {
    return archive.substr(index * kSlotSize, kSlotSize);
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// Reads the fields in stored order (1, 2, 2, 2, 8, 2, 10 and 8 bytes), ending at offset 35,
// kSlotHeaderEnd.
SlotHeader DecodeSlotHeader(std::string_view slot) {
    ByteReader r(slot);
    SlotHeader h;
    h.iPresent = r.GetU8();
    h.iNumber = r.GetI16();
    h.iDifficulty = r.GetI16();
    h.iRow = r.GetI16();
    h.sTime = DecodeField(r.GetBytes(kTimeWidth), kTimeShift);
    h.iScore = r.GetI16();
    h.sHolder = DecodeField(r.GetBytes(kNameWidth), kNameShift);
    h.sKey = DecodeField(r.GetBytes(kKeyWidth), kKeyShift);
    return h;
}

// All bounds are inclusive: a score of 9999 passes, 10000 does not.
bool SlotHeaderInRange(const SlotHeader& h) {
    // Negative rows and scores are refused as well: sign-extended they would pass "at most".
    return InRange(h.iNumber, 1, kGameCount) && InRange(h.iDifficulty, 1, 13) &&
           InRange(h.iRow, 0, kMaxRows) && InRange(h.iScore, 0, 9999);
}

bool SlotMatchesRecord(const SlotHeader& header, const GameEntry& entry) {
    return SameNumbers(header, entry) && SameTexts(header, entry);
}

// Reads the words straight from the slot rather than through ByteReader. The jokes byte at 37 and
// the reserved words at 38..43 are not checked.
bool SlotBodyValid(std::string_view slot) {
    if (slot.size() != kSlotSize)
        return false;
    // Every value is a little-endian 16-bit word; all lie inside the slot checked above.
    const auto word = [&](std::size_t offset) {
        // Little-endian word sign-extended through int16_t: the bytes 0x18 0xFC give 0xFC18, which
        // is -1000, a blocked coloured label.
        return static_cast<int>(static_cast<std::int16_t>(
            static_cast<std::uint16_t>(static_cast<std::uint8_t>(slot[offset]) |
                                       (static_cast<std::uint8_t>(slot[offset + 1]) << 8))));
    };
    // Checks the half-open range [from, to) in steps of 2; labels from 44 to 94 are 25 words.
    const auto allInRange = [&](std::size_t from, std::size_t to, int low, int high) {
        for (std::size_t at = from; at < to; at += 2)
            if (!InRange(word(at), low, high))
                return false;
        return true;
    };
    // The secret and the row cubes lie next to each other (94..350), so one range checks both for
    // 0..kMaxCubes; the pegs take 350..590.
    return InRange(word(kSlotBackgroundOffset), -1, 3) &&
           allInRange(kSlotLabelsOffset, kSlotSecretOffset, -kColouredLabel, kColouredLabel) &&
           allInRange(kSlotSecretOffset, kSlotRowPegsOffset, 0, kMaxCubes) &&
           allInRange(kSlotRowPegsOffset, kSlotOldScoreOffset, -1, 1) &&
           InRange(word(kSlotOldScoreOffset), 0, 9999);
}

// Writes the fields in the order of the layout in Archive.h: 35 header bytes, then 2 + 1 + 6 bytes
// to offset 44, 50 label bytes, 16 secret bytes, 240 + 240 row bytes and the 2-byte old score, 592
// in all.
std::string EncodeArchiveSlot(const GameState& state, const TrayBlocks& blocks,
                              std::string_view keyCp1250) {
    const std::string timeBytes = StoredTimeBytes(state.sClock);
    const std::string nameBytes = StoredHolderBytes(state.sPlayerName);
    ByteWriter w;
    w.PutU8(1);
    // The u16 casts truncate; a negative value such as iBackground -1 is stored as 0xFFFF and read
    // back as -1 through sign extension.
    w.PutU16(static_cast<std::uint16_t>(state.iGameNumber));
    w.PutU16(static_cast<std::uint16_t>(state.iDifficulty));
    w.PutU16(static_cast<std::uint16_t>(state.iRow));
    w.PutBytes(EncodeField(timeBytes, kTimeWidth, kTimeShift));
    w.PutU16(static_cast<std::uint16_t>(state.iScore));
    w.PutBytes(EncodeField(nameBytes, kNameWidth, kNameShift));
    w.PutBytes(EncodeField(keyCp1250, kKeyWidth, kKeyShift));
    w.PutU16(static_cast<std::uint16_t>(state.iBackground));
    w.PutU8(state.bJokes ? 1 : 0);
    for (int k = 0; k < 3; ++k)
        w.PutU16(0);
    for (int n = 1; n <= kMaxCubes; ++n) {
        const int label = state.aCubeLabel[static_cast<std::size_t>(n)];
        // A cube counts as blocked only while the rule-B button is shown; label 7 of a blocked
        // cube is stored as -7 (0xFFF9).
        const bool blocked =
            blocks.bBlockButtonShown && blocks.aBlocked[static_cast<std::size_t>(n)];
        w.PutU16(static_cast<std::uint16_t>(blocked ? -label : label));
    }
    for (int cube : state.aSecret)
        w.PutU16(static_cast<std::uint16_t>(cube));
    // Rows are stored from 1 to kMaxRows; index 0 of the per-row arrays is not written.
    for (int r = 1; r <= kMaxRows; ++r)
        for (int cube : state.aRowCubes[static_cast<std::size_t>(r)])
            w.PutU16(static_cast<std::uint16_t>(cube));
    for (int r = 1; r <= kMaxRows; ++r)
        for (int peg : state.aRowPegs[static_cast<std::size_t>(r)])
            w.PutU16(static_cast<std::uint16_t>(peg));
    w.PutU16(static_cast<std::uint16_t>(state.iOldRecordScore));
    return w.Take();
}

// Each slot is a present byte of 0, the entry's record and zeros, so the encoded record must take
// kSlotHeaderEnd - 1 bytes for the slots to line up at multiples of 592.
std::string EmptyArchiveImage(const GameTableArray& table) {
    std::string image;
    image.reserve(kArchiveFileSize);
    for (const GameEntry& entry : table) {
        image += '\0';
        image += EncodeRecord(entry);
        image.append(kSlotSize - kSlotHeaderEnd, '\0');
    }
    return image;
}

// An archive of the right size is updated in place around the key bytes; a missing or wrong-size
// one is rebuilt from empty slots for the whole table, holding only this game's slot. A file that
// exists but cannot be opened for writing gives the message without a rebuild.
FileOutcome WriteArchiveSlot(const fs::path& dataFolder, const GameState& state,
                             const TrayBlocks& blocks, GameTableArray& table) {
    const int n = state.iGameNumber;
    if (n < 1 || n > kGameCount)
        return FileOutcome::Message(kMsgArchiveReadOnly);
    GameEntry& entry = table[static_cast<std::size_t>(n - 1)];
    const std::string slot = EncodeArchiveSlot(state, blocks, ToCp1250Lossy(entry.sKey));
    // Game 3 gives offset 592 * 2 = 1184.
    const std::uintmax_t offset = kSlotSize * static_cast<std::uintmax_t>(n - 1);

    const fs::path file = dataFolder / kArchiveFileName;
    const std::optional<std::uintmax_t> size = RegularFileSize(file);
    bool written = false;
    if (size) {
        if (!CanOpenForWriting(file))
            return FileOutcome::Message(kMsgArchiveReadOnly);
        // Two ranges: bytes 0..26 of the slot and 35..591; bytes 27..34 are not touched.
        if (*size == kArchiveFileSize) {
            // The key bytes keep what the file holds.
            const std::vector<ByteRange> ranges = {
                {offset, slot.substr(0, kSlotKeyOffset)},
                {offset + kSlotHeaderEnd, slot.substr(kSlotHeaderEnd)},
            };
            if (WriteRangesAt(file, ranges) != WriteResult::Ok)
                return FileOutcome::Message(kMsgArchiveReadOnly);
            written = true;
        }
    }
    if (!written) {
        std::string image = EmptyArchiveImage(table);
        image.replace(offset, kSlotSize, slot);
        if (!ReplaceFileAtomically(file, image))
            return FileOutcome::Message(kMsgArchiveReadOnly);
    }
    // The entry is marked only after a write succeeded, so a failure leaves bArchived as it was.
    entry.bArchived = true;
    return FileOutcome::Success();
}

// All marks are cleared first, so an archive of the wrong size leaves every entry unmarked and
// returns 0.
int MarkArchivedSlots(std::string_view archive, GameTableArray& table) {
    for (GameEntry& entry : table)
        entry.bArchived = false;
    if (archive.size() != kArchiveFileSize)
        return 0;
    int marked = 0;
    bool marking = true;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string_view slot = SlotOf(archive, i);
        // Any nonzero present byte counts as a slot holding a game.
        if (slot[0] == '\0')
            continue;
        const SlotHeader h = DecodeSlotHeader(slot);
        // A header out of range ends the loop: slots after it stay unmarked even when they match.
        if (!SlotHeaderInRange(h))
            break;
        GameEntry& entry = table[i];
        if (!SameNumbers(h, entry))
            continue;
        // Once one slot's texts differ, the loop goes on but marks nothing more.
        if (!SameTexts(h, entry)) {
            marking = false;
            continue;
        }
        // A slot that could not be shown is not offered (nor shared).
        if (marking && SlotBodyValid(slot)) {
            entry.bArchived = true;
            ++marked;
        }
    }
    return marked;
}

int MarkArchivedRecords(const fs::path& dataFolder, const fs::path& programFolder,
                        GameTableArray& table) {
    const fs::path programArchive = programFolder / kArchiveFileName;
    const fs::path initialArchive = programFolder / kInitialArchiveFileName;
    const fs::path dataArchive = dataFolder / kArchiveFileName;
    if (!RegularFileSize(programArchive) && RegularFileSize(initialArchive)) {
        CopyFileNoOverwrite(initialArchive, programArchive, kArchiveFileSize);
        // The data folder gets it too, so that the marks and the replay read the same archive.
        CopyFileNoOverwrite(initialArchive, dataArchive, kArchiveFileSize);
    }
    // A missing or unreadable data archive becomes an empty view, which the marking treats as the
    // wrong size: nothing is marked.
    const std::optional<std::string> bytes = ReadFileBytes(dataArchive, kArchiveFileSize);
    return MarkArchivedSlots(bytes ? std::string_view(*bytes) : std::string_view(), table);
}

// Applies the marking's checks to one slot, using SlotMatchesRecord, and decodes into a local
// game, so that a false result leaves game unchanged.
bool ReadArchiveSlot(std::string_view archive, int index, const GameEntry& entry,
                     ArchivedGame& game) {
    if (archive.size() != kArchiveFileSize || index < 0 || index >= kGameCount)
        return false;
    const std::string_view slot = SlotOf(archive, static_cast<std::size_t>(index));
    const SlotHeader h = DecodeSlotHeader(slot);
    if (h.iPresent == 0 || !SlotHeaderInRange(h) || !SlotMatchesRecord(h, entry) ||
        !SlotBodyValid(slot))
        return false;

    ArchivedGame g;
    g.iGameNumber = h.iNumber;
    g.iDifficulty = h.iDifficulty;
    g.iRecordRow = h.iRow;
    g.sRecordTime = h.sTime;
    g.iRecordScore = h.iScore;
    g.sHolder = h.sHolder;
    g.sKey = h.sKey;
    ByteReader r(slot);
    // The explicit seeks skip the reserved words 38..43 between the jokes byte and the labels.
    r.Seek(kSlotBackgroundOffset);
    g.iBackground = r.GetI16();
    g.bJokes = r.GetU8() != 0;
    r.Seek(kSlotLabelsOffset);
    for (std::size_t n = 1; n <= kMaxCubes; ++n) {
        const int label = r.GetI16();
        // A negative label marks a blocked cube: -7 gives label 7 with aBlocked set.
        g.aCubeLabel[n] = label < 0 ? -label : label;
        g.aBlocked[n] = label < 0;
    }
    // The colour mode is derived from the labels alone: cube 1 coloured gives 1, else cube 2
    // coloured gives 2, else 0.
    if (g.aCubeLabel[1] == kColouredLabel)
        g.iColourMode = 1;
    else if (g.aCubeLabel[2] == kColouredLabel)
        g.iColourMode = 2;
    for (int& cube : g.aSecret)
        cube = r.GetI16();
    for (std::size_t row = 1; row <= kMaxRows; ++row)
        for (int& cube : g.aRowCubes[row])
            cube = r.GetI16();
    for (std::size_t row = 1; row <= kMaxRows; ++row)
        for (int& peg : g.aRowPegs[row])
            peg = r.GetI16();
    g.iOldRecordScore = r.GetI16();
    game = std::move(g);
    return true;
}

// The size and index are checked before reading, so an existing file of the wrong size or an index
// outside 0..191 gives message 4 without reading the file.
FileOutcome LoadArchiveSlot(const fs::path& dataFolder, int index, const GameTableArray& table,
                            ArchivedGame& game) {
    const fs::path file = dataFolder / kArchiveFileName;
    const std::optional<std::uintmax_t> size = RegularFileSize(file);
    if (!size)
        return FileOutcome::Message(kMsgArchiveMissing);
    if (*size != kArchiveFileSize || index < 0 || index >= kGameCount)
        return FileOutcome::Message(kMsgArchiveInvalid);
    const std::optional<std::string> bytes = ReadFileBytes(file, kArchiveFileSize);
    if (!bytes || !ReadArchiveSlot(*bytes, index, table[static_cast<std::size_t>(index)], game))
        return FileOutcome::Message(kMsgArchiveInvalid);
    return FileOutcome::Success();
}

// Only the board fields are copied; the record fields and aBlocked stay with the ArchivedGame for
// the caller.
void PutArchivedGame(GameState& state, const ArchivedGame& game) {
    state.iBackground = game.iBackground;
    state.bJokes = game.bJokes;
    state.aCubeLabel = game.aCubeLabel;
    state.iColourMode = game.iColourMode;
    state.aSecret = game.aSecret;
    state.aRowCubes = game.aRowCubes;
    state.aRowPegs = game.aRowPegs;
    state.iOldRecordScore = game.iOldRecordScore;
}
