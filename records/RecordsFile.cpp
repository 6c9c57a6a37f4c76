// The records file "Mervolan.mdt": field shift, record layout and the record operations.
#include "records/RecordsFile.h"

#include <algorithm>
#include <array>

#include "core/BinaryIO.h"
#include "core/Cp1250.h"
#include "records/RecordsIO.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

namespace {

// Bytes the new-record texts must not hold in a file: control characters, and the byte that
// the field shift would turn into the terminating zero.
std::string GuardShiftedText(std::string bytes, std::uint8_t shift) {
    for (char& c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x20 || static_cast<std::uint8_t>(b + shift) == 0)
            c = '?';
    }
    return bytes;
}

// Bytes up to the first zero byte.
std::string_view UpToZero(std::string_view bytes) {
    const std::size_t zero = bytes.find('\0');
    return zero == std::string_view::npos ? bytes : bytes.substr(0, zero);
}

// The 26 bytes of a new record from the start of its record: number, difficulty, row, time,
// score and name (the key after them is left alone).
std::string NewRecordBytes(const GameState& state, std::string_view timeBytes,
                           std::string_view nameBytes) {
    ByteWriter w;
    w.PutU16(static_cast<std::uint16_t>(state.iGameNumber));
    w.PutU16(static_cast<std::uint16_t>(state.iDifficulty));
    w.PutU16(static_cast<std::uint16_t>(state.iRow));
    w.PutBytes(EncodeField(timeBytes, kTimeWidth, kTimeShift));
    w.PutU16(static_cast<std::uint16_t>(state.iScore));
    w.PutBytes(EncodeField(nameBytes, kNameWidth, kNameShift));
    return w.Take();
}

void ClearEntry(GameEntry& entry) {
    entry.iRecordRow = 0;
    entry.sRecordTime = kNoRecordTime;
    entry.iRecordScore = 0;
    entry.sHolder = kNoRecordHolder;
    entry.bArchived = false;
}

} // namespace

void ShiftFieldUp(std::string& text, std::uint8_t amount) {
    for (char& c : text) {
        if (c == '\0')
            break;
        c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
    }
}

void ShiftFieldDown(std::string& text, std::uint8_t amount) {
    for (char& c : text) {
        if (c == '\0')
            break;
        c = static_cast<char>(static_cast<std::uint8_t>(c) - amount);
    }
}

std::string EncodeField(std::string_view cp1250, std::size_t width, std::uint8_t shift) {
    std::string text(UpToZero(cp1250));
    if (text.size() > width)
        text.resize(width);
    ShiftFieldUp(text, shift);
    text.resize(width, '\0');
    return text;
}

std::string DecodeFieldBytes(std::string_view stored, std::uint8_t shift) {
    std::string text(stored);
    ShiftFieldDown(text, shift);
    return std::string(UpToZero(text));
}

std::string DecodeField(std::string_view stored, std::uint8_t shift) {
    // Windows-1250 is one byte per character: the UTF-8 of each byte, converted once.
    static const std::array<std::string, 256> kUtf8Of = [] {
        std::array<std::string, 256> table;
        for (int b = 1; b < 256; ++b)
            table[static_cast<std::size_t>(b)] = FromCp1250(std::string(1, static_cast<char>(b)));
        return table;
    }();
    std::string bytes = DecodeFieldBytes(stored, shift);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return bytes; // ASCII reads the same in both encodings
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        text += kUtf8Of[static_cast<std::uint8_t>(c)];
    return text;
}

namespace {

// Windows-1250 bytes of a table text; ASCII stands as it is.
std::string TableTextBytes(const std::string& utf8) {
    for (const char c : utf8)
        if (static_cast<std::uint8_t>(c) >= 0x80)
            return ToCp1250Lossy(utf8);
    return utf8;
}

} // namespace

std::string EncodeRecord(const GameEntry& entry) {
    ByteWriter w;
    w.PutU16(entry.iNumber);
    w.PutU16(entry.iDifficulty);
    w.PutU16(entry.iRecordRow);
    w.PutBytes(EncodeField(TableTextBytes(entry.sRecordTime), kTimeWidth, kTimeShift));
    w.PutU16(entry.iRecordScore);
    w.PutBytes(EncodeField(TableTextBytes(entry.sHolder), kNameWidth, kNameShift));
    w.PutBytes(EncodeField(TableTextBytes(entry.sKey), kKeyWidth, kKeyShift));
    return w.Take();
}

