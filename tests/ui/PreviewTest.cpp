// A sample of the play surface built from the window layer's pieces: board with a background,
// cubes, pegs, slots, tabs, buttons and the status bar. Checks that cubes stay distinguishable
// from every background and that all captions fit. With MERVOLAN_PREVIEW_DIR set, the sample is
// also saved there as ui-preview.png for a look by eye.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/BevelPanel.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "ui/StatusBar14.h"

namespace {

// The new panel is owned by its Qt parent, so the callers keep plain pointers and never delete it.
// The caption defaults to empty for panels that only draw a bevel.
BevelPanel* Panel(QWidget* parent, QRect r, Bevel outer, int width, const QString& caption = {}) {
    auto* p = new BevelPanel(caption, parent);
    p->setGeometry(r);
    p->SetBevelOuter(outer);
    p->SetBevelWidth(width);
    return p;
}

BevelPanel* Cube(QWidget* parent, int left, int top, const QString& caption, QColor colour) {
    // Every cube is 40 x 22 with a raised bevel of width 3, a bold caption and a hand cursor.
    auto* cube = Panel(parent, QRect(left, top, 40, 22), Bevel::Raised, 3, caption);
    cube->SetBold(true);
    cube->SetHandCursor(true);
    // An invalid QColor, passed as {}, leaves the panel's colour unset; only a valid colour calls
    // SetColour.
    if (colour.isValid())
        cube->SetColour(colour);
    return cube;
}

BevelPanel* Peg(QWidget* parent, int left, int top, QColor colour) {
    // A peg is a 9-pixel-wide panel: a raised outer bevel of width 1 around a lowered inner one.
    auto* peg = Panel(parent, QRect(left, top, 9, 22), Bevel::Raised, 1);
    peg->SetBevelInner(Bevel::Lowered);
    peg->SetColour(colour);
    return peg;
}

// SetUp builds the whole sample under one window. The vectors hold non-owning pointers to the
// widgets the test later inspects: cubes for their bevel corners, and tabs and captioned for
// caption fit.
class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(780, 522);
        window.setAutoFillBackground(true);
        // The board is 364 x 428 with a lowered bevel of 2. The background label sits at 2,2
        // inside it, so the picture starts just inside the bevel edge.
        board = Panel(&window, QRect(54, 52, 364, 428), Bevel::Lowered, 2);
        background = new QLabel(board);
        background->setGeometry(2, 2, kBackgroundWidth, kBackgroundHeight);
        Panel(&window, QRect(54, 8, 364, 32), Bevel::Lowered, 2);
        auto* numbers = Panel(&window, QRect(8, 52, 38, 428), Bevel::Raised, 2);
        // Row r sits at y = 400 - 28 * (r - 1): row 1 at 400 and row 15 at 8. Numbers below 10 get
        // two leading spaces. The first three rows are dark grey and the rest silver.
        for (int r = 1; r <= 15; ++r) {
            auto* label = new BevelPanel(
                (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r), numbers);
            label->setGeometry(19, 400 - 28 * (r - 1), 11, 20);
            label->SetBevelOuter(Bevel::None);
            label->SetTransparent(true);
            label->SetAlignment(Qt::AlignRight);
            label->SetAutoWidth(true);
            label->SetFontSize(12);
            label->SetBold(true);
            label->SetFontColour(QColor(r <= 3 ? look::kDarkGrey : look::kSilver));
            captioned.push_back(label);
        }
        auto* pegs = Panel(&window, QRect(426, 52, 108, 428), Bevel::Raised, 2);
        // The peg column is only drawn; its pointer is not used further.
        Q_UNUSED(pegs);
        // Secret slots, two played rows and the working row.
        for (int p = 0; p < 7; ++p) {
            // The seven secret slots run from x 62 to x 326 in steps of 44, the same columns as
            // every row of cubes.
            auto* slot = Panel(&window, QRect(62 + 44 * p, 13, 40, 22), Bevel::Raised, 1);
            slot->SetBevelInner(Bevel::Lowered);
        }
        const QColor colours[] = {QColor(255, 0, 0),  QColor(0, 0, 255),   QColor(255, 255, 0),
                                  QColor(0, 128, 0),  QColor(255, 128, 0), QColor(128, 0, 128),
                                  QColor(0, 255, 255)};
        for (int p = 0; p < 7; ++p) {
            // Row 452 holds grey numbered cubes 3..9, and row 424 holds the seven colours. Their
            // pegs show 2 and 3 black answers.
            cubes.push_back(Cube(&window, 62 + 44 * p, 452, QString::number(p + 3), {}));
            cubes.push_back(Cube(&window, 62 + 44 * p, 424, {}, colours[p]));
            Peg(&window, 434 + 12 * p, 452, p < 2 ? Qt::black : Qt::white);
            Peg(&window, 434 + 12 * p, 424, p < 3 ? Qt::black : Qt::white);
        }
        for (int p = 0; p < 7; ++p) {
            auto* slot = Panel(&window, QRect(62 + 44 * p, 396, 40, 22), Bevel::Raised, 1);
            slot->SetBevelInner(Bevel::Lowered);
        }
        // A three-digit cube on the working row tests the widest number caption in a cube.
        cubes.push_back(Cube(&window, 62, 396, QStringLiteral("999"), {}));

