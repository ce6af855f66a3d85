// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/HandlerGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include <QLineEdit>
#include <QTest>

#include "ScriptedDialogs.h"
#include "platform/core/IoError.h"
#include "platform/widgets/TXiButton.h"

TEST(HandlerGuardTest, AnErrorEndsTheHandlerIsShownAndTheWindowGoesOn) {
    ScriptedDialogs dialogs;
    QWidget window;
    // The window is the button's Qt parent and deletes it, so the test never does.
    auto* button = new TXiButton(&window);
    button->setGeometry(0, 0, 80, 25);
    int started = 0;
    int finished = 0;
    bool fail = true;
    ConnectGuarded(button, &QAbstractButton::clicked, &window, dialogs, [&] {
        ++started;
        if (fail) {
            // The throw falls between the two counters: a started handler that never finishes
            // shows that its remaining steps were skipped.
            throw IoError::Reading("absent.csv", ENOENT);
        }
        ++finished;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(button, Qt::LeftButton);
    // An ASSERT, because front() below needs at least one recorded entry.
    ASSERT_EQ(dialogs.Messages(),
              std::vector<std::string>{"« absent.csv » : fichier introuvable."});
    EXPECT_EQ(dialogs.MessageParents().front(), &window);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);

    // The lambda captured this flag by reference, so the same connection now runs to its end:
    // started goes to 2, finished to 1, and the message count stays at 1.
    fail = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(window.isVisible());
}

TEST(HandlerGuardTest, ShowsTheTextOfAnyStandardError) {
    ScriptedDialogs dialogs;
    QWidget window;
    RunGuarded(dialogs, &window, [] { throw IoError::Reading("interdit.csv", EACCES); });
    RunGuarded(dialogs, &window, [] { throw std::runtime_error("Erreur \xC3\xA0 l'ouverture"); });
    // A body that does not throw must add no message: three calls, two texts.
    RunGuarded(dialogs, &window, [] {});
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"« interdit.csv » : accès refusé.",
                                                            "Erreur \xC3\xA0 l'ouverture"}));
}

TEST(HandlerGuardTest, TheConnectionEndsWithItsWindow) {
    ScriptedDialogs dialogs;
    // Declared outside the block so that it outlives the window and can still be clicked
    // afterwards.
    TXiButton button;
    int calls = 0;
    {
        QWidget window;
        ConnectGuarded(&button, &QAbstractButton::clicked, &window, dialogs, [&] { ++calls; });
        button.click();
    }
    button.click();
    EXPECT_EQ(calls, 1);
}

TEST(HandlerGuardTest, AHandlerTakesTheSignalsArgumentsOrNone) {
    ScriptedDialogs dialogs;
    QWidget window;
    QLineEdit edit(&window);
    QString seen;
    int changes = 0;
    ConnectGuarded(&edit, &QLineEdit::textChanged, &window, dialogs, [&](const QString& text) {
        // Stored before the throw, so even the refused text "x" can be checked below.
        seen = text;
        if (text == QStringLiteral("x")) {
            throw IoError("Texte refusé");
        }
    });
    // A second handler on the same signal must still run when the first one throws: "12" brings
    // changes to 1, "x" to 2.
    ConnectGuarded(&edit, &QLineEdit::textChanged, &window, dialogs, [&] { ++changes; });
    edit.setText(QStringLiteral("12"));
    EXPECT_EQ(seen, QStringLiteral("12"));
    edit.setText(QStringLiteral("x"));
    EXPECT_EQ(seen, QStringLiteral("x"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Texte refusé"});
}
