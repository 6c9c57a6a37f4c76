// PlaySurface: the controls of the main window's play surface - the fixed panels, pictures,
// labels, tray cubes, copies and covers of the form, and the run-time controls BuildBoard makes
// (row labels, slots, reveal cubes) and the per-row cube and peg panels of evaluated rows. It
// draws what the game flow decided; it decides nothing.
#pragma once

#include <QColor>
#include <array>
#include <string>
#include <vector>

#include "board/FormLayout.h"
#include "board/RowEditing.h"
#include "core/GameState.h"
#include "ui/BevelPanel.h"

class QLabel;
class QWidget;

class PlaySurface {
public:
    // Creates the fixed controls as children of form, in the form's stacking order (the frame
    // at the bottom, the covers and overlays above the board). Faces are read from state.
    PlaySurface(QWidget* form, const GameState& state);
    PlaySurface(const PlaySurface&) = delete;
    PlaySurface& operator=(const PlaySurface&) = delete;

    // Creates the 15 row labels, then per position a secret slot, a working slot and a reveal
    // cube, all hidden; the legend labels turn dark grey.
    void BuildBoard();
    // Frees the row labels, slots, reveal cubes and the panels of every evaluated row.
    void FreeBoardObjects();

    // --- What the game flow asks the board view to draw -----------------------------------------
    void ShowCovers(int which, bool on);
    void ShowSecretRow(int mode, int positions);
    void PlaceWorkingRow(int row, int positions);
    void ShowRowLabel(int row, int tag);
    void DrawEvaluatedRow(int row, const CubeRow& cubes, const CubeRow& pegs, int positions);
    void FreeRowPanels();
    void RestoreBoardOrder();
    void ShowReveal(int position, int cube);
    void UpdateCube(int id, const CubePanel& panel);
    void RaiseCube(int id);
    // Redraws the faces of every cube panel from the model's cube numbers.
    void RefreshCubeFaces(const BoardModel& board);
    void ShowRecordLost(bool shown);
    void ShowTotalTime(const std::string& text);

    // Shows the background -1..3 (none, Textúra 1, Textúra 2, Foto 1, Foto 2) and hides the rest.
    void ShowBackground(int background);
    // The background picture 0..3 a widget is, or -1.
    int BackgroundOf(const QObject* widget) const;
    // Selected (pressed in, light blue, one pixel lower and shorter) or normal look of a tab.
    static void SetTabLook(BevelPanel* tab, const PixelRect& normal, bool selected);

    // Caption and fill of cube number n as every drawn cube shows it (0: the copies' "0").
    void ApplyFace(BevelPanel* panel, int n) const;

    // Number of evaluated rows whose panels exist.
    int BuiltRows() const { return static_cast<int>(aRowCubes_.size()); }
    BevelPanel* RowCube(int row, int position) const;
    BevelPanel* RowPeg(int row, int position) const;

    // --- Fixed controls of the form ------------------------------------------------------------
    BevelPanel* bevPlocha = nullptr;
    BevelPanel* pnlVysledok = nullptr;
    BevelPanel* pnlCisla = nullptr;
    BevelPanel* pnlPrac = nullptr;
    BevelPanel* pnlHodnotenie = nullptr;
    BevelPanel* pnlKocky = nullptr;
    BevelPanel* pnlTlacitka = nullptr;
    QLabel* imgLogo = nullptr;
    std::array<QLabel*, 4> aBackgrounds{}; // imgText1, imgText2, imgFoto1, imgFoto2
    std::array<BevelPanel*, 5> pnlHra{};   // pnlHra_1 .. pnlHra_4 (index 0 unused)
    std::array<BevelPanel*, 5> pnlFav{};   // pnl1 .. pnl4 (index 0 unused)
    BevelPanel* pnlCiarka = nullptr;
    BevelPanel* lblZasah = nullptr;
    BevelPanel* pnlZasah = nullptr;
    BevelPanel* lblMimo = nullptr;
    BevelPanel* pnlMimo = nullptr;
    BevelPanel* lblRekord = nullptr;
    BevelPanel* lblNeprekon = nullptr;
    // Cube panels by id: pnlK_0, pnlK_1 .. pnlK_25, pnlKP_1 .. pnlKP_8.
    std::array<BevelPanel*, kCubePanelCount> aCubePanels{};
    std::array<BevelPanel*, 6> pnlKryt{}; // pnlKryt1 .. pnlKryt5 (index 0 unused)
    QLabel* imgClipbrd = nullptr;
    BevelPanel* pnlHSkore = nullptr;
    BevelPanel* pnlInform = nullptr;
    BevelPanel* pnlKCas = nullptr;

    // --- Controls of BuildBoard (null before it and after FreeBoardObjects) --------------------
    std::array<BevelPanel*, kMaxRows + 1> lblRow{}; // rows 1..15
    std::array<BevelPanel*, kMaxPositions> pnlSecretSlot{};
    std::array<BevelPanel*, kMaxPositions> pnlWorkSlot{};
    std::array<BevelPanel*, kMaxPositions> pnlReveal{};

private:
    void CreateTrayAndCovers();
    BevelPanel* MakePanel(QWidget* parent, const PixelRect& rect, Bevel outer, int bevelWidth,
                          const QString& caption = {});
    BevelPanel* MakeLabel(const PixelRect& rect, const QString& caption, int points,
                          Qt::Alignment alignment);
    BevelPanel* MakeCube(QWidget* parent, const PixelRect& rect, const QString& caption);
    BevelPanel* MakeSlot(QWidget* parent);
    BevelPanel* MakePeg(QWidget* parent, const PixelRect& rect, bool black);
    void SetNormalCubeLook(BevelPanel* cube) const;
    void SetBlockedCubeLook(BevelPanel* cube) const;

    QWidget* form_;
    const GameState& state_;
    // Cube and peg panels of evaluated rows 1..BuiltRows(), by position.
    std::vector<std::array<BevelPanel*, kMaxPositions>> aRowCubes_;
    std::vector<std::array<BevelPanel*, kMaxPositions>> aRowPegs_;
};

// A form colour as a QColor.
QColor ToQColor(const form::Colour& colour);
