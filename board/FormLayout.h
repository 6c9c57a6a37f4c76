// Places and sizes of the main window's fixed controls that the board geometry does not hold:
// frame, logo, tabs, favourite slots, legend, record labels, side buttons, command buttons,
// overlays, the total-time panel and the status bar. Window pixels (client area, origin top
// left) unless a rectangle is said to lie inside a panel.
#pragma once

#include "board/BoardGeometry.h"

namespace form {

// The frame around the whole play surface.
inline constexpr PixelRect kBevPlocha{2, 0, 779, 492};
// The tray's and the command buttons' panels.
inline constexpr PixelRect kTrayPanel = ::kTrayPanel;       // pnlKocky
inline constexpr PixelRect kButtonPanel{542, 160, 230, 97}; // pnlTlacitka
// Bevel widths of the fixed panels and of the cubes, pegs and slots.
inline constexpr int kPanelBevel = 2;
inline constexpr int kCubeBevel = 3;
inline constexpr int kThinBevel = 1;

inline constexpr PixelRect kLogo{542, 8, 230, 114};

// Game-type tabs pnlHra_1 .. pnlHra_4 (index 1..4) in their unselected look; the selected look
// is one pixel lower and one pixel shorter.
inline constexpr PixelRect kTypeTabs[5] = {
    {0, 0, 0, 0}, {542, 132, 58, 18}, {600, 132, 58, 18}, {658, 132, 57, 18}, {715, 132, 57, 18}};
// Favourite slots pnl1 .. pnl4 (index 1..4).
inline constexpr PixelRect kFavourites[5] = {
    {0, 0, 0, 0}, {720, 132, 13, 18}, {733, 132, 13, 18}, {746, 132, 13, 18}, {759, 132, 13, 18}};
inline constexpr PixelRect kFavouriteLine{722, 152, 9, 2}; // pnlCiarka

// The legend of the pegs and the record labels.
inline constexpr PixelRect kLblZasah{639, 268, 44, 16};
inline constexpr PixelRect kPnlZasah{686, 264, kPegWidth, kPegHeight};
inline constexpr PixelRect kLblMimo{716, 268, 38, 16};
inline constexpr PixelRect kPnlMimo{756, 264, kPegWidth, kPegHeight};
inline constexpr int kLegendFontPoints = 10; // 13 pixels high
inline constexpr PixelRect kLblRekord{548, 263, 42, 13};
inline constexpr PixelRect kLblNeprekon{548, 278, 78, 13};

// Buttons outside the command panel.
inline constexpr PixelRect kBtnZasahy{549, 306, 85, 20};
inline constexpr PixelRect kBtnBeton{642, 306, 30, 20};
inline constexpr PixelRect kBtnBloky{680, 306, 85, 20};
inline constexpr PixelRect kBtnPotvrd{444, 12, 72, 25};
inline constexpr PixelRect kBtnZnacRiad{15, 36, 24, 12};

// Buttons inside the command panel pnlTlacitka.
inline constexpr PixelRect kBtnNovaP{7, 7, 109, 25};
inline constexpr PixelRect kBtnNovaH{122, 7, 101, 25};
inline constexpr PixelRect kBtnNastavit{7, 36, 61, 25};
inline constexpr PixelRect kBtnVzdat{74, 36, 65, 25};
inline constexpr PixelRect kBtnZrusit{145, 36, 78, 25};
inline constexpr PixelRect kBtnOk{7, 65, 159, 25};
inline constexpr PixelRect kBtnArchiv{172, 65, 51, 25};

// Overlays on the board (best-score list, information text), the scratch picture inside
// pnlKryt3, the total-time panel and the status bar.
inline constexpr PixelRect kBoardOverlay{56, 54, 360, 424};    // pnlHSkore, pnlInform
inline constexpr PixelRect kClipboardPicture{27, 128, 49, 57}; // imgClipbrd inside pnlKryt3
inline constexpr PixelRect kTotalTime{4, 9, 49, 17};           // pnlKCas
inline constexpr PixelRect kStatusBar{0, 500, 780, 22};        // stbrStavRiad

// Row-number labels: 12-point bold, right edge fixed.
inline constexpr int kRowLabelFontPoints = 12;

// Colours the form uses (RGB).
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
};
inline constexpr Colour kSilver{192, 192, 192};        // row label of a row not yet played
inline constexpr Colour kDarkGrey{100, 100, 100};      // row label played; legend labels
inline constexpr Colour kMaroon{128, 0, 0};            // "Rekord" / "neprekonaný!"
inline constexpr Colour kCoveredSecret{184, 184, 184}; // secret slots while a game runs
inline constexpr Colour kSelectedTab{190, 200, 212};   // selected tab and stored favourite
inline constexpr Colour kGreyText{128, 128, 128};      // spare tabs, total time

} // namespace form
