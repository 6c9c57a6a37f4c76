// The pictures stored with the main window: the logo and the four board backgrounds, compiled
// into the program as Qt resources and decoded with libjpeg.
#pragma once

#include <QImage>
#include <QString>

enum class Picture {
    Logo,     // imgLogo, 230 x 114
    Texture1, // imgText1 "Textúra - 1", 360 x 424
    Texture2, // imgText2 "Textúra - 2"
    Photo1,   // imgFoto1 "Foto - 1"
    Photo2,   // imgFoto2 "Foto - 2"
};

inline constexpr int kLogoWidth = 230;
inline constexpr int kLogoHeight = 114;
inline constexpr int kBackgroundWidth = 360;
inline constexpr int kBackgroundHeight = 424;

// Resource path of the picture (":/pictures/...jpg").
QString PicturePath(Picture picture);

// The background of `iBackground` 0..3 (Textúra 1, Textúra 2, Foto 1, Foto 2).
Picture BackgroundPicture(int background);

// Decodes the picture; a null image only if the bundled data were damaged.
QImage LoadPicture(Picture picture);
