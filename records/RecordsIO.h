// File helpers shared by the records file, the archive and synchronization: several ranges
// written in place with one flush, a copy that never overwrites, removing a file entry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/BinaryIO.h"

// One piece to write: the offset in the file and the bytes.
using ByteRange = std::pair<std::uintmax_t, std::string>;

// Writes the ranges into an existing regular file in place: one open, every write checked,
// one flush and a checked close. The file keeps its size as long as the ranges lie inside it.
WriteResult WriteRangesAt(const std::filesystem::path& path, const std::vector<ByteRange>& ranges,
                          LinkPolicy links = LinkPolicy::Follow);

// Copies the regular file `from` (at most maxBytes) to `to`, which must not exist: the copy is
// written to a temporary file in the target's folder and moved into place without replacing
// anything. False when the target exists or any step fails; nothing is left behind then.
bool CopyFileNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::uintmax_t maxBytes);

// Removes a file or a symbolic link (never following it). True when nothing is left at the
// path; false when the entry is a folder or cannot be removed.
bool RemoveFileEntry(const std::filesystem::path& path);