std::optional<GameEntry> DecodeRecord(std::string_view bytes) {
    ByteReader r(bytes);
    const int number = r.GetI16();
    const int difficulty = r.GetI16();
    const int row = r.GetI16();
    const std::string time = r.GetBytes(kTimeWidth);
    const int score = r.GetI16();
    const std::string name = r.GetBytes(kNameWidth);
    const std::string key = r.GetBytes(kKeyWidth);
    // Negative rows and scores are refused too: they would reach the board as huge numbers.
    if (r.Failed() || number < 1 || number > kGameCount || difficulty < 1 || difficulty > 13 ||
        row < 0 || row > kMaxRows || score < 0 || score > 9999)
        return std::nullopt;
    GameEntry entry;
    entry.iNumber = static_cast<std::uint16_t>(number);
    entry.iDifficulty = static_cast<std::uint16_t>(difficulty);
    entry.iRecordRow = static_cast<std::uint16_t>(row);
    entry.sRecordTime = DecodeField(time, kTimeShift);
    entry.iRecordScore = static_cast<std::uint16_t>(score);
    entry.sHolder = DecodeField(name, kNameShift);
    entry.sKey = DecodeField(key, kKeyShift);
    entry.bArchived = false;
    return entry;
}

std::string RecordsImage(const GameTableArray& table) {
    std::string image;
    image.reserve(kRecordsFileSize);
    for (const GameEntry& entry : table)
        image += EncodeRecord(entry);
    return image;
}

std::optional<GameTableArray> ParseRecordsFile(std::string_view bytes) {
    if (bytes.size() != kRecordsFileSize)
        return std::nullopt;
    GameTableArray table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::optional<GameEntry> entry = DecodeRecord(bytes.substr(i * kRecordSize, kRecordSize));
        if (!entry)
            return std::nullopt;
        table[i] = std::move(*entry);
    }
    return table;
}

bool RecordsFileUsable(const fs::path& file) {
    const std::optional<std::string> bytes = ReadFileBytes(file, kRecordsFileSize);
    return bytes && ParseRecordsFile(*bytes).has_value();
}

RecordsFileState LoadRecords(const fs::path& dataFolder, const fs::path& programFolder,
                             GameTableArray& table) {
    const fs::path file = dataFolder / kRecordsFileName;
    if (!RegularFileSize(file)) {
        MarkArchivedRecords(dataFolder, programFolder, table);
        return RecordsFileState::Missing;
    }
    const std::optional<std::string> bytes = ReadFileBytes(file, kRecordsFileSize);
    std::optional<GameTableArray> read = bytes ? ParseRecordsFile(*bytes) : std::nullopt;
    if (!read)
        return RecordsFileState::Ignored;
    table = std::move(*read);
    MarkArchivedRecords(dataFolder, programFolder, table);
    return RecordsFileState::Loaded;
}

std::string WidenedClockText(std::string_view clock) {
    std::string text(clock);
    if (Utf8Length(text) < kTimeWidth)
        text.insert(text.begin(), ' ');
    return text;
}

std::string StoredTimeBytes(std::string_view clock) {
    std::string bytes = GuardShiftedText(ToCp1250Lossy(WidenedClockText(clock)), kTimeShift);
    if (bytes.size() > kTimeWidth)
        bytes.resize(kTimeWidth);
    return bytes;
}

std::string StoredHolderBytes(std::string_view utf8Name) {
    std::string bytes = GuardShiftedText(ToCp1250Lossy(utf8Name), kNameShift);
    bytes.resize(kNameWidth, ' ');
    return bytes;
}

