// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form4.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "FakeMailLink.h"
#include "ModalSteps.h"
#include "ScriptedDialogs.h"
#include "app/ContactMail.h"
#include "app/DesktopMailLink.h"
#include "platform/qt/QtText.h"

namespace {

// Tests the about window: its layout, its mail link by mouse and by keyboard, and its repeated
// modal showings. Each test builds its own TForm4 over the fixture's scripted dialogs and fake
// mail link, so the window is gone before they are. ShowModal blocks, so what a test does in the
// open window is registered with OnNextShow beforehand and ends by pressing XiButton5. What was
// seen inside is copied to locals and checked once ShowModal has returned.
class AboutWindow : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(dialogs.ScriptDone()); }

    void ClickLink(TForm4& window) {
        // The point lies over the start of the link's text, well inside the label's 105 by 17 box.
        QTest::mouseClick(window.Label3, Qt::LeftButton, {}, QPoint(20, 8));
    }

    ScriptedDialogs dialogs;
    FakeMailLink mail;
};

TEST_F(AboutWindow, ShowsItsTextsInTheirBoxesOnAFullPanel) {
    TForm4 window(dialogs, mail);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(376, 212));
    EXPECT_EQ(window.XiPanel1->geometry(), QRect(0, 0, 376, 212));
    struct Row {
        QLabel* label;
        QRect place;
        const char* text;
        bool wrapped;
        int pixelHeight;
        QColor colour;
    };
    // Taken from the window itself, since these labels follow the palette instead of a fixed
    // colour.
    const QColor windowText = window.palette().color(QPalette::WindowText);
    const Row rows[] = {
        {window.Label4, {16, 10, 289, 33}, "Pastillon", false, 27, QColor(0x800080)},
        {window.Label1,
         {16, 48, 345, 41},
         "Création simplifiée d'étiquettes à partir d'une extraction de données Base-Elèves.",
         true,
         16,
         windowText},
        {window.Label2,
         {16, 88, 345, 41},
         "Ce fichier est obtenu dans Base-Elèves par le menu \"Gestion courante\" => "
         "\"Extraction\".",
         true,
         16,
         windowText},
        {window.Label5,
         {16, 128, 345, 41},
         "Choisissez Elèves ou Responsables selon le type d'étiquettes désiré.",
         true,
         16,
         windowText},
        {window.Label3, {16, 184, 105, 17}, "Ecrire à l'auteur", true, 13, QColor(0x0000FF)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.label->parentWidget(), window.XiPanel1) << row.text;
        EXPECT_EQ(row.label->geometry(), row.place) << row.text;
        EXPECT_EQ(row.label->text(), Utf8(row.text));
        EXPECT_EQ(row.label->wordWrap(), row.wrapped) << row.text;
        EXPECT_EQ(row.label->font().family(), QStringLiteral("Arial")) << row.text;
        EXPECT_EQ(row.label->font().pixelSize(), row.pixelHeight) << row.text;
        EXPECT_TRUE(row.label->font().bold()) << row.text;
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.colour) << row.text;
        // Each text fits its box as wrapped there.
        EXPECT_LE(row.label->heightForWidth(row.place.width()), row.place.height()) << row.text;
    }
    EXPECT_EQ(window.Label3->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.XiButton5->geometry(), QRect(304, 168, 57, 33));
    EXPECT_EQ(window.XiButton5->text(), QStringLiteral("OK"));
    EXPECT_EQ(window.XiButton5->ColorScheme(), XiColorScheme::csNeoSky);
    EXPECT_TRUE(window.XiButton5->Gradient());
    EXPECT_EQ(window.XiButton5->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window.XiButton5->font().pixelSize(), 13);
    EXPECT_TRUE(window.XiButton5->font().bold());
    EXPECT_EQ(window.XiButton5->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.XiButton5->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window.Label3->focusPolicy(), Qt::StrongFocus);
    const XiPanelColors panel = window.XiPanel1->Colors();
    EXPECT_EQ(panel.Face, QColor(Qt::white));
    EXPECT_EQ(panel.Gradient, QColor(0xFFE1A4));
    EXPECT_EQ(panel.Light, QColor(0xD58F00));
    EXPECT_EQ(panel.Dark, QColor(0x9B6900));
}

