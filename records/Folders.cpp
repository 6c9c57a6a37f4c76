// Locating and preparing the data folders. Folders are walked through open descriptors, so a
// folder checked once cannot be swapped for a link before it is used; in the shared common
// folder no symbolic link is ever followed.
#include "records/Folders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/BinaryIO.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

namespace {

// Who else may write into a folder: only the user (own) or every user of the computer (shared).
enum class Trust { Own, Shared };

// An open file descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes and reports whether the close succeeded.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    void Reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

int FolderFlags(Trust trust) {
    return O_RDONLY | O_DIRECTORY | O_CLOEXEC | (trust == Trust::Shared ? O_NOFOLLOW : 0);
}

// A folder without any write permission bit counts as read-only, also for root.
bool WritableFolder(int fd, const fs::path& path) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) != 0 &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
}

// Opens the folder name inside parent, creating it (one level) when missing. A shared folder is
// never reached through a link, is created only in a writable parent and gets mode 0777.
Fd OpenOrCreateFolder(int parent, const fs::path& parentPath, const char* name, Trust trust) {
    Fd fd(::openat(parent, name, FolderFlags(trust)));
    if (fd || errno != ENOENT)
        return fd;
    if (trust == Trust::Shared && !WritableFolder(parent, parentPath))
        return Fd();
    const bool created = ::mkdirat(parent, name, 0777) == 0;
    if (!created && errno != EEXIST)
        return Fd();
    fd = Fd(::openat(parent, name, FolderFlags(trust)));
    if (fd && created && trust == Trust::Shared && ::fchmod(fd.Get(), 0777) != 0)
        return Fd();
    return fd;
}

// Opens the per-user base, creating its missing levels with mode 0700.
Fd OpenUserBase(const fs::path& base) {
    Fd fd(::open(base.c_str(), FolderFlags(Trust::Own)));
    if (fd || errno != ENOENT)
        return fd;
    fs::path prefix;
    for (const fs::path& part : base) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return Fd();
    }
    return Fd(::open(base.c_str(), FolderFlags(Trust::Own)));
}

// Opens an existing common folder: its parent as it stands, the folder itself never a link.
Fd OpenExistingShared(const fs::path& folder) {
    const fs::path parentPath = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    Fd parent(::open(parentPath.c_str(), FolderFlags(Trust::Own)));
    if (!parent || folder.filename().empty())
        return Fd();
    return Fd(::openat(parent.Get(), folder.filename().c_str(), FolderFlags(Trust::Shared)));
}

// Copies the whole source into fd; every read and write checked.
bool CopyContents(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(n))))
            return false;
    }
}

// Moves temp to name inside folder unless name exists by then. 1 moved, 0 name exists, -1 error.
int PublishWithoutOverwrite(int folder, const std::string& temp, const char* name) {
    if (::linkat(folder, temp.c_str(), folder, name, 0) == 0)
        return 1;
    if (errno == EEXIST)
        return 0;
    // File systems without hard links: a rename that refuses to replace.
    if (::renameat2(folder, temp.c_str(), folder, name, RENAME_NOREPLACE) == 0)
        return 1;
    return errno == EEXIST ? 0 : -1;
}

enum class CopyResult { Copied, Skipped, Failed };

