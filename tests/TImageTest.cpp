// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TImage.h"

#include <gtest/gtest.h>
#include <vector>

#include <QSignalSpy>
#include <QTest>

namespace {

// Tests a picture widget through a shown window: drawing on its picture and grabbing the widget,
// then mouse and key events and the signals they give. SetUp makes the picture exactly as large as
// the widget, 50 x 40, so a picture pixel and a widget pixel have the same coordinates. The window
// is larger, which leaves room to release the mouse outside the image.
class Image : public testing::Test {
protected:
    void SetUp() override {
        image = new TImage(&window);
        image->setGeometry(10, 10, 50, 40);
        image->SetPictureSize(50, 40);
        window.resize(100, 100);
        window.show();
    }

    QWidget window;
    TImage* image = nullptr;
};

TEST_F(Image, ANewPictureIsWhiteAndIsDrawnAtTheTopLeft) {
    EXPECT_EQ(image->Picture().size(), QSize(50, 40));
    EXPECT_EQ(image->Picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(image->Picture().pixel(49, 39), qRgb(255, 255, 255));
    // Picture() gives access to the image itself, not a copy, so pixels set through it must turn
    // up in the grab below.
    image->Picture().setPixel(0, 0, qRgb(0, 0, 255));
    // The last pixel of 50 x 40; both corners together show that the picture is neither shifted
    // nor scaled.
    image->Picture().setPixel(49, 39, qRgb(255, 0, 0));
    const QImage shot = image->grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(49, 39), qRgb(255, 0, 0));
}

TEST_F(Image, AnyButtonPressReportsItsPointAndOnlyALeftClickIsAClick) {
    QSignalSpy downs(image, &TImage::MouseDown);
    QSignalSpy clicks(image, &TImage::Clicked);
    // mouseClick sends a press and a release. With the right button only the press is reported,
    // and its point is relative to the image, not to the window.
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(7, 9));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.last().at(0).toPoint(), QPoint(7, 9));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30, 20));
    ASSERT_EQ(downs.count(), 2);
    EXPECT_EQ(downs.last().at(0).toPoint(), QPoint(30, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(Image, AReleaseOutsideIsNoClick) {
    QSignalSpy clicks(image, &TImage::Clicked);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 80 is beyond the image's width of 50, so the press inside must not become a click.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(80, 5));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(5, 5)); // no press before it
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace

TEST_F(Image, TheArrowsReturnAndSpaceAreReportedWhenItHasTheFocus) {
    // Without a focus policy that accepts it, the widget would not take part in keyboard focus as
    // it does here.
    image->setFocusPolicy(Qt::StrongFocus);
    std::vector<int> keys;
    std::vector<bool> focus;
    QObject::connect(image, &TImage::KeyDown, [&](int key) { keys.push_back(key); });
    QObject::connect(image, &TImage::FocusChanged, [&](bool in) { focus.push_back(in); });
    window.activateWindow();
    // Focus events reach a widget only in the active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    image->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return,
                        Qt::Key_Space, Qt::Key_A}) {
        QTest::keyClick(image, key);
    }
    QTest::keyClick(image, Qt::Key_Right, Qt::ControlModifier); // not its own
    // Key_A and Ctrl+Right are absent: of the eight keys sent, six are reported, in order.
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up,
                                      Qt::Key_Return, Qt::Key_Space}));
    image->clearFocus();
    // One entry for setFocus and one for clearFocus, with no repeats from the keys between them.
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}