FileOutcome WriteNewRecord(const fs::path& dataFolder, const GameState& state,
                           const TrayBlocks& blocks, GameTableArray& table) {
    const int n = state.iGameNumber;
    // A record the file could not hold (it would make the whole file unusable at the next start)
    // is refused like a file that cannot be written.
    if (n < 1 || n > kGameCount || state.iDifficulty < 1 || state.iDifficulty > 13 ||
        state.iRow < 1 || state.iRow > kMaxRows || state.iScore < 1 || state.iScore > 9999)
        return FileOutcome::Message(kMsgRecordsReadOnly);

    const std::string timeBytes = StoredTimeBytes(state.sClock);
    const std::string nameBytes = StoredHolderBytes(state.sPlayerName);
    const std::string record = NewRecordBytes(state, timeBytes, nameBytes);
    const std::uintmax_t offset = kRecordSize * static_cast<std::uintmax_t>(n - 1);

    const fs::path file = dataFolder / kRecordsFileName;
    bool written = false;
    if (RegularFileSize(file)) {
        if (!CanOpenForWriting(file))
            return FileOutcome::Message(kMsgRecordsReadOnly);
        if (RecordsFileUsable(file)) {
            if (WriteFileAt(file, offset, record) != WriteResult::Ok)
                return FileOutcome::Message(kMsgRecordsReadOnly);
            written = true;
        }
    }
    if (!written) {
        // Missing, or a file the next start would ignore (a record written into it would be
        // lost): the whole table with the new record, replaced at once.
        std::string image = RecordsImage(table);
        image.replace(offset, record.size(), record);
        if (!ReplaceFileAtomically(file, image))
            return FileOutcome::Message(kMsgRecordsReadOnly);
    }

    GameEntry& entry = table[static_cast<std::size_t>(n - 1)];
    entry.iRecordRow = static_cast<std::uint16_t>(state.iRow);
    entry.iRecordScore = static_cast<std::uint16_t>(state.iScore);
    entry.sRecordTime = FromCp1250(timeBytes);
    entry.sHolder = FromCp1250(nameBytes);
    return WriteArchiveSlot(dataFolder, state, blocks, table);
}

namespace {

// Clears the records of the indexes [first, last) in the file (recreated from the table when it
// is missing, unusable or not writable) and then in the table.
FileOutcome ClearRecords(const fs::path& dataFolder, std::size_t first, std::size_t last,
                         GameTableArray& table) {
    const fs::path file = dataFolder / kRecordsFileName;
    const std::string zeros(kRecordClearedBytes, '\0');
    if (CanOpenForWriting(file) && RecordsFileUsable(file)) {
        std::vector<ByteRange> ranges;
        for (std::size_t i = first; i < last; ++i)
            ranges.emplace_back(kRecordSize * i + kRecordRowOffset, zeros);
        if (WriteRangesAt(file, ranges) != WriteResult::Ok)
            return FileOutcome::Message(kMsgRecordsCannotDelete);
    } else {
        // Recreated from the table with the records already cleared; a file that cannot be
        // created (a read-only one) stays as it is.
        std::string image = RecordsImage(table);
        for (std::size_t i = first; i < last; ++i)
            image.replace(kRecordSize * i + kRecordRowOffset, zeros.size(), zeros);
        if (!ReplaceFileAtomically(file, image))
            return FileOutcome::Message(kMsgRecordsCannotDelete);
    }
    for (std::size_t i = first; i < last; ++i)
        ClearEntry(table[i]);
    return FileOutcome::Success();
}

} // namespace

FileOutcome DeleteRecord(const fs::path& dataFolder, int index, GameTableArray& table) {
    if (index < 0 || index >= kGameCount)
        return FileOutcome::Message(kMsgRecordsCannotDelete);
    const auto i = static_cast<std::size_t>(index);
    return ClearRecords(dataFolder, i, i + 1, table);
}

FileOutcome DeleteAllRecords(const fs::path& dataFolder, GameTableArray& table) {
    return ClearRecords(dataFolder, 0, table.size(), table);
}

void LoadOldRecord(GameState& state, const GameTableArray& table) {
    if (state.iGameNumber < 1 || state.iGameNumber > kGameCount)
        return;
    const GameEntry& entry = table[static_cast<std::size_t>(state.iGameNumber - 1)];
    state.iOldRecordRow = entry.iRecordRow;
    state.iOldRecordScore = entry.iRecordScore;
    state.sOldRecordTime = entry.sRecordTime;
    state.sOldHolder = entry.sHolder;
}
