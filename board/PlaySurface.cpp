// PlaySurface: building and drawing the play surface's controls.
#include "board/PlaySurface.h"

#include <QLabel>
#include <QPixmap>

#include "board/CubeFaces.h"
#include "ui/Look.h"
#include "ui/Pictures.h"

namespace {

// Converts the layout's left, top, width and height rectangle into a QRect with the same four
// values, so every geometry from FormLayout and BoardGeometry reaches Qt unchanged.
QRect ToQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// Indexed by the same background number 0..3 as kBackgroundNames, aBackgrounds, ShowBackground and
// BackgroundOf, so the four tables must stay in the same order.
constexpr Picture kBackgroundPictures[4] = {Picture::Texture1, Picture::Texture2, Picture::Photo1,
                                            Picture::Photo2};
constexpr const char* kBackgroundNames[4] = {"imgText1", "imgText2", "imgFoto1", "imgFoto2"};

// Row label text: the row number, two blanks before rows 1..9.
QString RowLabelText(int row) {
    // Pads rows 1..9 with two blanks so that, for example, row 7 gives "  7" while row 12 gives
    // "12".
    return (row < 10 ? QStringLiteral("  ") : QString()) + QString::number(row);
}

} // namespace

QColor ToQColor(const form::Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// Qt stacks a new child above its earlier siblings, so the creation order below is the stacking
// order: bevPlocha first at the bottom, then the panels, pictures, tabs and labels, and last the
// tray cubes, covers and overlays from CreateTrayAndCovers.
PlaySurface::PlaySurface(QWidget* form, const GameState& state) : form_(form), state_(state) {
    using namespace form;
    // The frame lies under everything and lets the mouse through.
    bevPlocha = MakePanel(form_, kBevPlocha, Bevel::Raised, kThinBevel);
    bevPlocha->setObjectName(QStringLiteral("bevPlocha"));
    bevPlocha->SetBevelInner(Bevel::Lowered);
    bevPlocha->SetTransparent(true);
    bevPlocha->setAttribute(Qt::WA_TransparentForMouseEvents);

    pnlVysledok = MakePanel(form_, kResultPanel, Bevel::Lowered, kPanelBevel);
    pnlVysledok->setObjectName(QStringLiteral("pnlVysledok"));
    pnlCisla = MakePanel(form_, kNumberColumn, Bevel::Raised, kPanelBevel);
    pnlCisla->setObjectName(QStringLiteral("pnlCisla"));
    pnlPrac = MakePanel(form_, kBoardPanel, Bevel::Lowered, kPanelBevel);
    pnlPrac->setObjectName(QStringLiteral("pnlPrac"));
    // The four background pictures are children of pnlPrac, inset by the panel bevel so the bevel
    // stays visible around them; ShowBackground later picks one to show.
    for (int b = 0; b < 4; ++b) {
        auto* picture = new QLabel(pnlPrac);
        picture->setObjectName(QString::fromLatin1(kBackgroundNames[b]));
        picture->setGeometry(kPanelBevel, kPanelBevel, kBackgroundWidth, kBackgroundHeight);
        picture->hide(); // decoded when first shown, so start-up decodes only the one in use
        aBackgrounds[static_cast<std::size_t>(b)] = picture;
    }
    pnlHodnotenie = MakePanel(form_, kEvaluationColumn, Bevel::Raised, kPanelBevel);
    pnlHodnotenie->setObjectName(QStringLiteral("pnlHodnotenie"));
    pnlKocky = MakePanel(form_, form::kTrayPanel, Bevel::Lowered, kPanelBevel);
    pnlKocky->setObjectName(QStringLiteral("pnlKocky"));
    pnlTlacitka = MakePanel(form_, kButtonPanel, Bevel::Lowered, kPanelBevel);
    pnlTlacitka->setObjectName(QStringLiteral("pnlTlacitka"));

    imgLogo = new QLabel(form_);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(ToQRect(kLogo));
    // Unlike the backgrounds, the logo is decoded at once because it is always visible.
    imgLogo->setPixmap(QPixmap::fromImage(LoadPicture(Picture::Logo)));

    // Index 0 is unused, and tabs 3 and 4 get no caption or hint because they are hidden below.
    const QString tabCaptions[5] = {
        {}, QStringLiteral("Klasika"), QStringLiteral("Tréning"), {}, {}};
    const QString tabHints[5] = {{},
                                 QStringLiteral("Klasický Master Mind  (F4)"),
                                 QStringLiteral("Nový typ hry  (F4)"),
                                 {},
                                 {}};
    for (int t = 1; t <= 4; ++t) {
        BevelPanel* tab = MakePanel(form_, kTypeTabs[t], Bevel::Raised, kThinBevel, tabCaptions[t]);
        tab->setObjectName(QStringLiteral("pnlHra_%1").arg(t));
        tab->SetHint(tabHints[t]);
        // Tabs 3 and 4 are made grey, disabled and hidden, so only tabs 1 and 2 can be used.
        if (t > 2) {
            tab->SetFontColour(ToQColor(kGreyText));
            tab->setEnabled(false);
            tab->hide();
        }
        pnlHra[static_cast<std::size_t>(t)] = tab;
    }
    // The favourite slots fill pnlFav and read kFavourites by index 1..kFavouriteCount; both
    // arrays hold five entries, so kFavouriteCount must not exceed 4.
    for (int k = 1; k <= kFavouriteCount; ++k) {
        BevelPanel* slot =
            MakePanel(form_, kFavourites[k], Bevel::Raised, kThinBevel, QString::number(k));
        slot->setObjectName(QStringLiteral("pnl%1").arg(k));
        slot->SetHint(QStringLiteral("Uložiť obľúbenú hru č. %1").arg(k));
        pnlFav[static_cast<std::size_t>(k)] = slot;
    }
    pnlCiarka = MakePanel(form_, kFavouriteLine, Bevel::Lowered, kThinBevel);
    pnlCiarka->setObjectName(QStringLiteral("pnlCiarka"));
    pnlCiarka->hide();

    lblZasah = MakeLabel(kLblZasah, QStringLiteral("Zásah"), kLegendFontPoints, Qt::AlignRight);
    lblZasah->setObjectName(QStringLiteral("lblZasah"));
    lblZasah->SetHint(QStringLiteral("Kocka je na správnom mieste"));
    // The legend pegs use MakePeg's colour rule: the hit peg is black and the miss peg white, and
    // each copies its label's hint.
    pnlZasah = MakePeg(form_, kPnlZasah, true);
    pnlZasah->setObjectName(QStringLiteral("pnlZasah"));
    pnlZasah->SetHint(lblZasah->Hint());
    lblMimo = MakeLabel(kLblMimo, QStringLiteral("Mimo"), kLegendFontPoints, Qt::AlignRight);
    lblMimo->setObjectName(QStringLiteral("lblMimo"));
    lblMimo->SetHint(QStringLiteral("Kocka je na nesprávnom mieste"));
    pnlMimo = MakePeg(form_, kPnlMimo, false);
    pnlMimo->setObjectName(QStringLiteral("pnlMimo"));
    pnlMimo->SetHint(lblMimo->Hint());
    lblRekord =
        MakeLabel(kLblRekord, QStringLiteral("Rekord"), look::kDefaultPoints, Qt::AlignLeft);
    lblRekord->setObjectName(QStringLiteral("lblRekord"));
    lblNeprekon = MakeLabel(kLblNeprekon, QStringLiteral("neprekonaný!"), look::kDefaultPoints,
                            Qt::AlignLeft);
    lblNeprekon->setObjectName(QStringLiteral("lblNeprekon"));
    // The record labels start hidden and are shown or hidden together only through ShowRecordLost.
    for (BevelPanel* label : {lblRekord, lblNeprekon}) {
        label->SetFontColour(ToQColor(kMaroon));
        label->hide();
    }
    // This runs last so that the tray cubes, covers, overlays and total-time panel are created,
    // and therefore stacked, above every control made before.
    CreateTrayAndCovers();
}

// Every control is given a parent, so Qt's parent-child ownership deletes it with that parent
// unless code here deletes it first.
BevelPanel* PlaySurface::MakePanel(QWidget* parent, const PixelRect& rect, Bevel outer,
                                   int bevelWidth, const QString& caption) {
    auto* panel = new BevelPanel(caption, parent);
    panel->setGeometry(ToQRect(rect));
    panel->SetBevelOuter(outer);
    panel->SetBevelWidth(bevelWidth);
    return panel;
}

// A label is a BevelPanel on the form with no outer bevel, a transparent background and bold text,
// so it reads as plain text.
BevelPanel* PlaySurface::MakeLabel(const PixelRect& rect, const QString& caption, int points,
                                   Qt::Alignment alignment) {
    BevelPanel* label = MakePanel(form_, rect, Bevel::None, form::kThinBevel, caption);
    label->SetTransparent(true);
    label->SetFontSize(points);
    label->SetBold(true);
    label->SetAlignment(alignment);
    return label;
}

// Cubes are raised with the thick bevel and the hand cursor; callers turn the cursor off for cubes
// that cannot be dragged, such as the placeholder, reveal cubes and row cubes.
BevelPanel* PlaySurface::MakeCube(QWidget* parent, const PixelRect& rect, const QString& caption) {
    BevelPanel* cube = MakePanel(parent, rect, Bevel::Raised, form::kCubeBevel, caption);
    cube->SetBold(true);
    cube->SetHandCursor(true);
    return cube;
}

// Slots are created at 0,0 and hidden; ShowSecretRow and PlaceWorkingRow give them their real
// place when they are shown.
BevelPanel* PlaySurface::MakeSlot(QWidget* parent) {
    BevelPanel* slot = MakePanel(parent, PixelRect{0, 0, kCubeWidth, kCubeHeight}, Bevel::Raised,
                                 form::kThinBevel);
    slot->SetBevelInner(Bevel::Lowered);
    slot->hide();
    return slot;
}

BevelPanel* PlaySurface::MakePeg(QWidget* parent, const PixelRect& rect, bool black) {
    BevelPanel* peg = MakePanel(parent, rect, Bevel::Raised, form::kThinBevel);
    peg->SetBevelInner(Bevel::Lowered);
    peg->SetColour(black ? QColor(Qt::black) : QColor(Qt::white));
    return peg;
}

void PlaySurface::CreateTrayAndCovers() {
    using namespace form;
    // Tray cubes, the copies of the row positions and the placeholder: disabled and hidden
    // until a game is prepared.
    for (int id = 0; id < kCubePanelCount; ++id) {
        // Each id from 0 to kCubePanelCount-1 becomes one of three kinds, checked in this order:
        // the placeholder, a tray cube, or otherwise a copy of a row position.
        BevelPanel* cube = MakeCube(form_, PixelRect{0, 0, kCubeWidth, kCubeHeight}, {});
        if (id == kPlaceholderCube) {
            cube->setObjectName(QStringLiteral("pnlK_0"));
            cube->move(kPlaceholderHome.x, kPlaceholderHome.y);
            cube->SetHandCursor(false);
            cube->setEnabled(false);
        } else if (IsTrayCube(id)) {
            cube->setObjectName(QStringLiteral("pnlK_%1").arg(id));
            // A tray cube first shows its own id, so id 7 reads "7" until ApplyFace gives it the
            // face chosen for the colour mode.
            cube->SetCaption(QString::number(id));
            cube->move(TrayHome(id).x, TrayHome(id).y);
            cube->setEnabled(false);
        } else {
            // CopyPosition is zero-based, while the names and CopyHome are one-based: position 0
            // becomes pnlKP_1 at CopyHome(1). Copies are not disabled here, which matches
            // BoardModel marking them enabled.
            const int i = CopyPosition(id) + 1;
            cube->setObjectName(QStringLiteral("pnlKP_%1").arg(i));
            cube->SetCaption(QStringLiteral("0"));
            cube->move(CopyHome(i).x, CopyHome(i).y);
        }
        // Copies carry tag 0, and every other panel carries its id as the tag.
        cube->SetTag(IsCopy(id) ? 0 : id);
        cube->hide();
        aCubePanels[static_cast<std::size_t>(id)] = cube;
    }

    // The five covers start disabled and hidden, and ShowCovers raises one before showing it.
    for (int k = 1; k <= 5; ++k) {
        BevelPanel* cover = MakePanel(form_, kCoverRects[k], Bevel::None, kThinBevel);
        cover->setObjectName(QStringLiteral("pnlKryt%1").arg(k));
        cover->setEnabled(false);
        cover->hide();
        pnlKryt[static_cast<std::size_t>(k)] = cover;
    }
    // The picture is a child of cover 3, so its rectangle lies inside that cover and it shows or
    // hides along with it.
    imgClipbrd = new QLabel(pnlKryt[3]);
    imgClipbrd->setObjectName(QStringLiteral("imgClipbrd"));
    imgClipbrd->setGeometry(ToQRect(kClipboardPicture));
    imgClipbrd->hide();

    // The best-score list and the information panel share one rectangle over the board, so at most
    // one of them is meant to be shown at a time.
    pnlHSkore = MakePanel(form_, kBoardOverlay, Bevel::Raised, kThinBevel);
    pnlHSkore->setObjectName(QStringLiteral("pnlHSkore"));
    pnlHSkore->hide();
    pnlInform = MakePanel(form_, kBoardOverlay, Bevel::Raised, kThinBevel);
    pnlInform->setObjectName(QStringLiteral("pnlInform"));
    pnlInform->hide();

    // The total time starts as "0:00:00" in grey and stays hidden until the game flow shows it.
    pnlKCas = MakePanel(form_, kTotalTime, Bevel::None, kThinBevel, QStringLiteral("0:00:00"));
    pnlKCas->setObjectName(QStringLiteral("pnlKCas"));
    pnlKCas->SetTransparent(true);
    pnlKCas->SetFontColour(ToQColor(kGreyText));
    pnlKCas->hide();
}

// Until this runs, lblRow and the slot and reveal arrays hold null, and the methods that draw rows
// skip null entries. Row labels are children of pnlCisla, so their geometry is relative to that
// column.
void PlaySurface::BuildBoard() {
    for (int r = 1; r <= kMaxRows; ++r) {
        auto* label = new BevelPanel(RowLabelText(r), pnlCisla);
        label->setObjectName(QStringLiteral("lblRow%1").arg(r));
        label->setGeometry(kRowLabelLeft, RowLabelTop(r), kRowLabelWidth, kRowLabelHeight);
        label->SetBevelOuter(Bevel::None);
        label->SetTransparent(true);
        label->SetAlignment(Qt::AlignRight);
        label->SetAutoWidth(true);
        label->SetFontSize(form::kRowLabelFontPoints);
        label->SetBold(true);
        label->SetFontColour(ToQColor(form::kSilver));
        // Tag -1 marks a row not yet played; ShowRowLabel draws every negative tag silver, which
        // matches the colour set here.
        label->SetTag(-1);
        label->show();
        lblRow[static_cast<std::size_t>(r)] = label;
    }
    // Each position 0..kMaxPositions-1 gets one secret slot, one working slot and one reveal cube,
    // all hidden until they are placed.
    for (int i = 0; i < kMaxPositions; ++i) {
        const auto index = static_cast<std::size_t>(i);
        pnlSecretSlot[index] = MakeSlot(form_);
        pnlSecretSlot[index]->setObjectName(QStringLiteral("pnlSecretSlot%1").arg(i));
        pnlWorkSlot[index] = MakeSlot(form_);
        pnlWorkSlot[index]->setObjectName(QStringLiteral("pnlWorkSlot%1").arg(i));
        // The reveal cube copies the look of pnlK_1.
        BevelPanel* reveal =
            MakeCube(form_, PixelRect{PositionLeft(i), kResultTop, kCubeWidth, kCubeHeight}, {});
        reveal->setObjectName(QStringLiteral("pnlReveal%1").arg(i));
        reveal->SetHandCursor(false);
        reveal->hide();
        pnlReveal[index] = reveal;
    }
    // When the board is built, the legend changes from its initial colour to the dark grey used
    // for played rows.
    lblZasah->SetFontColour(ToQColor(form::kDarkGrey));
    lblMimo->SetFontColour(ToQColor(form::kDarkGrey));
}

// The row panels go first, then the labels and position controls. Every pointer is reset to null,
// so the draw methods skip them and a second call deletes nothing.
void PlaySurface::FreeBoardObjects() {
    FreeRowPanels();
    for (BevelPanel*& label : lblRow) {
        delete label;
        label = nullptr;
    }
    for (auto* group : {&pnlSecretSlot, &pnlWorkSlot, &pnlReveal}) {
        for (BevelPanel*& panel : *group) {
            delete panel;
            panel = nullptr;
        }
    }
}

// A which of 0 affects all five covers and 1..5 affects one; any other value matches none. A cover
// is raised before it is shown, so it lies above any cube raised since.
void PlaySurface::ShowCovers(int which, bool on) {
    for (int k = 1; k <= 5; ++k) {
        if (which != 0 && which != k)
            continue;
        BevelPanel* cover = pnlKryt[static_cast<std::size_t>(k)];
        if (on) {
            cover->raise();
            cover->show();
        } else {
            cover->hide();
        }
    }
}

// Mode 0 hides the whole secret row; mode 1 shows the covered grey; any other mode shows the
// default colour. For example, positions 4 with mode 1 shows slots 0..3 covered and hides the
// rest.
void PlaySurface::ShowSecretRow(int mode, int positions) {
    for (int i = 0; i < kMaxPositions; ++i) {
        BevelPanel* slot = pnlSecretSlot[static_cast<std::size_t>(i)];
        if (slot == nullptr)
            continue;
        if (i >= positions || mode == 0) {
            slot->hide();
            continue;
        }
        slot->move(PositionLeft(i), kResultTop);
        slot->SetColour(mode == 1 ? ToQColor(form::kCoveredSecret) : QColor());
        slot->show();
    }
}

// A row outside 1..kMaxRows hides every working slot; otherwise only the first positions slots are
// shown, placed on that row.
void PlaySurface::PlaceWorkingRow(int row, int positions) {
    for (int i = 0; i < kMaxPositions; ++i) {
        BevelPanel* slot = pnlWorkSlot[static_cast<std::size_t>(i)];
        if (slot == nullptr)
            continue;
        if (row < 1 || row > kMaxRows || i >= positions) {
            slot->hide();
            continue;
        }
        slot->move(PositionLeft(i), RowTop(row));
        slot->show();
    }
}

// A negative tag draws the label silver and any other tag draws it dark grey; tag 1 also strikes
// it through.
void PlaySurface::ShowRowLabel(int row, int tag) {
    if (row < 1 || row > kMaxRows)
        return;
    BevelPanel* label = lblRow[static_cast<std::size_t>(row)];
    if (label == nullptr)
        return;
    label->SetTag(tag);
    label->SetFontColour(ToQColor(tag < 0 ? form::kSilver : form::kDarkGrey));
    label->SetBold(true);
    label->SetStrikeOut(tag == 1);
}

void PlaySurface::DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs,
                                   int positions) {
    if (row < 1 || row > kMaxRows)
        return;
    // Missing rows are added as arrays of null pointers, so drawing row 3 while only one row
    // exists also adds an empty row 2, whose entries stay null.
    while (BuiltRows() < row) {
        aRowCubes_.push_back({});
        aRowPegs_.push_back({});
    }
    auto& rowCubes = aRowCubes_[static_cast<std::size_t>(row - 1)];
    auto& rowPegs = aRowPegs_[static_cast<std::size_t>(row - 1)];
    for (int i = 0; i < kMaxPositions; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Redrawing a row first deletes its old panels; positions at or beyond positions stay
        // null.
        delete rowCubes[index];
        delete rowPegs[index];
        rowCubes[index] = nullptr;
        rowPegs[index] = nullptr;
        if (i >= positions)
            continue;
        BevelPanel* peg = MakePeg(form_, PixelRect{PegLeft(i), RowTop(row), kPegWidth, kPegHeight},
                                  pegs[index] > 0);
        peg->setObjectName(QStringLiteral("pnlRowPeg%1_%2").arg(row).arg(i));
        peg->setVisible(pegs[index] != 0);
        rowPegs[index] = peg;
        BevelPanel* cube =
            MakeCube(form_, PixelRect{PositionLeft(i), RowTop(row), kCubeWidth, kCubeHeight}, {});
        cube->setObjectName(QStringLiteral("pnlRowCube%1_%2").arg(row).arg(i));
        cube->SetHandCursor(false);
        ApplyFace(cube, cubes[index]);
        cube->SetTag(cubes[index]);
        cube->show();
        rowCubes[index] = cube;
    }
}

