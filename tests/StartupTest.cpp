// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <sys/stat.h>

#include "FakeMailLink.h"
#include "ModalSteps.h"
#include "ScriptedDialogs.h"
#include "app/Form1.h"
#include "app/Form4.h"
#include "app/ProgramWindows.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/CalibrationStore.h"
#include "labels/window/Fmarges.h"
#include "platform/widgets/TCheckListBox.h"

namespace {

// Runs the program through RunProgram with scripted dialogs and a fake mail link, so that tests
// click its real windows and then judge the exit code and the messages. A test hands Run a script,
// which is queued before the event loop starts and reads the global window pointers only once the
// windows exist. Steps for a window that opens later are registered with OnNextShow before
// whatever opens it. What a script observes is copied into locals of the test, because those
// pointers are null again once the program has ended.
class Startup : public testing::Test {
protected:
    // Checked after every test of the fixture, so a dialog that was scripted but never asked for
    // is noticed even when the test's own checks pass.
    void TearDown() override { EXPECT_TRUE(dialogs.ScriptDone()); }

    // Runs the whole program, with an extraction given as main passes it;
    // script runs once its event loop has started.
    int Run(std::function<void()> script, const std::string& extraction = {}) {
        // A zero timer fires only when an event loop runs, so the script can be queued here
        // although the windows it clicks are made later, inside RunProgram.
        QTimer::singleShot(0, std::move(script));
        return RunProgram(dialogs, mail, extraction);
    }

    // These outlive a call of Run, so messages add up when one test runs the program several
    // times; such tests call ClearMessages between runs.
    ScriptedDialogs dialogs;
    FakeMailLink mail;
};

// The inner block sets the windows' lifetime: the unique_ptr is destroyed at its closing brace,
// and the four globals must be null right after it.
TEST_F(Startup, WindowsAreMadeInOrderIntoTheirInstancesAndGoWithTheProgram) {
    {
        const std::unique_ptr<ProgramWindows> windows = CreateProgramWindows(dialogs, mail);
        // Copies the pointers as they are now, so it has to come after CreateProgramWindows; built
        // earlier, it would hold nulls.
        const std::vector<QWidget*> expected{Form1, Fmarges, Fouverture, Form4};
        EXPECT_EQ(windows->InCreationOrder(), expected);
        for (QWidget* window : expected) {
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isHidden());
            EXPECT_TRUE(window->isWindow());
        }
        // The window itself is hidden, so isVisible would be false for both lists. isVisibleTo
        // tells whether a list would show if the window did.
        EXPECT_TRUE(Fouverture->Liste->isVisibleTo(Fouverture));
        EXPECT_FALSE(Fouverture->ListeC->isVisibleTo(Fouverture));
    }
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Fmarges, nullptr);
    EXPECT_EQ(Fouverture, nullptr);
    EXPECT_EQ(Form4, nullptr);
}

TEST_F(Startup, OnlyTheMainWindowIsShownAndXEndsTheProgramAtOnce) {
    // Filled while the program runs and compared after it, when the windows can no longer be
    // asked.
    std::vector<bool> visible;
    const int code = Run([&visible] {
        // The pointers are of different classes, and a braced list in a range-for needs one
        // element type, hence the casts to QWidget*.
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Fmarges),
                                static_cast<QWidget*>(Fouverture), static_cast<QWidget*>(Form4)}) {
            visible.push_back(window->isVisible());
        }
        EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Pastillon"));
        EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Pastillon"));
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        // Run returns only when the event loop ends, so without this click the test would hang.
        Form1->XiButton5->click();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Form1, nullptr);
}

