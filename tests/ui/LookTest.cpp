// The application look: the bundled face, the hint pause and switch, and the fit of the fixed
// captions of the windows in their controls.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "ui/BevelPanel.h"
#include "ui/Look.h"

namespace {

// LoadBundledFont must succeed first, because every later check reads the application font it
// installs. The conversion is pinned at two sizes: 8 points must give 11 pixels and 12 points must
// give 16. LookFont must keep the same family and honour the bold flag.
TEST(Look, BundledFaceIsTheApplicationFont) {
    EXPECT_TRUE(look::LoadBundledFont());
    const QFontInfo info(QApplication::font());
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(look::PointsToPixels(8), 11);
    EXPECT_EQ(look::PointsToPixels(12), 16);
    EXPECT_EQ(QFontInfo(look::LookFont(8, true)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(look::LookFont(8, true)).bold());
}

TEST(Look, PaletteUsesTheClassicButtonFace) {
    // Button and Window both come from kButtonFace, so panels and window backgrounds share one
    // face colour. A disabled button's text must use kGrayText.
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(look::kButtonFace));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(look::kButtonFace));
    EXPECT_EQ(QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText),
              QColor(look::kGrayText));
}

TEST(Look, HintsWaitOneSecondAndCanBeSwitchedOff) {
    // The wake-up delay is read through whatever style the application has installed. The next
    // lines require that style to be a QProxyStyle whose base is the "windows" style.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), QStringLiteral("windows")) << "the classic style";

    QWidget window;
    window.resize(100, 50);
    auto* tab = new BevelPanel(QStringLiteral("Klasika"), &window);
    tab->setGeometry(0, 0, 58, 18);
    tab->SetHint(QStringLiteral("Klasický Master Mind  (F4)"));
    window.show();
    // The help event is only sent once the window is exposed, so mapToGlobal gives a real screen
    // position for the tip.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A request counts as shown only when a tooltip is visible and carries exactly this panel's
    // hint text. A tip left over from anything else does not pass.
    auto requestTip = [&] {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), tab->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tab, &help);
        return QToolTip::isVisible() && QToolTip::text() == tab->Hint();
    };
    // With hints off, the first request must show nothing; only after switching them back on must
    // the same request show the hint.
    look::SetHintsEnabled(false);
    EXPECT_FALSE(look::HintsEnabled());
    EXPECT_FALSE(requestTip());
    look::SetHintsEnabled(true);
    EXPECT_TRUE(requestTip());
    // The tip is hidden so that later tests do not start with a visible tooltip.
    QToolTip::hideText();
}

TEST(Look, MnemonicsAreNotMeasured) {
    // A single ampersand marks a mnemonic and is dropped, while a doubled one stands for one
    // literal ampersand. The measured text is therefore the text as drawn.
    EXPECT_EQ(look::StripMnemonic(QStringLiteral("&Súbor")), QStringLiteral("Súbor"));
    EXPECT_EQ(look::StripMnemonic(QStringLiteral("A && B")), QStringLiteral("A & B"));
}

// Fixed captions of the main window in their controls' sizes.
struct CaptionCase {
    // Caption in UTF-8, converted with QString::fromUtf8 before use.
    const char* text;
    // Width and height in pixels are those the control is given in its window.
    int width;
    int height;
    // Only the label cases apply this flag to the font; the button loop never reads it.
    bool bold;
};

const CaptionCase kButtons[] = {
    {"Nová hra - počítač", 109, 25, false},
    {"Nová hra - hráč", 101, 25, false},
    {"Nastaviť", 61, 25, false},
    {"Vzdať hru", 65, 25, false},
    {"Zrušiť riadok", 78, 25, false},
    {"OK", 159, 25, false},
    {"Archív", 51, 25, false},
    {"Zadať zásahy", 85, 20, false},
    {"Btn", 30, 20, false},
    {"Zrušiť bloky", 85, 20, false},
    {"Potvrdiť", 72, 25, false},
    {"-----", 24, 12, false},
};

// Each case builds a real button at its size and asks CaptionFits. The crowded button afterwards
// proves the check can fail: the same caption that fits at 109 pixels must not fit at 80.
TEST(CaptionFit, ButtonCaptionsFitTheirButtons) {
    for (const CaptionCase& c : kButtons) {
        QPushButton button(QString::fromUtf8(c.text));
        button.resize(c.width, c.height);
        EXPECT_TRUE(look::CaptionFits(button)) << c.text;
    }
    QPushButton crowded(QStringLiteral("Nová hra - počítač"));
    crowded.resize(80, 25);
    EXPECT_FALSE(look::CaptionFits(crowded));
}

const CaptionCase kLabels[] = {
    {"Zásah", 44, 13, true},        {"Mimo", 38, 13, true},     {"Rekord", 42, 13, true},
    {"neprekonaný!", 78, 13, true}, {"0:00:00", 49, 17, false},
};

// The bold flag is applied through a copied font, because QLabel only takes a new font by setFont.
TEST(CaptionFit, LabelAndPanelCaptionsFit) {
    for (const CaptionCase& c : kLabels) {
        QLabel label(QString::fromUtf8(c.text));
        label.resize(c.width, c.height);
        QFont f = label.font();
        f.setBold(c.bold);
        label.setFont(f);
        EXPECT_TRUE(look::CaptionFits(label)) << c.text;
    }
    // Game-type tabs: panels with a raised bevel of width 1.
    for (const char* tab : {"Klasika", "Tréning"}) {
        // Each tab is checked plain and then bold, since the bold face is wider.
        BevelPanel panel(QString::fromUtf8(tab), nullptr);
        panel.resize(58, 18);
        EXPECT_TRUE(look::CaptionFits(panel)) << tab;
        panel.SetBold(true);
        EXPECT_TRUE(look::CaptionFits(panel)) << tab << " bold";
    }
    // A cube with a three-digit number (rule N) and its bold face.
    BevelPanel cube(QStringLiteral("999"), nullptr);
    cube.resize(40, 22);
    // A bevel of width 3 takes room from every side of the 40 x 22 cube, so "999" must still fit
    // inside what is left.
    cube.SetBevelWidth(3);
    cube.SetBold(true);
    EXPECT_TRUE(look::CaptionFits(cube));
    // A long caption in the same 40 x 22 panel must be reported as not fitting.
    BevelPanel tooSmall(QStringLiteral("neprekonaný!"), nullptr);
    tooSmall.resize(40, 22);
    EXPECT_FALSE(look::CaptionFits(tooSmall));
}

TEST(CaptionFit, CaptionFitsInMeasuresEveryLine) {
    // The default LookFont is the one all four calls measure with.
    const QFont font = look::LookFont();
    EXPECT_TRUE(look::CaptionFitsIn(QStringLiteral(" Číslo hry:"), font, 50, 18));
    // "Ab\nCd" has two lines. They fit together in 30 pixels of height but not in 14, and a second
    // line too wide for 20 pixels fails even though the first one fits.
    EXPECT_TRUE(look::CaptionFitsIn(QStringLiteral("Ab\nCd"), font, 20, 30));
    EXPECT_FALSE(look::CaptionFitsIn(QStringLiteral("Ab\nCd"), font, 20, 14));
    EXPECT_FALSE(look::CaptionFitsIn(QStringLiteral("Ab\nveľmi dlhý riadok"), font, 20, 30));
}

} // namespace
