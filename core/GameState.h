// GameState: the one record of the current game and of every option, owned by the main window.
#pragma once

#include <array>
#include <string>

constexpr int kMinPositions = 5;
constexpr int kMaxPositions = 8;
constexpr int kMaxRows = 15;
constexpr int kMaxCubes = 25;
constexpr int kGameCount = 192;
constexpr int kStartScore = 10000;
constexpr int kFavouriteCount = 4;

// One row of cube numbers by position; 0 marks an empty position.
using CubeRow = std::array<int, kMaxPositions>;
// Per board row 1..15 (index 0 is unused, so a row number is its own index).
template <typename T> using PerRow = std::array<T, kMaxRows + 1>;

// A favourite set-up; the four values after the flag are kept as read even for an empty slot.
struct FavouriteSlot {
    bool bStored = false;
    int iType = 0;       // 1 Klasika, 2 Tréning
    int iGame = 0;       // 1..192
    int iColour = 0;     // 0..2
    int iBackground = 0; // -1..3
    bool bTime = false;
    bool bMarking = false;
};

struct GameState {
    // Variant (persisted).
    int iPositions = 7;
    int iCubes = 19;
    bool bShowHits = false;   // rule A
    bool bCubeOnce = true;    // rule K lower case: each cube at most once
    bool bRandomTray = false; // rule N
    bool bBlocking = true;    // rule B

    // Display and behaviour options (persisted).
    int iColourMode = 1; // 0 grey with numbers, 1 coloured, 2 mix
    int iBackground = 2; // -1 none, 0..3
    int iGameType = 1;   // 1 Klasika, 2 Tréning
    int iGameForm = 1;   // 0 easiest, 1 standard, 2 hardest
    int iLanguage = 0;   // 0 Slovak, 1 Czech, 2 English
    bool bTimeOn = true;
    bool bShowInfo = true;
    bool bShowScore = true;
    bool bAutoSave = true;
    bool bExitWarning = false;
    bool bShowTotalTime = false;
    bool bRowMarking = true;
    bool bArtificialIntel = false;
    bool bHints = true;
    bool bSpareFlag = false;
    bool bJokes = false;
    bool bTestRows = false; // never stored
    bool bSyncAtStart = false;
    bool bSyncNewRecord = false;
    int iLoadedLanguage = 0;
    std::array<FavouriteSlot, kFavouriteCount + 1> aFavourites{}; // slots 1..4
    int iMarkedFavourite = 0;

    // Identity of the current game, derived from the variant.
    int iGameNumber = 104;
    int iDifficulty = 8;
    std::string sGameLabel = "104";
    int iRecordScore = 0;

    // Rows.
    CubeRow aSecret{};
    CubeRow aWorkRow{};
    int iPlaced = 0;
    int iRow = 1;
    PerRow<CubeRow> aRowCubes{};
    PerRow<CubeRow> aRowPegs{}; // 1 black, -1 white, 0 none; blacks first
    PerRow<int> aRowBlock{};    // -1 not evaluated, 0 evaluated, 1 or 2 blocking marks

    // Cube faces: label per cube number 1..25 (index 0 unused); 1000 means coloured, no number.
    std::array<int, kMaxCubes + 1> aCubeLabel{};

    // Progress of the game.
    bool bGameRunning = false;
    bool bSecondPlayer = false;
    bool bTraining = false;
    bool bLoadedGame = false;
    bool bArchiveShown = false;
    bool bArchiveLoading = false;
    bool bSolved = false;
    bool bRecordAccepted = false;
    bool bRecordLost = false;
    bool bHitRevealed = false;
    bool bBlockRowSeen = false;
    bool bBlockRowNew = false;
    bool bClockRunning = false;
    bool bAutoPlay = false;
    bool bConcreteRunning = false;
    int iBlocked = 0;
    int iMarkedRows = 0;

    // Row editing with the mouse.
    bool bDragging = false;
    bool bMouseGuard = false;
    int iDragFrom = 0;

    // Score and clocks; times are fractions of a day.
    int iScore = kStartScore;
    double dStartTime = 0;
    double dElapsed = 0;
    double dLastElapsed = 0;
    double dTrainingLimit = 1.0 / 12.0;
    std::string sClock = "0:00:00";
    double dAppStart = 0; // days since an epoch, with the time of day as fraction
    std::string sTotalTime = "0:00:00";
    std::string sTimeOffText = "! Čas !";

    // Second player's game.
    std::string sAuthText; // at most 30 characters
    std::string sPassword; // at most 20 characters; empty: no password
    int iPasswordMode = 0;

    // Records.
    std::string sPlayerName;
    int iOldRecordRow = 0;
    int iOldRecordScore = 0;
    std::string sOldRecordTime;
    std::string sOldHolder;

    // Side views and dialogs.
    bool bBestScoreShown = false;
    bool bInfoShown = false;
    bool bSettingsChanged = false;
    bool bSyncDialogOpen = false;

    // Application shell.
    bool bClosing = false;
    bool bExitConfirmed = false;
    bool bSyncAvailable = false;
    std::string sProgramFolder;
    std::string sDataFolder;
    std::string sCommonFolder;
    std::string sMainCaption = "  Mervolan  1.7";
    std::string sGameFile; // saved-game file opened or saved last
    std::string sInfoFile; // information file shown last
    std::string sLanguageFile = "Merv_SK.lng";
};

// File names, looked up in the current (data) folder unless said otherwise.
inline constexpr const char* kConfigFileName = "Mervolan.mcf";
inline constexpr const char* kArchiveFileName = "Mervolan.mar";
inline constexpr const char* kInitialArchiveFileName = "Mervolan.zar";
inline constexpr const char* kRecordsFileName = "Mervolan.mdt";
inline constexpr const char* kLockFileName = "Mervolan.tmp";
inline constexpr const char* kDataFolderName = "Mervolan.dat";
inline constexpr const char* kMakerFolderName = "Velkor";
inline constexpr const char* kProgramSubFolder = "Mervolan";
