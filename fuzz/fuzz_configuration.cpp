// Fuzzes the configuration reader: every input ends as Loaded or Damaged without a fault; a
// loaded file is written back byte for byte (reserved words as 0), a damaged one changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "settings/Configuration.h"

namespace {

// A private folder for the file-level reader, removed at exit (kept alive until then).
const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path* const folder = [] {
        std::string tmpl = "/tmp/mervolan-fuzz-config-XXXXXX";
        if (::mkdtemp(tmpl.data()) == nullptr)
            std::abort();
        auto* path = new std::filesystem::path(tmpl);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(WorkFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    GameState state;
    const std::string untouched = EncodeConfiguration(state);
    const ConfigLoadOutcome outcome = DecodeConfiguration(bytes, state);
    if (outcome == ConfigLoadOutcome::Loaded) {
        std::string expected = bytes;
        std::memset(expected.data() + 96, 0, 28); // reserved words 25..31
        if (EncodeConfiguration(state) != expected)
            std::abort();
    } else if (outcome != ConfigLoadOutcome::Damaged || EncodeConfiguration(state) != untouched) {
        std::abort();
    }

    // The same bytes read from a file give the same outcome.
    // (A plain write: the fuzzer needs no flush to disk.)
    std::FILE* file = std::fopen((WorkFolder() / "Mervolan.mcf").c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0)
        std::abort();
    GameState fromFile;
    if (LoadConfiguration(WorkFolder(), fromFile) != outcome)
        std::abort();
    return 0;
}
