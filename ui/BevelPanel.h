// BevelPanel: a classic form panel (caption, fill colour, outer and inner bevel) with mouse
// events. One class draws plain panels, cubes, pegs, slots, covers, tabs and text labels.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

enum class Bevel { None, Raised, Lowered };

class BevelPanel : public QWidget {
    Q_OBJECT

public:
    // A panel with the application's button face, no caption, a raised outer bevel of width 1
    // and no inner bevel, the application font, centred caption, arrow cursor.
    explicit BevelPanel(QWidget* parent = nullptr);
    BevelPanel(const QString& caption, QWidget* parent);

    // Position and size in the parent's coordinates.
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width) { resize(width, height()); }
    void SetHeight(int height) { resize(width(), height); }
    void SetBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

    // Fill colour; an invalid colour means the palette's button face.
    void SetColour(const QColor& colour);
    QColor Colour() const;

    // Transparent panels paint no fill (a label over a picture); default off.
    void SetTransparent(bool on);
    bool Transparent() const { return transparent_; }

    void SetBevelOuter(Bevel bevel);
    Bevel BevelOuter() const { return outer_; }
    void SetBevelInner(Bevel bevel);
    Bevel BevelInner() const { return inner_; }
    // Width in pixels of each bevel (outer and inner alike).
    void SetBevelWidth(int width);
    int BevelWidth() const { return bevelWidth_; }
    // Gap in the fill colour between the outer and the inner bevel.
    void SetBorderWidth(int width);
    int BorderWidth() const { return borderWidth_; }

    // Font of the caption; sizes in points on the 96-dpi grid (see look::LookFont).
    void SetFontSize(int points);
    int FontSize() const { return fontPoints_; }
    void SetBold(bool on);
    bool Bold() const { return font().bold(); }
    void SetStrikeOut(bool on);
    bool StrikeOut() const { return font().strikeOut(); }
    // Caption colour; invalid means the palette's window text.
    void SetFontColour(const QColor& colour);
    QColor FontColour() const;

    // Horizontal alignment (left, centre, right) and, optionally, vertical alignment of the
    // caption inside the bevels; without a vertical flag the caption is centred vertically.
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment Alignment() const { return alignment_; }

    // Width follows the caption (as an auto-sized label): the left edge stays for left
    // alignment, the right edge for right alignment, the centre for centred captions.
    void SetAutoWidth(bool on);
    bool AutoWidth() const { return autoWidth_; }

    // Hand pointer (true) or arrow (false).
    void SetHandCursor(bool on);
    bool HandCursor() const { return cursor().shape() == Qt::PointingHandCursor; }

    // Tool-tip shown after the application's hint pause.
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }

    void SetTag(int tag) { tag_ = tag; }
    int Tag() const { return tag_; }

    // The rectangle inside both bevels, where the caption is drawn.
    QRect CaptionRect() const;

    QSize sizeHint() const override;

signals:
    // Left button pressed and released inside the panel (not for the second click of a
    // double-click).
    void Clicked();
    // Left button double-click. The sequence for a double-click is MouseDown, Clicked,
    // MouseUp, DoubleClicked, MouseDown, MouseUp, as on the classic toolkit.
    void DoubleClicked();
    // Positions are inside the panel. While a button is held the panel keeps receiving the
    // moves, also outside its rectangle.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateOpaque();
    void AdjustWidth();

    QString caption_;
    QColor colour_;
    QColor fontColour_;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    int fontPoints_ = 8;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    bool transparent_ = false;
    bool autoWidth_ = false;
    bool clickArmed_ = false; // a left press that may become a click on release
    int tag_ = 0;
};
