// BevelPanel: the pixels of its bevels and caption, and the mouse events it reports.
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/BevelPanel.h"
#include "ui/Look.h"

namespace {

// Bevel pixels are compared with these two colours exactly, so the tests expect the bevel lines to
// be drawn with no blending.
const QColor kLight(look::kButtonHighlight);
const QColor kDark(look::kButtonShadow);

// Converting to RGB32 gives every grab the same pixel layout, so pixel() reads comparable opaque
// values whatever format the grab came in.
QImage Grab(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct PixelCase {
    int x;
    int y;
    QColor colour;
};

// Every case is checked, not just the first mismatch, and each failure names its coordinates.
void ExpectPixels(const QImage& image, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases)
        EXPECT_EQ(QColor(image.pixel(c.x, c.y)), c.colour) << "pixel " << c.x << "," << c.y;
}

// Bounds of the pixels that satisfy `test`.
template <typename Test> QRect PixelsWhere(const QImage& image, Test test) {
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one, so the
    // result grows to the bounding box of the matches. It stays empty when nothing matches, which
    // the tests check with isEmpty().
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(QColor(image.pixel(x, y))))
                found |= QRect(x, y, 1, 1);
    return found;
}

QRect PixelsOf(const QImage& image, const QColor& colour) {
    return PixelsWhere(image, [&](const QColor& c) { return c == colour; });
}

// Text is antialiased: its pixels are blends of the text colour into the fill.
bool Reddish(const QColor& c) {
    // Red must beat both other channels by more than 40. Maroon text blended into a white fill
    // passes (for example 200,120,120), while the white fill itself (255,255,255) and grey pixels
    // fail.
    return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
}
bool Greyish(const QColor& c) {
    // The below-200 limit keeps out the white fill (255 in every channel), so only darker grey
    // caption pixels count.
    return c.red() == c.green() && c.green() == c.blue() && c.red() < 200;
}

TEST(BevelPanelLook, CubeHasARaisedBevelThreePixelsWide) {
    BevelPanel cube;
    cube.resize(40, 22);
    cube.SetBevelWidth(3);
    cube.SetColour(Qt::red);
    const QImage image = Grab(cube);
    // With width 3, the light edge covers the top rows 0–2 and left columns 0–2, and the dark edge
    // covers the right columns 37–39 and bottom rows 19–21. Where they meet at a corner the dark
    // edge wins: (38,0) is light but (39,0) is dark, and (36,2) is light but (37,2) is dark. The
    // fill starts at (3,3).
    ExpectPixels(image, {
                            {0, 0, kLight},
                            {38, 0, kLight},
                            {0, 20, kLight},
                            {2, 2, kLight},
                            {36, 2, kLight},
                            {39, 0, kDark},
                            {0, 21, kDark},
                            {39, 21, kDark},
                            {37, 19, kDark},
                            {37, 2, kDark},
                            {2, 19, kDark},
                            {3, 3, Qt::red},
                            {36, 18, Qt::red},
                            {20, 10, Qt::red},
                        });
    // The caption area is the panel minus the bevel on each side: 40 − 2·3 = 34 wide and 22 − 2·3
    // = 16 high, starting at 3,3.
    EXPECT_EQ(cube.CaptionRect(), QRect(3, 3, 34, 16));
}

TEST(BevelPanelLook, PegHasRaisedOuterAndLoweredInnerBevel) {
    BevelPanel peg;
    peg.resize(9, 22);
    peg.SetBevelInner(Bevel::Lowered);
    peg.SetColour(Qt::black);
    const QImage image = Grab(peg);
    // These pixels put the raised outer ring at pixel 0 and the lowered inner ring at pixel 1,
    // with the colours swapped: dark top and left, light right and bottom. The black fill starts
    // at 2.
    ExpectPixels(image, {
                            {0, 0, kLight},
                            {8, 21, kDark},
                            {1, 1, kDark},
                            {1, 19, kDark},
                            {7, 20, kLight},
                            {7, 1, kLight},
                            {2, 2, Qt::black},
                            {6, 19, Qt::black},
                        });
}

