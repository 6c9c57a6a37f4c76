// The data folders: first-run copies that never overwrite, failures with and without message 12,
// and the shared common folder, where no planted symbolic link may be followed.
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "core/BinaryIO.h"
#include "records/Folders.h"
#include "settings/Messages.h"

namespace fs = std::filesystem;

static void PrintTo(PrepareOutcome o, std::ostream* os) {
    constexpr const char* kNames[] = {"Ready", "Unavailable", "CopyFailed"};
    *os << kNames[static_cast<int>(o)];
}

namespace {

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(ReplaceFileAtomically(file, bytes));
}

std::string ReadFile(const fs::path& file) {
    return ReadFileBytes(file, 1 << 20).value_or("<missing>");
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Names in a folder, to see that nothing else (no temporary file) is left behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

const std::set<std::string> kAllFiles = {"Mervolan.mar", "Mervolan.mdt", "Mervolan.mcf", "Data"};
const std::set<std::string> kAllGames = {"First_game.mvg",
                                         "Majstrovstva_Slovenska_v_hre_MASTER_MIND.mvg",
                                         "Prva_hra.mvg", "World_MASTER_MIND_Championship.mvg"};

// A program folder with every delivered file, a per-user base that does not exist yet and an
// existing common base whose maker's folder the install step made writable for every user.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(root.path.empty());
        program = root.path / "program";
        WriteFile(program / "Mervolan.mar", std::string(5000, 'a'));
        WriteFile(program / "Mervolan.mdt", "records v1");
        WriteFile(program / "Mervolan.mcf", "config v1");
        for (const std::string& game : kAllGames)
            WriteFile(program / "Data" / game, "game " + game);
        bases.perUser = root.path / "home" / ".local" / "share";
        bases.common = root.path / "varlib";
        fs::create_directories(*bases.common / "Velkor");
        ::chmod((*bases.common / "Velkor").c_str(), 0777);
        userTarget = *bases.perUser / "Velkor" / "Mervolan.dat";
        commonTarget = *bases.common / "Velkor" / "Mervolan.dat";
    }

    PrepareOutcome Prepare(FolderKind kind, const fs::path& current) {
        return PrepareFolder(kind, state, bases, current);
    }

    TempDir root;
    fs::path program;
    FolderBases bases;
    fs::path userTarget;
    fs::path commonTarget;
    GameState state;
};

} // namespace

TEST_F(FoldersTest, FirstRunCopiesEveryDeliveredFile) {
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_EQ(state.sDataFolder, userTarget.string());
    ASSERT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Ready);
    EXPECT_EQ(state.sCommonFolder, commonTarget.string());

    for (const fs::path& target : {userTarget, commonTarget}) {
        EXPECT_EQ(Names(target), kAllFiles) << target;
        EXPECT_EQ(Names(target / "Data"), kAllGames) << target;
        EXPECT_EQ(ReadFile(target / "Mervolan.mar"), std::string(5000, 'a'));
        EXPECT_EQ(ReadFile(target / "Mervolan.mdt"), "records v1");
        EXPECT_EQ(ReadFile(target / "Mervolan.mcf"), "config v1");
        EXPECT_EQ(ReadFile(target / "Data" / "Prva_hra.mvg"), "game Prva_hra.mvg");
    }
    // The per-user base was created for the user only.
    EXPECT_EQ(Mode(*bases.perUser), 0700u);
    // The common folders and files are writable by every user.
    for (const fs::path& folder : {*bases.common / "Velkor", commonTarget, commonTarget / "Data"})
        EXPECT_EQ(Mode(folder), 0777u) << folder;
    EXPECT_EQ(Mode(commonTarget / "Mervolan.mdt"), 0666u);
    EXPECT_EQ(Mode(commonTarget / "Data" / "First_game.mvg"), 0666u);
    EXPECT_EQ(MessageAfterPrepare(PrepareOutcome::Ready), kNoMessage);
}

TEST_F(FoldersTest, LaterRunsCopyNothingAndRecopyADeletedFile) {
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    WriteFile(program / "Mervolan.mdt", "records v2");
    WriteFile(program / "Mervolan.mcf", "config v2");
    WriteFile(program / "Data" / "Prva_hra.mvg", "changed");

    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mdt"), "records v1");
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mcf"), "config v1");
    EXPECT_EQ(ReadFile(userTarget / "Data" / "Prva_hra.mvg"), "game Prva_hra.mvg");

    // The user's deleted records come back from the program folder; nothing else changes.
    fs::remove(userTarget / "Mervolan.mdt");
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mdt"), "records v2");
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mcf"), "config v1");

    // Without a delivered records file none appears (the built-in records apply later).
    fs::remove(userTarget / "Mervolan.mdt");
    fs::remove(program / "Mervolan.mdt");
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_FALSE(fs::exists(userTarget / "Mervolan.mdt"));
}

