// JPEG decoding with libjpeg: the pictures stored with the windows (logo, backgrounds).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Largest width or height accepted; bigger pictures are refused before any allocation.
inline constexpr int kMaxJpegSide = 8192;

// Decodes a JPEG held in memory into an RGB32 image. A corrupt, truncated or unsupported
// picture (or one libjpeg only warns about) gives a null image; libjpeg's errors never end the
// program and print nothing.
QImage DecodeJpeg(const QByteArray& data);

// Reads a file or a Qt resource (":/...") and decodes it; a null image when it cannot be read.
QImage LoadJpeg(const QString& path);
