// Checked POSIX file operations for the program's binary files.
#include "core/BinaryIO.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_CLOEXEC is always added; O_NOFOLLOW is added only under NoFollow, so the open fails when the
// path's last component is a symbolic link.
int OpenFlags(int base, LinkPolicy links) {
    return base | O_CLOEXEC | (links == LinkPolicy::NoFollow ? O_NOFOLLOW : 0);
}

// Opens a path that must be a regular file; -1 otherwise.
int OpenRegular(const std::filesystem::path& path, int flags, LinkPolicy links) {
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO or device, which the S_ISREG
    // check below then rejects.
    const int fd = ::open(path.c_str(), OpenFlags(flags, links) | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    // A file without any write permission bit counts as read-only, also for root.
    const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    // fstat checks the descriptor that was actually opened, not the path again, so the file
    // checked and the file used are the same.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (writing && (st.st_mode & 0222) == 0)) {
        ::close(fd);
        return -1;
    }
    // Blocking mode is restored for the reads and writes; if F_GETFL fails, the descriptor stays
    // non-blocking.
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so done moves on by n and the loop sends the
        // rest.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::uintmax_t> RegularFileSize(const std::filesystem::path& path, LinkPolicy links) {
    struct stat st {};
    // lstat reports a link as a link, so under NoFollow a symbolic link fails S_ISREG and gives
    // nullopt.
    const int rc =
        links == LinkPolicy::NoFollow ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
    if (rc != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                         LinkPolicy links) {
    const int fd = OpenRegular(path, O_RDONLY, links);
    if (fd < 0)
        return std::nullopt;
    std::string out;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
        // The limit is checked after each chunk, so a file of exactly maxBytes passes, while one
        // byte more fails.
        if (out.size() > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

WriteResult WriteFileAt(const std::filesystem::path& path, std::uintmax_t offset,
                        std::string_view bytes, LinkPolicy links) {
    const int fd = OpenRegular(path, O_WRONLY, links);
    if (fd < 0)
        return WriteResult::OpenFailed;

    // Each step runs only if the one before succeeded; fsync comes before close so the bytes reach
    // the disk before Ok is reported.
    bool ok = ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset) &&
              WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    return ok ? WriteResult::Ok : WriteResult::WriteFailed;
}

bool CanOpenForWriting(const std::filesystem::path& path, LinkPolicy links) {
    const int fd = OpenRegular(path, O_WRONLY, links);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           bool sharedWithAllUsers) {
    // The temporary file sits in the target's folder, so the rename stays on one filesystem.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A read-only file is not replaced, as it could not be overwritten in place either.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        (existing.st_mode & 0222) == 0)
        return false;
    std::random_device rd;
    std::filesystem::path temp;
    int fd = -1;
    // O_EXCL makes a name clash fail with EEXIST, which tries a new random suffix up to 16 times;
    // any other error stops at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / (path.filename().string() + ".new" + std::to_string(rd() % 1000000));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    sharedWithAllUsers ? 0666 : 0644);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes);
    // fchmod sets 0666 on the file itself, as the open mode is reduced by the umask.
    if (ok && sharedWithAllUsers)
        ok = ::fchmod(fd, 0666) == 0;
    ok = ok && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    // After a successful rename the temporary name no longer exists, so it is removed only on
    // failure.
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}
