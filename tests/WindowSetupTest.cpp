// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowSetup.h"

#include <gtest/gtest.h>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "platform/widgets/FrameMargins.h"

namespace {

// The controls that the keyboard reaches from the window, in order.
std::vector<QWidget*> KeyboardOrder(QWidget& window) {
    std::vector<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it comes back to the window. Hidden widgets
    // are in it too, as visibility is not tested here.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            order.push_back(w);
        }
    }
    return order;
}

QPushButton* Button(QWidget& window, QRect place) {
    // The window owns the button as its parent and deletes it, so the tests never do.
    auto* button = new QPushButton(&window);
    button->setGeometry(place);
    return button;
}

TEST(WindowSetup, TheKeyboardGoesTopToBottomThenLeftToRight) {
    QWidget window;
    // Made in another order than their places, the last made first in place,
    // as the about window's "OK" above its link.
    QPushButton* lowRight = Button(window, {300, 180, 50, 20});
    QPushButton* lowLeft = Button(window, {10, 180, 50, 20});
    QPushButton* top = Button(window, {100, 10, 50, 20});
    // Its rows 168 to 187 overlap those of the buttons at 180, yet it must come before lowLeft,
    // which is further left: the top edge decides first, and the left edge only between equal
    // tops.
    QPushButton* belowTop = Button(window, {200, 168, 50, 20});
    TabOrderByPlace({lowRight, lowLeft, top, belowTop});
    EXPECT_EQ(KeyboardOrder(window), (std::vector<QWidget*>{top, belowTop, lowLeft, lowRight}));
}

TEST(WindowSetup, AWindowTooLargeForTheScreenScrollsItsControlsAndKeepsTheirOrder) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window(nullptr, Qt::Dialog);
    // Only the height is too large, by 200 pixels even before the frame is counted.
    window.setFixedSize(available.width() / 2, available.height() + 200);
    // Lies below the bottom of the available area, so it can be reached only if the controls
    // scroll.
    QPushButton* first = Button(window, {10, available.height() + 150, 50, 20});
    QPushButton* second = Button(window, {10, 10, 50, 20});
    QPushButton* hidden = Button(window, {80, 10, 50, 20});
    hidden->hide();
    // Gives the order second, first, hidden. By place, hidden would come before first, so the
    // check below tells an order that was kept from one sorted again.
    QWidget::setTabOrder(second, first);
    // Once shown, the platform knows the frame, as a window manager tells it
    // before the first showing.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    CentreOnScreen(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Read while the window is shown, for the height check at the end.
    const QMargins frame = ExpectedFrameMargins(window);
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().y() << " " << window.frameGeometry().height();
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QWidget* page = area->widget();
    // The page keeps the full size the window had; only the window around it shrinks.
    EXPECT_EQ(page->size(), QSize(available.width() / 2, available.height() + 200));
    EXPECT_EQ(first->parentWidget(), page);
    EXPECT_EQ(first->geometry(), QRect(10, available.height() + 150, 50, 20));
    // Qt hides a widget when its parent changes, so the controls moved to the page must be shown
    // again, except those hidden on purpose.
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(second->isHidden());
    // The scroll area itself must not be a Tab stop, or it would appear in this list.
    EXPECT_EQ(KeyboardOrder(window), (std::vector<QWidget*>{second, first, hidden}));
    EXPECT_EQ(window.height() + frame.top() + frame.bottom(), available.height());

    // Shown again, it stays as it was made to fit.
    window.hide();
    CentreOnScreen(window);
    // A second call must not wrap the page in another scroll area.
    EXPECT_EQ(window.findChildren<QScrollArea*>().size(), 1);
}

TEST(WindowSetup, AWindowThatFitsIsCentredFrameIncludedAsItIs) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window(nullptr, Qt::Dialog);
    window.setFixedSize(300, 200);
    Button(window, {10, 10, 50, 20});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    // The second pass calls CentreOnScreen on a window already placed, which must neither move nor
    // resize it.
    for (int showing = 0; showing < 2; ++showing) {
        CentreOnScreen(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.findChild<QScrollArea*>(), nullptr);
        EXPECT_EQ(window.size(), QSize(300, 200));
        // Centres are whole pixels, so halving an odd size may leave a difference of one.
        EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 1);
        window.hide();
    }
}

TEST(WindowSetup, ADialogBelongsToItsAskersShownWindowElseToTheActiveOne) {
    QWidget window;
    auto* control = new QWidget(&window);
    window.show();
    window.activateWindow();
    // The call with a null asker below depends on the window being active, which the platform may
    // grant only after a delay.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(DialogOwner(control), &window);
    EXPECT_EQ(DialogOwner(nullptr), &window);
    // Asked by a hidden dialog of the window: the window, which is shown.
    QWidget dialog(&window, Qt::Dialog);
    // The dialog is a local with a parent: declared after the window, it is destroyed first and
    // leaves its parent's children, so it is not deleted twice.
    auto* inside = new QWidget(&dialog);
    EXPECT_EQ(DialogOwner(inside), &window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Once shown, the dialog itself is the nearest shown window of the control inside it, so it
    // takes over from its parent.
    EXPECT_EQ(DialogOwner(inside), &dialog);
}

} // namespace
