// StatusBar14: the main window's status bar, fourteen panels side by side with their own
// width, text, alignment and bevel.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "ui/BevelPanel.h"

class StatusBar14 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 14;
    static constexpr int kDefaultWidth = 780;
    static constexpr int kDefaultHeight = 22;
    // Right-hand gap between a panel's frame and the next panel.
    static constexpr int kPanelGap = 2;
    // Room between a panel's frame line (drawn or not) and its text, left and right.
    static constexpr int kTextPadding = 0;

    // 780 x 22, border width 1, fourteen empty panels of width 0, left-aligned, no bevel.
    explicit StatusBar14(QWidget* parent = nullptr);

    // Panels are laid out from the left in index order; a width of 0 hides the panel. Indexes
    // outside 0..13 are ignored (read as empty).
    void SetPanelWidth(int index, int width);
    int PanelWidth(int index) const;
    void SetPanelWidths(const std::array<int, kPanelCount>& widths);
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    void SetPanelAlignment(int index, Qt::Alignment alignment);
    Qt::Alignment PanelAlignment(int index) const;
    void SetPanelBevel(int index, Bevel bevel);
    Bevel PanelBevel(int index) const;

    // Empty margin around all panels.
    void SetBorderWidth(int width);
    int BorderWidth() const { return borderWidth_; }

    // The panel's frame (empty for a hidden panel) and the room its text is drawn in.
    QRect PanelRect(int index) const;
    QRect PanelTextRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        int width = 0;
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
        Bevel bevel = Bevel::None;
    };
    static bool Valid(int index) { return index >= 0 && index < kPanelCount; }

    std::array<Panel, kPanelCount> panels_;
    int borderWidth_ = 1;
};