// Rows are removed from the last one down; deleting the null entries of short or empty rows does
// nothing, and BuiltRows ends at 0.
void PlaySurface::FreeRowPanels() {
    // From the highest row down to row 1.
    while (!aRowCubes_.empty()) {
        for (BevelPanel* panel : aRowCubes_.back())
            delete panel;
        for (BevelPanel* panel : aRowPegs_.back())
            delete panel;
        aRowCubes_.pop_back();
        aRowPegs_.pop_back();
    }
}

// Returns null for a row not yet built, a position outside 0..kMaxPositions-1, or a position the
// row did not draw.
BevelPanel* PlaySurface::RowCube(int row, int position) const {
    if (row < 1 || row > BuiltRows() || position < 0 || position >= kMaxPositions)
        return nullptr;
    return aRowCubes_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(position)];
}

BevelPanel* PlaySurface::RowPeg(int row, int position) const {
    if (row < 1 || row > BuiltRows() || position < 0 || position >= kMaxPositions)
        return nullptr;
    return aRowPegs_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(position)];
}

// Each raise puts a widget above all its siblings, so the later calls end on top: the board panel,
// then the evaluation column, then the result panel, then per position the working slot, the
// secret slot and the reveal cube. The reveal cubes are then hidden.
void PlaySurface::RestoreBoardOrder() {
    pnlPrac->raise();
    pnlHodnotenie->raise();
    pnlVysledok->raise();
    for (int i = 0; i < kMaxPositions; ++i) {
        const auto index = static_cast<std::size_t>(i);
        for (BevelPanel* panel : {pnlWorkSlot[index], pnlSecretSlot[index], pnlReveal[index]}) {
            if (panel != nullptr)
                panel->raise();
        }
        if (pnlReveal[index] != nullptr)
            pnlReveal[index]->hide();
    }
}

