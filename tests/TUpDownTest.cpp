// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TUpDown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/TEdit.h"

namespace {

// An edit and its up-down of range 1 to 10 at position 4, as on a window.
class UpDown : public testing::Test {
protected:
    // The edit is associated before the position is set, so SetPosition(4) also writes "4" into
    // it; the tests count on that starting text.
    void SetUp() override {
        edit = new TEdit(&window);
        upDown = new TUpDown(&window);
        upDown->setGeometry(40, 0, 20, 24);
        upDown->SetAssociate(edit);
        upDown->SetRange(1, 10);
        upDown->SetPosition(4);
        window.show();
    }

    // Replaces the whole text and returns what the edit kept of it, which can be shorter than what
    // was given. The up-down is not told directly: it has to find the new text by itself.
    QString Typed(const char* text) {
        edit->setText(QString::fromLatin1(text));
        return edit->text();
    }

    // Owns the edit and the up-down as their parent; the pointers below delete nothing.
    QWidget window;
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
};

// Tab goes from the edit to what follows, past the arrows: the edit's own
// arrow keys step, and a click on an arrow leaves the focus where it was.
TEST_F(UpDown, TheArrowsAreNoTabStopAndTheEditsArrowKeysStep) {
    // Made after the up-down, so its arrows would come between the two edits in the Tab order if
    // they were tab stops.
    auto* next = new TEdit(&window);
    next->setGeometry(0, 30, 40, 24);
    next->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    // Two up and one down from 4 give 5; the click on the arrow further down makes it 6.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::mouseClick(upDown->Up, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
}

TEST_F(UpDown, TheEditHoldsAtMostSixCharacters) {
    EXPECT_EQ(Typed("12345678"), QStringLiteral("123456"));
}

TEST_F(UpDown, ThePositionFollowsAValidTextAndKeepsTheLastOtherwise) {
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    Typed("7");
    EXPECT_EQ(upDown->Position(), 7);
    // 12 is a number but above the range's 10, so the position stays at 7.
    Typed("12");
    EXPECT_EQ(upDown->Position(), 7);
    EXPECT_EQ(edit->text(), QStringLiteral("12")); // reading leaves the text
    Typed("abc");
    EXPECT_EQ(upDown->Position(), 7);
    // A dollar sign marks a hexadecimal number: $A is 10, the top of the range and still valid.
    Typed("$A");
    EXPECT_EQ(upDown->Position(), 10);
}

TEST_F(UpDown, ArrowsStepFromThePositionAsJustRead) {
    Typed("7");
    QTest::mouseClick(upDown->Up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("8"));
    Typed("0"); // out of range: the step starts from 8
    // The text 0 is below the range, so the last valid position, 8, is used and the step gives 7,
    // not -1 or 1.
    QTest::mouseClick(upDown->Down, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_EQ(upDown->Position(), 7);
}

TEST_F(UpDown, SteppingStopsAtBothEndsWithoutWrapping) {
    upDown->SetPosition(9);
    upDown->StepUp();
    // The first step reaches 10; this one and the click after it must leave it there rather than
    // go round to 1.
    upDown->StepUp();
    QTest::mouseClick(upDown->Up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    EXPECT_EQ(upDown->Position(), 10);
    upDown->SetPosition(2);
    upDown->StepDown();
    QTest::mouseClick(upDown->Down, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    EXPECT_EQ(upDown->Position(), 1);
}

TEST_F(UpDown, UpAndDownKeysInTheEditStepAndAreConsumed) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    // From 4 to 6, then back to 5 with Down. The 8 typed afterwards lands behind the 5, so a step
    // leaves the cursor at the end of the text.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_8); // other keys still reach the edit
    EXPECT_EQ(edit->text(), QStringLiteral("58"));
}

TEST_F(UpDown, AStepOrASettingChangesTheEditsText) {
    // Connected after SetUp, so the text written there is not counted; from here one step or
    // setting must give exactly one change.
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    upDown->StepUp();
    EXPECT_EQ(changes.count(), 1);
    upDown->SetPosition(8);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("8"));
}

TEST_F(UpDown, SettingThePositionClampsItToTheRange) {
    // Clamped rather than refused: 50 becomes 10 and -3 becomes 1, in the edit as well as in the
    // position.
    upDown->SetPosition(50);
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    EXPECT_EQ(upDown->Position(), 10);
    upDown->SetPosition(-3);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // The position was 1, below the new range. As "x" is no number, the position read next is the
    // last one brought into 3 to 5, which is 3.
    upDown->SetRange(3, 5);
    Typed("x");
    EXPECT_EQ(upDown->Position(), 3);
}

TEST_F(UpDown, ATextItsOwnerStepsIsSteppedByTheOwner) {
    // The owner steps a text with a comma; any other text as before.
    upDown->SetTextStep([](const QString& text, int32_t delta) -> std::optional<QString> {
        if (!text.contains(u',')) {
            // An empty optional hands the step back to the up-down, which then steps by its own
            // rules.
            return std::nullopt;
        }
        // Steps the part before the first comma and keeps the rest: "7,2" with a delta of 1 gives
        // "8,2".
        return QString::number(text.section(u',', 0, 0).toInt() + delta) + u',' +
               text.section(u',', 1);
    });
    Typed("7,2");
    upDown->StepUp();
    EXPECT_EQ(edit->text(), QStringLiteral("8,2"));
    // Shows that the edit's keys use the owner's step too, here with a delta of -1.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("7,2"));
    // Without a comma the owner declines, and the ordinary step from 5 gives 6.
    Typed("5");
    upDown->StepUp();
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
}

} // namespace