TEST_F(AboutWindow, EachClickOnTheLinkAsksForTheAuthorsMailOnceAndTheWindowStays) {
    TForm4 window(dialogs, mail);
    bool stayedOpen = false;
    // The step writes to locals by reference, which is sound because ShowModal keeps this function
    // on the stack until the window has closed.
    OnNextShow(window, [this, &window, &stayedOpen] {
        for (int click = 0; click < 3; ++click) {
            ClickLink(window);
        }
        stayedOpen = window.isVisible();
        window.XiButton5->click();
    });
    window.ShowModal();
    EXPECT_TRUE(stayedOpen);
    // The subject keeps its spaces unescaped: this is the text handed to the mail link as it
    // stands.
    const std::string uri =
        "mailto:" + std::string(ContactAddress) + "?subject=A propos de Pastillon";
    // Three clicks give exactly three identical requests, so no click is lost, merged or counted
    // twice.
    EXPECT_EQ(mail.Opened, std::vector<std::string>(3, uri));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(AboutWindow, TheKeyboardAloneWritesToTheAuthorAndCloses) {
    TForm4 window(dialogs, mail);
    bool marked = false;
    bool unmarked = true;
    OnNextShow(window, [&] {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The buttons by place: "OK" stands higher than the link.
        ASSERT_EQ(QApplication::focusWidget(), window.XiButton5);
        // The link as drawn without the focus. The later pictures are compared with it, so it has
        // to be taken before Tab reaches the label.
        const QImage quiet = window.Label3->grab().toImage();
        QTest::keyClick(window.XiButton5, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window.Label3);
        // A difference from the quiet picture is the focus mark, without fixing how that mark
        // looks.
        marked = window.Label3->grab().toImage() != quiet;
        // Return and Space each activate the link, which accounts for the two mails counted at the
        // end.
        QTest::keyClick(window.Label3, Qt::Key_Return);
        QTest::keyClick(window.Label3, Qt::Key_Space);
        QTest::keyClick(window.Label3, Qt::Key_Tab);
        // Once the focus has gone back to "OK", the link must be drawn exactly as at first.
        unmarked = window.Label3->grab().toImage() == quiet;
        QTest::keyClick(window.XiButton5, Qt::Key_Return);
    });
    window.ShowModal();
    EXPECT_TRUE(marked);
    EXPECT_TRUE(unmarked);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(mail.Opened.size(), 2u);
}

TEST_F(AboutWindow, ALinkThatCannotBeOpenedShowsNothingAndLeavesTheWindowUsable) {
    QTemporaryDir emptyFolder;
    const QByteArray savedPath = qgetenv("PATH");
    // With PATH pointing at an empty folder, a program looked up by name is not found. This makes
    // the real DesktopMailLink fail without depending on the machine's mail setup.
    qputenv("PATH", emptyFolder.path().toUtf8());
    DesktopMailLink desktop;
    TForm4 window(dialogs, desktop);
    bool stayedOpen = false;
    OnNextShow(window, [this, &window, &stayedOpen] {
        ClickLink(window);
        stayedOpen = window.isVisible();
        window.XiButton5->click();
    });
    window.ShowModal();
    // PATH belongs to the whole process, so it is put back as soon as the window has closed,
    // before any check and before the next test.
    qputenv("PATH", savedPath);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(AboutWindow, OkEndsTheModalShowingAndTheNextShowingIsTheSame) {
    TForm4 window(dialogs, mail);
    std::vector<QString> seen;
    // The same object is shown twice, which would reveal a window that keeps a closed state or
    // loses its centring after the first showing.
    for (int showing = 0; showing < 2; ++showing) {
        OnNextShow(window, [&window, &seen] {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 1);
            seen.push_back(window.Label2->text());
            window.XiButton5->click();
        });
        window.ShowModal();
        EXPECT_TRUE(window.isHidden());
    }
    // Stops here unless both showings ran their step, since the next line indexes the two texts.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(mail.Opened.empty());
}

} // namespace
