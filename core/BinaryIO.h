// Little-endian byte buffers and the checked file operations every file format uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Appends little-endian values to a byte string.
class ByteWriter {
public:
    void PutU8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void PutU16(std::uint16_t v) {
        PutU8(static_cast<std::uint8_t>(v & 0xFF));
        PutU8(static_cast<std::uint8_t>(v >> 8));
    }
    void PutI16(std::int16_t v) { PutU16(static_cast<std::uint16_t>(v)); }
    void PutU32(std::uint32_t v) {
        PutU16(static_cast<std::uint16_t>(v & 0xFFFF));
        PutU16(static_cast<std::uint16_t>(v >> 16));
    }
    void PutI32(std::int32_t v) { PutU32(static_cast<std::uint32_t>(v)); }
    // Exactly width bytes: the text, then fill bytes up to the width (cut when longer).
    void PutFixed(std::string_view text, std::size_t width, char fill = '\0') {
        for (std::size_t i = 0; i < width; ++i)
            bytes_.push_back(i < text.size() ? text[i] : fill);
    }
    void PutBytes(std::string_view b) { bytes_.append(b); }
    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Reads little-endian values from a byte string; a read past the end sets Failed and yields 0.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t GetU8() {
        if (pos_ + 1 > bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::uint16_t GetU16() {
        const std::uint16_t lo = GetU8();
        const std::uint16_t hi = GetU8();
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }
    std::int16_t GetI16() { return static_cast<std::int16_t>(GetU16()); }
    std::uint32_t GetU32() {
        const std::uint32_t lo = GetU16();
        const std::uint32_t hi = GetU16();
        return lo | (hi << 16);
    }
    std::int32_t GetI32() { return static_cast<std::int32_t>(GetU32()); }
    std::string GetBytes(std::size_t n) {
        if (pos_ + n > bytes_.size()) {
            failed_ = true;
            pos_ = bytes_.size();
            return std::string(n, '\0');
        }
        std::string out(bytes_.substr(pos_, n));
        pos_ += n;
        return out;
    }
    void Seek(std::size_t pos) { pos_ = pos; }
    std::size_t Position() const { return pos_; }
    bool Failed() const { return failed_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// A file without any write permission bit counts as read-only (also for root), the way the
// game's "read-only attribute" messages expect.
//
// How a file may be opened. Files of the shared common folder are untrusted: they are opened
// without following a symbolic link and only when they are regular files.
enum class LinkPolicy { Follow, NoFollow };

// Writes every byte to an open descriptor, retrying after interruptions; false on any error.
bool WriteAll(int fd, std::string_view bytes);

// Size of a regular file; nullopt when it is missing or not a regular file (no link followed
// with NoFollow).
std::optional<std::uintmax_t> RegularFileSize(const std::filesystem::path& path,
                                              LinkPolicy links = LinkPolicy::Follow);

// The whole content of a regular file of at most maxBytes; nullopt when it is missing, not a
// regular file, larger, or unreadable.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                         LinkPolicy links = LinkPolicy::Follow);

// Outcome of opening an existing file for writing in place.
enum class WriteResult { Ok, OpenFailed, WriteFailed };

// Writes bytes at an offset of an existing regular file, in place. Every write and the close
// are checked.
WriteResult WriteFileAt(const std::filesystem::path& path, std::uintmax_t offset,
                        std::string_view bytes, LinkPolicy links = LinkPolicy::Follow);

// True when the existing regular file can be opened for writing (it is not read-only).
bool CanOpenForWriting(const std::filesystem::path& path, LinkPolicy links = LinkPolicy::Follow);

// Creates or replaces a whole file: the bytes go to a temporary file in the same folder, which
// is flushed and renamed into place, so a reader never sees a half-written file. A read-only
// file is not replaced. A shared file is made readable and writable by every user.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           bool sharedWithAllUsers = false);
