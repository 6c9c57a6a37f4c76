// BevelPanel: painting (fill, two-colour bevel frames, caption) and mouse events.
#include "ui/BevelPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/Look.h"

namespace {

// Draws `width` nested one-pixel frames: top and left edges in `topLeft`, bottom and right
// edges in `bottomRight` (the bottom-right colour owns the two far corners), and shrinks
// `rect` by the frame.
void DrawFrame(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    // Each pass paints one ring and then shrinks `rect` by a pixel on every side, so after `width`
    // passes it is `width` pixels smaller per side. The loop stops early once the rect is empty.
    // Within a ring the top and left edges stop one pixel short, so `topLeft` owns only the
    // top-left corner.
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        const int l = rect.left();
        const int t = rect.top();
        const int w = rect.width();
        const int h = rect.height();
        painter.fillRect(l, t, w - 1, 1, topLeft);
        painter.fillRect(l, t + 1, 1, h - 2, topLeft);
        painter.fillRect(l + w - 1, t, 1, h, bottomRight);
        painter.fillRect(l, t + h - 1, w - 1, 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

// Bevel::None draws nothing and leaves `rect` unchanged. Raised puts the light colour on the
// top-left. Any other value swaps the colours, giving a sunken look.
void DrawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width, const QPalette& palette) {
    if (bevel == Bevel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    if (bevel == Bevel::Raised)
        DrawFrame(painter, rect, light, dark, width);
    else
        DrawFrame(painter, rect, dark, light, width);
}

} // namespace

// Qt skips clearing the background of an opaque widget, so paintEvent must cover every pixel.
// UpdateOpaque later recomputes this flag from the transparency and the colour.
BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

// This constructor only stores the caption; it does not call AdjustWidth or update.
BevelPanel::BevelPanel(const QString& caption, QWidget* parent) : BevelPanel(parent) {
    caption_ = caption;
}

void BevelPanel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    // The width is adjusted before repainting, so the new caption is drawn at its final size.
    AdjustWidth();
    update();
}

void BevelPanel::SetAutoWidth(bool on) {
    autoWidth_ = on;
    AdjustWidth();
}

void BevelPanel::AdjustWidth() {
    if (!autoWidth_)
        return;
    // `frame` is the total inset on both sides, which is twice the per-side margin of CaptionRect.
    const int frame = width() - CaptionRect().width();
    const int wanted = QFontMetrics(font()).horizontalAdvance(caption_) + frame;
    if (wanted == width())
        return;
    // The panel keeps the edge that matches its alignment. For example, with x=100, width=80 and
    // wanted=60, AlignRight gives left=120 so the right edge stays at 180. AlignHCenter gives
    // left=110, and any other alignment keeps left=100.
    int left = x();
    if (alignment_ & Qt::AlignRight)
        left = x() + width() - wanted;
    else if (alignment_ & Qt::AlignHCenter)
        left = x() + (width() - wanted) / 2;
    setGeometry(left, y(), wanted, height());
}

void BevelPanel::SetColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    UpdateOpaque();
    update();
}

QColor BevelPanel::Colour() const {
    // An invalid (default) colour means the panel follows the palette's Button colour.
    return colour_.isValid() ? colour_ : palette().color(QPalette::Button);
}

void BevelPanel::SetTransparent(bool on) {
    if (on == transparent_)
        return;
    transparent_ = on;
    UpdateOpaque();
    update();
}

void BevelPanel::UpdateOpaque() {
    // The panel counts as opaque only if it fills itself and the fill has full alpha. A
    // translucent fill needs Qt to paint what lies beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && Colour().alpha() == 255);
}

void BevelPanel::SetBevelOuter(Bevel bevel) {
    if (bevel == outer_)
        return;
    outer_ = bevel;
    update();
}

void BevelPanel::SetBevelInner(Bevel bevel) {
    if (bevel == inner_)
        return;
    inner_ = bevel;
    update();
}

void BevelPanel::SetBevelWidth(int width) {
    // Bevel width is clamped to at least 1 and border width to at least 0.
    width = std::max(width, 1);
    if (width == bevelWidth_)
        return;
    bevelWidth_ = width;
    update();
}

