// The classic look: palette, bundled face, style with the hint pause, hint switch, caption fit.
#include "ui/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include "ui/BevelPanel.h"

namespace look {

namespace {

// Process-wide switch read by HintFilter on every tool-tip event; it starts on, so hints show
// until SetHintsEnabled(false).
bool g_hintsEnabled = true;

// The classic widget style with the program's hint pause.
class LookStyle final : public QProxyStyle {
public:
    // The proxy takes ownership of the base style, so the base needs no separate deletion.
    explicit LookStyle(QStyle* base) : QProxyStyle(base) {}

    // Only the tool-tip wake-up delay is replaced; every other hint comes from the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Swallows tool-tip requests while hints are switched off.
class HintFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes the ToolTip event, so no tip appears. The filter sits on the
    // application, so it sees the events of every object, and turning hints back on needs no
    // reinstall.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !g_hintsEnabled)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Midlight and AlternateBase take the face, and Mid and Dark share the shadow. In the disabled
// group, captions turn grey and edit boxes take the face instead of white.
QPalette ClassicPalette() {
    QPalette p;
    const QColor face(kButtonFace);
    const QColor text(kWindowText);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Light, QColor(kButtonHighlight));
    p.setColor(QPalette::Midlight, face);
    p.setColor(QPalette::Mid, QColor(kButtonShadow));
    p.setColor(QPalette::Dark, QColor(kButtonShadow));
    p.setColor(QPalette::Shadow, QColor(kButtonDarkShadow));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::BrightText, QColor(kWhite));
    p.setColor(QPalette::Base, QColor(kWindowBack));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Highlight, QColor(kSelection));
    p.setColor(QPalette::HighlightedText, QColor(kWhite));
    p.setColor(QPalette::ToolTipBase, QColor(kInfoBack));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(kGrayText));
    const QColor grey(kGrayText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, grey);
    return p;
}

// Copies a button's text, icon and icon size into the option so the style measures the contents as
// it would when painting. Other widgets get only initFrom's state and geometry.
QRect StyleContents(const QWidget& widget, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
    }
    return widget.style()->subElementRect(element, &option, &widget);
}

} // namespace

// Rounds points*96/72 to the nearest pixel, since 36 is half of 72: 8 points give (768+36)/72 =
// 11.
int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

// Pixel size rather than point size keeps measurements independent of the screen's dpi.
QFont LookFont(int points, bool bold) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

// Registration is retried on each call until both faces load. After that the static flag stops any
// further registration.
bool LoadBundledFont() {
    static bool loaded = false;
    if (!loaded) {
        const int regular =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const int bold =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
        loaded = regular >= 0 && bold >= 0;
    }
    return loaded;
}

// Prefers the Windows style and falls back to Fusion. Tool-tips get the palette and font as well,
// since they keep their own.
void ApplyApplicationLook(QApplication& app) {
    LoadBundledFont();
    QStyle* base = QStyleFactory::create(QStringLiteral("Windows"));
    if (base == nullptr)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(new LookStyle(base));
    const QPalette palette = ClassicPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    const QFont font = LookFont();
    QApplication::setFont(font);
    QToolTip::setFont(font);

    // The filter is parented to the application, and the QPointer turns null when the filter is
    // deleted with it. A later call then installs a fresh one, while repeated calls on a live
    // application install nothing more.
    static QPointer<HintFilter> filter;
    if (filter == nullptr) {
        filter = new HintFilter(&app);
        app.installEventFilter(filter);
    }
}

// Hiding the visible tip keeps it from lingering after hints are switched off.
void SetHintsEnabled(bool on) {
    g_hintsEnabled = on;
    if (!on)
        QToolTip::hideText();
}

bool HintsEnabled() {
    return g_hintsEnabled;
}

// "&Save && Quit" becomes "Save & Quit"; a single '&', including a trailing one, is dropped.
QString StripMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// Width is the widest line's advance. Height is the tallest ink of any line plus one line spacing
// per further line: two lines with 8 pixels of ink and 13 spacing need 21. Empty text measures 0
// by 0.
bool CaptionFitsIn(const QString& text, const QFont& font, int width, int height) {
    const QFontMetrics metrics(font);
    const QStringList lines = StripMnemonic(text).split(QLatin1Char('\n'));
    int widest = 0;
    int lastInk = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
        lastInk = std::max(lastInk, metrics.tightBoundingRect(line).height());
    }
    // Height: the ink of a line (a row of dashes is thin), lines apart by the line spacing.
    const int tall = lastInk + int(lines.size() - 1) * metrics.lineSpacing();
    return widest <= width && tall <= height;
}

// Each control type is measured against the room its own style gives the caption. Types not listed
// always fit.
bool CaptionFits(const QWidget& widget) {
    if (const auto* panel = qobject_cast<const BevelPanel*>(&widget)) {
        const QRect r = panel->CaptionRect();
        return panel->Caption().isEmpty() ||
               CaptionFitsIn(panel->Caption(), panel->font(), r.width(), r.height());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QRect r = StyleContents(widget, QStyle::SE_PushButtonContents);
        return button->text().isEmpty() ||
               CaptionFitsIn(button->text(), button->font(), r.width(), r.height());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        const QRect r = StyleContents(widget, QStyle::SE_CheckBoxContents);
        return box->text().isEmpty() ||
               CaptionFitsIn(box->text(), box->font(), r.width(), r.height());
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        const QRect r = StyleContents(widget, QStyle::SE_RadioButtonContents);
        return radio->text().isEmpty() ||
               CaptionFitsIn(radio->text(), radio->font(), r.width(), r.height());
    }
    // The label rectangle comes from the style with the same subcontrols the box draws. It must
    // lie within the box's width, and the title must fit from the label's left edge across the
    // full height.
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        if (group->title().isEmpty())
            return true;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.textAlignment = group->alignment();
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return label.left() >= 0 && label.right() < group->width() &&
               CaptionFitsIn(group->title(), group->font(), group->width() - label.left(),
                             group->height());
    }
    // The label's margin is taken off each side. Word-wrapped text is wrapped at that width inside
    // a very tall box, so only the resulting height is compared.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return true;
        QRect r = label->contentsRect();
        const int margin = label->margin();
        r.adjust(margin, margin, -margin, -margin);
        if (label->wordWrap()) {
            const QRect need =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, label->text());
            return need.height() <= r.height();
        }
        return CaptionFitsIn(label->text(), label->font(), r.width(), r.height());
    }
    return true;
}

} // namespace look
