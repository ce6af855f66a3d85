// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ToolkitFrench.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include "WhenModal.h"

namespace {

// The texts a window shows: its title, its tabs, group boxes and buttons.
QStringList TextsOf(QWidget& window) {
    // findChildren searches all descendants, so texts on tab pages that are not in front are
    // collected too. Button texts keep the & of their shortcut key.
    QStringList texts{window.windowTitle()};
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        texts << group->title();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    return texts;
}

} // namespace

TEST(ToolkitFrenchTest, QtsOwnDialogsSpeakFrenchDownToTheKindsOfFile) {
    // The result tells whether the French texts were found. They are installed on the shared
    // application object, so they stay in place for tests that run later in the same process.
    ASSERT_TRUE(InstallToolkitFrench(*qApp));
    // The wording is Qt's own and changes from one version to the next: what
    // matters is that the toolkit's French texts were found.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    const QFileIconProvider kinds;
    // The temporary directory stands for an ordinary folder and the root for a drive, two kinds
    // that Qt names differently.
    EXPECT_EQ(kinds.type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
    EXPECT_EQ(kinds.type(QFileInfo(QDir::rootPath())), QStringLiteral("Lecteur"));
    // Texts that are not the toolkit's stay as they are.
    EXPECT_EQ(QCoreApplication::translate("TFouverture", "Folder"), QStringLiteral("Folder"));
}

TEST(ToolkitFrenchTest, WhatQtFormatsIsFrenchOnASystemSetToC) {
    // With the system locale at C, French formats below cannot come from the environment and must
    // come from InstallToolkitFrench.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("C")); // LC_ALL=C.UTF-8
    InstallToolkitFrench(*qApp);
    EXPECT_EQ(QLocale().formattedDataSize(903), QStringLiteral("903 octets"));
    // Qt divides by 1024 and keeps two decimals: 1210 / 1024 is 1.1816, shown with a French comma
    // as 1,18. 903 stays below 1024 and is given in bytes.
    EXPECT_EQ(QLocale().formattedDataSize(1210), QStringLiteral("1,18 Kio"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 25), QLocale::LongFormat),
              QString::fromUtf8("vendredi 25 décembre 2026"));
}

// exec() returns only once the dialog is closed, so the texts are gathered by callbacks handed to
// WhenModal beforehand. They are copied into the two lists and checked after both windows are
// gone.
TEST(ToolkitFrenchTest, ThePrintDialogAndItsPropertiesWindowSpeakFrench) {
    ASSERT_TRUE(InstallToolkitFrench(*qApp));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList printTexts;
    QStringList propertiesTexts;
    WhenModal openProperties([&](QWidget& modal) {
        printTexts = TextsOf(modal);
        for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
            // The text is matched with its & included. If no button matches, propertiesTexts stays
            // empty and the checks for French texts in it fail below.
            if (button->text() == QString::fromUtf8("P&ropriétés")) {
                // Set up before the click, because a modal window opened by the button can hold
                // click() until it is closed.
                WhenModal read([&](QWidget& properties) {
                    propertiesTexts = TextsOf(properties);
                    // Closes the inner window so that control comes back to the callback of the
                    // print dialog.
                    qobject_cast<QDialog*>(&properties)->reject();
                });
                button->click();
            }
        }
        // Ends dialog.exec() below, without printing.
        qobject_cast<QDialog*>(&modal)->reject();
    });
    dialog.exec();
    EXPECT_TRUE(printTexts.contains(QStringLiteral("Impression recto verso")))
        << printTexts.join(u'|').toStdString();
    EXPECT_TRUE(printTexts.contains(QString::fromUtf8("Reliure côté long")));
    EXPECT_TRUE(propertiesTexts.contains(QString::fromUtf8("Propriétés de l'imprimante")))
        << propertiesTexts.join(u'|').toStdString();
    EXPECT_TRUE(propertiesTexts.contains(QString::fromUtf8("Avancé")));
    // contains() compares whole entries, so "Off" matches a text that is exactly this word and not
    // one that merely includes it.
    for (const char* english : {"Printer Properties", "Advanced", "Double Sided Printing",
                                "Long side binding", "Short side binding", "Off"}) {
        EXPECT_FALSE(printTexts.contains(QString::fromUtf8(english))) << english;
        EXPECT_FALSE(propertiesTexts.contains(QString::fromUtf8(english))) << english;
    }
}
