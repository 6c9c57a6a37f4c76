// Records synchronization: lock file, comparison and copying between data and common folder.
#include "records/Synchro.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/BinaryIO.h"
#include "core/GameState.h"
#include "records/Archive.h"
#include "records/Folders.h"
#include "records/RecordsFile.h"
#include "records/RecordsIO.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

namespace {

// ---- Lock file ----

struct HeldLock {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
};

enum class LockTry { Acquired, Busy, Failed };

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Seconds between the clock's now and the entry's modification time (negative in the future).
double AgeSeconds(const struct stat& st, const IClock& clock) {
    const double modified =
        static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
    return static_cast<double>(clock.CalendarSeconds()) - modified;
}

// Left over: its time lies more than 0.0012 day from now (also into the future, where a wrong
// time would otherwise block every synchronization).
bool IsStale(const struct stat& st, const IClock& clock) {
    return std::fabs(AgeSeconds(st, clock)) > kLockStaleDays * 86400.0;
}

// Deletes a left-over lock. A lock that a running program still holds open (and locked) is
// never taken away; a link or other entry planted under the lock's name is removed itself.
void RemoveStaleLock(const fs::path& path, const IClock& clock) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISREG(st.st_mode)) {
        if (!S_ISDIR(st.st_mode) && IsStale(st, clock))
            ::unlink(path.c_str());
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat held {};
    if (::fstat(fd, &held) == 0 && SameFile(held, st)) {
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        struct stat now {};
        if (free && IsStale(held, clock) && ::lstat(path.c_str(), &now) == 0 && SameFile(now, held))
            ::unlink(path.c_str());
    }
    ::close(fd);
}

// Creates the lock exclusively (never through a link), readable and writable by every user.
LockTry TryCreateLock(const fs::path& path, HeldLock& lock) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? LockTry::Busy : LockTry::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || ::fchmod(fd, 0666) != 0) {
        ::unlink(path.c_str());
        ::close(fd);
        return LockTry::Failed;
    }
    // Marks the lock as held by a running program (see RemoveStaleLock).
    ::flock(fd, LOCK_EX | LOCK_NB);
    lock = HeldLock{fd, st.st_dev, st.st_ino};
    return LockTry::Acquired;
}

// Deletes the lock (only when the name still belongs to it) and closes it.
void ReleaseLock(const fs::path& path, HeldLock& lock) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && st.st_dev == lock.dev && st.st_ino == lock.ino)
        ::unlink(path.c_str());
    ::close(lock.fd);
    lock.fd = -1;
}

// ---- Comparison and copying ----

struct GameRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

GameRange RangeOf(int game) {
    if (game == 0)
        return {0, kGameCount};
    return {static_cast<std::size_t>(game - 1), static_cast<std::size_t>(game)};
}

std::string_view RecordOf(std::string_view records, std::size_t i) {
    return records.substr(i * kRecordSize, kRecordSize);
}

std::string_view SlotOf(std::string_view archive, std::size_t i) {
    return archive.substr(i * kSlotSize, kSlotSize);
}

// The common files at their exact sizes (never through a link); nullopt when missing,
// not regular or of another size.
std::optional<std::string> ReadExact(const fs::path& path, std::size_t size, LinkPolicy links) {
    std::optional<std::string> bytes = ReadFileBytes(path, size, links);
    if (!bytes || bytes->size() != size)
        return std::nullopt;
    return bytes;
}

enum class EntryCheck { Take, Refuse, Damage };

// Whether record i and slot i of a records file and an archive may be copied: the record in
// range, the slot present and matching it, its contents in range, and both for game i + 1 with
// the key of the user's entry. Values out of range in the common files mean damage.
EntryCheck CheckEntry(std::string_view records, std::string_view archive, std::size_t i,
                      const GameEntry& userEntry) {
    const std::optional<GameEntry> record = DecodeRecord(RecordOf(records, i));
    if (!record)
        return EntryCheck::Damage;
    const std::string_view slot = SlotOf(archive, i);
    const SlotHeader header = DecodeSlotHeader(slot);
    if (header.iPresent == 0)
        return EntryCheck::Refuse;
    if (!SlotHeaderInRange(header))
        return EntryCheck::Damage;
    if (!SlotMatchesRecord(header, *record))
        return EntryCheck::Refuse;
    if (static_cast<std::size_t>(record->iNumber) != i + 1 || record->sKey != userEntry.sKey ||
        record->iRecordRow == 0 || !SlotBodyValid(slot))
        return EntryCheck::Refuse;
    return EntryCheck::Take;
}

