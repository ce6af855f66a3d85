// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TXiButton.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Schemes that the colour tests below loop over. The paint test uses csNeoSky alone, and csSky is
// the one checked by name for a forced caption when disabled.
const std::vector<XiColorScheme> kButtonSchemes = {XiColorScheme::csNeoGrass,
                                                   XiColorScheme::csNeoSky,
                                                   XiColorScheme::csNeoRose, XiColorScheme::csSky};
// SetLook needs a case for each look listed here, since the paint test asserts that the button
// really shows the look it was put in.
const std::vector<XiLook> kLooks = {XiLook::Normal, XiLook::Hot, XiLook::Pressed, XiLook::Disabled};
// The caption colours the windows give their buttons: navy and the system's
// window-text colour, black on a light desktop theme and light on a dark one.
const std::vector<QColor> kDesigned = {QColor(0x000080), QColor(Qt::black)};
// Light captions may be replaced by XiCaptionColor, so the tests ask for enough contrast from
// them, not for the same colour back.
const std::vector<QColor> kLight = {QColor(Qt::white), QColor(0xC0C0C0), QColor(0x8080FF)};

// Turns a channel of 0 to 255 into linear light by the WCAG formula, with a straight line for very
// dark values and a power curve above. 0 gives 0, 255 gives 1 and 128 gives about 0.216.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. Navy has blue 128 alone and
// gives 0.0722 * 0.216, about 0.016.
double Luminance(const QColor& color) {
    return 0.2126 * Channel(color.red()) + 0.7152 * Channel(color.green()) +
           0.0722 * Channel(color.blue());
}

// WCAG contrast ratio, from 1 for equal colours to 21 for black on white. Taking the larger
// luminance first makes the order of the arguments irrelevant, and the 0.05 keeps black from
// dividing by zero. Navy on white gives 1.05 / 0.066, about 16.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Compares channel by channel, with the tolerance itself still accepted. Alpha is ignored.
bool Near(QRgb pixel, const QColor& expected, int tolerance = 4) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// grab() paints the widget even when it was not shown, so the paint test needs no window. The
// fixed format makes pixel reads and whole-image comparisons independent of the format the pixmap
// had.
QImage Render(TXiButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Delivers the enter event at once and moves no real pointer, so a test that wants a leave has to
// send it. sendEvent does not take ownership, which lets the event live on the stack.
void Hover(TXiButton& button) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
}

// Expects a newly made button: Normal does nothing, and the other cases do not undo a look set
// earlier.
void SetLook(TXiButton& button, XiLook look) {
    switch (look) {
    case XiLook::Normal:
        break;
    case XiLook::Hot:
        Hover(button);
        break;
    case XiLook::Pressed:
        // Puts the button in its pressed state without a mouse event and without emitting clicked.
        button.setDown(true);
        break;
    case XiLook::Disabled:
        button.setEnabled(false);
        break;
    }
}

} // namespace

// Checks both ends of the face, because a caption on a gradient may lie over either colour. 4.5 is
// the WCAG AA minimum for text of normal size.
TEST(TXiButtonTest, CaptionReadsOnEveryFaceOfEveryLook) {
    std::vector<QColor> wanted = kDesigned;
    wanted.insert(wanted.end(), kLight.begin(), kLight.end());
    for (const XiColorScheme scheme : kButtonSchemes) {
        for (const XiLook look : kLooks) {
            for (const bool gradient : {true, false}) {
                const XiLookColors colors = XiButtonColors(scheme, look, gradient);
                for (const QColor& caption : wanted) {
                    const QColor painted = XiCaptionColor(colors, caption);
                    for (const QColor& face : {colors.Top, colors.Bottom}) {
                        EXPECT_GE(Contrast(painted, face), 4.5)
                            << "scheme " << static_cast<int>(scheme) << " look "
                            << static_cast<int>(look) << " gradient " << gradient << " caption "
                            << caption.name().toStdString() << " face "
                            << face.name().toStdString();
                    }
                }
                // The designed colours read as they are, wherever no look
                // forces its own.
                for (const QColor& caption : kDesigned) {
                    // A valid ForcedCaption wins over the wanted colour; an invalid QColor means
                    // the look forces none. Together with the contrast check above, this requires
                    // navy and black to reach 4.5 unchanged on each face that forces no caption.
                    EXPECT_EQ(XiCaptionColor(colors, caption),
                              colors.ForcedCaption.isValid() ? colors.ForcedCaption : caption);
                }
            }
        }
    }
}