// Cube 0 hides the reveal cube at that position; any other cube is placed on the result row with
// that cube's face and tag and raised above its siblings.
void PlaySurface::ShowReveal(int position, int cube) {
    if (position < 0 || position >= kMaxPositions)
        return;
    BevelPanel* reveal = pnlReveal[static_cast<std::size_t>(position)];
    if (reveal == nullptr)
        return;
    if (cube == 0) {
        reveal->hide();
        return;
    }
    reveal->move(PositionLeft(position), kResultTop);
    ApplyFace(reveal, cube);
    reveal->SetTag(cube);
    reveal->raise();
    reveal->show();
}

void PlaySurface::SetNormalCubeLook(BevelPanel* cube) const {
    cube->SetBevelOuter(Bevel::Raised);
    cube->SetBevelWidth(form::kCubeBevel);
    cube->SetHandCursor(true);
}

// A blocked cube loses its raised bevel and hand cursor, so it looks flat and cannot be picked up.
void PlaySurface::SetBlockedCubeLook(BevelPanel* cube) const {
    cube->SetBevelOuter(Bevel::None);
    cube->SetBevelWidth(form::kThinBevel);
    cube->SetHandCursor(false);
}

// Copies the model panel into its widget: geometry, look, face, tag, enabled state and visibility.
// The placeholder never gets the hand cursor or a new tag and is always disabled. Ids outside the
// range are ignored.
void PlaySurface::UpdateCube(int id, const CubePanel& panel) {
    if (id < 0 || id >= kCubePanelCount)
        return;
    BevelPanel* cube = aCubePanels[static_cast<std::size_t>(id)];
    cube->setGeometry(ToQRect(panel.rect));
    if (panel.bBlocked)
        SetBlockedCubeLook(cube);
    else
        SetNormalCubeLook(cube);
    if (id == kPlaceholderCube)
        cube->SetHandCursor(false);
    ApplyFace(cube, panel.iNumber);
    if (id != kPlaceholderCube)
        cube->SetTag(panel.iNumber);
    cube->setEnabled(id != kPlaceholderCube && panel.bEnabled);
    cube->setVisible(panel.bVisible);
}

