// Resource paths of the bundled pictures.
#include "ui/Pictures.h"

#include "ui/Jpeg.h"

QString PicturePath(Picture picture) {
    switch (picture) {
    case Picture::Logo:
        return QStringLiteral(":/pictures/logo.jpg");
    case Picture::Texture1:
        return QStringLiteral(":/pictures/texture1.jpg");
    case Picture::Texture2:
        return QStringLiteral(":/pictures/texture2.jpg");
    case Picture::Photo1:
        return QStringLiteral(":/pictures/photo1.jpg");
    case Picture::Photo2:
        return QStringLiteral(":/pictures/photo2.jpg");
    }
    // Reached only for a value outside the named enumerators, such as one cast from an int, and
    // gives an empty path.
    return {};
}

Picture BackgroundPicture(int background) {
    switch (background) {
    case 1:
        return Picture::Texture2;
    case 2:
        return Picture::Photo1;
    case 3:
        return Picture::Photo2;
    // Any number other than 1, 2 or 3, including 0 and negative values, falls back to Texture1.
    default:
        return Picture::Texture1;
    }
}

QImage LoadPicture(Picture picture) {
    // The resource path goes straight to the JPEG decoder, so a picture is decoded again on every
    // call.
    return LoadJpeg(PicturePath(picture));
}