// Deletes both common files and refills the common folder from the data folder; the covered
// directions stay 0, as the refilled files are the user's own.
FileOutcome ReplaceCommonFiles(const SyncSetup& setup, GameRange range,
                               SyncDirections& directions) {
    for (std::size_t i = range.first; i < range.last; ++i)
        directions[i] = 0;
    if (!RemoveFileEntry(setup.commonFolder / kRecordsFileName) ||
        !RemoveFileEntry(setup.commonFolder / kArchiveFileName))
        return FileOutcome::Message(kMsgCannotSave);
    if (!setup.refillCommon || !setup.refillCommon())
        return FileOutcome::Message(kMsgCannotSave);
    return FileOutcome::Success();
}

// Writes the ranges into a file in place, or the whole changed image when the file had to be
// created.
bool WriteChanges(const fs::path& path, bool whole, std::string image,
                  const std::vector<ByteRange>& ranges, LinkPolicy links) {
    if (ranges.empty())
        return true;
    if (!whole)
        return WriteRangesAt(path, ranges, links) == WriteResult::Ok;
    for (const ByteRange& range : ranges)
        image.replace(range.first, range.second.size(), range.second);
    return ReplaceFileAtomically(path, image);
}

} // namespace

void SyncProgress::Set(int value) {
    if (value == position_)
        return;
    position_ = value;
    if (report_)
        report_(value);
}

FileOutcome CompareWithCommon(int game, const SyncSetup& setup, const GameTableArray& table,
                              SyncDirections& directions, SyncProgress& progress) {
    if (game < 0 || game > kGameCount)
        return FileOutcome::Message(kMsgCannotSave);
    const GameRange range = RangeOf(game);
    for (std::size_t i = range.first; i < range.last; ++i)
        directions[i] = 0;

    const std::optional<std::string> records =
        ReadExact(setup.commonFolder / kRecordsFileName, kRecordsFileSize, LinkPolicy::NoFollow);
    if (!records)
        return ReplaceCommonFiles(setup, range, directions);
    const std::optional<std::string> archive =
        ReadExact(setup.commonFolder / kArchiveFileName, kArchiveFileSize, LinkPolicy::NoFollow);
    if (!archive)
        return ReplaceCommonFiles(setup, range, directions);

    progress.StartPhase();
    for (std::size_t i = range.first; i < range.last; ++i) {
        progress.Step(i, 10);
        ByteReader r(RecordOf(*records, i));
        r.Seek(kRecordScoreOffset);
        const unsigned commonScore = r.GetU16();
        if (commonScore > 9999)
            return ReplaceCommonFiles(setup, range, directions);
        const GameEntry& user = table[i];
        if (user.iRecordScore > commonScore && user.bArchived)
            directions[i] = 1;
        else if (commonScore > user.iRecordScore)
            directions[i] = -1;
    }

    progress.StartPhase();
    for (std::size_t i = range.first; i < range.last; ++i) {
        progress.Step(i, 60);
        if (directions[i] != -1)
            continue;
        switch (CheckEntry(*records, *archive, i, table[i])) {
        case EntryCheck::Take:
            break;
        case EntryCheck::Refuse:
            directions[i] = 0;
            break;
        case EntryCheck::Damage:
            return ReplaceCommonFiles(setup, range, directions);
        }
    }
    return FileOutcome::Success();
}