// Ids outside 0..kCubePanelCount-1 are ignored.
void PlaySurface::RaiseCube(int id) {
    if (id >= 0 && id < kCubePanelCount)
        aCubePanels[static_cast<std::size_t>(id)]->raise();
}

// Assumes board.aCubes is indexed by the same ids as aCubePanels.
void PlaySurface::RefreshCubeFaces(const BoardModel& board) {
    for (int id = 0; id < kCubePanelCount; ++id)
        ApplyFace(aCubePanels[static_cast<std::size_t>(id)],
                  board.aCubes[static_cast<std::size_t>(id)].iNumber);
}

// Number 0 gives the copies' "0" caption on the default colour without asking CubeFace. Any other
// n takes its caption and fill from CubeFace; a face that is not coloured gets an empty QColor().
void PlaySurface::ApplyFace(BevelPanel* panel, int n) const {
    if (n == 0) {
        panel->SetCaption(QStringLiteral("0"));
        panel->SetColour(QColor());
        return;
    }
    const CubeFaceLook face = CubeFace(state_, n);
    panel->SetCaption(QString::fromStdString(face.sCaption));
    panel->SetColour(face.bColoured ? QColor(face.fill.r, face.fill.g, face.fill.b) : QColor());
}

void PlaySurface::ShowRecordLost(bool shown) {
    lblRekord->setVisible(shown);
    lblNeprekon->setVisible(shown);
}