        auto* logo = new QLabel(&window);
        logo->setGeometry(542, 8, kLogoWidth, kLogoHeight);
        logo->setPixmap(QPixmap::fromImage(LoadPicture(Picture::Logo)));
        tabs.push_back(
            Panel(&window, QRect(542, 132, 58, 18), Bevel::Raised, 1, QStringLiteral("Klasika")));
        tabs.push_back(
            Panel(&window, QRect(600, 132, 58, 18), Bevel::Lowered, 1, QStringLiteral("Tréning")));
        // Only the first tab is bold; the four 13-pixel tabs from x 720 carry single digits.
        tabs[0]->SetBold(true);
        for (int i = 0; i < 4; ++i)
            tabs.push_back(Panel(&window, QRect(720 + 13 * i, 132, 13, 18), Bevel::Raised, 1,
                                 QString::number(i + 1)));
        auto* buttons = Panel(&window, QRect(542, 160, 230, 97), Bevel::Lowered, 2);
        // Button rectangles are relative to the lowered buttons panel at 542,160. The enabled flag
        // varies so that both enabled and disabled captions are drawn.
        const struct {
            const char* caption;
            QRect r;
            bool enabled;
        } kButtons[] = {{"Nová hra - počítač", {7, 7, 109, 25}, true},
                        {"Nová hra - hráč", {122, 7, 101, 25}, true},
                        {"Nastaviť", {7, 36, 61, 25}, true},
                        {"Vzdať hru", {74, 36, 65, 25}, false},
                        {"Zrušiť riadok", {145, 36, 78, 25}, false},
                        {"OK", {7, 65, 159, 25}, false},
                        {"Archív", {172, 65, 51, 25}, false}};
        for (const auto& b : kButtons) {
            auto* button = new QPushButton(QString::fromUtf8(b.caption), buttons);
            button->setGeometry(b.r);
            button->setEnabled(b.enabled);
            captioned.push_back(button);
        }
        for (const auto& [text, r] : {std::pair{"Zásah", QRect(639, 268, 44, 16)},
                                      std::pair{"Mimo", QRect(716, 268, 38, 16)}}) {
            auto* label = new QLabel(QString::fromUtf8(text), &window);
            // The labels get a height of 13 whatever the height in the pair, with the bold 8-point
            // LookFont and right alignment.
            label->setGeometry(r.x(), r.y(), r.width(), 13);
            label->setAlignment(Qt::AlignRight);
            label->setFont(look::LookFont(8, true));
            label->setStyleSheet(QStringLiteral("color: rgb(100,100,100)"));
            captioned.push_back(label);
        }
        Peg(&window, 686, 264, Qt::black);
        Peg(&window, 756, 264, Qt::white);
        auto* tray = Panel(&window, QRect(542, 332, 230, 148), Bevel::Lowered, 2);
        Q_UNUSED(tray);
        // The tray has five cubes per row. n = 6 goes to column 0 of row 1, at x 549 and y 367,
        // and n = 19 goes to column 3 of row 3.
        for (int n = 1; n <= 19; ++n)
            cubes.push_back(Cube(&window, 549 + 44 * ((n - 1) % 5), 339 + 28 * ((n - 1) / 5),
                                 QString::number(n), {}));
        // The "20" panel lies 10,5 inside the fifth column of row 3, at x 735 and y 428, with no
        // bevel. It is not added to any of the checked lists.
        auto* blocked = Panel(&window, QRect(549 + 44 * 4 + 10, 339 + 28 * 3 + 5, 20, 12),
                              Bevel::None, 1, QStringLiteral("20"));
        blocked->SetBold(true);

