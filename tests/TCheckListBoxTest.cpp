// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TCheckListBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

class TCheckListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        list.setGeometry(0, 0, 393, 249);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The centre of the tick box of entry index, in the list's viewport.
    QPoint TickBoxCentre(int index) {
        QStyleOptionViewItem option;
        option.initFrom(list.viewport());
        option.rect = list.visualItemRect(list.item(index));
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.font = list.font();
        return list.style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list)
            .center();
    }

    TCheckListBox list;
};

} // namespace

TEST_F(TCheckListBoxTest, KeepsEntriesUntickedInTheirOrderAndTheirBytes) {
    const Text accented = "\xC9l\xE8ve Zo\xE9";
    const Text unassigned = "a\x81z";
    list.Add("Zorro");
    list.Add(accented);
    list.Add("");
    list.Add(unassigned);
    list.Add("Abel");

    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.ItemText(0), "Zorro");
    EXPECT_EQ(list.ItemText(1), accented);
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("\xC3\x89l\xC3\xA8ve Zo\xC3\xA9"));
    EXPECT_EQ(list.ItemText(2), "");
    EXPECT_EQ(list.ItemText(3), unassigned);
    EXPECT_EQ(list.ItemText(4), "Abel");
    for (int32_t i = 0; i < list.Count(); ++i) {
        EXPECT_FALSE(list.Checked(i)) << i;
    }

    list.SetChecked(3, true);
    EXPECT_TRUE(list.Checked(3));
    EXPECT_FALSE(list.Checked(2));
    list.SetChecked(3, false);
    EXPECT_FALSE(list.Checked(3));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Add("Nouveau");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Checked(0));
}

TEST_F(TCheckListBoxTest, EntriesAreThirteenPixelsHigh) {
    for (int i = 0; i < 30; ++i) {
        list.Add("Entr\xE9"
                 "e " +
                 std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.visualItemRect(list.item(i)).height(), 13);
        EXPECT_EQ(list.visualItemRect(list.item(i)).top(), 13 * i);
    }
}

TEST_F(TCheckListBoxTest, AClickOnTheBoxOrTheTextTogglesTheTickAndADoubleClickOnce) {
    list.Add("Premier");
    list.Add("Second");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, TickBoxCentre(1));
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, TickBoxCentre(1));
    EXPECT_FALSE(list.Checked(1));

    const QRect entry = list.visualItemRect(list.item(0));
    const QPoint text(entry.right() - 20, entry.center().y());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, text);
    EXPECT_TRUE(list.Checked(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, text);
    EXPECT_FALSE(list.Checked(0));
    // A double-click as the display sends it: press, release, the
    // double-click, release.
    for (const QPoint at : {text, TickBoxCentre(0)}) {
        const bool before = list.Checked(0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, list.viewport()->mapToGlobal(at),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &second);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
        EXPECT_NE(list.Checked(0), before);
    }
    // A press on one entry and a release on another ticks neither.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.item(1)).center());
    EXPECT_FALSE(list.Checked(1));
}

// Space, Home, End and the arrows act on the entries shown: a search that
// hides the current entry moves it to a shown one, or to none.
TEST_F(TCheckListBoxTest, TheKeyboardGoesFromShownEntryToShownEntry) {
    for (const char* name :
         {"GIRARD Paul", "G\xC9RARD Anne", "GIRARD S\xE9verine", "MARTIN L\xE9o"}) {
        list.Add(name);
    }
    list.setFocus();
    list.setCurrentRow(2);
    list.SetShown(0, false);
    list.SetShown(2, false);
    EXPECT_EQ(list.currentRow(), 3);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.Checked(3));
    EXPECT_FALSE(list.Checked(2));
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.currentRow(), 1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 3);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), 1);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), 1);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentRow(), 3);
    for (const int32_t row : {1, 3}) {
        list.SetShown(row, false);
    }
    EXPECT_EQ(list.currentRow(), -1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.Checked(3));
    EXPECT_FALSE(list.Checked(0) || list.Checked(2));
}

TEST_F(TCheckListBoxTest, ANoteIsShownBesideTheEntryAndIsNoPartOfItsText) {
    list.Add("CP A");
    list.Add("MARTIN L\xE9"
             "a");
    list.SetNote(0, "24");
    list.SetNote(1, "31000 TOULOUSE");
    EXPECT_EQ(list.ItemText(0), "CP A");
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("CP A"));
    EXPECT_EQ(list.Note(1), "31000 TOULOUSE");
    EXPECT_EQ(list.Note(2), "");

    // Drawn at the entry's right end, in the room its text leaves.
    const QRect entry = list.visualItemRect(list.item(0));
    const QImage shown = list.viewport()->grab().toImage();
    const QColor background = shown.pixelColor(entry.right() - 2, entry.top());
    bool noteDrawn = false;
    for (int x = entry.right() - 40; x < entry.right(); ++x) {
        for (int y = entry.top(); y <= entry.bottom(); ++y) {
            noteDrawn = noteDrawn || shown.pixelColor(x, y) != background;
        }
    }
    EXPECT_TRUE(noteDrawn);
    list.SetNote(0, "");
    EXPECT_EQ(list.Note(0), "");
}

TEST_F(TCheckListBoxTest, AHiddenEntryKeepsItsPlaceItsTextAndItsTick) {
    for (const char* name : {"A", "B", "C"}) {
        list.Add(name);
    }
    list.SetChecked(1, true);
    list.SetShown(1, false);
    EXPECT_FALSE(list.Shown(1));
    EXPECT_TRUE(list.Shown(0));
    EXPECT_TRUE(list.Checked(1));
    EXPECT_EQ(list.ItemText(1), "B");
    // The next shown entry takes its place on the screen.
    EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 13);
    list.SetShown(1, true);
    EXPECT_TRUE(list.Shown(1));
    EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 26);
    EXPECT_FALSE(list.Shown(3));
}