TEST_F(FoldersTest, MissingDeliveredFilesAreSimplySkipped) {
    const fs::path bare = root.path / "bare";
    WriteFile(bare / "Mervolan.mdt", "only records");
    ASSERT_EQ(Prepare(FolderKind::User, bare), PrepareOutcome::Ready);
    EXPECT_EQ(Names(userTarget), (std::set<std::string>{"Mervolan.mdt", "Data"}));
    EXPECT_TRUE(Names(userTarget / "Data").empty());
}

TEST_F(FoldersTest, DataSubfolderFailureAfterTheDataFolderWasSet) {
    WriteFile(userTarget / "Data", "a file where the folder belongs");
    EXPECT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Unavailable);
    EXPECT_EQ(state.sDataFolder, userTarget.string());
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mdt"), "records v1");
    EXPECT_EQ(MessageAfterPrepare(PrepareOutcome::Unavailable), kNoMessage);
}

TEST_F(FoldersTest, NoBaseMeansUnavailableAndTheFieldStays) {
    state.sDataFolder = "before";
    state.sCommonFolder = "before";
    const FolderBases none;
    EXPECT_EQ(PrepareFolder(FolderKind::User, state, none, program), PrepareOutcome::Unavailable);
    EXPECT_EQ(PrepareFolder(FolderKind::Common, state, none, program), PrepareOutcome::Unavailable);
    EXPECT_EQ(state.sDataFolder, "before");
    EXPECT_EQ(state.sCommonFolder, "before");
    EXPECT_FALSE(LocateSpecialFolder(FolderKind::RefillCommon, bases, state));
}

TEST_F(FoldersTest, CommonBaseIsNeverCreatedNorUsedWhenReadOnly) {
    bases.common = root.path / "missing" / "lib";
    EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Unavailable);
    EXPECT_FALSE(fs::exists(root.path / "missing"));

    // Without the maker's folder of the install step there is no common folder, even where the
    // program could create one (as root).
    bases.common = root.path / "bare";
    fs::create_directory(*bases.common);
    EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Unavailable);
    EXPECT_TRUE(Names(*bases.common).empty());

    // A base without write permission (root included) gets no maker's folder.
    bases.common = root.path / "readonly";
    fs::create_directory(*bases.common);
    ASSERT_EQ(::chmod(bases.common->c_str(), 0555), 0);
    EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Unavailable);
    EXPECT_TRUE(Names(*bases.common).empty());

    // An existing common folder that is read-only is not used either.
    ASSERT_EQ(::chmod(bases.common->c_str(), 0755), 0);
    fs::create_directories(*bases.common / "Velkor" / "Mervolan.dat");
    ASSERT_EQ(::chmod((*bases.common / "Velkor" / "Mervolan.dat").c_str(), 0555), 0);
    EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Unavailable);
    EXPECT_TRUE(Names(*bases.common / "Velkor" / "Mervolan.dat").empty());
}

// Another user of the computer may plant a link anywhere in the common folder.
TEST_F(FoldersTest, LinksPlantedInTheCommonFolderAreNotFollowed) {
    const fs::path victim = root.path / "victim";
    struct Case {
        const char* name;
        fs::path link; // replaced by a link to the victim folder
    };
    const Case cases[] = {
        {"maker's folder", *bases.common / "Velkor"},
        {"program's folder", commonTarget},
        {"saved games", commonTarget / "Data"},
    };
    for (const Case& c : cases) {
        fs::remove_all(*bases.common / "Velkor");
        fs::remove_all(victim);
        fs::create_directories(victim);
        fs::create_directories(c.link.parent_path());
        fs::create_directory_symlink(victim, c.link);
        EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Unavailable) << c.name;
        EXPECT_TRUE(Names(victim).empty()) << c.name;
        EXPECT_TRUE(fs::is_symlink(c.link)) << c.name;
    }

    // A link in place of a file counts as a file of that name: nothing is written through it.
    fs::remove_all(*bases.common / "Velkor");
    fs::create_directories(commonTarget);
    WriteFile(victim / "secret", "victim's data");
    fs::create_symlink(victim / "secret", commonTarget / "Mervolan.mdt");
    fs::create_symlink(victim / "absent", commonTarget / "Mervolan.mar");
    EXPECT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Ready);
    EXPECT_EQ(ReadFile(victim / "secret"), "victim's data");
    EXPECT_FALSE(fs::exists(victim / "absent"));
    EXPECT_TRUE(fs::is_symlink(commonTarget / "Mervolan.mdt"));

    // Refilling a common folder that has become a link does nothing.
    fs::remove_all(*bases.common / "Velkor");
    fs::create_directories(*bases.common / "Velkor");
    fs::create_directory_symlink(victim, commonTarget);
    state.sCommonFolder = commonTarget.string();
    EXPECT_EQ(Prepare(FolderKind::RefillCommon, program), PrepareOutcome::Unavailable);
    EXPECT_EQ(Names(victim), (std::set<std::string>{"secret"}));
}

