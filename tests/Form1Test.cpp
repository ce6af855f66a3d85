// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "FakeMailLink.h"
#include "ModalSteps.h"
#include "ScriptedDialogs.h"
#include "app/Form4.h"
#include "app/ProgramWindows.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/TCheckListBox.h"

namespace {

// Runs the program's main window with its real sub-windows, replacing the file and message dialogs
// and the mail link with scripted ones. The fixture creates the set of windows, and the tests then
// reach them through globals such as Form1 and Fouverture. Clicking a step button opens another
// window and blocks until it closes, so a test first registers with OnNextShow or ShowStep what is
// to happen when that window appears, and clicks afterwards. This message is what the print step
// shows as long as no person has been loaded.
const std::string kGuardMessage = "Ouvrez d'abord un fichier Base-Elèves...";

// Gives each test a fresh set of windows over its own script. The script is checked at the end, so
// an expected dialog that was never asked for fails the test even when its own checks passed.
class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        windows = CreateProgramWindows(dialogs, mail);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    void TearDown() override {
        // The windows go before the script is checked, while dialogs and mail, which they were
        // created with, are still alive.
        windows.reset();
        EXPECT_TRUE(dialogs.ScriptDone());
    }

    // Opens the extraction through the selection window, as a user does from
    // "1", and closes it with nothing ticked.
    void LoadThroughStepOne(const std::string& path) {
        // The step is registered before the click below, since that click returns only after
        // Fouverture has closed. Inside the step, the answer to the file dialog is scripted before
        // the button that asks for it.
        OnNextShow(*Fouverture, [this, path] {
            dialogs.ExpectOpen(path);
            Fouverture->XiButton1->click();
            // Leaves the message list empty, so that a test can later compare it whole with what
            // the print step alone has said.
            dialogs.ClearMessages(); // what the load has to say of the file
            Fouverture->XiButton5->click();
        });
        Form1->XiButton1->click();
    }

    // Clicks "Imprimez"; true when the print configuration window came up
    // (it is closed again at once).
    bool PrintStepOpensConfiguration() {
        bool shown = false;
        // Allocated by hand because the window may not come up. In that case the step is still
        // waiting and holds a reference to the local variable shown, so it has to be deleted
        // before this function returns. Once it has run, it is left alone here.
        auto* step = new ShowStep(*Fmarges, [&shown] {
            shown = true;
            Fmarges->XiButton5->click();
        });
        Form1->XiButton2->click();
        if (!shown) {
            delete step;
        }
        return shown;
    }