TEST(BevelPanelLook, LoweredPanelWithBorderAndNoBevel) {
    BevelPanel lowered;
    lowered.resize(30, 20);
    lowered.SetBevelOuter(Bevel::Lowered);
    lowered.SetBevelWidth(2);
    lowered.SetColour(Qt::green);
    // A lowered outer bevel of width 2 puts the dark colour on the top-left rings 0 and 1 and the
    // light colour on the bottom-right rings at 29,19 and 28,18.
    ExpectPixels(
        Grab(lowered),
        {{0, 0, kDark}, {1, 1, kDark}, {29, 19, kLight}, {28, 18, kLight}, {2, 2, Qt::green}});

    BevelPanel framed;
    framed.resize(30, 20);
    framed.SetBorderWidth(2);
    framed.SetBevelInner(Bevel::Lowered);
    framed.SetColour(Qt::blue);
    // The border sits between the outer bevel (ring 0) and the inner bevel (ring 3), and rings 1
    // and 2 are filled with the panel colour. So the fill shows at 1,1 and 2,2 as well as from 4,4
    // on.
    ExpectPixels(Grab(framed), {{0, 0, kLight},
                                {1, 1, Qt::blue},
                                {2, 2, Qt::blue},
                                {3, 3, kDark},
                                {26, 16, kLight},
                                {4, 4, Qt::blue}});
    // The caption area leaves out 1 + 2 + 1 = 4 pixels per side: 30 − 8 = 22 by 20 − 8 = 12.
    EXPECT_EQ(framed.CaptionRect(), QRect(4, 4, 22, 12));

    BevelPanel cover;
    cover.resize(12, 12);
    cover.SetBevelOuter(Bevel::None);
    // With no bevel and no colour set, the whole 12×12 panel is the default button-face colour.
    EXPECT_EQ(PixelsOf(Grab(cover), QColor(look::kButtonFace)), QRect(0, 0, 12, 12));
}

TEST(BevelPanelLook, TransparentPanelShowsItsParent) {
    QWidget parent;
    parent.resize(50, 30);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    parent.setPalette(pal);
    auto* label = new BevelPanel(&parent);
    label->setGeometry(5, 5, 40, 20);
    label->SetBevelOuter(Bevel::None);
    label->SetTransparent(true);
    // Pixel 10,10 lies inside the label, so the parent's yellow must show through it.
    EXPECT_EQ(QColor(Grab(parent).pixel(10, 10)), QColor(Qt::yellow));
}

TEST(BevelPanelLook, CaptionFollowsAlignmentColourAndEnabledState) {
    BevelPanel panel(QStringLiteral("Mimo"), nullptr);
    panel.resize(80, 22);
    panel.SetBevelOuter(Bevel::None);
    panel.SetColour(Qt::white);
    panel.SetFontColour(QColor(look::kMaroon));

    // The left edge of the caption is recorded for each alignment, so the three positions can be
    // compared afterwards.
    int lefts[3] = {};
    const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
        panel.SetAlignment(alignments[i]);
        const QRect text = PixelsWhere(Grab(panel), Reddish);
        ASSERT_FALSE(text.isEmpty());
        lefts[i] = text.left();
        // The text must stay between rows 4 and 17 of the 22-pixel height, as a vertically centred
        // caption would.
        EXPECT_GE(text.top(), 4) << "caption is centred vertically";
        EXPECT_LE(text.bottom(), 17);
    }
    // Left-aligned text starts within 4 pixels of the edge, and the left edge moves right from
    // left alignment to centred to right alignment.
    EXPECT_LT(lefts[0], 4);
    EXPECT_LT(lefts[0], lefts[1]);
    EXPECT_LT(lefts[1], lefts[2]);

    panel.setEnabled(false);
    const QImage disabled = Grab(panel);
    // When disabled, the caption must lose its maroon and be drawn in grey.
    EXPECT_TRUE(PixelsWhere(disabled, Reddish).isEmpty());
    EXPECT_FALSE(PixelsWhere(disabled, Greyish).isEmpty());
}

TEST(BevelPanelLook, DefaultsAndFontSettings) {
    QWidget parent;
    BevelPanel panel(&parent);
    EXPECT_EQ(panel.Colour(), QColor(look::kButtonFace));
    EXPECT_EQ(panel.FontColour(), QColor(look::kWindowText));
    EXPECT_EQ(panel.BevelOuter(), Bevel::Raised);
    EXPECT_EQ(panel.BevelInner(), Bevel::None);
    EXPECT_FALSE(panel.HandCursor());
    panel.SetFontSize(12);
    panel.SetBold(true);
    panel.SetStrikeOut(true);
    // SetFontSize takes points: 12 points become a 16-pixel size, a ratio of 4/3.
    EXPECT_EQ(panel.font().pixelSize(), 16);
    EXPECT_TRUE(panel.font().bold());
    EXPECT_TRUE(panel.font().strikeOut());
    EXPECT_EQ(panel.font().family(), QStringLiteral("Liberation Sans"));
    panel.SetBounds(542, 132, 58, 18);
    EXPECT_EQ(QRect(panel.Left(), panel.Top(), panel.Width(), panel.Height()),
              QRect(542, 132, 58, 18));
    panel.SetHandCursor(true);
    EXPECT_EQ(panel.cursor().shape(), Qt::PointingHandCursor);
    // An invalid colour is not stored as is; it falls back to the button face.
    panel.SetColour(QColor());
    EXPECT_EQ(panel.Colour(), QColor(look::kButtonFace)) << "invalid colour: button face";
}

