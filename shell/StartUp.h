// Start-up decisions that need no window: where the program folder is, where the main window is
// placed on the screen, and the texts of the too-small-screen message.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Outer size of the main window, border to border.
inline constexpr int kWindowOuterWidth = 788;
inline constexpr int kWindowOuterHeight = 568;
// Client area below the menu bar.
inline constexpr int kClientWidth = 780;
inline constexpr int kClientHeight = 522;
// Narrowest screen the game runs on, and the place of the window on a screen of exactly that
// width.
inline constexpr int kMinScreenWidth = 800;
inline constexpr int kNarrowScreenLeft = 13;
inline constexpr int kNarrowScreenTop = 0;

// The program folder: startFolder when it holds the program file, else its sub-folder
// "Mervolan" when that exists (the program was started with its parent folder as working
// folder), else startFolder unchanged.
std::filesystem::path FindProgramFolder(const std::filesystem::path& startFolder,
                                        std::string_view programFileName);

struct WindowPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Where the window goes: centred on a screen wider than 800 pixels, at (13, 0) on a screen of
// exactly 800; nothing on a narrower screen (it is refused after start-up).
std::optional<WindowPlace> PlaceMainWindow(int screenWidth, int screenHeight);

// True when the screen is too narrow to run the game (only the width counts).
constexpr bool ScreenTooNarrow(int screenWidth) {
    return screenWidth < kMinScreenWidth;
}

// The too-narrow message in language 0 Slovak, 1 Czech, 2 English (others: Slovak).
std::string ScreenTooNarrowText(int language);
