// Fuzz target of the records file reader: any bytes end in a table whose values are in range
// and which the writer stores and reads back unchanged, or in the file being ignored.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/GameTable.h"
#include "records/RecordsFile.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// A folder of this process for the file-level check, removed at exit.
struct WorkFolder {
    std::filesystem::path path;
    WorkFolder() {
        char tmpl[] = "/tmp/fuzz-records-XXXXXX";
        Require(mkdtemp(tmpl) != nullptr);
        path = tmpl;
    }
    ~WorkFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void CheckTable(const GameTableArray& table) {
    for (const GameEntry& e : table) {
        Require(e.iNumber >= 1 && e.iNumber <= kGameCount);
        Require(e.iDifficulty >= 1 && e.iDifficulty <= 13);
        Require(e.iRecordRow <= kMaxRows && e.iRecordScore <= 9999);
        Require(!e.bArchived);
    }
    // Stored again and read back: the same table.
    const std::string image = RecordsImage(table);
    Require(image.size() == kRecordsFileSize);
    const std::optional<GameTableArray> again = ParseRecordsFile(image);
    Require(again.has_value());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const GameEntry& a = table[i];
        const GameEntry& b = (*again)[i];
        Require(a.iNumber == b.iNumber && a.iDifficulty == b.iDifficulty &&
                a.iRecordRow == b.iRecordRow && a.iRecordScore == b.iRecordScore);
        Require(a.sRecordTime == b.sRecordTime && a.sHolder == b.sHolder && a.sKey == b.sKey);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The bytes as a file of their own size, and laid over a valid file so that mutations
    // reach the values of every record.
    std::string overlaid = RecordsImage(BuiltInGameTable());
    overlaid.replace(0, std::min(input.size(), overlaid.size()), input.substr(0, overlaid.size()));
    for (const std::string_view bytes : {input, std::string_view(overlaid)}) {
        const std::optional<GameTableArray> table = ParseRecordsFile(bytes);
        if (!table)
            continue;
        Require(bytes.size() == kRecordsFileSize);
        CheckTable(*table);
    }

    // Through a real file: loaded exactly when the reader accepts the bytes, else the table
    // stays as it was.
    static const WorkFolder work;
    const std::filesystem::path& folder = work.path;
    {
        std::ofstream out(folder / "Mervolan.mdt", std::ios::binary | std::ios::trunc);
        out.write(overlaid.data(), static_cast<std::streamsize>(overlaid.size()));
    }
    GameTableArray table = BuiltInGameTable();
    const RecordsFileState state = LoadRecords(folder, folder, table);
    const bool accepted = ParseRecordsFile(overlaid).has_value();
    Require(state == (accepted ? RecordsFileState::Loaded : RecordsFileState::Ignored));
    if (!accepted)
        Require(table[0].iRecordScore == BuiltInGameTable()[0].iRecordScore);
    return 0;
}