    // Declared before windows, so that on destruction they outlive the windows built with them.
    ScriptedDialogs dialogs;
    FakeMailLink mail;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(MainWindow, IsABorderlessPanelCentredOnTheScreenWhateverTheStoredSize) {
    EXPECT_TRUE(Form1->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Form1->windowType(), Qt::Window);
    EXPECT_EQ(Form1->size(), QSize(313, 161));
    EXPECT_EQ(Form1->P->geometry(), QRect(0, 0, 313, 161));
    const XiPanelColors panel = Form1->P->Colors();
    EXPECT_EQ(panel.Face, QColor(Qt::white));
    // A QColor built from a number takes red from the highest byte: 0xC1E0FF is red C1, green E0,
    // blue FF. That is the opposite of the integers used by the font dialog.
    EXPECT_EQ(panel.Gradient, QColor(0xC1E0FF));
    EXPECT_EQ(panel.Light, QColor(0x4D96F0));
    EXPECT_EQ(panel.Dark, QColor(0x0059B3));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center works in whole pixels, so a window and a screen of different parity can be one
    // pixel apart and still be centred.
    EXPECT_LE((Form1->geometry().center() - screen.center()).manhattanLength(), 1);

    // The size limits are lifted first because resize stays within them. Otherwise 325 by 184
    // might never be reached, and the check after FormCreate would prove nothing.
    Form1->setMinimumSize(0, 0);
    Form1->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Form1->resize(325, 184);
    Form1->FormCreate();
    EXPECT_EQ(Form1->size(), QSize(313, 161));
}

TEST_F(MainWindow, LabelsLetThePanelShowThroughInTheirFontsAndColours) {
    const QImage whole = Form1->grab().toImage();
    QImage panelAlone(Form1->P->size(), QImage::Format_ARGB32);
    // Draws the panel's background without its child widgets, which gives a reference picture to
    // hold against the full window.
    Form1->P->render(&panelAlone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const struct {
        QLabel* label;
        QRect place;
        const char* text;
        QColor colour;
    } rows[] = {
        {Form1->Label4, {8, 8, 217, 33}, "Pastillon", QColor(0x000080)},
        {Form1->Label6, {16, 56, 25, 33}, "1", QColor(0x008000)},
        {Form1->Label8, {16, 104, 25, 33}, "2", QColor(0x008000)},
    };
    for (const auto& row : rows) {
        const QLabel& label = *row.label;
        EXPECT_EQ(label.geometry(), row.place) << row.text;
        EXPECT_EQ(label.text(), Utf8(row.text));
        EXPECT_EQ(label.font().family(), QStringLiteral("Arial")) << row.text;
        EXPECT_EQ(label.font().pixelSize(), 27) << row.text;
        EXPECT_TRUE(label.font().bold()) << row.text;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), row.colour) << row.text;
        // One pixel inside the label's corner, where its own background would show if it painted
        // one. The panel starts at (0, 0) of the window, so the same coordinates serve in both
        // pictures.
        const QPoint corner = label.geometry().topLeft() + QPoint(1, 1);
        EXPECT_EQ(whole.pixelColor(corner), panelAlone.pixelColor(corner)) << row.text;
    }
    EXPECT_TRUE(Form1->Label4->alignment() & Qt::AlignHCenter);
}

TEST_F(MainWindow, ButtonsAreAsDesignedAndTakeTheFocus) {
    struct Row {
        TXiButton* button;
        QRect place;
        const char* caption;
        XiColorScheme scheme;
        bool gradient;
        const char* face;
        int pixelHeight;
        QColor captionColour;
    };
    const QColor navy(0x000080);
    // The "?" and "X" captions have no colour of their own. They are compared with the window's
    // palette, so the test holds under another theme.
    const QColor windowText = Form1->palette().color(QPalette::WindowText);
    const Row rows[] = {
        {Form1->XiButton1,
         {40, 56, 249, 33},
         "Ouvrez le fichier Base-Elèves",
         XiColorScheme::csNeoGrass,
         true,
         "Arial",
         16,
         navy},
        {Form1->XiButton2,
         {40, 104, 249, 33},
         "Imprimez",
         XiColorScheme::csNeoGrass,
         true,
         "Arial",
         16,
         navy},
        {Form1->XiButton4,
         {248, 8, 25, 25},
         "?",
         XiColorScheme::csSky,
         false,
         "MS Sans Serif",
         21,
         windowText},
        {Form1->XiButton5,
         {280, 8, 25, 25},
         "X",
         XiColorScheme::csNeoRose,
         true,
         "MS Sans Serif",
         19,
         windowText},
    };
    for (const Row& row : rows) {
        // The places in the table are relative to the parent, so the parent is checked along with
        // the geometry.
        EXPECT_EQ(row.button->parentWidget(), Form1->P) << row.caption;
        EXPECT_EQ(row.button->geometry(), row.place) << row.caption;
        EXPECT_EQ(row.button->text(), Utf8(row.caption));
        EXPECT_EQ(row.button->ColorScheme(), row.scheme) << row.caption;
        EXPECT_EQ(row.button->Gradient(), row.gradient) << row.caption;
        // QFont::family returns the name asked for, not the font drawn, so "MS Sans Serif" can be
        // tested on a machine that lacks it.
        EXPECT_EQ(row.button->font().family(), Utf8(row.face)) << row.caption;
        EXPECT_EQ(row.button->font().pixelSize(), row.pixelHeight) << row.caption;
        EXPECT_TRUE(row.button->font().bold()) << row.caption;
        EXPECT_EQ(row.button->CaptionColor(), row.captionColour) << row.caption;
        EXPECT_EQ(row.button->focusPolicy(), Qt::StrongFocus) << row.caption;
        EXPECT_EQ(row.button->cursor().shape(), Qt::PointingHandCursor) << row.caption;
    }
}