FileOutcome CopyRecords(int game, const SyncSetup& setup, GameTableArray& table,
                        const SyncDirections& directions, SyncProgress& progress) {
    if (game < 0 || game > kGameCount)
        return FileOutcome::Message(kMsgCannotSave);
    const GameRange range = RangeOf(game);
    bool anything = false;
    for (std::size_t i = range.first; i < range.last; ++i)
        anything = anything || directions[i] != 0;

    progress.StartPhase();
    if (anything) {
        const fs::path userRecordsPath = setup.dataFolder / kRecordsFileName;
        const fs::path userArchivePath = setup.dataFolder / kArchiveFileName;
        const fs::path commonRecordsPath = setup.commonFolder / kRecordsFileName;
        const fs::path commonArchivePath = setup.commonFolder / kArchiveFileName;

        // The user's files are created from the table when missing or unusable, as the next
        // record write would create them.
        std::optional<std::string> userRecords =
            ReadExact(userRecordsPath, kRecordsFileSize, LinkPolicy::Follow);
        if (userRecords && !ParseRecordsFile(*userRecords))
            userRecords.reset();
        const bool userRecordsWhole = !userRecords;
        if (!userRecords)
            userRecords = RecordsImage(table);
        std::optional<std::string> userArchive =
            ReadExact(userArchivePath, kArchiveFileSize, LinkPolicy::Follow);
        const bool userArchiveWhole = !userArchive;
        if (!userArchive)
            userArchive = EmptyArchiveImage(table);
        const std::optional<std::string> commonRecords =
            ReadExact(commonRecordsPath, kRecordsFileSize, LinkPolicy::NoFollow);
        const std::optional<std::string> commonArchive =
            ReadExact(commonArchivePath, kArchiveFileSize, LinkPolicy::NoFollow);
        if (!commonRecords || !commonArchive)
            return FileOutcome::Message(kMsgCannotSave);

        std::vector<ByteRange> toCommonRecords, toCommonArchive, toUserRecords, toUserArchive;
        for (std::size_t i = range.first; i < range.last; ++i) {
            progress.Step(i, 30);
            const std::uintmax_t recordAt = kRecordSize * i;
            const std::uintmax_t slotAt = kSlotSize * i;
            // The bytes copied are checked as they are copied: the files may have changed since
            // the comparison (nobody else need respect the lock).
            if (directions[i] == 1 &&
                CheckEntry(*userRecords, *userArchive, i, table[i]) == EntryCheck::Take) {
                toCommonRecords.emplace_back(recordAt, std::string(RecordOf(*userRecords, i)));
                toCommonArchive.emplace_back(slotAt, std::string(SlotOf(*userArchive, i)));
            } else if (directions[i] == -1 && CheckEntry(*commonRecords, *commonArchive, i,
                                                         table[i]) == EntryCheck::Take) {
                toUserRecords.emplace_back(recordAt, std::string(RecordOf(*commonRecords, i)));
                toUserArchive.emplace_back(slotAt, std::string(SlotOf(*commonArchive, i)));
            }
        }
        // Each slot is written before its record, so a record never stands without its game.
        const bool written =
            WriteChanges(commonArchivePath, false, {}, toCommonArchive, LinkPolicy::NoFollow) &&
            WriteChanges(commonRecordsPath, false, {}, toCommonRecords, LinkPolicy::NoFollow) &&
            WriteChanges(userArchivePath, userArchiveWhole, std::move(*userArchive), toUserArchive,
                         LinkPolicy::Follow) &&
            WriteChanges(userRecordsPath, userRecordsWhole, std::move(*userRecords), toUserRecords,
                         LinkPolicy::Follow);
        if (!written)
            return FileOutcome::Message(kMsgCannotSave);
    } else {
        progress.Step(range.last - 1, 30);
    }
    LoadRecords(setup.dataFolder, setup.programFolder, table);
    return FileOutcome::Success();
}

SyncSetup ProgramSyncSetup(GameState& state, IClock& clock, std::function<void(int)> progress) {
    return SyncSetup{
        .bSyncAvailable = state.bSyncAvailable,
        .dataFolder = state.sDataFolder,
        .commonFolder = state.sCommonFolder,
        .programFolder = state.sProgramFolder,
        .clock = clock,
        .refillCommon =
            [&state] {
                return PrepareFolder(FolderKind::RefillCommon, state, FolderBases{},
                                     state.sDataFolder) == PrepareOutcome::Ready;
            },
        .progress = std::move(progress),
    };
}

SyncOutcome Synchronize(int game, const SyncSetup& setup, GameTableArray& table,
                        SyncDirections& directions) {
    if (!setup.bSyncAvailable || game < 0 || game > kGameCount)
        return {};
    SyncProgress progress(setup.progress);
    progress.Set(0);
    const fs::path lockPath = setup.commonFolder / kLockFileName;
    RemoveStaleLock(lockPath, setup.clock);
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        HeldLock lock;
        const LockTry taken = TryCreateLock(lockPath, lock);
        if (taken == LockTry::Failed)
            return SyncOutcome{false, kMsgCannotSave, false};
        if (taken == LockTry::Busy) {
            setup.clock.SleepMs(kLockWaitMs);
            continue;
        }
        FileOutcome outcome = CompareWithCommon(game, setup, table, directions, progress);
        if (outcome.Ok())
            outcome = CopyRecords(game, setup, table, directions, progress);
        // Also after a failure the lock is deleted, so that nobody waits for it to grow old.
        ReleaseLock(lockPath, lock);
        progress.Set(100);
        if (!outcome.Ok())
            return SyncOutcome{false, outcome.iMessage, false};
        return SyncOutcome{true, -1, false};
    }
    return SyncOutcome{false, -1, true};
}
