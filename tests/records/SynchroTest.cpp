// Records synchronization between two users' data folders and one common folder: what moves in
// which direction, damaged and planted common files, the lock file, progress, failures, and two
// processes synchronizing at the same moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "FakeClock.h"
#include "RecordsTestSupport.h"
#include "core/BinaryIO.h"
#include "core/GameTable.h"
#include "records/Archive.h"
#include "records/RecordsFile.h"
#include "records/Synchro.h"

using namespace records_test;

namespace {

// One synchronizing user: their own data folder, their own copy of the game table (starting from
// the built-in one), and the per-game directions that Synchronize fills and reads.
struct User {
    fs::path data;
    GameTableArray table = BuiltInGameTable();
    SyncDirections directions{};
};

// What the folder preparation of kind 2 does: copies the user's archive and records into the
// common folder where they are missing, readable and writable by every user.
bool RefillFrom(const fs::path& data, const fs::path& common) {
    for (const char* name : {"Mervolan.mar", "Mervolan.mdt"}) {
        // A user without this file has nothing to copy. symlink_status counts any existing entry
        // in the common folder, including a dangling or planted link, as present, so the refill
        // never writes through a link.
        if (!fs::exists(data / name) || fs::exists(fs::symlink_status(common / name)))
            continue;
        // A failed copy stops the refill at once, and the callback then reports failure; a file
        // copied before it stays in the common folder.
        if (!ReplaceFileAtomically(common / name, ReadAll(data / name), true))
            return false;
    }
    // Also true when nothing needed copying, for example when both common files already exist.
    return true;
}

// Each test gets a fresh temporary tree holding a program folder, a common folder and two user
// data folders, so no files carry over between tests.
class SynchroTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path program = dir.Sub("program");
    fs::path common = dir.Sub("common");
    // The lock is a file inside the common folder itself; tests plant it, age it, hold it or
    // replace it with a link.
    fs::path lock = common / "Mervolan.tmp";
    User alice{dir.Sub("alice")};
    User bob{dir.Sub("bob")};
    // Sync reads calendarSeconds to judge a lock's age, and waits are added to sleptMs instead of
    // really sleeping.
    FakeClock clock;
    std::vector<int> progress;
    // Setting this to false makes the refill callback fail without touching any files, which
    // drives the message 12 path.
    bool refillWorks = true;

    // Files created during a test get real modification times, so the fake clock starts at the
    // real time; otherwise fresh files would look stale or dated in the future.
    void SetUp() override { clock.calendarSeconds = std::time(nullptr); }

    // The refill lambda captures the user by reference, so the User must outlive the returned
    // setup. It copies only that user's files.
    SyncSetup SetupFor(User& u) {
        return SyncSetup{
            .bSyncAvailable = true,
            .dataFolder = u.data,
            .commonFolder = common,
            .programFolder = program,
            .clock = clock,
            .refillCommon = [this, &u] { return refillWorks && RefillFrom(u.data, common); },
            .progress = [this](int value) { progress.push_back(value); },
        };
    }

    // Game 0 is the run over every game, as most tests use it. A game number such as 8 limits the
    // run to that game's record and slot.
    SyncOutcome Sync(User& u, int game = 0) {
        const SyncSetup setup = SetupFor(u);
        return Synchronize(game, setup, u.table, u.directions);
    }

    // WriteNewRecord both stores the record and archives the won game. A failed ASSERT here only
    // leaves this helper, so the calling test goes on.
    static void Win(User& u, int game, int score, const std::string& name) {
        ASSERT_TRUE(
            WriteNewRecord(u.data, WonGame(game, score, name, u.table), TrayBlocks{}, u.table)
                .Ok());
    }

    // A record written while the archive is read-only: stored without its record game.
    static void WinWithoutArchive(User& u, int game, int score, const std::string& name) {
        // A missing archive is first created empty, so there is a file to make read-only.
        if (!fs::exists(u.data / "Mervolan.mar"))
            WriteAll(u.data / "Mervolan.mar", HandEmptyArchive(u.table));
        MakeReadOnly(u.data / "Mervolan.mar");
        // With the archive read-only the record is still written but the result carries message 3.
        // Permissions are restored afterwards so that later syncs can write the archive.
        EXPECT_EQ(WriteNewRecord(u.data, WonGame(game, score, name, u.table), TrayBlocks{}, u.table)
                      .iMessage,
                  3);
        ::chmod((u.data / "Mervolan.mar").c_str(), 0644);
    }

