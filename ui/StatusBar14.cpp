// StatusBar14: layout and painting of the fourteen panels.
#include "ui/StatusBar14.h"

#include <QPainter>

StatusBar14::StatusBar14(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDefaultWidth, kDefaultHeight);
}

void StatusBar14::SetPanelWidth(int index, int width) {
    // The width is clamped to zero before the comparison, so a negative width hides the panel and
    // repeating the current width skips the repaint.
    if (!Valid(index) || panels_[index].width == std::max(width, 0))
        return;
    panels_[index].width = std::max(width, 0);
    // The whole widget is repainted because a width change shifts the left edge of every later
    // panel.
    update();
}

int StatusBar14::PanelWidth(int index) const {
    return Valid(index) ? panels_[index].width : 0;
}

void StatusBar14::SetPanelWidths(const std::array<int, kPanelCount>& widths) {
    // Unlike SetPanelWidth, this does no comparison and always repaints.
    for (int i = 0; i < kPanelCount; ++i)
        panels_[i].width = std::max(widths[i], 0);
    update();
}

void StatusBar14::SetPanelText(int index, const QString& text) {
    if (!Valid(index) || panels_[index].text == text)
        return;
    panels_[index].text = text;
    // Only this panel's frame is repainted, since a text change moves no other panel.
    update(PanelRect(index));
}

QString StatusBar14::PanelText(int index) const {
    return Valid(index) ? panels_[index].text : QString();
}

void StatusBar14::SetPanelAlignment(int index, Qt::Alignment alignment) {
    if (!Valid(index))
        return;
    panels_[index].alignment = alignment;
    update();
}

Qt::Alignment StatusBar14::PanelAlignment(int index) const {
    return Valid(index) ? panels_[index].alignment : Qt::AlignLeft;
}

void StatusBar14::SetPanelBevel(int index, Bevel bevel) {
    if (!Valid(index))
        return;
    panels_[index].bevel = bevel;
    update();
}

Bevel StatusBar14::PanelBevel(int index) const {
    return Valid(index) ? panels_[index].bevel : Bevel::None;
}

void StatusBar14::SetBorderWidth(int width) {
    borderWidth_ = std::max(width, 0);
    update();
}

QRect StatusBar14::PanelRect(int index) const {
    if (!Valid(index) || panels_[index].width == 0)
        return {};
    int left = borderWidth_;
    // Hidden panels add nothing to the left edge. For example, with a border of 1 and widths 50,
    // 0, 80, panel 2 starts at 1+50+0 = 51. It gets a frame 78 wide and 22-2 = 20 high.
    for (int i = 0; i < index; ++i)
        left += panels_[i].width;
    // The frame keeps at least one pixel, so a panel of width 1 or 2 still shows.
    const int frameWidth = std::max(panels_[index].width - kPanelGap, 1);
    return QRect(left, borderWidth_, frameWidth, height() - 2 * borderWidth_);
}

QRect StatusBar14::PanelTextRect(int index) const {
    const QRect frame = PanelRect(index);
    if (frame.isEmpty())
        return {};
    const int m = 1 + kTextPadding;
    // The text is inset by the one-pixel frame line plus the padding on the left and right, but
    // only by the line at the top and bottom.
    return frame.adjusted(m, 1, -m, -1);
}

void StatusBar14::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // The widget is marked opaque, so every pixel must be filled here.
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setFont(font());
    painter.setPen(pal.color(QPalette::WindowText));
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    for (int i = 0; i < kPanelCount; ++i) {
        const Panel& panel = panels_[i];
        const QRect r = PanelRect(i);
        if (r.isEmpty())
            continue;
        if (panel.bevel != Bevel::None) {
            // Lowered puts the dark colour top-left. Any other bevel except None is drawn raised.
            const QColor& topLeft = panel.bevel == Bevel::Lowered ? dark : light;
            const QColor& bottomRight = panel.bevel == Bevel::Lowered ? light : dark;
            // The top and bottom lines stop one pixel short because the right column covers the
            // full height.
            painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
            painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, topLeft);
            painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
            painter.fillRect(r.left(), r.bottom(), r.width() - 1, 1, bottomRight);
        }
        if (panel.text.isEmpty())
            continue;
        // Only the horizontal bits are kept because text is always centred vertically. No
        // horizontal bit means left.
        Qt::Alignment flags = panel.alignment & Qt::AlignHorizontal_Mask;
        if (flags == 0)
            flags = Qt::AlignLeft;
        // Saving and restoring keeps this panel's clip from cutting off the next panel.
        painter.save();
        const QRect textRect = PanelTextRect(i);
        painter.setClipRect(textRect);
        painter.drawText(textRect, int(flags | Qt::AlignVCenter) | Qt::TextSingleLine, panel.text);
        painter.restore();
    }
}