TEST_F(FoldersTest, TheUsersOwnLinksAreFollowed) {
    const fs::path elsewhere = root.path / "other-disk";
    fs::create_directories(elsewhere);
    fs::create_directories(*bases.perUser);
    fs::create_directory_symlink(elsewhere, *bases.perUser / "Velkor");
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_EQ(ReadFile(elsewhere / "Mervolan.dat" / "Mervolan.mdt"), "records v1");
}

TEST_F(FoldersTest, RefillSeedsTheCommonFolderFromTheUsersFiles) {
    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    ASSERT_EQ(Prepare(FolderKind::Common, program), PrepareOutcome::Ready);
    WriteFile(userTarget / "Mervolan.mdt", "user's records");
    fs::remove(commonTarget / "Mervolan.mdt");
    fs::remove(commonTarget / "Mervolan.mar");
    fs::remove(commonTarget / "Data" / "Prva_hra.mvg");

    ASSERT_EQ(Prepare(FolderKind::RefillCommon, userTarget), PrepareOutcome::Ready);
    EXPECT_EQ(state.sCommonFolder, commonTarget.string());
    EXPECT_EQ(ReadFile(commonTarget / "Mervolan.mdt"), "user's records");
    EXPECT_EQ(ReadFile(commonTarget / "Mervolan.mar"), std::string(5000, 'a'));
    EXPECT_EQ(ReadFile(commonTarget / "Data" / "Prva_hra.mvg"), "game Prva_hra.mvg");
    EXPECT_EQ(Mode(commonTarget / "Mervolan.mdt"), 0666u);

    state.sCommonFolder.clear();
    EXPECT_EQ(Prepare(FolderKind::RefillCommon, userTarget), PrepareOutcome::Unavailable);
}

// A copy that fails half-way (here: a file-size limit below the archive's size) is message 12,
// and no short file is left under the real name to be kept forever by later runs.
TEST_F(FoldersTest, FailedCopyGivesMessage12AndLeavesNoPartialFile) {
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const PrepareOutcome outcome = Prepare(FolderKind::User, program);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, PrepareOutcome::CopyFailed);
    EXPECT_EQ(MessageAfterPrepare(outcome), kMsgCannotSave);
    EXPECT_TRUE(Names(userTarget).empty());
    EXPECT_NE(state.sDataFolder, userTarget.string()); // not set before the copies are in place

    ASSERT_EQ(Prepare(FolderKind::User, program), PrepareOutcome::Ready);
    EXPECT_EQ(ReadFile(userTarget / "Mervolan.mar"), std::string(5000, 'a'));
}

TEST(FolderBases, FromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<fs::path> perUser;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/me"}, {"HOME", "/home/me"}}, fs::path("/data/me")},
        {{{"HOME", "/home/me"}}, fs::path("/home/me/.local/share")},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/me"}}, fs::path("/home/me/.local/share")},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/me"}}, fs::path("/home/me/.local/share")},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const FolderBases b = FolderBasesFrom([&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            if (it == c.env.end())
                return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(b.perUser, c.perUser);
        EXPECT_EQ(b.common, fs::path("/var/lib"));
    }
}

TEST(FolderBases, LocateSpecialFolderFillsTheField) {
    GameState state;
    const FolderBases bases{fs::path("/u"), fs::path("/c")};
    EXPECT_TRUE(LocateSpecialFolder(FolderKind::User, bases, state));
    EXPECT_EQ(state.sDataFolder, "/u");
    EXPECT_TRUE(LocateSpecialFolder(FolderKind::Common, bases, state));
    EXPECT_EQ(state.sCommonFolder, "/c");
}
