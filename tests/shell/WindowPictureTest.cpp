// Pictures of the main window (idle, in the middle of a game, finished; coloured and numbered
// cubes) grabbed from the real widgets and written as PNG files into the build folder for a
// look by eye. Each picture is also checked where it matters: cubes, pegs and slots show their
// colours at their pixel positions.
#include <QImage>

#include "WindowFixture.h"

namespace {

class WindowPicture : public WindowFixture {
protected:
    // The client area as drawn, saved under the name.
    QImage Grab(const char* name) {
        const QImage whole = window->grab().toImage();
        const QPoint origin = window->Client()->mapTo(window.get(), QPoint(0, 0));
        const QImage client = whole.copy(QRect(origin, window->Client()->size()));
        const std::string path = std::string(MERVOLAN_PICTURE_DIR) + "/" + name;
        EXPECT_TRUE(whole.save(QString::fromStdString(path))) << path;
        return client;
    }
    static QColor At(const QImage& image, QPoint point) { return image.pixelColor(point); }
};

TEST_F(WindowPicture, ColouredCubes) {
    Start();
    const QImage idle = Grab("window-idle.png");
    EXPECT_EQ(idle.size(), QSize(780, 522));
    // Tray cube 1 is black, cube 2 green, with their bevels around them.
    EXPECT_EQ(At(idle, TrayCentre(1)), QColor(0, 0, 0));
    EXPECT_EQ(At(idle, TrayCentre(2)), QColor(0, 255, 0));
    EXPECT_EQ(At(idle, QPoint(TrayHome(2).x, TrayHome(2).y)), QColor(255, 255, 255))
        << "raised bevel: light top left";

    random.QueueSecret({5, 1, 10, 3, 12, 7, 4});
    ClickButton("btnNovaP");
    FillByDoubleClick({5, 1, 3, 13, 14, 15, 16});
    ClickButton("btnOk");
    FillByDoubleClick({5, 1, 10, 4, 17, 18, 2});
    ClickButton("btnOk");
    FillByDoubleClick({5, 1, 10});
    Click(TrayCentre(19), Qt::RightButton);
    const QImage middle = Grab("window-game.png");
    // Row 1: cube 5 (salmon) in position 0, two black pegs then one white.
    EXPECT_EQ(At(middle, SlotCentre(0, 1)), QColor(255, 128, 128));
    EXPECT_EQ(At(middle, QPoint(PegLeft(0) + 4, RowTop(1) + 11)), QColor(0, 0, 0));
    EXPECT_EQ(At(middle, QPoint(PegLeft(2) + 4, RowTop(1) + 11)), QColor(255, 255, 255));
    // The working row 3 holds three cubes; position 3 is an empty slot over the board.
    EXPECT_EQ(At(middle, SlotCentre(2, 3)), QColor(255, 255, 0));
    EXPECT_EQ(At(middle, SlotCentre(3, 3)), QColor(look::kButtonFace));
    // The covered secret.
    EXPECT_EQ(At(middle, SlotCentre(0, 0)), QColor(184, 184, 184));
    // The blocked cube 19 is small: its home corner shows the tray.
    EXPECT_EQ(At(middle, TrayCentre(19)), QColor(0, 128, 128));
    EXPECT_EQ(At(middle, QPoint(TrayHome(19).x + 2, TrayHome(19).y + 2)),
              QColor(look::kButtonFace));

    dialogs.ExpectMessage(MessageText(kMsgSolvedOnRow, 3));
    dialogs.ExpectQuestion(QuestionText(kQuestionWriteRecord), DialogAnswer::No);
    FillByDoubleClick({3, 12, 7, 4});
    ClickButton("btnOk");
    const QImage finished = Grab("window-finished.png");
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(At(finished, SlotCentre(p, 0)), At(finished, SlotCentre(p, 3))) << p;
}

TEST_F(WindowPicture, NumberedCubes) {
    WriteConfiguration([](GameState& s) {
        s.iColourMode = 0;
        s.iPositions = 8;
        s.iCubes = 25;
        s.bCubeOnce = false;
        s.iBackground = 0;
    });
    Start();
    Grab("window-numbers-idle.png");
    random.QueueSecret({25, 25, 1, 9, 14, 20, 3, 3});
    ClickButton("btnNovaP");
    FillByDoubleClick({25, 1, 1, 9, 22, 23, 24, 2});
    ClickButton("btnOk");
    FillByDoubleClick({25, 25, 11});
    Press(TrayCentre(17));
    Move(QPoint(300, 300));
    const QImage middle = Grab("window-numbers-game.png");
    Release(QPoint(300, 300));
    // Numbered cubes are grey with a dark caption somewhere inside.
    EXPECT_EQ(At(middle, QPoint(TrayHome(1).x + 4, TrayHome(1).y + 4)), QColor(look::kButtonFace));
    dialogs.ExpectMessage(MessageText(kMsgGameLost));
    QTest::keyClick(Handle(), Qt::Key_F10);
    Grab("window-numbers-finished.png");
}

} // namespace
