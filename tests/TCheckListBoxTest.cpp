// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TCheckListBox.h"

#include <gtest/gtest.h>

#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Tests the tick list as a user meets it: the list is really shown at a fixed size, each test adds
// its own entries, and clicks go to the viewport at points worked out from the entries'
// rectangles. SetUp waits until the window is exposed, since the layout, the clicks and the
// grabbed picture depend on it. TickBoxCentre asks the widget's style where the box is, so the
// click tests hold no pixel positions of a particular style.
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
        // The style reserves room for a tick box only when the option says there is one; without
        // this flag there would be no rectangle to take a centre from.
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
    // One byte per accented letter: \xC9 must appear on screen as É, whose UTF-8 form is \xC3\x89,
    // while ItemText must return the original byte.
    const Text accented = "\xC9l\xE8ve Zo\xE9";
    // The byte \x81 stands for no character in Windows-1252, so it shows whether bytes survive the
    // way into the list and back.
    const Text unassigned = "a\x81z";
    list.Add("Zorro");
    list.Add(accented);
    list.Add("");
    list.Add(unassigned);
    // Comes last although it sorts first, which would reveal a sorted list.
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
    // Thirty entries of 13 pixels take 390, more than the list's 249, so the height is checked on
    // a list that has to scroll.
    for (int i = 0; i < 30; ++i) {
        // The literal is split because e is a hexadecimal digit: written together, \xE9e would be
        // read as one escape.
        list.Add("Entr\xE9"
                 "e " +
                 std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.visualItemRect(list.item(i)).height(), 13);
        EXPECT_EQ(list.visualItemRect(list.item(i)).top(), 13 * i);
    }
}

TEST_F(TCheckListBoxTest, AClickOnTheTickBoxTogglesItAndAClickOnTheTextDoesNot) {
    list.Add("Premier");
    list.Add("Second");
    // The same click is made twice, to tick and then to untick; entry 0 shows that only the entry
    // under the pointer changes.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, TickBoxCentre(1));
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, TickBoxCentre(1));
    EXPECT_FALSE(list.Checked(1));

    const QRect entry = list.visualItemRect(list.item(0));
    // On the entry's row but 20 pixels from its right end, well away from the tick box.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(entry.right() - 20, entry.center().y()));
    EXPECT_FALSE(list.Checked(0));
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
    // There are only entries 0 and 1; an index past the end gives an empty note.
    EXPECT_EQ(list.Note(2), "");

    // Drawn at the entry's right end, in the room its text leaves.
    const QRect entry = list.visualItemRect(list.item(0));
    const QImage shown = list.viewport()->grab().toImage();
    // Taken near the right end on the entry's top row as the colour without writing; a differing
    // pixel in the last 40 columns then counts as the note.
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
    // Entries run from 0 to 2, so 3 is past the end and counts as not shown.
    EXPECT_FALSE(list.Shown(3));
}