TEST_F(Startup, XEndsTheProgramAfterALoadAndModalWindows) {
    const int code = Run([this] {
        // Registered before the click on Form1 that opens the window. The step loads a file, ticks
        // its first person and closes the window, after which the script goes on with the other
        // windows.
        OnNextShow(*Fouverture, [this] {
            dialogs.ExpectOpen(PASTILLON_EXAMPLES "/eleves.csv");
            Fouverture->XiButton1->click();
            dialogs.ClearMessages(); // what the load has to say of the file
            Fouverture->Liste->SetChecked(0, true);
            Fouverture->XiButton5->click();
        });
        Form1->XiButton1->click();
        OnNextShow(*Form4, [] { Form4->XiButton5->click(); });
        Form1->XiButton4->click();
        OnNextShow(*Fmarges, [] { Fmarges->XiButton5->click(); });
        // Opens Fmarges here because a person was loaded and ticked above; with nothing loaded the
        // same button only gives a message, as the next test shows.
        Form1->XiButton2->click();
        Form1->XiButton5->click();
    });
    EXPECT_EQ(code, 0);
    // The load's messages were cleared inside the step, so this covers only what came after them.
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Startup, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    bool selectionStayedOpen = false;
    const int code = Run([this, &selectionStayedOpen] {
        OnNextShow(*Fouverture, [this, &selectionStayedOpen] {
            dialogs.ExpectOpen(PASTILLON_TEST_DATA "/absent.csv");
            Fouverture->XiButton1->click();
            // Read between the failed load and the closing click; any later it would be false
            // whatever the error had done.
            selectionStayedOpen = Fouverture->isVisible();
            Fouverture->XiButton5->click();
        });
        Form1->XiButton1->click();
        // No list was loaded, so this click yields the second expected message. That it arrives at
        // all shows the handlers still work after the error.
        Form1->XiButton2->click();
        Form1->XiButton5->click();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(selectionStayedOpen);
    EXPECT_EQ(
        dialogs.Messages(),
        (std::vector<std::string>{"« " PASTILLON_TEST_DATA "/absent.csv » : fichier introuvable.",
                                  "Ouvrez d'abord un fichier Base-Elèves..."}));
}

TEST_F(Startup, AnExtractionGivenAtStartOpensInTheSelectionWindow) {
    // The beginning shared by two expected messages; it stops after "même " so that a case can add
    // "classe" or "adresse".
    const std::string kDuplicates = "2 lignes en double ont été écartées : même nom, même "
                                    "prénom et même ";
    const struct {
        const char* path;
        int persons;
        bool classes;
        std::vector<std::string> messages;
    } cases[] = {
        {PASTILLON_EXAMPLES "/eleves.csv",
         13,
         true,
         {kDuplicates + "classe qu'une personne déjà lue.\n– LEFÈVRE Zoé\n– ARCELIN Jérôme"}},
        {PASTILLON_EXAMPLES "/responsables.csv",
         13,
         false,
         {kDuplicates + "adresse qu'une personne déjà lue.\n– LEFÈVRE Céline\n– ARCELIN Maëlle"}},
        {PASTILLON_TEST_DATA "/absent.csv",
         0,
         false,
         {"« " PASTILLON_TEST_DATA "/absent.csv » : fichier introuvable."}},
    };
    for (const auto& c : cases) {
        // Starts at -1 because 0 is a valid answer, the one expected for absent.csv; a step that
        // never ran is thus told from an empty list.
        int persons = -1;
        bool classes = false;
        bool mainWindowUp = false;
        const int code = Run(
            [&] {
                // Nothing in this script opens the selection window: the program does so itself
                // for the path it was given, and the step waits for that.
                OnNextShow(*Fouverture, [&] {
                    mainWindowUp = Form1->isVisible();
                    persons = Fouverture->Liste->Count();
                    classes = Fouverture->Bclasses->isEnabled();
                    Fouverture->XiButton5->click();
                    // Ends the program from within the step, as the script itself has already
                    // returned by then.
                    Form1->XiButton5->click();
                });
            },
            c.path);
        EXPECT_EQ(code, 0) << c.path;
        EXPECT_TRUE(mainWindowUp) << c.path;
        EXPECT_EQ(persons, c.persons) << c.path;
        EXPECT_EQ(classes, c.classes) << c.path;
        EXPECT_EQ(dialogs.Messages(), c.messages) << c.path;
        // The next case compares the whole message list, so this case's messages must not remain
        // in it.
        dialogs.ClearMessages();
    }
}

// What the kept set-up could not give is said once, over the main window,
// before anything else; the calibration of every printer stays.
TEST_F(Startup, WhatTheSettingsFileCouldNotGiveIsSaidOnceAtStart) {
    // The test deletes this folder before each case and at the end, so XDG_CONFIG_HOME has to name
    // a place meant for tests.
    const std::string folder = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/Pastillon";
    const std::string file = folder + "/Pastillon.conf";
    const struct {
        const char* what;
        std::function<void()> make;
        // Fragments that must all occur in the single message; the rest of its wording is left
        // free.
        std::vector<std::string> told;
        int32_t offsetX; // the calibration read afterwards, in tenths of a millimetre
    } cases[] = {
        {"an unbalanced quote",
         [&] {
             QFile out(QString::fromStdString(file));
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write("[configuration]\npolice1_nom=\"Liberation Serif\n"
                       "[reglage]\nBureau\\decalage_x_mm=1.5\n");
         },
         {"la ligne 2 (« police1_nom=\"Liberation Serif ») ne se lit pas",
          "« Pastillon.conf.illisible »"},
         15},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         {"est un tube, pas un fichier ordinaire"},
         0},
        {"a font that is not installed",
         [&] {
             QFile out(QString::fromStdString(file));
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write("[configuration]\npolice2_nom=Police Introuvable\n");
         },
         {"Dans les réglages gardés, la police « Police Introuvable » n'est pas installée : "},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty folder, so that neither a pipe nor a set-aside file from one case
        // reaches the next.
        QDir(QString::fromStdString(folder)).removeRecursively();
        QDir().mkpath(QString::fromStdString(folder));
        c.make();
        bool first = false;
        Run([&] {
            // Waits one more turn of the event loop, so that the start-up message can come before
            // it is counted and the program is ended.
            QTimer::singleShot(0, [&] {
                // The size is tested first, so element 0 is read only when it exists.
                first = dialogs.MessageParents().size() == 1 && dialogs.MessageParents()[0] == Form1;
                Form1->XiButton5->click();
            });
        });
        EXPECT_TRUE(first);
        // An ASSERT, since the loop below reads Messages()[0].
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        for (const std::string& part : c.told) {
            EXPECT_NE(dialogs.Messages()[0].find(part), std::string::npos) << dialogs.Messages()[0];
        }
        dialogs.ClearMessages();
        // The last two cases store no calibration, so their offset reads as 0.
        EXPECT_EQ(StoredCalibration("Bureau").OffsetX, c.offsetX);
    }
    QDir(QString::fromStdString(folder)).removeRecursively();
}

} // namespace
