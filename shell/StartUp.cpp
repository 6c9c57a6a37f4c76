// Start-up decisions that need no window.
#include "shell/StartUp.h"

#include <algorithm>
#include <system_error>

#include "core/GameState.h"

std::filesystem::path FindProgramFolder(const std::filesystem::path& startFolder,
                                        std::string_view programFileName) {
    // The error_code overloads keep filesystem failures from throwing; a failed check counts as
    // false and the search falls through to the next choice.
    std::error_code error;
    if (std::filesystem::exists(startFolder / programFileName, error))
        return startFolder;
    const std::filesystem::path sub = startFolder / kProgramSubFolder;
    if (std::filesystem::is_directory(sub, error))
        return sub;
    return startFolder;
}

// Example: a 1024x768 screen gives left (1024-788)/2 = 118 and top (768-568)/2 = 100; a screen 500
// high gives a negative top, clamped to 0. Only the width decides, so a screen exactly 800 wide
// gets the fixed place, not a centred one.
std::optional<WindowPlace> PlaceMainWindow(int screenWidth, int screenHeight) {
    if (screenWidth > kMinScreenWidth)
        // A screen lower than the window keeps the caption on the screen.
        return WindowPlace{(screenWidth - kWindowOuterWidth) / 2,
                           std::max(0, (screenHeight - kWindowOuterHeight) / 2)};
    if (screenWidth == kMinScreenWidth)
        return WindowPlace{kNarrowScreenLeft, kNarrowScreenTop};
    return std::nullopt;
}

// Any language other than 1 or 2 falls to the Slovak text.
std::string ScreenTooNarrowText(int language) {
    switch (language) {
    case 1:
        return "Lituji, ale hra je spustitelná v minimálním rozlíšení obrazovky 800x600 bodů.";
    case 2:
        return "I am sorry, minimum resolution of screen is 800x600 pixels.";
    default:
        return "Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov.";
    }
}