        status = new StatusBar14(&window);
        status->move(0, 500);
        const int widths[] = {54, 36, 20, 10, 20, 20, 20, 20, 50, 60, 47, 50, 55, 50};
        const char* texts[] = {" Číslo hry:", "104", "8",       "",      "",     "K",      "",
                               "B",           "Čas", "0:01:27", "Skóre", "9875", "Rekord", "9999"};
        for (int i = 0; i < StatusBar14::kPanelCount; ++i) {
            status->SetPanelWidth(i, widths[i]);
            status->SetPanelText(i, QString::fromUtf8(texts[i]));
            // Panels 8, 10 and 12 are right-aligned labels without a bevel. Value panels are
            // centred and lowered, and all the others are left-aligned and plain.
            const bool label = i == 8 || i == 10 || i == 12;
            const bool value = i == 2 || (i >= 4 && i <= 7) || i == 9 || i == 11 || i == 13;
            status->SetPanelAlignment(i, label ? Qt::AlignRight
                                               : (value ? Qt::AlignHCenter : Qt::AlignLeft));
            status->SetPanelBevel(i, value ? Bevel::Lowered : Bevel::None);
        }
    }

    // The window is the first member, so it is destroyed last, and it deletes every widget
    // parented to it.
    QWidget window;
    BevelPanel* board = nullptr;
    QLabel* background = nullptr;
    StatusBar14* status = nullptr;
    std::vector<BevelPanel*> cubes;
    std::vector<BevelPanel*> tabs;
    std::vector<QWidget*> captioned;
};

// Mean colour of a rectangle.
QColor Mean(const QImage& image, const QRect& r) {
    // Both edges of the rectangle are inclusive, and the integer division truncates each channel.
    // QRect(60, 60, 300, 300) averages 90000 pixels.
    qint64 red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    const qint64 n = qint64(r.width()) * r.height();
    return QColor(int(red / n), int(green / n), int(blue / n));
}

// Each of the four pictures is set under the board and the whole window is grabbed. The cube
// corners and the board's mean colour are checked on each grab.
TEST_F(Preview, CubesStandOutOnEveryBackgroundAndCaptionsFit) {
    const Picture backgrounds[] = {Picture::Texture1, Picture::Texture2, Picture::Photo1,
                                   Picture::Photo2};
    for (const Picture picture : backgrounds) {
        background->setPixmap(QPixmap::fromImage(LoadPicture(picture)));
        // RGB32 gives opaque pixels, so pixel() compares directly with the look colours.
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Every cube's raised edge (white top, grey bottom) and face stay where they were drawn.
        for (const BevelPanel* cube : cubes) {
            const QRect r = cube->geometry();
            // A raised bevel has a highlight top-left pixel and a shadow bottom-right pixel.
            // Seeing them unchanged shows that no background covers a cube.
            EXPECT_EQ(QColor(image.pixel(r.topLeft())), QColor(look::kButtonHighlight));
            EXPECT_EQ(QColor(image.pixel(r.bottomRight())), QColor(look::kButtonShadow));
        }
        if (const QByteArray dir = qgetenv("MERVOLAN_PREVIEW_DIR"); !dir.isEmpty()) {
            // The name carries the picture's enum value, so the four grabs do not overwrite each
            // other.
            const QString name = QStringLiteral("ui-preview-%1.png").arg(int(picture));
            image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
        }
        // The board picture lies under the rows: it differs from the plain face.
        const QColor boardMean = Mean(image, QRect(60, 60, 300, 300));
        EXPECT_NE(boardMean, QColor(look::kButtonFace));
    }
    // Captions do not depend on the background, so fit is checked once after the loop.
    for (const BevelPanel* cube : cubes)
        EXPECT_TRUE(look::CaptionFits(*cube)) << cube->Caption().toStdString();
    for (const BevelPanel* tab : tabs)
        EXPECT_TRUE(look::CaptionFits(*tab)) << tab->Caption().toStdString();
    for (const QWidget* widget : captioned)
        EXPECT_TRUE(look::CaptionFits(*widget)) << widget->objectName().toStdString();
}

} // namespace