TEST_F(MainWindow, TheKeyboardStartsOnStepOneAndGoesRoundByPlace) {
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), Form1->XiButton1);
    // Started without the keyboard, the window keeps its looks.
    EXPECT_FALSE(Form1->testAttribute(Qt::WA_KeyboardFocusChange));
    // By place, top to bottom then left to right, the order is XiButton4 and XiButton5 at y 8,
    // XiButton1 at y 56 and XiButton2 at y 104. Starting from XiButton1, the walk goes down to
    // XiButton2, then wraps to the top row and comes back.
    const std::vector<QWidget*> order = {Form1->XiButton2, Form1->XiButton4, Form1->XiButton5,
                                         Form1->XiButton1};
    for (QWidget* next : order) {
        // The key goes to whatever holds the focus now, so each step continues from where the one
        // before really landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_TRUE(Form1->testAttribute(Qt::WA_KeyboardFocusChange));

    // Return on a focused button is its click.
    bool shown = false;
    // Return opens a window that blocks, so its closing by Escape has to be arranged before the
    // key is sent.
    OnNextShow(*Fouverture, [&shown] {
        shown = true;
        QTest::keyClick(Fouverture, Qt::Key_Escape);
    });
    QTest::keyClick(Form1->XiButton1, Qt::Key_Return);
    EXPECT_TRUE(shown);
}

TEST_F(MainWindow, TheOtherWindowsAreItsDialogsWithoutMinimiseOrMaximise) {
    const QWidget* const dialogs[] = {Fmarges, Fouverture, Form4};
    for (const QWidget* dialog : dialogs) {
        // These widgets have a parent and are windows all the same: the Qt::Dialog type makes them
        // top-level, where a plain child would be drawn inside Form1.
        EXPECT_EQ(dialog->parentWidget(), Form1) << dialog->windowTitle().toStdString();
        EXPECT_TRUE(dialog->isWindow());
        EXPECT_EQ(dialog->windowType(), Qt::Dialog);
        EXPECT_FALSE(dialog->windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    // The main window itself keeps its task bar entry: it is nobody's dialog.
    EXPECT_EQ(Form1->parentWidget(), nullptr);
    EXPECT_EQ(Form1->windowType(), Qt::Window);
}

TEST_F(MainWindow, ButtonsBearNamesForAScreenReader) {
    const std::pair<QWidget*, const char*> names[] = {
        {Form1->XiButton1, "Ouvrez le fichier Base-Elèves"},
        {Form1->XiButton2, "Imprimez"},
        {Form1->XiButton4, "À propos de Pastillon"},
        {Form1->XiButton5, "Quitter"},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(spoken, nullptr) << name;
        // For "?" and "X" the spoken name differs from the caption, which would tell a listener
        // little.
        EXPECT_EQ(spoken->text(QAccessible::Name), Utf8(name));
        EXPECT_EQ(spoken->role(), QAccessible::Button) << name;
    }
}

TEST_F(MainWindow, PrintGuardRightAfterStartSaysToOpenAFileFirst) {
    EXPECT_FALSE(PrintStepOpensConfiguration());
    // Comparing the whole vector also checks that the message was shown once and that nothing else
    // was said.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kGuardMessage});
}

TEST_F(MainWindow, PrintGuardAfterALoadWithoutPersonsStillSaysSo) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vide.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid pupils header with no row under it, its accents written as single bytes. The file is
    // accepted, yet yields no person.
    file.write("Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe\r\n");
    file.close();
    LoadThroughStepOne(path.toStdString());
    // Makes sure the guard is tried on a load that succeeded with nobody in it: what counts is the
    // persons present, not that a file was opened.
    ASSERT_EQ(Fouverture->Liste->Count(), 0);
    EXPECT_FALSE(PrintStepOpensConfiguration());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kGuardMessage});
}

