// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TFindEdit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// An edit whose owner finds, for any text, three entries.
class FindEdit : public testing::Test {
protected:
    // Plays the owner's part: each edit by the user calls ShowFound, with three names for a text
    // and an empty list for none. textEdited comes from typing and not from setText, so the tests
    // type with key clicks. The window is shown and the edit focused before they start.
    void SetUp() override {
        edit = new TFindEdit(&window);
        edit->setGeometry(0, 0, 200, 24);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
            edit->ShowFound(text.isEmpty() ? QStringList()
                                           : QStringList{QStringLiteral("Avery L7159"),
                                                         QStringLiteral("Avery L7160"),
                                                         QStringLiteral("Avery L7161")});
        });
        window.show();
        edit->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    // A child of window, which deletes it.
    TFindEdit* edit = nullptr;
};

TEST_F(FindEdit, TheArrowsAndReturnChooseAnEntry) {
    QSignalSpy chosen(edit, &TFindEdit::Chosen);
    QTest::keyClicks(edit, QStringLiteral("L71"));
    ASSERT_TRUE(edit->FoundList()->isVisible());
    EXPECT_EQ(edit->FoundList()->model()->rowCount(), 3);
    // The first Down reaches row 0 and the second row 1, so Chosen must carry 1: rows are counted
    // from 0. The keys go to the list, not to the edit.
    QTest::keyClick(edit->FoundList(), Qt::Key_Down);
    QTest::keyClick(edit->FoundList(), Qt::Key_Down);
    QTest::keyClick(edit->FoundList(), Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
    EXPECT_FALSE(edit->FoundList()->isVisible());
}

TEST_F(FindEdit, AClickChoosesAndEscapeChoosesNothing) {
    QSignalSpy chosen(edit, &TFindEdit::Chosen);
    QTest::keyClicks(edit, QStringLiteral("7"));
    // Escape closes the list without emitting Chosen and leaves the typed text alone.
    QTest::keyClick(edit->FoundList(), Qt::Key_Escape);
    EXPECT_FALSE(edit->FoundList()->isVisible());
    EXPECT_EQ(chosen.size(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("7"));

    // Typing on brings the list back after Escape, so there is a row to click.
    QTest::keyClicks(edit, QStringLiteral("1"));
    QAbstractItemView* list = edit->FoundList();
    // visualRect is in viewport coordinates, which is why the click below goes to the viewport and
    // not to the list.
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
}

TEST_F(FindEdit, NothingFoundShowsNoList) {
    QTest::keyClicks(edit, QStringLiteral("7"));
    ASSERT_TRUE(edit->FoundList()->isVisible());
    // Empties the text, so the owner passes an empty list and the open one must close.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(edit->FoundList()->isVisible());
}

} // namespace
