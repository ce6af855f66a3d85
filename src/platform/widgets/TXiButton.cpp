// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TXiButton.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "platform/widgets/WindowSetup.h"

namespace {

// Chooses a button's colours from its scheme and state, then paints face, caption and focus mark
// with them. CurrentLook turns the button's state into a look, XiButtonColors turns scheme and
// look into colours, flattened when the gradient is off, and XiCaptionColor checks that the
// caption reads on that face. The setters store a value and ask for a repaint, so colours are
// worked out anew at each painting and none are cached.
struct SchemeColors {
    XiLookColors Normal;
    XiLookColors Hot;
    XiLookColors Pressed;
};

// Every face stays light enough for a navy or black caption to read on it;
// the pressed look runs its gradient the other way, as if pushed in.
SchemeColors ColorsOf(XiColorScheme scheme) {
    switch (scheme) {
    case XiColorScheme::csNeoGrass:
        // Rows run Normal, Hot, Pressed, and each row Top, Bottom, Frame, forced caption. The
        // empty last colour is invalid, which leaves the caption to the button's own colour.
        return {{QColor(0xE8F8D8), QColor(0x9CD67A), QColor(0x4F8A2C), {}},
                {QColor(0xF6FFEC), QColor(0xB6E890), QColor(0x5E9E36), {}},
                {QColor(0x8CC86A), QColor(0xD8F0C8), QColor(0x3F7422), {}}};
    case XiColorScheme::csNeoSky:
        return {{QColor(0xE6F2FF), QColor(0x8EC2F2), QColor(0x3A78B8), {}},
                {QColor(0xF2F9FF), QColor(0xA8D4FA), QColor(0x4A8ACC), {}},
                {QColor(0x7AB0E6), QColor(0xD6EAFF), QColor(0x2E6AA6), {}}};
    case XiColorScheme::csNeoRose:
        return {{QColor(0xFFEAF0), QColor(0xF29AB4), QColor(0xB44A6A), {}},
                {QColor(0xFFF4F8), QColor(0xF8B4C8), QColor(0xC85A7C), {}},
                {QColor(0xE08AA4), QColor(0xFBDDE6), QColor(0x9C3C5A), {}}};
    case XiColorScheme::csSky:
        return {{QColor(0xF0F7FF), QColor(0xB5D6F7), QColor(0x5C8FC4), {}},
                {QColor(0xFAFDFF), QColor(0xC8E2FA), QColor(0x6A9FD6), {}},
                {QColor(0xA6CBF0), QColor(0xE4F0FC), QColor(0x4C7EB2), {}}};
    case XiColorScheme::csDesert:
        // Leaves the switch for the return below, which also serves any value outside the
        // enumeration, so a result is always given.
        break;
    }
    return {{QColor(0xFFF5E0), QColor(0xF0C878), QColor(0xA87A1E), {}},
            {QColor(0xFFFAF0), QColor(0xF6D898), QColor(0xBA8A2A), {}},
            {QColor(0xE6B860), QColor(0xFCECCC), QColor(0x90661A), {}}};
}

// Greyed, whatever the scheme; the caption grey keeps a contrast above 4.5.
const XiLookColors kDisabled{QColor(0xF0F0F0), QColor(0xD8D8D8), QColor(0xA0A0A0),
                             QColor(0x555555)};

constexpr int kCornerRadius = 3;
constexpr double kReadableContrast = 4.5;

// Undoes the sRGB gamma for a channel from 0 to 1, as the WCAG contrast formula needs linear
// light: 0.5 becomes about 0.214.
double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The result runs from 1
    // for equal colours to 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

XiLookColors XiButtonColors(XiColorScheme scheme, XiLook look, bool gradient) {
    // Disabled is the starting value, and its case below simply keeps it, whatever the scheme.
    XiLookColors colors = kDisabled;
    const SchemeColors schemeColors = ColorsOf(scheme);
    switch (look) {
    case XiLook::Normal:
        colors = schemeColors.Normal;
        break;
    case XiLook::Hot:
        colors = schemeColors.Hot;
        break;
    case XiLook::Pressed:
        colors = schemeColors.Pressed;
        break;
    case XiLook::Disabled:
        break;
    }
    if (!gradient) {
        // A flat face takes the middle of the gradient.
        const QColor& top = colors.Top;
        const QColor& bottom = colors.Bottom;
        // top and bottom refer into colors itself, so the average must be complete before Top is
        // overwritten, and Bottom follows after. Normal csNeoGrass averages (232, 248, 216) and
        // (156, 214, 122) to (194, 231, 169). The frame and forced caption stay as they were.
        colors.Top = QColor((top.red() + bottom.red()) / 2, (top.green() + bottom.green()) / 2,
                            (top.blue() + bottom.blue()) / 2);
        colors.Bottom = colors.Top;
    }
    return colors;
}

QColor XiCaptionColor(const XiLookColors& colors, const QColor& wanted) {
    // A forced caption is taken as it is, without the contrast test, so a table entry that sets
    // one must itself be readable.
    if (colors.ForcedCaption.isValid()) {
        return colors.ForcedCaption;
    }
    // The caption lies across the gradient, so it has to read on both ends. White on the Normal
    // csNeoGrass top reaches about 1.1 and is replaced by black.
    const bool readable = Contrast(wanted, colors.Top) >= kReadableContrast &&
                          Contrast(wanted, colors.Bottom) >= kReadableContrast;
    return readable ? wanted : QColor(Qt::black);
}

TXiButton::TXiButton(QWidget* parent) : ToolkitButton(parent) {}

void TXiButton::SetColorScheme(XiColorScheme scheme) {
    scheme_ = scheme;
    update();
}

void TXiButton::SetGradient(bool on) {
    gradient_ = on;
    update();
}

void TXiButton::SetHotTrack(bool on) {
    hotTrack_ = on;
    update();
}

void TXiButton::SetCaptionFont(const QString& face, int pixelHeight, bool bold) {
    // No update() is needed, as setFont brings its own repaint.
    setFont(PixelFont(face, pixelHeight, bold));
}

void TXiButton::SetCaptionColor(const QColor& color) {
    caption_ = color;
    update();
}

void TXiButton::SetHint(const QString& hint) {
    setToolTip(hint);
}

XiLook TXiButton::CurrentLook() const {
    // The order sets the precedence: disabled hides every other state, and a pressed button shows
    // Pressed even though the pointer is usually over it too.
    if (!isEnabled()) {
        return XiLook::Disabled;
    }
    if (isDown()) {
        return XiLook::Pressed;
    }
    if (hotTrack_ && Hovered()) {
        return XiLook::Hot;
    }
    return XiLook::Normal;
}

QSize TXiButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // Follows the current font and caption, with 8 pixels spare at each side and 5 above and
    // below.
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 10};
}

void TXiButton::paintEvent(QPaintEvent*) {
    // Taken once, so that the colours and the caption's shift below agree on the same look.
    const XiLook look = CurrentLook();
    const XiLookColors colors = XiButtonColors(scheme_, look, gradient_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel frame on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels. A width of 100 runs from 0.5 to 99.5.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, colors.Top);
    fill.setColorAt(1, colors.Bottom);
    painter.setPen(QPen(colors.Frame, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);

    painter.setFont(font());
    painter.setPen(XiCaptionColor(colors, caption_));
    // Moves the caption one pixel right and down while pressed, to go with the reversed gradient.
    const QRect captionArea = look == XiLook::Pressed ? rect().translated(1, 1) : rect();
    // TextShowMnemonic underlines the letter after an ampersand instead of drawing the ampersand.
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     text());

    // Buttons that a window puts in its keyboard order show where the focus is.
    if (ShowsFocusMark()) {
        // Uses the checked caption colour, so the mark stands out from the face as the caption
        // does.
        DrawFocusMark(painter, rect().adjusted(3, 3, -3, -3), XiCaptionColor(colors, caption_));
    }
}
