// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TXiPanel.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <QImage>

namespace {

// There is no default tolerance here: the fill needs some room, while the bevel is compared with
// 0, which means an exact match.
bool Near(QRgb pixel, const QColor& expected, int tolerance) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QImage Render(TXiPanel& panel) {
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(TXiPanelTest, SchemesCarryTheirStoredColours) {
    TXiPanel panel;
    // The same panel takes both schemes in turn, so the second must replace the colours of the
    // first.
    panel.SetColorScheme(XiColorScheme::csDesert);
    EXPECT_EQ(panel.Colors().Gradient, QColor(0xFFE1A4));
    EXPECT_EQ(panel.Colors().Light, QColor(0xD58F00));
    EXPECT_EQ(panel.Colors().Dark, QColor(0x9B6900));
    panel.SetColorScheme(XiColorScheme::csSky);
    EXPECT_EQ(panel.Colors().Face, QColor(Qt::white));
    EXPECT_EQ(panel.Colors().Gradient, QColor(0xC1E0FF));
    EXPECT_EQ(panel.Colors().Light, QColor(0x4D96F0));
    EXPECT_EQ(panel.Colors().Dark, QColor(0x0059B3));
}

TEST(TXiPanelTest, FillsDiagonallyInsideARaisedBevel) {
    TXiPanel panel;
    panel.resize(313, 161);
    // Colours given directly keep this test independent of the scheme table.
    const XiPanelColors colors{Qt::white, QColor(0xC1E0FF), QColor(0x4D96F0), QColor(0x0059B3)};
    panel.SetColors(colors);
    const QImage image = Render(panel);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;

    // These pixels lie just inside the one-pixel bevel, a little short of the true ends of the
    // gradient, hence the tolerance of 3.
    EXPECT_TRUE(Near(image.pixel(1, 1), colors.Face, 3));
    EXPECT_TRUE(Near(image.pixel(right - 1, bottom - 1), colors.Gradient, 3));
    // The two other corners lie halfway along the diagonal, and equally far.
    const QRgb topRight = image.pixel(right - 1, 1);
    const QRgb bottomLeft = image.pixel(1, bottom - 1);
    // Red runs from 255 down to 0xC1, which is 193, so halfway is about 224. The bounds of 198 and
    // 250 rule out a corner painted with either end colour.
    EXPECT_LT(qRed(topRight), 250);
    EXPECT_GT(qRed(topRight), 0xC1 + 5);
    EXPECT_TRUE(Near(topRight, QColor(bottomLeft), 40));

    // Each edge is sampled at its middle, away from the corners where Light and Dark meet.
    EXPECT_TRUE(Near(image.pixel(0, bottom / 2), colors.Light, 0));
    EXPECT_TRUE(Near(image.pixel(right / 2, 0), colors.Light, 0));
    EXPECT_TRUE(Near(image.pixel(right, bottom / 2), colors.Dark, 0));
    EXPECT_TRUE(Near(image.pixel(right / 2, bottom), colors.Dark, 0));
}

TEST(TXiPanelTest, FillsItsWindowAlsoAfterAResize) {
    QWidget window;
    window.resize(376, 212);
    auto* panel = new TXiPanel(&window);
    panel->SetFillParent(true);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 376, 212));
    // A hidden window hears of its new size only when it is shown.
    window.resize(400, 300);
    window.show();
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 400, 300));
    // A visible window passes its new size on at once, so no event loop has to run before the
    // check.
    window.resize(320, 200);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 320, 200));
}
