// The classic look of the windows: system colours, the 8-point face, tool-tips and caption fit.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace look {

// Classic system colours. Panels, buttons and dialogs all take the button face from the
// application palette, which ApplyApplicationLook fills from these.
inline constexpr QRgb kButtonFace = qRgb(212, 208, 200);
inline constexpr QRgb kButtonHighlight = qRgb(255, 255, 255); // light edge of a bevel
inline constexpr QRgb kButtonShadow = qRgb(128, 128, 128);    // dark edge of a bevel
inline constexpr QRgb kButtonDarkShadow = qRgb(64, 64, 64);
inline constexpr QRgb kGrayText = qRgb(128, 128, 128);   // disabled captions
inline constexpr QRgb kWindowBack = qRgb(255, 255, 255); // edit boxes, lists
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);
inline constexpr QRgb kSelection = qRgb(10, 36, 106);
inline constexpr QRgb kInfoBack = qRgb(255, 255, 225); // tool-tips
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kDarkGrey = qRgb(100, 100, 100);
inline constexpr QRgb kMaroon = qRgb(128, 0, 0);

// The face of every window, bundled so that captions measure the same on every machine.
inline constexpr const char* kFontFamily = "Liberation Sans";
inline constexpr int kDefaultPoints = 8;
// Hints appear after this pause.
inline constexpr int kHintDelayMs = 1000;

// Pixel size of a font of the given point size on the 96-dpi grid the layout is drawn on
// (8 points -> 11 pixels, 12 points -> 16 pixels).
int PointsToPixels(int points);

// The window face at the given point size, pixel-sized so that it measures the same on any
// screen.
QFont LookFont(int points = kDefaultPoints, bool bold = false);

// Registers the bundled face (once); true when it is available afterwards.
bool LoadBundledFont();

// Palette, font, the classic widget style with a 1000 ms hint pause, and the hint switch.
void ApplyApplicationLook(QApplication& app);

// Turns every tool-tip of the application on or off (option "Popisky").
void SetHintsEnabled(bool on);
bool HintsEnabled();

// Whether text (lines separated by '\n', '&' mnemonics removed) fits width x height pixels
// in the given font.
bool CaptionFitsIn(const QString& text, const QFont& font, int width, int height);

// Whether the caption of a button, check box, radio button, group box, label or BevelPanel
// fits the room its control gives it (with the control's own font and style margins).
// Widgets without a caption fit.
bool CaptionFits(const QWidget& widget);

// The caption with '&' mnemonic markers removed ("&&" becomes "&").
QString StripMnemonic(const QString& text);

} // namespace look