TEST(BevelPanelLook, AutoWidthKeepsTheAlignedEdge) {
    QWidget column;
    // A row label: 12 points bold, right-aligned, right edge at 30.
    BevelPanel label(QStringLiteral("15"), &column);
    // The right edge is at 19 + 11 = 30, and the automatic width must keep that edge while the
    // width changes.
    label.setGeometry(19, 8, 11, 20);
    label.SetBevelOuter(Bevel::None);
    label.SetAlignment(Qt::AlignRight);
    label.SetAutoWidth(true);
    label.SetFontSize(12);
    label.SetBold(true);
    // Bold 12-point "15" is wider than 11 pixels, so the panel grows to the left: x decreases and
    // x + width stays 30.
    EXPECT_GT(label.width(), 11);
    EXPECT_EQ(label.x() + label.width(), 30);
    EXPECT_TRUE(look::CaptionFits(label));
    // The new caption is narrower but keeps its leading spaces, and the right edge must still be
    // 30.
    label.SetCaption(QStringLiteral("  9"));
    EXPECT_EQ(label.x() + label.width(), 30);

    BevelPanel left(QStringLiteral("Rekord"), &column);
    left.setGeometry(548, 263, 10, 13);
    left.SetBevelOuter(Bevel::None);
    left.SetAlignment(Qt::AlignLeft);
    left.SetAutoWidth(true);
    // With left alignment the left edge stays put and the panel grows to the right.
    EXPECT_EQ(left.x(), 548);
    EXPECT_TRUE(look::CaptionFits(left));
}

// Records the panel's signals as text, in order.
class MouseLog : public ::testing::Test {
protected:
    // The signals are connected before show(), so no event sent by a test can be missed.
    void SetUp() override {
        panel.resize(40, 22);
        QObject::connect(&panel, &BevelPanel::Clicked, [this] { log << "click"; });
        QObject::connect(&panel, &BevelPanel::DoubleClicked, [this] { log << "double"; });
        QObject::connect(&panel, &BevelPanel::MouseDown,
                         [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                             log << Describe("down", int(b), m, p);
                         });
        QObject::connect(&panel, &BevelPanel::MouseMove,
                         [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPoint p) {
                             log << Describe("move", int(b), m, p);
                         });
        QObject::connect(&panel, &BevelPanel::MouseUp,
                         [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                             log << Describe("up", int(b), m, p);
                         });
        panel.show();
    }

    // Builds entries such as "down 1 5,7 shift". The button value is the Qt enum cast to int (left
    // 1, right 2), and modifier words are added in a fixed order, shift before ctrl.
    static QString Describe(const char* what, int buttons, Qt::KeyboardModifiers m, QPoint p) {
        QString s = QStringLiteral("%1 %2 %3,%4")
                        .arg(QLatin1String(what))
                        .arg(buttons)
                        .arg(p.x())
                        .arg(p.y());
        if (m & Qt::ShiftModifier)
            s += QStringLiteral(" shift");
        if (m & Qt::ControlModifier)
            s += QStringLiteral(" ctrl");
        return s;
    }

    BevelPanel panel;
    QStringList log;
};

TEST_F(MouseLog, ClickReportsDownClickUpWithPositionsInsideThePanel) {
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 7));
    // The click is reported between the down and the up, not after the release.
    EXPECT_EQ(log, QStringList({"down 1 5,7 shift", "click", "up 1 5,7 shift"}));
}

TEST_F(MouseLog, RightButtonGivesNoClick) {
    QTest::mouseClick(&panel, Qt::RightButton, Qt::ControlModifier, QPoint(1, 1));
    // A right-button press and release report only down and up, with no click.
    EXPECT_EQ(log, QStringList({"down 2 1,1 ctrl", "up 2 1,1 ctrl"}));
}

TEST_F(MouseLog, DoubleClickFollowsTheClassicSequence) {
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    // On the double click, "double" comes before the second down, and that second press and
    // release give no click.
    EXPECT_EQ(log, QStringList({"down 1 10,10", "click", "up 1 10,10", "double", "down 1 10,10",
                                "up 1 10,10"}));
}

TEST_F(MouseLog, DragReportsMovesOutsideAndNoClickOnReleaseOutside) {
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(20, 11));
    QTest::mouseMove(&panel, QPoint(60, -15));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(60, -15));
    // While dragging, positions outside the panel, including negative ones, are reported relative
    // to the panel, and releasing outside gives an up with no click.
    EXPECT_EQ(log, QStringList({"down 1 20,11", "move 1 60,-15", "up 1 60,-15"}));
}

TEST_F(MouseLog, DisabledPanelReportsNothing) {
    panel.setEnabled(false);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The log is joined into the failure message so that any event that still got through is
    // shown.
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('|')).toStdString();
}

} // namespace
