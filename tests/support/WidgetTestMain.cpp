// main() of the widget tests: a QApplication on the offscreen platform with the program's
// look (palette, bundled face, style), then every test.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/Look.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    look::ApplyApplicationLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
