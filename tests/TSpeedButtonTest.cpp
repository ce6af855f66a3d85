// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TSpeedButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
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

// Fills the picture with magenta, a colour the glyph lacks, before drawing the button on it: a
// pixel that is still magenta was not painted. The empty render flags keep Qt from painting the
// window background first, which would cover the magenta.
QImage Rendered(TSpeedButton& button) {
    QImage shot(button.size(), QImage::Format_RGB32);
    shot.fill(QColor(255, 0, 255));
    button.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    return shot;
}

TEST(SpeedButton, DrawsTheGlyphCentredWithItsGreenTransparent) {
    TSpeedButton button;
    // With a 4 x 4 glyph in 10 x 10, the margin is (10 - 4) / 2 = 3, so the glyph covers pixels 3
    // to 6 both ways.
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
    // The green is left out only when drawing; the stored glyph still has it.
    EXPECT_EQ(button.Glyph(), Glyph());
    const QImage shot = Rendered(button);
    // SetFlat is not called, so the default button has a frame and its corners are no longer
    // magenta.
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
    // With no point given, QTest clicks the centre of the widget.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(SpeedButton, LeftHoveredWhenItsWindowHidesItIsFlatAtTheNextShowing) {
    QWidget window;
    window.resize(100, 100);
    auto* button = new TSpeedButton(&window);
    button->setGeometry(50, 50, 10, 10);
    button->SetFlat(true);
    button->SetGlyph(Glyph());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage flat = Rendered(*button);
    // Makes sure the reference picture is the frameless one, or the comparison at the end would
    // prove nothing.
    ASSERT_EQ(flat.pixel(0, 0), qRgb(255, 0, 255));
    // A made-up enter event, so the real pointer need not move: (5, 5) in the button is (55, 55)
    // in the window, as the button lies at (50, 50).
    QEnterEvent enter(QPointF(5, 5), QPointF(55, 55), QPointF(55, 55));
    QApplication::sendEvent(button, &enter);
    // The hover must change the drawing, otherwise there would be nothing left over for the hiding
    // to undo.
    ASSERT_NE(Rendered(*button), flat);
    // Hidden under the pointer: no leave comes.
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Rendered(*button), flat);
}

TEST(SpeedButton, GivenAPlaceInTheKeyboardOrderItIsMarkedAndClickedFromTheKeyboard) {
    QWidget window;
    // Made before the button because Qt's default Tab order is the order of creation: Tab from
    // here leads to the button.
    auto* before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    auto* button = new TSpeedButton(&window);
    button->setGeometry(0, 0, 33, 33);
    button->SetFlat(true);
    // Replaces the button's own NoFocus, which would make Tab pass it by.
    button->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Drawn before the button has the focus, to be compared with its focused look.
    const QImage quiet = Rendered(*button);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_NE(Rendered(*button), quiet);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
    // Return and Space give one click each.
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
