// StatusBar14: panel placement from the widths, hidden panels, and the look of text and bevels.
#include <QTest>
#include <gtest/gtest.h>

#include "ui/Look.h"
#include "ui/StatusBar14.h"

namespace {

// The main window's panels: default width, text, alignment, bevel.
struct PanelSetup {
    // Width is the panel's step along the bar. The drawn panel is kPanelGap narrower.
    int width;
    const char* text;
    Qt::Alignment alignment;
    Bevel bevel;
};

// The widths add up to 512, so the panels end at x 513 of the 780-pixel bar.
const PanelSetup kPanels[StatusBar14::kPanelCount] = {
    {54, " Číslo hry:", Qt::AlignLeft, Bevel::None},
    {36, "EASY", Qt::AlignLeft, Bevel::None},
    {20, "12", Qt::AlignHCenter, Bevel::Lowered},
    {10, "", Qt::AlignLeft, Bevel::None},
    {20, "A", Qt::AlignHCenter, Bevel::Lowered},
    {20, "K", Qt::AlignHCenter, Bevel::Lowered},
    {20, "N", Qt::AlignHCenter, Bevel::Lowered},
    {20, "B", Qt::AlignHCenter, Bevel::Lowered},
    {50, "Čas", Qt::AlignRight, Bevel::None},
    {60, "0:00:00", Qt::AlignHCenter, Bevel::Lowered},
    {47, "Skóre", Qt::AlignRight, Bevel::None},
    {50, "10000", Qt::AlignHCenter, Bevel::Lowered},
    {55, "Rekord", Qt::AlignRight, Bevel::None},
    {50, "Tréning", Qt::AlignHCenter, Bevel::Lowered},
};

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < StatusBar14::kPanelCount; ++i) {
            // Each panel gets all four properties from its row of kPanels, in table order.
            bar.SetPanelWidth(i, kPanels[i].width);
            bar.SetPanelText(i, QString::fromUtf8(kPanels[i].text));
            bar.SetPanelAlignment(i, kPanels[i].alignment);
            bar.SetPanelBevel(i, kPanels[i].bevel);
        }
    }
    // Converting to RGB32 makes pixel() comparisons with the look colours direct.
    QImage Grab() { return bar.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    StatusBar14 bar;
};

// Each panel starts where the previous one's width ends, beginning inside the 1-pixel border. Each
// is 20 pixels high in the 22-pixel bar. Starting at 1 and adding 512 gives 513.
TEST_F(StatusBarTest, PanelsFollowEachOtherByWidthInsideTheBorder) {
    EXPECT_EQ(bar.size(), QSize(780, 22));
    EXPECT_EQ(bar.BorderWidth(), 1);
    int left = 1;
    for (int i = 0; i < StatusBar14::kPanelCount; ++i) {
        const QRect r = bar.PanelRect(i);
        EXPECT_EQ(r.left(), left) << "panel " << i;
        EXPECT_EQ(r.width(), kPanels[i].width - StatusBar14::kPanelGap) << "panel " << i;
        EXPECT_EQ(r.top(), 1);
        EXPECT_EQ(r.height(), 20);
        left += kPanels[i].width;
    }
    EXPECT_EQ(left, 513);
}

TEST_F(StatusBarTest, ZeroWidthHidesAPanelAndTheNextOneMovesLeft) {
    for (int i = 0; i <= 7; ++i)
        bar.SetPanelWidth(i, 0);
    // Panels 0..7 had 200 pixels between them. Panel 8 grows from 50 to 250, so panel 9 still
    // starts at 1 + 250 = 251, and the 248 width of panel 8 shows the gap of 2.
    bar.SetPanelWidth(8, 250); // the hidden group's 200 pixels go to the next visible panel
    EXPECT_TRUE(bar.PanelRect(0).isEmpty());
    EXPECT_TRUE(bar.PanelRect(7).isEmpty());
    EXPECT_EQ(bar.PanelRect(8), QRect(1, 1, 248, 20));
    EXPECT_EQ(bar.PanelRect(9).left(), 251);

    // "Čas" stays right-aligned at the far right of the wider panel.
    const QImage image = Grab();
    int inkLeft = 1000;
    int inkRight = -1;
    // The scan covers panel 8's inside, x 1..248 and y 2..19. Pixels with lightness below 100
    // count as ink, and right alignment must put all of it past x 200 and reach at least x 240.
    for (int x = 1; x < 249; ++x)
        for (int y = 2; y < 20; ++y)
            if (QColor(image.pixel(x, y)).lightness() < 100) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_GT(inkLeft, 200);
    EXPECT_GE(inkRight, 240);
}

TEST_F(StatusBarTest, AllPanelsHiddenLeavesAnEmptyBar) {
    // An empty width list hides every panel. Every pixel, the border row included, must then be
    // plain button face.
    bar.SetPanelWidths({});
    const QImage image = Grab();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(QColor(image.pixel(x, y)), QColor(look::kButtonFace)) << x << "," << y;
}

TEST_F(StatusBarTest, LoweredPanelsHaveASunkenFrame) {
    const QImage image = Grab();
    const QRect r = bar.PanelRect(9);
    // A lowered panel reverses the raised edge: shadow top-left and highlight bottom-right. Panel
    // 3 has no bevel, so its corner shows the face.
    EXPECT_EQ(QColor(image.pixel(r.topLeft())), QColor(look::kButtonShadow));
    EXPECT_EQ(QColor(image.pixel(r.bottomRight())), QColor(look::kButtonHighlight));
    const QRect plain = bar.PanelRect(3);
    EXPECT_EQ(QColor(image.pixel(plain.topLeft())), QColor(look::kButtonFace));
}

TEST_F(StatusBarTest, EveryFixedTextFitsItsPanel) {
    // These are longer texts the panels may show instead of the defaults. Each pair is a panel
    // index as a string, parsed with toInt, and the text.
    const char* panelTexts[][2] = {{"1", "GOLD"},     {"1", "192"},      {"2", "13"},
                                   {"11", "! Čas !"}, {"11", "Tréning"}, {"13", "----"},
                                   {"9", "1:59:59"},  {"13", "10000"}};
    for (int i = 0; i < StatusBar14::kPanelCount; ++i) {
        const QRect r = bar.PanelTextRect(i);
        // Fit is measured in PanelTextRect, the room left for text inside the panel, not in the
        // full panel rectangle.
        EXPECT_TRUE(look::CaptionFitsIn(bar.PanelText(i), bar.font(), r.width(), r.height()))
            << kPanels[i].text;
    }
    for (const auto& [index, text] : panelTexts) {
        const QRect r = bar.PanelTextRect(QString::fromLatin1(index).toInt());
        EXPECT_TRUE(look::CaptionFitsIn(QString::fromUtf8(text), bar.font(), r.width(), r.height()))
            << text;
    }
}

TEST_F(StatusBarTest, OutOfRangeIndexesAreIgnored) {
    // Valid indexes run from 0 to kPanelCount - 1, that is 0..13. Setters ignore 14 and -1, and
    // getters return an empty text, a width of 0 and a null rectangle.
    bar.SetPanelText(14, QStringLiteral("x"));
    bar.SetPanelWidth(-1, 30);
    EXPECT_TRUE(bar.PanelText(14).isEmpty());
    EXPECT_EQ(bar.PanelWidth(-1), 0);
    EXPECT_TRUE(bar.PanelRect(14).isNull());
}

} // namespace
