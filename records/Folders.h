// The per-user data folder and the common folder: where they are, and the first-run copies.
//
// Layout below a base folder:
//   base/Velkor                        the maker's folder
//   base/Velkor/Mervolan.dat           the program's folder: Mervolan.mcf, .mdt, .mar
//   base/Velkor/Mervolan.dat/Data      saved games (*.mvg), with the four example games
//
// On Linux the per-user base is $XDG_DATA_HOME, else $HOME/.local/share (created with mode 0700
// when missing); the common base is /var/lib, whose Velkor folder the install step makes writable
// for every user (without it there is no common folder). The common folder is shared by every user:
// it is never created through a symbolic link, its folders are created with mode 0777 and the files
// copied into it get mode 0666, so that the other users can share them.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/GameState.h"

enum class FolderKind {
    Common = 0,      // the common folder under the common base
    User = 1,        // the per-user data folder under the per-user base
    RefillCommon = 2 // refill the existing common folder (sCommonFolder) after synchronization
                     // removed damaged files
};

enum class PrepareOutcome {
    Ready,       // the folder, its "Data" subfolder and the copies are in place
    Unavailable, // no base, or a folder that cannot be created or used: no message
    CopyFailed   // an unexpected failure while copying: message 12
};

// The two application-data bases; nullopt when the system gives none.
struct FolderBases {
    std::optional<std::filesystem::path> perUser;
    std::optional<std::filesystem::path> common;
};

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The bases from an environment: perUser from XDG_DATA_HOME when it is an absolute path, else
// HOME + "/.local/share" when HOME is absolute; common is always /var/lib.
FolderBases FolderBasesFrom(const EnvLookup& getEnv);

// The bases of this process's environment.
FolderBases SystemFolderBases();

// The example games delivered in the program's "Data" folder, in copying order.
inline constexpr std::array<const char*, 4> kExampleGames = {
    "First_game.mvg", "Majstrovstva_Slovenska_v_hre_MASTER_MIND.mvg", "Prva_hra.mvg",
    "World_MASTER_MIND_Championship.mvg"};
inline constexpr const char* kSavedGamesFolderName = "Data";

// Kind Common puts the common base into sCommonFolder, kind User the per-user base into
// sDataFolder; false (field unchanged) when there is no such base. Kind RefillCommon: false.
bool LocateSpecialFolder(FolderKind kind, const FolderBases& bases, GameState& state);

// Prepares a folder and copies into it, from currentFolder, the archive, the records and the
// configuration, then "Data"/ the four example games; a copy is made only when the source exists
// and the target holds nothing of that name (nothing is ever overwritten). Kind User creates
// base/Velkor/Mervolan.dat when missing, kind Common only Mervolan.dat inside an existing Velkor;
// currentFolder is then the program folder. Kind RefillCommon uses sCommonFolder as it stands;
// currentFolder is then the data folder. The folder field (sCommonFolder or sDataFolder) is set to
// the target after the three files are copied, before "Data" is made, so a failure there still
// leaves it set.
PrepareOutcome PrepareFolder(FolderKind kind, GameState& state, const FolderBases& bases,
                             const std::filesystem::path& currentFolder);

// The message to show after preparing: 12 for CopyFailed, else kNoMessage.
int MessageAfterPrepare(PrepareOutcome outcome);