void BevelPanel::SetBorderWidth(int width) {
    width = std::max(width, 0);
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    update();
}

void BevelPanel::SetFontSize(int points) {
    fontPoints_ = points;
    QFont f = font();
    // setFont raises FontChange, and changeEvent answers it by resizing and repainting.
    f.setPixelSize(look::PointsToPixels(points));
    setFont(f);
}

void BevelPanel::SetBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void BevelPanel::SetStrikeOut(bool on) {
    QFont f = font();
    f.setStrikeOut(on);
    setFont(f);
}

void BevelPanel::SetFontColour(const QColor& colour) {
    if (colour == fontColour_)
        return;
    fontColour_ = colour;
    update();
}

QColor BevelPanel::FontColour() const {
    return fontColour_.isValid() ? fontColour_ : palette().color(QPalette::WindowText);
}

void BevelPanel::SetAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void BevelPanel::SetHandCursor(bool on) {
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QRect BevelPanel::CaptionRect() const {
    QRect r = rect();
    // A bevel of None takes no space, matching DrawBevel. For example, a raised outer bevel of
    // width 2, a border of 3 and no inner bevel give m=5, which turns a 100x30 panel into a 90x20
    // caption rect.
    const int outer = outer_ == Bevel::None ? 0 : bevelWidth_;
    const int inner = inner_ == Bevel::None ? 0 : bevelWidth_;
    const int m = outer + borderWidth_ + inner;
    return r.adjusted(m, m, -m, -m);
}

QSize BevelPanel::sizeHint() const {
    const QRect inside = CaptionRect();
    // `frame` is the margin on one side. The width gets 4 extra pixels of slack around the text.
    const int frame = (width() - inside.width()) / 2;
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(caption_) + 2 * frame + 4, fm.height() + 2 * frame);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    QRect r = rect();
    // Painting runs in this order: fill, outer bevel, a border gap left in the fill colour, inner
    // bevel, then the caption inside whatever is left of `r`.
    if (!transparent_)
        painter.fillRect(r, Colour());
    DrawBevel(painter, r, outer_, bevelWidth_, pal);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, r, inner_, bevelWidth_, pal);
    if (caption_.isEmpty() || r.isEmpty())
        return;

    Qt::Alignment flags = alignment_;
    // Each axis without an explicit alignment defaults to centred.
    if (!(flags & Qt::AlignVertical_Mask))
        flags |= Qt::AlignVCenter;
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignHCenter;
    const int textFlags = int(flags) | Qt::TextSingleLine;
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(FontColour());
        painter.drawText(r, textFlags, caption_);
    } else {
        // Etched grey caption of a disabled control.
        painter.setPen(pal.color(QPalette::Light));
        // The light copy is drawn one pixel down and right first, and the grey text is drawn over
        // it.
        painter.drawText(r.translated(1, 1), textFlags, caption_);
        painter.setPen(pal.color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(r, textFlags, caption_);
    }
}

void BevelPanel::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; a press of any other button clears it.
    clickArmed_ = event->button() == Qt::LeftButton;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void BevelPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Disarming here stops the release that follows a double click from also emitting Clicked.
    clickArmed_ = false;
    QPointer<BevelPanel> alive(this);
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    // A slot connected to DoubleClicked may delete the panel. The QPointer check skips MouseDown
    // in that case.
    if (alive)
        emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void BevelPanel::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A click needs an armed left press and a left release inside the panel. Releasing other
    // buttons leaves the arm in place.
    const bool click = clickArmed_ && event->button() == Qt::LeftButton && rect().contains(pos);
    if (event->button() == Qt::LeftButton)
        clickArmed_ = false;
    QPointer<BevelPanel> alive(this);
    if (click)
        emit Clicked();
    if (alive)
        emit MouseUp(event->button(), event->modifiers(), pos);
}

void BevelPanel::changeEvent(QEvent* event) {
    switch (event->type()) {
    // A font change resizes the panel and then falls through. Enabled and palette changes alter
    // the caption colours, and palette changes may alter the fill colour, so all three recompute
    // opacity and repaint.
    case QEvent::FontChange:
        AdjustWidth();
        [[fallthrough]];
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        UpdateOpaque();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
