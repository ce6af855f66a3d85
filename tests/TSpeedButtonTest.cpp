#include "platform/widgets/TSpeedButton.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// A 4 x 4 glyph: green all round a black and red centre.
QImage Glyph() {
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(QColor(0, 255, 0));
    glyph.setPixel(1, 1, qRgb(0, 0, 0));
    glyph.setPixel(2, 1, qRgb(255, 0, 0));
    glyph.setPixel(1, 2, qRgb(0, 254, 0)); // nearly green is no longer green
    glyph.setPixel(2, 2, qRgb(0, 0, 0));
    return glyph;
}

QImage Rendered(TSpeedButton& button) {
    QImage shot(button.size(), QImage::Format_RGB32);
    shot.fill(QColor(255, 0, 255));
    button.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    return shot;
}

TEST(SpeedButton, DrawsTheGlyphCentredWithItsGreenTransparent) {
    TSpeedButton button;
    button.resize(10, 10);
    button.SetFlat(true);
    button.SetGlyph(Glyph());
    const QImage shot = Rendered(button);
    // The glyph sits at (3, 3); its green border shows what lies beneath.
    EXPECT_EQ(shot.pixel(3, 3), qRgb(255, 0, 255));
    EXPECT_EQ(shot.pixel(6, 6), qRgb(255, 0, 255));
    EXPECT_EQ(shot.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(5, 4), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(4, 5), qRgb(0, 254, 0));
    // Flat and untouched: no frame.
    EXPECT_EQ(shot.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(shot.pixel(9, 9), qRgb(255, 0, 255));
}

TEST(SpeedButton, KeepsTheGlyphAsGivenAndFramesWhenNotFlat) {
    TSpeedButton button;
    button.resize(10, 10);
    button.SetGlyph(Glyph());
    EXPECT_EQ(button.Glyph(), Glyph());
    const QImage shot = Rendered(button);
    EXPECT_NE(shot.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_NE(shot.pixel(9, 9), qRgb(255, 0, 255));
}

TEST(SpeedButton, PointsWithAHandTakesNoFocusAndClicks) {
    QWidget window;
    auto* button = new TSpeedButton(&window);
    button->setGeometry(0, 0, 33, 33);
    window.show();
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