// Copies source to name inside folder when the source is a file and folder holds nothing of
// that name. The copy is written to a temporary file and then put in place without replacing
// anything, so no half-written file is ever left under the real name.
CopyResult CopyIfAbsent(const fs::path& source, int folder, const char* name, Trust trust) {
    struct stat st {};
    if (::stat(source.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? CopyResult::Skipped : CopyResult::Failed;
    if (!S_ISREG(st.st_mode))
        return CopyResult::Skipped;
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return CopyResult::Skipped;
    if (errno != ENOENT)
        return CopyResult::Failed;

    Fd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!from || ::fstat(from.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return CopyResult::Failed;

    std::random_device rd;
    std::string temp;
    Fd to;
    for (int attempt = 0; attempt < 16 && !to; ++attempt) {
        temp = std::string(name) + ".new" + std::to_string(rd() % 1000000);
        to = Fd(::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0666));
        if (!to && errno != EEXIST)
            return CopyResult::Failed;
    }
    if (!to)
        return CopyResult::Failed;
    bool ok = CopyContents(from.Get(), to.Get());
    if (ok && trust == Trust::Shared)
        ok = ::fchmod(to.Get(), 0666) == 0;
    ok = ok && ::fsync(to.Get()) == 0;
    ok = to.Close() && ok;
    int published = -1;
    if (ok)
        published = PublishWithoutOverwrite(folder, temp, name);
    ::unlinkat(folder, temp.c_str(), 0);
    if (published < 0)
        return CopyResult::Failed;
    return published == 1 ? CopyResult::Copied : CopyResult::Skipped;
}

std::optional<fs::path> AbsolutePath(const std::optional<std::string>& value) {
    if (!value || value->empty())
        return std::nullopt;
    fs::path path(*value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

} // namespace

FolderBases FolderBasesFrom(const EnvLookup& getEnv) {
    FolderBases bases;
    bases.perUser = AbsolutePath(getEnv("XDG_DATA_HOME"));
    if (!bases.perUser) {
        if (std::optional<fs::path> home = AbsolutePath(getEnv("HOME")))
            bases.perUser = *home / ".local" / "share";
    }
    bases.common = fs::path("/var/lib");
    return bases;
}

FolderBases SystemFolderBases() {
    return FolderBasesFrom([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    });
}

bool LocateSpecialFolder(FolderKind kind, const FolderBases& bases, GameState& state) {
    switch (kind) {
    case FolderKind::Common:
        if (!bases.common)
            return false;
        state.sCommonFolder = bases.common->string();
        return true;
    case FolderKind::User:
        if (!bases.perUser)
            return false;
        state.sDataFolder = bases.perUser->string();
        return true;
    case FolderKind::RefillCommon:
        break;
    }
    return false;
}

PrepareOutcome PrepareFolder(FolderKind kind, GameState& state, const FolderBases& bases,
                             const fs::path& currentFolder) {
    const Trust trust = kind == FolderKind::User ? Trust::Own : Trust::Shared;
    fs::path target;
    Fd folder;
    if (kind == FolderKind::RefillCommon) {
        target = state.sCommonFolder;
        if (target.empty())
            return PrepareOutcome::Unavailable;
        folder = OpenExistingShared(target);
    } else {
        if (!LocateSpecialFolder(kind, bases, state))
            return PrepareOutcome::Unavailable;
        const fs::path base(kind == FolderKind::User ? state.sDataFolder : state.sCommonFolder);
        // The common base is the system's; it is never created here.
        Fd baseFd = kind == FolderKind::User ? OpenUserBase(base)
                                             : Fd(::open(base.c_str(), FolderFlags(Trust::Own)));
        if (!baseFd)
            return PrepareOutcome::Unavailable;
        const fs::path maker = base / kMakerFolderName;
        // The maker's folder in the common base is made, writable for every user, by the install
        // step; without it the computer has no common folder and synchronization stays off.
        Fd makerFd = kind == FolderKind::User
                         ? OpenOrCreateFolder(baseFd.Get(), base, kMakerFolderName, trust)
                         : Fd(::openat(baseFd.Get(), kMakerFolderName, FolderFlags(trust)));
        if (!makerFd)
            return PrepareOutcome::Unavailable;
        target = maker / kDataFolderName;
        folder = OpenOrCreateFolder(makerFd.Get(), maker, kDataFolderName, trust);
    }
    if (!folder || (trust == Trust::Shared && !WritableFolder(folder.Get(), target)))
        return PrepareOutcome::Unavailable;

    for (const char* name : {kArchiveFileName, kRecordsFileName, kConfigFileName}) {
        if (CopyIfAbsent(currentFolder / name, folder.Get(), name, trust) == CopyResult::Failed)
            return PrepareOutcome::CopyFailed;
    }
    if (kind == FolderKind::User)
        state.sDataFolder = target.string();
    else
        state.sCommonFolder = target.string();

    const fs::path dataPath = target / kSavedGamesFolderName;
    Fd data = OpenOrCreateFolder(folder.Get(), target, kSavedGamesFolderName, trust);
    if (!data || (trust == Trust::Shared && !WritableFolder(data.Get(), dataPath)))
        return PrepareOutcome::Unavailable;
    for (const char* game : kExampleGames) {
        if (CopyIfAbsent(currentFolder / kSavedGamesFolderName / game, data.Get(), game, trust) ==
            CopyResult::Failed)
            return PrepareOutcome::CopyFailed;
    }
    return PrepareOutcome::Ready;
}

int MessageAfterPrepare(PrepareOutcome outcome) {
    return outcome == PrepareOutcome::CopyFailed ? kMsgCannotSave : kNoMessage;
}
