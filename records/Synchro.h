// Records synchronization with the common folder: the lock file "Mervolan.tmp", the comparison
// of the user's records with the common ones and the copying of records with their record games.
//
// The common folder is writable by every user, so everything in it is untrusted: its files are
// opened without following links and only as regular files, the lock is created exclusively,
// and a common record reaches the user's files only after its values and its slot were checked.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/Clock.h"
#include "core/GameState.h"
#include "core/GameTable.h"
#include "records/FileOutcome.h"

inline constexpr double kLockStaleDays = 0.0012; // 103.68 seconds
inline constexpr int kLockTries = 20;
inline constexpr int kLockWaitMs = 300;

// Per game: 0 nothing, 1 user -> common, -1 common -> user.
using SyncDirections = std::array<std::int16_t, kGameCount>;

// What synchronization works with.
struct SyncSetup {
    bool bSyncAvailable = false; // both folders were prepared at start-up
    std::filesystem::path dataFolder;
    std::filesystem::path commonFolder;
    std::filesystem::path programFolder; // for the archive marks when the records are reloaded
    IClock& clock;
    // Refills the common folder from the data folder (the folder preparation of kind 2);
    // false when that failed.
    std::function<bool()> refillCommon;
    // Receives the progress 0..100 while the synchronization dialog is open; may be empty.
    std::function<void(int)> progress;
};

// Outcome of Synchronize.
struct SyncOutcome {
    bool bOk = false;       // comparison and copying both succeeded
    int iMessage = -1;      // 12 after an unexpected failure, else -1
    bool bLockBusy = false; // another program held the lock through every try (no message)
};

// The progress bar of one run: each phase moves it from the position the previous one reached.
class SyncProgress {
public:
    explicit SyncProgress(std::function<void(int)> report) : report_(std::move(report)) {}
    // Sets the bar (reported when it changes).
    void Set(int value);
    // Starts a phase at the current position.
    void StartPhase() { base_ = position_; }
    // Game index 0..191 of a phase whose full range covers share percent.
    void Step(std::size_t index, int share) {
        Set(base_ + static_cast<int>(index) * share / kGameCount);
    }
    int Position() const { return position_; }

private:
    std::function<void(int)> report_;
    int position_ = -1;
    int base_ = 0;
};

// The program's setup from its state: availability and the three folders of state, the common
// folder refilled by PrepareFolder(RefillCommon) from the data folder. state and clock must
// outlive the setup; progress is given only while the synchronization dialog is open.
SyncSetup ProgramSyncSetup(GameState& state, IClock& clock, std::function<void(int)> progress);

// Synchronizes game 1..192, or all games for 0: removes a left-over lock, takes the lock (20
// tries, 300 ms apart), compares, copies, reloads the user's records into table and frees the
// lock. Not available, or a game outside 0..192: false without a message.
SyncOutcome Synchronize(int game, const SyncSetup& setup, GameTableArray& table,
                        SyncDirections& directions);

// Sets the directions of the games covered: a better archived record of the user goes to the
// common folder, a better common record with a matching record game comes to the user. Missing,
// wrong-size or damaged common files are deleted and the common folder is refilled (directions
// then stay 0). Message 12 when a file cannot be deleted or the refill fails.
FileOutcome CompareWithCommon(int game, const SyncSetup& setup, const GameTableArray& table,
                              SyncDirections& directions, SyncProgress& progress);

// Copies record and slot of every covered game in its direction, then reloads the user's records
// (with the archive marks) into table. Message 12 when a file cannot be read or written.
FileOutcome CopyRecords(int game, const SyncSetup& setup, GameTableArray& table,
                        const SyncDirections& directions, SyncProgress& progress);