TEST_F(MainWindow, PrintGuardLetsThroughALoadWithNothingTicked) {
    LoadThroughStepOne(PASTILLON_EXAMPLES "/responsables.csv");
    ASSERT_GT(Fouverture->Liste->Count(), 0);
    EXPECT_TRUE(PrintStepOpensConfiguration());
    EXPECT_TRUE(dialogs.Messages().empty());
    // PrintStepOpensConfiguration closes the window from its step, so it must be down again once
    // the click has returned.
    EXPECT_TRUE(Fmarges->isHidden());
}

TEST_F(MainWindow, SelectionKeepsItsListsAndTicksBetweenShowings) {
    LoadThroughStepOne(PASTILLON_EXAMPLES "/responsables.csv");
    auto entries = [] {
        std::vector<std::pair<std::string, bool>> shown;
        for (int32_t i = 0; i < Fouverture->Liste->Count(); ++i) {
            shown.emplace_back(Fouverture->Liste->ItemText(i), Fouverture->Liste->Checked(i));
        }
        return shown;
    };
    // Ticks the third entry, which makes the state to be kept differ from the one a fresh load
    // gives.
    Fouverture->Liste->SetChecked(2, true);
    const auto before = entries();
    std::vector<std::pair<std::string, bool>> reopened;
    OnNextShow(*Fouverture, [&reopened, &entries] {
        reopened = entries();
        Fouverture->XiButton5->click();
    });
    Form1->XiButton1->click();
    EXPECT_EQ(reopened, before);
    // Without this, two lists that had both lost their ticks would compare equal. at() throws on a
    // list that is too short instead of reading past its end.
    EXPECT_TRUE(reopened.at(2).second);
}

TEST_F(MainWindow, AboutOpensAndOkComesBack) {
    bool shown = false;
    OnNextShow(*Form4, [&shown] {
        // Read while the window is up, because after the click that opened it has returned, the
        // window is hidden again.
        shown = Form4->isVisible() && Form4->isModal();
        Form4->XiButton5->click();
    });
    Form1->XiButton4->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Form4->isHidden());
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(MainWindow, DraggingThePanelMovesTheWindowButAButtonDoesNot) {
    const QPoint start = Form1->pos();
    auto send = [](QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        const QPointF global = target->mapToGlobal(QPointF(local));
        QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(Form1->P, QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton);
    // The pointer has moved but the window has not followed yet, so the local point stays (150,
    // 150) and the screen point alone is shifted by (40, -25). The drag has to work from the
    // screen position.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150),
                     QPointF(Form1->P->mapToGlobal(QPoint(150, 150)) + QPoint(40, -25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1->P, &move);
    // The window has moved by now, so this local point maps to a screen point (80, -50) away from
    // the press. The expected position is still (40, -25) from the start: the release itself moves
    // nothing.
    send(Form1->P, QEvent::MouseButtonRelease, {190, 125}, Qt::NoButton);
    EXPECT_EQ(Form1->pos(), start + QPoint(40, -25));

    const QPoint dragged = Form1->pos();
    QTest::mousePress(Form1->XiButton1, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(Form1->XiButton1, {60, 20});
    EXPECT_EQ(Form1->pos(), dragged);
    // A release inside the button completes a click, which opens the selection window. This step
    // closes it, or the release would not return.
    OnNextShow(*Fouverture, [] { Fouverture->XiButton5->click(); });
    QTest::mouseRelease(Form1->XiButton1, Qt::LeftButton, {}, {5, 5});
}

} // namespace