// A look counts as different as soon as one end of its gradient differs from Normal, so two looks
// may share a top or a bottom colour. With the gradient off, both ends must be equal, so code that
// blends from Top to Bottom paints a flat face without a special case.
TEST(TXiButtonTest, EveryLookHasItsOwnFaceAndAFlatFaceIsOneColour) {
    for (const XiColorScheme scheme : kButtonSchemes) {
        const XiLookColors normal = XiButtonColors(scheme, XiLook::Normal, true);
        EXPECT_NE(normal.Top, normal.Bottom);
        for (const XiLook look : {XiLook::Hot, XiLook::Pressed, XiLook::Disabled}) {
            const XiLookColors other = XiButtonColors(scheme, look, true);
            EXPECT_TRUE(other.Top != normal.Top || other.Bottom != normal.Bottom)
                << static_cast<int>(look);
        }
        for (const XiLook look : kLooks) {
            const XiLookColors flat = XiButtonColors(scheme, look, false);
            EXPECT_EQ(flat.Top, flat.Bottom);
        }
    }
    EXPECT_TRUE(
        XiButtonColors(XiColorScheme::csSky, XiLook::Disabled, true).ForcedCaption.isValid());
}

// Renders a button for each look and compares sampled pixels with what XiButtonColors gives for
// the same scheme, look and gradient. This ties the painting to the colour table that the two
// tests above check.
TEST(TXiButtonTest, PaintsTheFaceAndCaptionOfTheLookItShows) {
    for (const XiLook look : kLooks) {
        // Navy is tried on a gradient and on a flat face. White is the caption that has to be
        // replaced to stay readable.
        for (const auto& [gradient, wanted] :
             {std::pair{true, QColor(0x000080)}, std::pair{false, QColor(0x000080)},
              std::pair{true, QColor(Qt::white)}}) {
            // A new button for each pass, because SetLook leaves its state behind.
            TXiButton button;
            button.resize(73, 25);
            button.setText(QStringLiteral("TOUS"));
            button.SetCaptionFont(QStringLiteral("Arial"), 13, true);
            button.SetCaptionColor(wanted);
            button.SetColorScheme(XiColorScheme::csNeoSky);
            button.SetGradient(gradient);
            SetLook(button, look);
            // Stops here if the look did not take, since the pixels below would be compared with
            // the colours of another look.
            ASSERT_EQ(button.CurrentLook(), look);

            const XiLookColors colors = XiButtonColors(XiColorScheme::csNeoSky, look, gradient);
            const QImage image = Render(button);
            // Near the top and bottom edges, clear of the frame and caption.
            const QRgb top = image.pixel(6, 2);
            const QRgb bottom = image.pixel(6, image.height() - 3);
            // Linear blend of the face colours: t = 0 gives Top and t = 1 gives Bottom. On a flat
            // face each t gives the same colour.
            const auto mix = [&](double t) {
                return QColor::fromRgbF(
                    colors.Top.redF() + t * (colors.Bottom.redF() - colors.Top.redF()),
                    colors.Top.greenF() + t * (colors.Bottom.greenF() - colors.Top.greenF()),
                    colors.Top.blueF() + t * (colors.Bottom.blueF() - colors.Top.blueF()));
            };
            // Index of the last row. For an image 25 rows high it is 24: the upper sample in row 2
            // lies at 2/24, about 0.08, and the lower one in row 22 at 22/24, about 0.92.
            const double span = image.height() - 1.0;
            EXPECT_TRUE(Near(top, mix(2.0 / span), 6)) << static_cast<int>(look);
            EXPECT_TRUE(Near(bottom, mix((span - 2.0) / span), 6)) << static_cast<int>(look);

            // The darkest pixel belongs to the caption and has its colour.
            QRgb darkest = qRgb(255, 255, 255);
            // Leaves out the two outermost pixels on each side, so that a dark frame is not taken
            // for the caption.
            for (int y = 2; y < image.height() - 2; ++y) {
                for (int x = 2; x < image.width() - 2; ++x) {
                    if (qGray(image.pixel(x, y)) < qGray(darkest)) {
                        darkest = image.pixel(x, y);
                    }
                }
            }
            // The expected caption is the forced colour when disabled, black where white was asked
            // for, and otherwise the wanted colour.
            const QColor caption = look == XiLook::Disabled ? colors.ForcedCaption
                                   : wanted == Qt::white    ? QColor(Qt::black)
                                                            : wanted;
            // The wide tolerance leaves room for antialiasing, which blends thin strokes with the
            // face behind them.
            EXPECT_TRUE(Near(darkest, caption, 24)) << static_cast<int>(look);
        }
    }
}

