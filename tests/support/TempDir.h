// A fresh folder under /tmp for a test, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = "/tmp/mervolan-test-XXXXXX";
        if (::mkdtemp(tmpl.data()) != nullptr)
            path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Folders a test made read-only must become writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // A sub-folder of the given name, made when missing.
    std::filesystem::path Sub(const std::string& name) const {
        std::filesystem::create_directories(path / name);
        return path / name;
    }
};
