// JPEG decoding: the bundled pictures decode at their sizes, colours come out in the right
// channels, and damaged data gives a null image instead of a crash or an exit.
#include <QFile>
#include <QSet>
#include <csetjmp>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include <jpeglib.h>

#include "ui/Jpeg.h"
#include "ui/Pictures.h"

namespace {

// Encodes an image with libjpeg's compressor (test data with known content).
QByteArray EncodeJpeg(const QImage& source, bool grey) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates and grows the buffer itself, and updates buffer and size when
    // compression finishes. The data is copied into the QByteArray before the buffer is freed with
    // std::free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(source.width());
    cinfo.image_height = JDIMENSION(source.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Maximum quality keeps the colour error within the ±10 that ExpectNear allows.
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // The format is chosen so that each scanline holds exactly input_components bytes per pixel,
    // so rows can be passed to libjpeg as they are.
    const QImage rgb =
        source.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// A 32×16 picture whose left 16 columns and right 16 columns each have one colour.
QImage Halves(const QColor& left, const QColor& right) {
    QImage image(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, (x < 16 ? left : right).rgb());
    return image;
}

void ExpectNear(const QColor& actual, const QColor& expected, const char* where) {
    EXPECT_NEAR(actual.red(), expected.red(), 10) << where;
    EXPECT_NEAR(actual.green(), expected.green(), 10) << where;
    EXPECT_NEAR(actual.blue(), expected.blue(), 10) << where;
}

QByteArray Resource(Picture picture) {
    QFile file(PicturePath(picture));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << PicturePath(picture).toStdString();
    return file.readAll();
}

TEST(Jpeg, ColoursComeOutInTheirChannels) {
    // The sampled pixels (4,4) and (27,11) are well away from the colour edge at x = 16, where
    // compression blurs the colours.
    const QImage decoded = DecodeJpeg(EncodeJpeg(Halves(Qt::red, Qt::blue), false));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(32, 16));
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    ExpectNear(decoded.pixelColor(4, 4), Qt::red, "left half");
    ExpectNear(decoded.pixelColor(27, 11), Qt::blue, "right half");

    const QImage grey = DecodeJpeg(EncodeJpeg(Halves(Qt::black, Qt::white), true));
    ASSERT_FALSE(grey.isNull());
    ExpectNear(grey.pixelColor(4, 4), Qt::black, "grey left");
    ExpectNear(grey.pixelColor(27, 11), Qt::white, "grey right");
}

struct PictureCase {
    Picture picture;
    int width;
    int height;
};

TEST(Jpeg, EveryBundledPictureDecodesAtItsSizeAndIsNotBlank) {
    const PictureCase cases[] = {{Picture::Logo, kLogoWidth, kLogoHeight},
                                 {Picture::Texture1, kBackgroundWidth, kBackgroundHeight},
                                 {Picture::Texture2, kBackgroundWidth, kBackgroundHeight},
                                 {Picture::Photo1, kBackgroundWidth, kBackgroundHeight},
                                 {Picture::Photo2, kBackgroundWidth, kBackgroundHeight}};
    for (const PictureCase& c : cases) {
        const QImage image = LoadPicture(c.picture);
        // Asserted because the pixel loops below would have nothing to read in a null image.
        ASSERT_FALSE(image.isNull()) << PicturePath(c.picture).toStdString();
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        QSet<QRgb> colours;
        qint64 light = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) {
                colours.insert(image.pixel(x, y));
                light += qGray(image.pixel(x, y));
            }
        // Equals the loop's sample count: stepping by 3 over n pixels visits (n + 2) / 3
        // positions, for example 34 for a width of 100.
        const qint64 samples = qint64((image.width() + 2) / 3) * ((image.height() + 2) / 3);
        // More than 500 distinct colours and a mean grey between 30 and 235 show that a real
        // picture was decoded, not a flat, black or white one.
        EXPECT_GT(colours.size(), 500) << PicturePath(c.picture).toStdString();
        EXPECT_GT(light / samples, 30) << "not black";
        EXPECT_LT(light / samples, 235) << "not white";
    }
    // Background indices follow the order of the cases: 0 is the first texture and 3 the second
    // photo.
    EXPECT_EQ(BackgroundPicture(0), Picture::Texture1);
    EXPECT_EQ(BackgroundPicture(3), Picture::Photo2);
}

// Offset of the first marker 0xFF `code` in a JPEG, or -1.
qsizetype MarkerAt(const QByteArray& data, unsigned char code) {
    // Scans byte pairs from the start and returns the first 0xFF followed by the code, so a header
    // marker is found before any later match.
    for (qsizetype i = 0; i + 1 < data.size(); ++i)
        if (uchar(data[i]) == 0xFF && uchar(data[i + 1]) == code)
            return i;
    return -1;
}

TEST(Jpeg, DamagedDataGivesANullImage) {
    const QByteArray good = Resource(Picture::Texture1);
    ASSERT_FALSE(DecodeJpeg(good).isNull());

    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull()) << "empty";
    EXPECT_TRUE(DecodeJpeg(QByteArray("not a picture at all")).isNull()) << "no SOI marker";
    // Two bytes are just the start-of-image marker, with no headers.
    EXPECT_TRUE(DecodeJpeg(good.left(2)).isNull()) << "SOI only";
    EXPECT_TRUE(DecodeJpeg(good.left(good.size() / 2)).isNull()) << "truncated scan";
    // Cut at the start-of-scan marker: all headers are kept, but there is no scan data.
    EXPECT_TRUE(DecodeJpeg(good.left(MarkerAt(good, 0xDA))).isNull()) << "cut before the scan";

    // Huffman table whose code counts add up to more than 256 entries.
    QByteArray badTable = good;
    const qsizetype dht = MarkerAt(badTable, 0xC4);
    ASSERT_GT(dht, 0);
    // In a DHT segment the 16 code-length counts follow the marker (2 bytes), the length (2 bytes)
    // and the class/id byte, so they start at +5. Setting each count to 0x40 gives 16 × 64 = 1024
    // codes.
    for (int k = 0; k < 16; ++k)
        badTable[dht + 5 + k] = char(0x40);
    EXPECT_TRUE(DecodeJpeg(badTable).isNull()) << "bogus Huffman table";

    // Frame header: height and width are the big-endian words at +5 and +7 after SOF0.
    const qsizetype sof = MarkerAt(good, 0xC0);
    ASSERT_GT(sof, 0);
    QByteArray huge = good;
    // Bytes 0xEA 0x60 make 60000 rows; the test expects the decoder to refuse this before
    // allocating the image.
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60); // 60000 rows
    EXPECT_TRUE(DecodeJpeg(huge).isNull()) << "refused before allocating";
    QByteArray empty = good;
    // Both width bytes set to zero give a zero-width frame.
    empty[sof + 7] = 0;
    empty[sof + 8] = 0;
    EXPECT_TRUE(DecodeJpeg(empty).isNull()) << "zero width";

    // A resource path that does not exist must give a null image.
    EXPECT_TRUE(LoadJpeg(QStringLiteral(":/pictures/missing.jpg")).isNull());
}

} // namespace