TEST(TXiButtonTest, HotTrackingFollowsTheMouseOnlyWhenOn) {
    TXiButton button;
    button.resize(60, 25);
    Hover(button);
    EXPECT_EQ(button.CurrentLook(), XiLook::Hot);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.CurrentLook(), XiLook::Normal);

    // The leave event above has brought the button back to Normal, so this part shows that the
    // same enter event now changes nothing.
    button.SetHotTrack(false);
    Hover(button);
    EXPECT_EQ(button.CurrentLook(), XiLook::Normal);

    // A window that its own button closes hides under the pointer, with no
    // leave to follow; shown again, the button is not hovered.
    QWidget window;
    window.resize(300, 200);
    // The window owns the button and deletes it, so there is no delete here.
    auto* ok = new TXiButton(&window);
    ok->setGeometry(200, 150, 57, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Hover(*ok);
    // Without this check the last expectation could pass on a button that had not become hot at
    // all.
    ASSERT_EQ(ok->CurrentLook(), XiLook::Hot);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(ok->CurrentLook(), XiLook::Normal);
}

TEST(TXiButtonTest, ClicksWhenEnabledOnlyAndNeverTakesTheFocus) {
    QWidget window;
    auto* button = new TXiButton(&window);
    button->setGeometry(0, 0, 60, 25);
    button->SetHint(QStringLiteral("Aide"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The spy adds up over the whole test, so the count must still be 1 after the click on the
    // disabled button.
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button->hasFocus());

    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Aide"));
}

TEST(TXiButtonTest, AButtonInTheKeyboardOrderShowsTheFocus) {
    QWidget window;
    auto* button = new TXiButton(&window);
    button->setGeometry(0, 0, 81, 25);
    button->setText(QStringLiteral("OK"));
    button->SetCaptionColor(QColor(Qt::black));
    // Replaces the default Qt::NoFocus, which the test above checks, so that setFocus() can take
    // effect.
    button->setFocusPolicy(Qt::StrongFocus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Column 3, clear of the caption, is dark only where the focus mark runs.
    const auto darkInColumn3 = [&] {
        // Counts dark pixels in one column, leaving out four rows at each end to keep the frame
        // and corners out. For 25 rows that leaves rows 4 to 20, 17 in all.
        const QImage image = Render(*button);
        int dark = 0;
        for (int y = 4; y < image.height() - 4; ++y) {
            dark += qGray(image.pixel(3, y)) < 96 ? 1 : 0;
        }
        return dark;
    };
    // Showing the window may already have given the focus to this button, so the unfocused count
    // starts from a known state.
    button->clearFocus();
    ASSERT_FALSE(button->hasFocus());
    EXPECT_EQ(darkInColumn3(), 0);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // More than 3 dark pixels are enough, so a broken line passes as well as a solid one.
    EXPECT_GT(darkInColumn3(), 3);
}

namespace {

// Compares pictures of the first button in three states: focused by activation, without focus, and
// focused again by a key. The first two must be equal and the third must differ.
TEST(TXiButtonTest, ReturnEnterAndSpaceClickAFocusedButtonWhichIsMarkedOnlyOnceTheKeyboardIsUsed) {
    QWidget window;
    auto* first = new TXiButton(&window);
    first->setGeometry(0, 0, 81, 25);
    auto* button = new TXiButton(&window);
    button->setGeometry(0, 30, 81, 25);
    // Both buttons accept the focus by mouse and by Tab. The focus chain follows the order of
    // creation, so activation reaches first before button.
    for (TXiButton* b : {first, button}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->SetCaptionColor(QColor(Qt::black));
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focused by the window's activation or by the mouse: no mark yet.
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Taken while first has the focus; it is the reference for a picture without a mark.
    const QImage quiet = Render(*first);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), button);
    // The click has moved the focus away, yet the picture is unchanged, so focus alone had drawn
    // nothing.
    EXPECT_EQ(Render(*first), quiet);
    // Backtab walks the focus chain backwards, from button to first, and is the first key used in
    // this test.
    QTest::keyClick(button, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_NE(Render(*first), quiet);

    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are tried.
    // Each press and release must give exactly one click, hence 3.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(button, key);
    }
    EXPECT_EQ(clicks.count(), 3);
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 3);
}

} // namespace