void PlaySurface::ShowTotalTime(const std::string& text) {
    pnlKCas->SetCaption(QString::fromStdString(text));
}

// Only the chosen picture is decoded, and only while its pixmap is still null, so each picture is
// decoded at most once. For example, 2 shows imgFoto1 and hides the other three, while -1 or any
// value outside 0..3 hides all four.
void PlaySurface::ShowBackground(int background) {
    for (int b = 0; b < 4; ++b) {
        QLabel* picture = aBackgrounds[static_cast<std::size_t>(b)];
        if (b == background && picture->pixmap().isNull())
            picture->setPixmap(QPixmap::fromImage(LoadPicture(kBackgroundPictures[b])));
        picture->setVisible(b == background);
    }
}

// Compares only the pointers, so null or any widget that is not a background gives -1.
int PlaySurface::BackgroundOf(const QObject* widget) const {
    for (int b = 0; b < 4; ++b) {
        if (aBackgrounds[static_cast<std::size_t>(b)] == widget)
            return b;
    }
    return -1;
}

// A selected tab moves one pixel lower and one shorter; for example, {542,132,58,18} becomes
// {542,133,58,17}. The normal look restores the given rectangle exactly.
void PlaySurface::SetTabLook(BevelPanel* tab, const PixelRect& normal, bool selected) {
    if (selected) {
        tab->setGeometry(normal.left, normal.top + 1, normal.width, normal.height - 1);
        tab->SetBevelOuter(Bevel::Lowered);
        tab->SetColour(ToQColor(form::kSelectedTab));
    } else {
        tab->setGeometry(ToQRect(normal));
        tab->SetBevelOuter(Bevel::Raised);
        tab->SetColour(QColor());
    }
}
