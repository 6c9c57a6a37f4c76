// Checked POSIX helpers for the records, the archive and the common folder.
#include "records/RecordsIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// pwrite may write fewer bytes than asked, so the loop advances both the source pointer and the
// file offset by what is done. EINTR retries, and a zero return counts as failure so the loop
// cannot spin. An empty string writes nothing and gives true.
bool PwriteAll(int fd, const std::string& bytes, std::uintmax_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Moves temp to target only when target does not exist: an atomic rename without replacing
// where the file system offers it, else a hard link (which also never replaces).
bool MoveIntoPlaceNoReplace(const std::filesystem::path& temp,
                            const std::filesystem::path& target) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only errors meaning the flag is unsupported fall back to link. EEXIST from an existing
    // target returns false here, and link fails with EEXIST as well.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::link(temp.c_str(), target.c_str()) != 0)
        return false;
    ::unlink(temp.c_str());
    return true;
}

} // namespace

WriteResult WriteRangesAt(const std::filesystem::path& path, const std::vector<ByteRange>& ranges,
                          LinkPolicy links) {
    // O_NONBLOCK keeps open from waiting on a FIFO, which fstat then rejects. With NoFollow, a
    // symbolic link as the last path component makes open fail.
    const int flags =
        O_WRONLY | O_CLOEXEC | O_NONBLOCK | (links == LinkPolicy::NoFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return WriteResult::OpenFailed;
    struct stat st {};
    // Only regular files with a write permission bit (read-only counts also for root).
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) {
        ::close(fd);
        return WriteResult::OpenFailed;
    }
    bool ok = true;
    // Ranges are written in the given order and the first failure stops the loop, so earlier
    // ranges may already be in the file. An empty list only flushes.
    for (const ByteRange& range : ranges) {
        if (!PwriteAll(fd, range.second, range.first)) {
            ok = false;
            break;
        }
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // Close runs on every path after a successful open, and its failure also counts as a write
    // failure.
    if (::close(fd) != 0)
        ok = false;
    return ok ? WriteResult::Ok : WriteResult::WriteFailed;
}

bool CopyFileNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::uintmax_t maxBytes) {
    struct stat existing {};
    // lstat is used, so a symbolic link at the target counts as existing even when it dangles.
    if (::lstat(to.c_str(), &existing) == 0)
        return false;
    const std::optional<std::string> bytes = ReadFileBytes(from, maxBytes);
    if (!bytes)
        return false;
    // The temporary file lies beside the target because rename and link only work within one file
    // system.
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
    std::random_device rd;
    std::filesystem::path temp;
    int fd = -1;
    // Up to 16 names such as "a.dat.copy123456" are tried. O_EXCL turns a taken name into EEXIST
    // and another try; any other error stops at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / (to.filename().string() + ".copy" + std::to_string(rd() % 1000000));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = PwriteAll(fd, *bytes, 0) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok)
        ok = MoveIntoPlaceNoReplace(temp, to);
    // After a successful move the temporary name no longer exists, so this cleanup matters only on
    // failure.
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// unlink removes a symbolic link itself, and ENOENT counts as success since nothing is left. A
// folder makes unlink fail.
bool RemoveFileEntry(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0)
        return true;
    return errno == ENOENT;
}