    std::string Common(const char* name) const { return ReadAll(common / name); }

    // Sets both the access and modification times of the lock to the clock minus the given
    // seconds; a negative age dates the lock in the future. AT_SYMLINK_NOFOLLOW stamps a link
    // itself, not its target.
    void SetLockAge(double seconds) {
        const double when = static_cast<double>(clock.calendarSeconds) - seconds;
        timespec times[2];
        times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(when);
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(::utimensat(AT_FDCWD, lock.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
};

} // namespace

// Bob syncs first into an empty common folder, so the refill copies his files there. Alice then
// takes his game 7 and sends her game 5, but not game 9, whose game was never archived.
TEST_F(SynchroTest, RecordsMoveBothWaysOnlyWithTheirArchivedGames) {
    Win(alice, 5, 9000, "Alica");
    WinWithoutArchive(alice, 9, 9100, "Alica");
    Win(bob, 7, 9200, "Bob");
    // Table entries are indexed by game number minus one: game 5 is [4], game 9 is [8].
    ASSERT_TRUE(alice.table[4].bArchived);
    ASSERT_FALSE(alice.table[8].bArchived);

    ASSERT_TRUE(Sync(bob).bOk); // the first one fills the common folder with his files
    EXPECT_EQ(Common("Mervolan.mdt"), ReadAll(bob.data / "Mervolan.mdt"));

    ASSERT_TRUE(Sync(alice).bOk);
    EXPECT_EQ(alice.table[6].iRecordScore, 9200);
    EXPECT_EQ(alice.table[6].sHolder, "Bob       ");
    EXPECT_TRUE(alice.table[6].bArchived);
    const std::string commonRecords = Common("Mervolan.mdt");
    // The records file has 34 bytes per game with the score as a 16-bit value at offset 14, so
    // game 5's score sits at 34 * 4 + 14 = 150.
    EXPECT_EQ(U16At(commonRecords, 34 * 4 + 14), 9000);
    EXPECT_EQ(U16At(commonRecords, 34 * 8 + 14), 0); // no archived game: not shared
    // Archive slots are 592 bytes each; game 5's slot starts at 592 * 4 = 2368.
    EXPECT_EQ(Common("Mervolan.mar").substr(592 * 4, 592),
              ReadAll(alice.data / "Mervolan.mar").substr(592 * 4, 592));

    ASSERT_TRUE(Sync(bob).bOk);
    EXPECT_EQ(bob.table[4].iRecordScore, 9000);
    EXPECT_TRUE(bob.table[4].bArchived);
    EXPECT_EQ(bob.table[8].iRecordScore, 0);
    ArchivedGame game;
    EXPECT_TRUE(LoadArchiveSlot(bob.data, 4, bob.table, game).Ok());
    EXPECT_EQ(game.sHolder, "Alica     ");
    // The two records files now differ only in Alice's unshared game 9.
    std::string expected = ReadAll(bob.data / "Mervolan.mdt");
    // Bob's records with Alice's 34-byte entry for game 9 spliced in at offset 272.
    expected.replace(34 * 8, 34, ReadAll(alice.data / "Mervolan.mdt").substr(34 * 8, 34));
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mdt"), expected);
}

// With equal scores neither side takes the other's record, so Alice's files stay byte for byte and
// keep her as holder.
TEST_F(SynchroTest, EqualScoresStayOnBothSides) {
    Win(alice, 3, 9500, "Alica");
    Win(bob, 3, 9500, "Bob");
    ASSERT_TRUE(Sync(bob).bOk);
    const std::string aliceRecords = ReadAll(alice.data / "Mervolan.mdt");
    const std::string aliceArchive = ReadAll(alice.data / "Mervolan.mar");
    ASSERT_TRUE(Sync(alice).bOk);
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mdt"), aliceRecords);
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mar"), aliceArchive);
    EXPECT_EQ(Common("Mervolan.mdt"), ReadAll(bob.data / "Mervolan.mdt"));
    EXPECT_EQ(alice.table[2].sHolder, "Alica     ");
}

// The common folder still holds the record after its local deletion, so the next sync brings it
// back along with its archived game.
TEST_F(SynchroTest, ADeletedRecordComesBackFromTheCommonFolder) {
    Win(alice, 5, 9000, "Alica");
    ASSERT_TRUE(Sync(alice).bOk);
    ASSERT_TRUE(DeleteRecord(alice.data, 4, alice.table).Ok());
    ASSERT_TRUE(Sync(alice).bOk);
    EXPECT_EQ(alice.table[4].iRecordScore, 9000);
    EXPECT_TRUE(alice.table[4].bArchived);
}

TEST_F(SynchroTest, AUserWithoutFilesReceivesTheCommonRecords) {
    Win(bob, 7, 9200, "Bob");
    ASSERT_TRUE(Sync(bob).bOk);
    ASSERT_TRUE(Sync(alice).bOk);
    EXPECT_EQ(alice.table[6].iRecordScore, 9200);
    EXPECT_TRUE(alice.table[6].bArchived);
    // Full-size files: 192 games times 34 bytes is 6528, and 192 slots times 592 bytes is 113664.
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mdt").size(), 6528u);
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mar").size(), 113664u);
}

TEST_F(SynchroTest, SynchronizingOneGameTouchesOnlyItsRecordAndSlot) {
    Win(bob, 7, 9200, "Bob");
    Win(bob, 8, 9300, "Bob");
    Win(alice, 10, 9000, "Alica");
    ASSERT_TRUE(Sync(alice).bOk); // common = Alice's files
    ASSERT_TRUE(Sync(bob, 8).bOk);
    const std::string records = Common("Mervolan.mdt");
    // Only game 8 moved to the common folder; Bob's game 7 at 34 * 6 + 14 is still absent.
    EXPECT_EQ(U16At(records, 34 * 7 + 14), 9300);
    EXPECT_EQ(U16At(records, 34 * 6 + 14), 0);
    EXPECT_EQ(bob.table[9].iRecordScore, 0); // game 10 was not covered
}

// Each case refills the common folder from Bob, spoils one field or the size, and lets Alice sync.
// Damaged common files are replaced wholesale by hers, her own files stay as they were, and Bob's
// game 8 is not taken.
TEST_F(SynchroTest, DamagedCommonFilesAreReplacedByTheUsersFiles) {
    Win(alice, 5, 9000, "Alica");
    Win(bob, 8, 9100, "Bob");
    struct Case {
        const char* what;
        std::function<void(std::string& records, std::string& archive)> spoil;
    };
    // Size one byte short or long, the score of game 101, the difficulty field at offset 2 of game
    // 8's entry, and the 16-bit field at offset 1 of game 8's slot.
    const Case cases[] = {
        {"records of 6527 bytes", [](std::string& r, std::string&) { r.pop_back(); }},
        {"archive of 113665 bytes", [](std::string&, std::string& a) { a.push_back('\0'); }},
        {"a compared score of 10000",
         [](std::string& r, std::string&) { PutU16(r, 34 * 100 + 14, 10000); }},
        {"difficulty 14 of a record to take",
         [](std::string& r, std::string&) { PutU16(r, 34 * 7 + 2, 14); }},
        {"slot number 300 of a record to take",
         [](std::string&, std::string& a) { PutU16(a, 592 * 7 + 1, 300); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(common);
        fs::create_directories(common);
        ASSERT_TRUE(Sync(bob).bOk);
        std::string records = Common("Mervolan.mdt");
        std::string archive = Common("Mervolan.mar");
        c.spoil(records, archive);
        WriteAll(common / "Mervolan.mdt", records);
        WriteAll(common / "Mervolan.mar", archive);
        // Taken before the sync so the test can show that Alice's own records are unchanged by it.
        const std::string aliceRecords = ReadAll(alice.data / "Mervolan.mdt");

        EXPECT_TRUE(Sync(alice).bOk) << c.what;
        EXPECT_EQ(Common("Mervolan.mdt"), aliceRecords) << c.what;
        EXPECT_EQ(Common("Mervolan.mar"), ReadAll(alice.data / "Mervolan.mar")) << c.what;
        EXPECT_EQ(ReadAll(alice.data / "Mervolan.mdt"), aliceRecords) << c.what;
        EXPECT_EQ(alice.table[7].iRecordScore, 0) << c.what;
    }
}

// A record whose slot doesn't match it is skipped but does not count as damage: the common files
// stay as written, and a new user with no files receives nothing for game 8.
TEST_F(SynchroTest, ACommonRecordWithoutItsOwnRecordGameIsNotTaken) {
    Win(bob, 8, 9100, "Bob");
    struct Case {
        const char* what;
        std::function<void(std::string& records, std::string& archive)> spoil;
    };
    // Start of game 8's archive slot, 592 * 7 = 4144.
    const std::size_t slot = 592 * 7;
    const Case cases[] = {
        {"empty slot", [&](std::string&, std::string& a) { a[slot] = 0; }},
        {"slot time differs", [&](std::string&, std::string& a) { a[slot + 14] ^= 1; }},
        {"slot score differs", [&](std::string&, std::string& a) { PutU16(a, slot + 15, 9099); }},
        {"cube 30 on the board", [&](std::string&, std::string& a) { PutU16(a, slot + 120, 30); }},
        {"record of game 9 in place of game 8",
         [&](std::string& r, std::string& a) {
             // Record entry and slot agree with each other but both name game 9 at game 8's
             // position.
             PutU16(r, 34 * 7, 9);
             PutU16(a, slot + 1, 9);
         }},
        {"key of another game",
         [&](std::string& r, std::string& a) {
             // The same 8-byte value replaces the key field at offset 26 of the record entry and
             // offset 27 of the slot, so only the key no longer belongs to game 8.
             r.replace(34 * 7 + 26, 8, Shifted("825_aKNb", 8, kKey));
             a.replace(slot + 27, 8, Shifted("825_aKNb", 8, kKey));
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(common);
        fs::create_directories(common);
        ASSERT_TRUE(Sync(bob).bOk);
        std::string records = Common("Mervolan.mdt");
        std::string archive = Common("Mervolan.mar");
        c.spoil(records, archive);
        WriteAll(common / "Mervolan.mdt", records);
        WriteAll(common / "Mervolan.mar", archive);
        // A new user per case, with a folder named after the case index, who has no files and
        // would receive whatever the sync takes.
        User carol{dir.Sub(std::string("carol-") + std::to_string(&c - cases))};
        ASSERT_TRUE(Sync(carol).bOk) << c.what;
        EXPECT_EQ(carol.table[7].iRecordScore, 0) << c.what;
        EXPECT_EQ(Common("Mervolan.mdt"), records) << c.what; // not damage: nothing replaced
    }
}

// The common files are links to Bob's files. After Alice syncs, Bob's files are unchanged, the
// links are regular files holding Alice's records, and nothing of Bob's was taken.
TEST_F(SynchroTest, PlantedLinksInTheCommonFolderAreNeverFollowed) {
    Win(alice, 5, 9000, "Alica");
    Win(bob, 8, 9100, "Bob");
    // Links to Bob's own files: through them Alice's synchronization would write into Bob's.
    fs::create_symlink(bob.data / "Mervolan.mdt", common / "Mervolan.mdt");
    fs::create_symlink(bob.data / "Mervolan.mar", common / "Mervolan.mar");
    const std::string bobRecords = ReadAll(bob.data / "Mervolan.mdt");
    const std::string bobArchive = ReadAll(bob.data / "Mervolan.mar");

    ASSERT_TRUE(Sync(alice).bOk);
    EXPECT_EQ(ReadAll(bob.data / "Mervolan.mdt"), bobRecords);
    EXPECT_EQ(ReadAll(bob.data / "Mervolan.mar"), bobArchive);
    EXPECT_EQ(alice.table[7].iRecordScore, 0);
    EXPECT_FALSE(fs::is_symlink(common / "Mervolan.mdt"));
    EXPECT_FALSE(fs::is_symlink(common / "Mervolan.mar"));
    EXPECT_EQ(Common("Mervolan.mdt"), ReadAll(alice.data / "Mervolan.mdt"));
}

// The lock path is a dangling link. While young it counts as a busy lock and the target is never
// created; once it is older than the limit it is removed as the link itself.
TEST_F(SynchroTest, ALinkPlantedAsTheLockIsNeitherFollowedNorTrustedLong) {
    Win(alice, 5, 9000, "Alica");
    const fs::path victim = dir.path / "victim";
    fs::create_symlink(victim, lock);

    const SyncOutcome busy = Sync(alice);
    EXPECT_FALSE(busy.bOk);
    EXPECT_TRUE(busy.bLockBusy);
    EXPECT_FALSE(fs::exists(victim));

    // The link's own time is the real time of its creation, so advancing the fake clock by 200
    // seconds ages it.
    clock.calendarSeconds += 200; // the link is now older than a lock may be
    EXPECT_TRUE(Sync(alice).bOk);
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
}

TEST_F(SynchroTest, AStaleLockIsRemoved) {
    Win(alice, 5, 9000, "Alica");
    // Both 104 seconds old and 104 seconds in the future count as stale: the lock is removed with
    // no wait at all.
    for (const double age : {104.0, -104.0}) { // left over, or dated in the future
        WriteAll(lock, "");
        SetLockAge(age);
        const SyncOutcome outcome = Sync(alice);
        EXPECT_TRUE(outcome.bOk) << age;
        EXPECT_EQ(clock.sleptMs, 0) << age;
        EXPECT_FALSE(fs::exists(lock)) << age;
    }
}

// At 103 seconds the lock is still fresh: twenty waits of 300 ms on the fake clock, then a busy
// result with no message, the lock left in place and nothing written.
TEST_F(SynchroTest, AFreshLockMakesItWaitTwentyTimesAndGiveUp) {
    Win(alice, 5, 9000, "Alica");
    WriteAll(lock, "");
    SetLockAge(103.0);
    const SyncOutcome outcome = Sync(alice);
    EXPECT_FALSE(outcome.bOk);
    EXPECT_TRUE(outcome.bLockBusy);
    EXPECT_EQ(outcome.iMessage, -1); // skipped without a message
    EXPECT_EQ(clock.sleptMs, 20 * 300);
    EXPECT_TRUE(fs::exists(lock));
    EXPECT_FALSE(fs::exists(common / "Mervolan.mdt"));
}

// flock on a separate open description conflicts even within this process, so the held lock reads
// as busy despite its 500-second age; once it is closed, the old file is treated as stale.
TEST_F(SynchroTest, ALockHeldByARunningProgramIsNotRemovedEvenWhenOld) {
    Win(alice, 5, 9000, "Alica");
    WriteAll(lock, "");
    const int holder = ::open(lock.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    SetLockAge(500.0);
    EXPECT_TRUE(Sync(alice).bLockBusy);
    EXPECT_TRUE(fs::exists(lock));
    ::close(holder);
    EXPECT_TRUE(Sync(alice).bOk); // released: now it is just an old file
}

// Checks from inside the refill, while the lock must exist, that it is a regular file with mode
// 0666, then that it is gone after the sync.
TEST_F(SynchroTest, TheLockIsCreatedForEveryUserAndRemovedAfterwards) {
    Win(alice, 5, 9000, "Alica");
    bool seen = false;
    SyncSetup setup = SetupFor(alice);
    setup.refillCommon = [&] {
        struct stat st {};
        seen =
            ::lstat(lock.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0777) == 0666;
        return RefillFrom(alice.data, common);
    };
    EXPECT_TRUE(Synchronize(0, setup, alice.table, alice.directions).bOk);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(fs::exists(lock));
}

// After a first sync fills the common folder, each later run reports progress from 0 to 100
// without going back and passes through 9, 68 and 97.
TEST_F(SynchroTest, ProgressRunsThroughThePhasesFromZeroEachTime) {
    Win(alice, 5, 9000, "Alica");
    ASSERT_TRUE(Sync(alice).bOk);
    for (int run = 0; run < 2; ++run) { // "Štart" pressed twice
        progress.clear();
        ASSERT_TRUE(Sync(alice).bOk);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), 0);
        EXPECT_EQ(progress.back(), 100);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        for (const int phaseEnd : {9, 68, 97})
            EXPECT_NE(std::find(progress.begin(), progress.end(), phaseEnd), progress.end())
                << phaseEnd;
    }
    progress.clear();
    ASSERT_TRUE(Sync(alice, 192).bOk);
    // A single-game run for game 192 reports only the phase ends.
    EXPECT_EQ(progress, (std::vector<int>{0, 9, 68, 97, 100}));
}

// The refill failing, the common archive being read-only while a new record must go there, and a
// missing common folder all give message 12; the lock does not outlive the first two failures.
TEST_F(SynchroTest, FailuresShowMessage12AndFreeTheLock) {
    Win(alice, 5, 9000, "Alica");
    refillWorks = false;
    SyncOutcome outcome = Sync(alice);
    EXPECT_FALSE(outcome.bOk);
    EXPECT_EQ(outcome.iMessage, 12);
    EXPECT_FALSE(fs::exists(lock));

    // A common file that cannot be written while a record is to be copied there.
    refillWorks = true;
    ASSERT_TRUE(Sync(alice).bOk);
    Win(alice, 6, 9100, "Alica");
    MakeReadOnly(common / "Mervolan.mar");
    outcome = Sync(alice);
    EXPECT_EQ(outcome.iMessage, 12);
    EXPECT_FALSE(fs::exists(lock));

    // No common folder at all: the lock cannot be created.
    fs::remove_all(common);
    outcome = Sync(alice);
    EXPECT_EQ(outcome.iMessage, 12);
}

// With sync unavailable, nothing is created in the common folder, progress is never called and no
// message is given.
TEST_F(SynchroTest, NothingHappensWhenSynchronizationIsNotAvailable) {
    SyncSetup setup = SetupFor(alice);
    setup.bSyncAvailable = false;
    const SyncOutcome outcome = Synchronize(0, setup, alice.table, alice.directions);
    EXPECT_FALSE(outcome.bOk);
    EXPECT_EQ(outcome.iMessage, -1);
    EXPECT_TRUE(fs::is_empty(common));
    EXPECT_TRUE(progress.empty());
}

// Directions left at -1 from an earlier run must all be reset to 0 when the compare step refills
// an empty common folder.
TEST_F(SynchroTest, ARefillLeavesNoDirectionsOfAnEarlierRun) {
    alice.directions.fill(-1);
    SyncSetup setup = SetupFor(alice);
    SyncProgress bar(nullptr);
    ASSERT_TRUE(CompareWithCommon(0, setup, alice.table, alice.directions, bar).Ok());
    for (const std::int16_t d : alice.directions)
        EXPECT_EQ(d, 0);
}

// Both children block on the pipe until the parent closes its ends. The child closes its own write
// end first, otherwise read would never see end of file.
TEST_F(SynchroTest, TwoProcessesAtTheSameMomentLoseNothing) {
    // Alice wins games 30..34 and Bob games 40..44, each synchronizing after every record, both
    // at once. In the end the common folder must hold all ten records with their games.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    // Returns the child's pid in the parent; the child runs the loop below and leaves only through
    // _exit, which skips gtest's exit handlers and destructors in the copied process.
    auto run = [&](User& u, int firstGame, const char* name) -> pid_t {
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        ::close(gate[1]);
        char c;
        if (::read(gate[0], &c, 1) < 0) // returns when the parent closes the gate
            _exit(4);
        // Two processes wait on each other's lock for real, so the children use the system clock
        // rather than the fake one.
        SystemClock real;
        SyncSetup setup{.bSyncAvailable = true,
                        .dataFolder = u.data,
                        .commonFolder = common,
                        .programFolder = program,
                        .clock = real,
                        .refillCommon = [&] { return RefillFrom(u.data, common); },
                        .progress = nullptr};
        for (int k = 0; k < 5; ++k) {
            GameState won = WonGame(firstGame + k, 9000 + k, name, u.table);
            // Exit codes tell the parent which step failed: 2 for writing the record, 3 for the
            // sync, 4 for the gate read.
            if (!WriteNewRecord(u.data, won, TrayBlocks{}, u.table).Ok())
                _exit(2);
            if (!Synchronize(0, setup, u.table, u.directions).bOk)
                _exit(3);
        }
        _exit(0);
    };
    const pid_t a = run(alice, 30, "Alica");
    const pid_t b = run(bob, 40, "Bob");
    ::close(gate[0]);
    ::close(gate[1]);
    // Both children must end normally with code 0, meaning all ten writes and syncs succeeded.
    for (const pid_t pid : {a, b}) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    const std::optional<GameTableArray> shared = ParseRecordsFile(Common("Mervolan.mdt"));
    ASSERT_TRUE(shared.has_value());
    GameTableArray marked = *shared;
    const std::string archive = Common("Mervolan.mar");
    ASSERT_EQ(archive.size(), 113664u);
    // Marks which parsed entries have a matching archived game, so the check below covers both the
    // record and its slot.
    MarkArchivedSlots(archive, marked);
    for (int k = 0; k < 5; ++k) {
        for (const auto& [game, holder] :
             {std::pair{30 + k, "Alica     "}, std::pair{40 + k, "Bob       "}}) {
            const GameEntry& e = marked[static_cast<std::size_t>(game - 1)];
            EXPECT_EQ(e.iRecordScore, 9000 + k) << game;
            EXPECT_EQ(e.sHolder, holder) << game;
            EXPECT_TRUE(e.bArchived) << game;
        }
    }
    EXPECT_FALSE(fs::exists(lock));

    // One more round each, one after the other: both now hold everything.
    alice.table = bob.table = BuiltInGameTable();
    LoadRecords(alice.data, program, alice.table);
    LoadRecords(bob.data, program, bob.table);
    ASSERT_TRUE(Sync(alice).bOk);
    ASSERT_TRUE(Sync(bob).bOk);
    for (const int game : {30, 34, 40, 44}) {
        EXPECT_TRUE(alice.table[static_cast<std::size_t>(game - 1)].bArchived) << game;
        EXPECT_TRUE(bob.table[static_cast<std::size_t>(game - 1)].bArchived) << game;
    }
    // After one more run each in turn, the two records files are identical.
    EXPECT_EQ(ReadAll(alice.data / "Mervolan.mdt"), ReadAll(bob.data / "Mervolan.mdt"));
}

// ProgramSyncSetup builds the setup from the program's state. Its refill copies the files into the
// world-writable common folder with mode 0666, and an unavailable sync makes the run fail.
TEST_F(SynchroTest, TheProgramsSetupRefillsTheCommonFolderThroughTheFolderPreparation) {
    Win(alice, 5, 9000, "Alica");
    WriteAll(alice.data / "Mervolan.mcf", std::string(240, '\0'));
    GameState state;
    state.bSyncAvailable = true;
    state.sDataFolder = alice.data.string();
    state.sCommonFolder = common.string();
    state.sProgramFolder = program.string();
    ::chmod(common.c_str(), 0777);
    const SyncSetup setup = ProgramSyncSetup(state, clock, nullptr);
    ASSERT_TRUE(Synchronize(0, setup, alice.table, alice.directions).bOk);
    EXPECT_EQ(Common("Mervolan.mdt"), ReadAll(alice.data / "Mervolan.mdt"));
    EXPECT_EQ(Common("Mervolan.mar"), ReadAll(alice.data / "Mervolan.mar"));
    struct stat st {};
    ASSERT_EQ(::stat((common / "Mervolan.mdt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    state.bSyncAvailable = false;
    EXPECT_FALSE(
        Synchronize(0, ProgramSyncSetup(state, clock, nullptr), alice.table, alice.directions).bOk);
}
