// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/window/Fouverture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "FailingLineSource.h"
#include "KindTitles.h"
#include "ScriptedDialogs.h"
#include "WhenModal.h"
#include "extraction/LoadExtraction.h"
#include "extraction/LoadReport.h"
#include "platform/core/IoError.h"
#include "platform/core/TextFileReader.h"
#include "platform/qt/QtText.h"

namespace {

// Tests the window where an extraction file is opened and persons or classes are ticked. A test
// writes bytes to a temporary folder, scripts the file dialog's answer, clicks the file button,
// then compares the two check lists, the messages and the shared SelectionModel with what it
// expects. The window reads and writes its extraction through that model, so both sides are
// checked after a load that fails as well as after one that succeeds. Modal showings need their
// step registered before ShowModal is called. These pupils, with one row repeated, are the usual
// starting point.
const Text kPupilsFile = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe\r\n"
                         "MARTIN;L\xE9"
                         "a;CP;CP A\r\n"
                         "DURAND;Zo\xE9;CE1;CE1 B\r\n"
                         "ABEL;No\xE9;CP;CP A\r\n"
                         "DURAND;Zo\xE9;CE1;CE1 B\r\n";
// Sorted by name, with the repeated DURAND row listed once: four rows give three entries. The
// literal is cut after \xE9 because the letter a is a hexadecimal digit and would be read as part
// of the escape.
const std::vector<Text> kPupilEntries = {"ABEL No\xE9", "DURAND Zo\xE9",
                                         "MARTIN L\xE9"
                                         "a"};
// Classes keep the order in which the file first names them. Sorted by name, "CE1 B" would come
// before "CP A".
const std::vector<Text> kClassEntries = {"CP A", "CE1 B"};

// Has no class column, so opening it must leave the window without classes to choose.
const Text kGuardiansFile = "Nom responsable;Pr\xE9nom responsable;Adresse responsable;"
                            "CP responsable;Commune responsable\r\n"
                            "PETIT;Jean;1 rue Haute;75001;Paris\r\n"
                            "BLANC;;2 rue Basse;69001;Lyon\r\n";
// BLANC has no first name and still gets the separating space, hence the blank at the end of the
// expected entry.
const std::vector<Text> kGuardianEntries = {"BLANC ", "PETIT Jean"};

std::vector<Text> Entries(const TCheckListBox& list) {
    std::vector<Text> entries;
    for (int32_t i = 0; i < list.Count(); ++i) {
        entries.push_back(list.ItemText(i));
    }
    return entries;
}

// Goes by Count, which takes in the entries a search hides: with one of three persons shown, the
// result still has three values.
std::vector<bool> Ticks(const TCheckListBox& list) {
    std::vector<bool> ticks;
    for (int32_t i = 0; i < list.Count(); ++i) {
        ticks.push_back(list.Checked(i));
    }
    return ticks;
}

// Writes false as well as true, so it replaces whatever the entries were before. The ticks given
// must not outnumber the list's entries.
void SetTicks(TCheckListBox& list, const std::vector<bool>& ticks) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        list.SetChecked(static_cast<int32_t>(i), ticks[i]);
    }
}

// Sends real mouse events rather than calling the click handler, so a disabled button is seen to
// ignore them.
void Click(TXiButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Owns everything the window works on. The tests look at the SelectionModel directly beside the
// window's controls, which shows whether the two agree.
class FouvertureTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TFouverture>(dialogs, selection);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // What the window holds of the extraction.
    int32_t PersonCount() const { return selection.CurrentExtraction().PersonCount(); }
    int32_t ClassCount() const { return selection.CurrentExtraction().ClassCount(); }
    int32_t Kind() const { return selection.CurrentExtraction().ExtractionKind; }
    const ColumnMapRecord& Columns() const { return selection.CurrentExtraction().ColumnMap; }

    std::string Write(const std::string& name, const Text& bytes) {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        // Binary mode keeps the \r\n and the single-byte accents as given. The stream is a
        // temporary, closed at the end of this statement, so the file is complete before it is
        // opened for reading.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    void Open(const std::string& path) {
        // The answer is queued before the click, because the click asks for it at once. The load
        // has finished when Click returns, so callers can check the lists straight away.
        dialogs.ExpectOpen(path);
        Click(window->XiButton1);
    }

    // The pupils file holds a duplicate, which the load tells in one message.
    void OpenPupils() {
        // Emptied first so that the count of one below concerns this load, and again at the end so
        // that the caller starts with no message.
        dialogs.ClearMessages();
        Open(Write("eleves.csv", kPupilsFile));
        ASSERT_EQ(Entries(*window->Liste), kPupilEntries);
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_NE(dialogs.Messages()[0].find("double"), std::string::npos);
        dialogs.ClearMessages();
    }

    void ExpectPersonsMode() {
        EXPECT_TRUE(window->PersonsMode());
        // isHidden tells whether this list itself was hidden. Unlike isVisible, it gives the same
        // answer while the window is closed.
        EXPECT_FALSE(window->Liste->isHidden());
        EXPECT_TRUE(window->ListeC->isHidden());
        EXPECT_EQ(window->Bclasses->text(), QStringLiteral("CLASSES"));
    }

    // After a refused open: the pupils opened before, whole, with their
    // ticks (the second and third person, the first class), in the view
    // shown before and with their classes to choose.
    void ExpectThePupilsOpenedBefore(bool classesShown) {
        EXPECT_EQ(window->PersonsMode(), !classesShown);
        EXPECT_TRUE(window->Bclasses->isEnabled());
        EXPECT_EQ(Entries(*window->Liste), kPupilEntries);
        // These ticks are not the ones a load leaves, so a window that had reloaded or refilled
        // its lists would be found out. The caller has to set them before the refused open.
        EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(Entries(*window->ListeC), kClassEntries);
        EXPECT_EQ(Ticks(*window->ListeC), (std::vector<bool>{true, false}));
        EXPECT_EQ(PersonCount(), 3);
        EXPECT_EQ(ClassCount(), 2);
        EXPECT_EQ(Kind(), kPupils);
    }

    // A window whose file reading fails from line breakAtLine on (0: never).
    void UseBreakingWindow() {
        // Replaces the window made by SetUp, keeping the same dialogs and model. The reader is
        // created at each open and looks at breakAtLine then, so a test can change the failing
        // line between two opens of one window.
        window = std::make_unique<TFouverture>(
            dialogs, selection, [this](const std::string& path) -> std::unique_ptr<LineSource> {
                if (breakAtLine == 0) {
                    return std::make_unique<TextFileReader>(path);
                }
                std::ifstream in(path, std::ios::binary);
                // The extra parentheses around the first iterator are needed: without them this
                // would be parsed as the declaration of a function, not of a Text.
                Text bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                // Before failing, the source notes whether Bclasses was enabled.
                return std::make_unique<FailingLineSource>(
                    bytes, FailingLineSource::Step::ReadLine, breakAtLine,
                    [this] { classesEnabledAtBreak = window->Bclasses->isEnabled(); });
            });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    SelectionModel selection;
    int breakAtLine = 0;
    // Empty until a failing source has reached its breaking line, which tells "the read never got
    // there" from "Bclasses was disabled".
    std::optional<bool> classesEnabledAtBreak;
    // Last of the members, so it is destroyed first, while the dialogs and the model it was built
    // on still exist.
    std::unique_ptr<TFouverture> window;
};

TEST_F(FouvertureTest, TheTeachersFileListsItsTeachersAndTheirClasses) {
    Open(Write("enseignants.csv",
               "Civilit\xE9;Nom usage;Nom;Pr\xE9nom;Adresse;CP;Commune;Pays;Directeur;Classe\r\n"
               "Mme;DURAND;MARTIN;Claire;3 rue Haute;59000;LILLE;;;CM1\r\n"
               "M.;;PETIT;Marc;4 rue Basse;59000;LILLE;;Oui;CP\r\n"
               "Mme;;ROUX;Ines;5 rue Neuve;59000;LILLE;;;CM1\r\n"));
    // The name columns are "Nom usage" and "Nom". The first row has both and is listed as DURAND,
    // not MARTIN; the other two have no usage name and fall back to "Nom".
    EXPECT_EQ(Kind(), kTeachers);
    // Listed and sorted by the usage name.
    EXPECT_EQ(Entries(*window->Liste),
              (std::vector<Text>{"DURAND Claire", "PETIT Marc", "ROUX Ines"}));
    ASSERT_TRUE(window->Bclasses->isEnabled());
    // By the keyboard: CLASSES, then a class ticked with Space.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->Bclasses, Qt::Key_Space);
    EXPECT_FALSE(window->PersonsMode());
    EXPECT_EQ(Entries(*window->ListeC), (std::vector<Text>{"CM1", "CP"}));
    // CM1 is the class of the first and third teachers, CP of the second. The singular for one
    // teacher is part of what is tested.
    EXPECT_EQ(window->ListeC->Note(0), "2 enseignants");
    EXPECT_EQ(window->ListeC->Note(1), "1 enseignant");
    window->ListeC->setFocus(Qt::TabFocusReason);
    window->ListeC->setCurrentRow(0);
    QTest::keyClick(window->ListeC, Qt::Key_Space);
    // Ticking CM1 selects rows 0 and 2, DURAND and ROUX, though no person was ticked: in the
    // classes view the classes decide.
    EXPECT_EQ(selection.SelectedRows(),
              (std::vector<int32_t>{0, 2}));
}

} // namespace

TEST_F(FouvertureTest, IsBuiltAsTheWindowIsDrawn) {
    EXPECT_EQ(window->windowTitle(), Utf8("Ouverture du fichier Base-Elèves"));
    // As wide as drawn; grown downward by the search box and the count.
    EXPECT_EQ(window->size(), QSize(409, 392));
    // The row of buttons ends at 296 + 25 = 321, so 329 leaves at least 8 pixels under it.
    EXPECT_GE(window->Recherche->y(), 329);
    EXPECT_GE(window->Compte->y(), 329);
    // Equal limits make the window impossible to resize, which its fixed button and list places
    // rely on.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // With no close button in the title bar, the window is left through its own controls.
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(window->Liste->font().pixelSize(), 11);

    struct Button {
        TXiButton* button;
        QRect place;
        const char* caption;
        XiColorScheme scheme;
        int pixelHeight;
        QColor captionColor;
    };
    const QColor navy(0x000080);
    const QColor black(Qt::black);
    for (const Button& b : std::vector<Button>{
             {window->XiButton1,
              {8, 8, 393, 25},
              "Choix du fichier (élèves ou responsables)",
              XiColorScheme::csNeoGrass,
              16,
              navy},
             {window->XiButton2, {8, 296, 73, 25}, "TOUS", XiColorScheme::csNeoGrass, 13, black},
             {window->XiButton3, {88, 296, 73, 25}, "AUCUN", XiColorScheme::csNeoGrass, 13, black},
             {window->XiButton4,
              {168, 296, 81, 25},
              "INVERSER",
              XiColorScheme::csNeoGrass,
              13,
              black},
             {window->Bclasses,
              {256, 296, 81, 25},
              "CLASSES",
              XiColorScheme::csNeoGrass,
              13,
              black},
             {window->XiButton5, {344, 296, 57, 25}, "OK", XiColorScheme::csNeoSky, 13, black},
         }) {
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption;
        EXPECT_EQ(b.button->text(), Utf8(b.caption));
        EXPECT_EQ(b.button->ColorScheme(), b.scheme) << b.caption;
        EXPECT_TRUE(b.button->Gradient()) << b.caption;
        EXPECT_EQ(b.button->font().family(), QStringLiteral("Arial")) << b.caption;
        EXPECT_EQ(b.button->font().pixelSize(), b.pixelHeight) << b.caption;
        EXPECT_TRUE(b.button->font().bold()) << b.caption;
        EXPECT_EQ(b.button->CaptionColor(), b.captionColor) << b.caption;
        EXPECT_EQ(b.button->cursor().shape(), Qt::PointingHandCursor) << b.caption;
    }

    EXPECT_EQ(window->Liste->geometry(), QRect(8, 40, 393, 249));
    // The two lists lie exactly on top of each other, so one of them has to be hidden at any time.
    // The checks after this one expect the persons in front.
    EXPECT_EQ(window->ListeC->geometry(), window->Liste->geometry());
    ExpectPersonsMode();
    EXPECT_FALSE(window->Bclasses->isEnabled());
    EXPECT_EQ(window->Liste->Count(), 0);
    EXPECT_EQ(window->ListeC->Count(), 0);
    // The type is spelled out because the buttons and the lists are of different classes, from
    // which no common element type would be deduced.
    for (const QWidget* control : std::initializer_list<QWidget*>{
             window->XiButton1, window->Liste, window->ListeC, window->XiButton2, window->XiButton3,
             window->XiButton4, window->Bclasses, window->XiButton5}) {
        EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus)
            << control->accessibleName().toStdString();
    }
    EXPECT_EQ(window->Liste->accessibleName(), QStringLiteral("Personnes"));
    EXPECT_EQ(window->ListeC->accessibleName(), QStringLiteral("Classes"));
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(FouvertureTest, TheKeyboardAloneOpensTicksAndCloses) {
    OpenPupils();
    Click(window->Bclasses);
    Click(window->Bclasses); // back to the persons, CLASSES enabled
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->XiButton1->setFocus(Qt::TabFocusReason);
    // By place: the file button, the list shown, the row of buttons, then
    // the search box.
    const std::vector<QWidget*> order = {window->Liste,     window->XiButton2, window->XiButton3,
                                         window->XiButton4, window->Bclasses,  window->XiButton5,
                                         window->Recherche, window->XiButton1};
    // The hidden class list, at the same place as the one shown, must be passed over. The eighth
    // Tab returns to the file button, which closes the circle.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }

    // Space ticks the current person; Return and Space click a button.
    QTest::keyClick(window->XiButton1, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), window->XiButton5);
    // Five steps back from XiButton5 pass Bclasses, XiButton4, XiButton3 and XiButton2, and land
    // on the list.
    for (int back = 0; back < 5; ++back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    ASSERT_EQ(QApplication::focusWidget(), window->Liste);
    window->Liste->setCurrentRow(1);
    QTest::keyClick(window->Liste, Qt::Key_Space);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, true, false}));
    // INVERSER turns {false, true, false} into {true, false, true}, so the tick made with Space is
    // the one entry that loses its mark.
    QTest::keyClick(window->XiButton4, Qt::Key_Space);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{true, false, true}));
    QTest::keyClick(window->XiButton3, Qt::Key_Return);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, false, false}));
    // Key_Enter is the key of the numeric keypad, distinct from Key_Return used just above. Both
    // have to work as a click.
    QTest::keyClick(window->Bclasses, Qt::Key_Enter);
    EXPECT_FALSE(window->PersonsMode());
    // The hidden list is out of the keyboard's way.
    window->XiButton1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->XiButton1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->ListeC);
}

TEST_F(FouvertureTest, OpeningPupilsFillsBothListsInTheirOrderUnticked) {
    OpenPupils();
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    // Label and pattern alternate between the bars, giving two choices: CSV files first, then any
    // file.
    EXPECT_EQ(dialogs.OpenRequests()[0].Filter,
              "Extractions Base-Elèves|*.csv|Tous les fichiers|*");
    EXPECT_EQ(Entries(*window->ListeC), kClassEntries);
    EXPECT_EQ(Ticks(*window->Liste), std::vector<bool>(3, false));
    EXPECT_EQ(Ticks(*window->ListeC), std::vector<bool>(2, false));
    EXPECT_TRUE(window->Bclasses->isEnabled());
    ExpectPersonsMode();
    EXPECT_TRUE(window->isVisible());

    // One tick goes in each list, so the model can be seen to report both whichever view is shown.
    window->Liste->SetChecked(2, true);
    window->ListeC->SetChecked(1, true);
    const Selection ticks = selection.Ticks();
    EXPECT_FALSE(ticks.ClassesMode);
    EXPECT_EQ(ticks.RowCount, 3);
    // The change made through the list shows in the model with no further step: the ticks are not
    // held back until "OK".
    EXPECT_EQ(ticks.PersonTicks, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(ticks.Classes.size(), 2u);
    EXPECT_EQ(ticks.Classes[1].Name, "CE1 B");
    EXPECT_TRUE(ticks.Classes[1].Ticked);
    EXPECT_FALSE(ticks.Classes[0].Ticked);
}

TEST_F(FouvertureTest, CancellingTheFileDialogChangesNothing) {
    OpenPupils();
    SetTicks(*window->Liste, {true, false, true});
    SetTicks(*window->ListeC, {false, true});
    // The cancel is tried from the classes view, since an open that began by resetting the window
    // would go back to the persons and be noticed.
    Click(window->Bclasses);

    // An empty optional stands for a file dialog closed without a choice.
    dialogs.ExpectOpen(std::nullopt);
    Click(window->XiButton1);

    EXPECT_FALSE(window->PersonsMode());
    // The button is named after the view it leads to: NOMS while the classes are shown, CLASSES
    // while the persons are.
    EXPECT_EQ(window->Bclasses->text(), QStringLiteral("NOMS"));
    EXPECT_TRUE(window->Bclasses->isEnabled());
    EXPECT_EQ(Entries(*window->Liste), kPupilEntries);
    EXPECT_EQ(Entries(*window->ListeC), kClassEntries);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Ticks(*window->ListeC), (std::vector<bool>{false, true}));
    EXPECT_EQ(Kind(), kPupils);
    EXPECT_EQ(ClassCount(), 2);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(FouvertureTest, GuardiansAfterPupilsShownByClassesGoBackToPersons) {
    OpenPupils();
    Click(window->Bclasses);
    // Leaves a ticked class in the view that is about to lose its content, so the checks below
    // also cover the clearing of old classes.
    window->ListeC->SetChecked(0, true);

    Open(Write("responsables.csv", kGuardiansFile));
    ExpectPersonsMode();
    EXPECT_FALSE(window->Bclasses->isEnabled());
    EXPECT_EQ(Entries(*window->Liste), kGuardianEntries);
    EXPECT_EQ(Ticks(*window->Liste), std::vector<bool>(2, false));
    // The pupils' classes must not survive a file that has none, or they could still be ticked for
    // persons no longer loaded.
    EXPECT_EQ(window->ListeC->Count(), 0);

    // A disabled Bclasses ignores the click.
    Click(window->Bclasses);
    ExpectPersonsMode();

    // Without a name title the file is refused: the guardians stay, still
    // without classes.
    Open(Write("autre.csv", "Date;Lieu\r\n1;2\r\n"));
    EXPECT_FALSE(window->Bclasses->isEnabled());
    EXPECT_EQ(window->ListeC->Count(), 0);
    // The refused file has not changed the kind either: the window and the model both still hold
    // the guardians.
    EXPECT_EQ(Kind(), kGuardians);
}

TEST_F(FouvertureTest, GuardiansChosenByTheirChildrensClasses) {
    dialogs.ClearMessages();
    Open(std::string(PASTILLON_TEST_DATA "/responsables-export.csv"));
    EXPECT_TRUE(window->Bclasses->isEnabled());
    // This guardians file does carry the children's classes, so the button is enabled. The order
    // is not alphabetical, CM1 and CP coming before CE1.
    EXPECT_EQ(Entries(*window->ListeC), (std::vector<Text>{"CM1", "CP", "CM2", "CE1", "CE2"}));
    // The duplicate is named.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].find("– VARNIER Christiane"), std::string::npos)
        << dialogs.Messages()[0];

    // From the keyboard: the classes button, then Space on the first class.
    window->Bclasses->setFocus();
    QTest::keyClick(window->Bclasses, Qt::Key_Enter);
    EXPECT_FALSE(window->PersonsMode());
    window->ListeC->setFocus();
    window->ListeC->setCurrentRow(0);
    QTest::keyClick(window->ListeC, Qt::Key_Space);
    const Selection ticks = selection.Ticks();
    std::vector<Text> names;
    // The selection is worked out from a copy of the ticks and the extraction, then turned into
    // names, which makes a wrong row readable in the failure.
    for (const int32_t row : SelectedRows(selection.CurrentExtraction(), ticks)) {
        names.push_back(PersonName(selection.CurrentExtraction(), row));
    }
    // One ticked class selects several guardians, here two of each family name, in the order of
    // the names.
    EXPECT_EQ(names, (std::vector<Text>{"AUBRIOT Micka\xEBl", "AUBRIOT Val\xE9rie", "ROCHARD Marc",
                                        "ROCHARD Sophie"}));

    // A guardians file without children's classes: no classes, as before.
    Open(Write("responsables.csv", kGuardiansFile));
    EXPECT_FALSE(window->Bclasses->isEnabled());
    // Opened after a file that did offer classes, so the list has to be emptied and not just left
    // unfilled.
    EXPECT_EQ(window->ListeC->Count(), 0);
}

TEST_F(FouvertureTest, TheModeSwitchKeepsTheTicksAndIsReadWhileHidden) {
    OpenPupils();
    SetTicks(*window->Liste, {false, true, false});
    Click(window->Bclasses);
    EXPECT_FALSE(window->PersonsMode());
    EXPECT_TRUE(window->Liste->isHidden());
    EXPECT_FALSE(window->ListeC->isHidden());
    EXPECT_EQ(window->Bclasses->text(), QStringLiteral("NOMS"));

    window->hide();
    // The mode is read with the whole window closed. It must come from a kept state, since neither
    // list is visible at this point.
    EXPECT_FALSE(window->PersonsMode());
    EXPECT_TRUE(selection.Ticks().ClassesMode);
    window->show();

    Click(window->Bclasses);
    ExpectPersonsMode();
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, true, false}));
}

TEST_F(FouvertureTest, TickButtonsActOnTheVisibleListAlone) {
    OpenPupils();
    const std::vector<bool> persons = {true, false, false};
    const std::vector<bool> classes = {false, true};
    struct Case {
        // A pointer to member, so that the table names a button without holding one. It is applied
        // to the window when the case runs.
        TXiButton* TFouverture::*button;
        bool classesMode;
        std::vector<bool> expected;
    };
    const std::vector<Case> cases = {
        {&TFouverture::XiButton2, false, {true, true, true}},
        {&TFouverture::XiButton3, false, {false, false, false}},
        {&TFouverture::XiButton4, false, {false, true, true}},
        {&TFouverture::XiButton2, true, {true, true}},
        {&TFouverture::XiButton3, true, {false, false}},
        {&TFouverture::XiButton4, true, {true, false}},
    };
    for (const Case& c : cases) {
        // Both lists are set afresh for each case, which keeps one case's result from becoming the
        // next one's starting point.
        SetTicks(*window->Liste, persons);
        SetTicks(*window->ListeC, classes);
        // Equality here means the wrong view: persons shown while the case wants classes, or the
        // reverse. One click then switches, and none is made if the view already suits.
        if (window->PersonsMode() == c.classesMode) {
            Click(window->Bclasses);
        }
        Click(window.get()->*c.button);
        const std::string label = (window.get()->*c.button)->text().toStdString() +
                                  (c.classesMode ? " on classes" : " on persons");
        if (c.classesMode) {
            EXPECT_EQ(Ticks(*window->ListeC), c.expected) << label;
            // The list out of sight must come through untouched, which is why its starting ticks
            // differ from what the button would have made of them.
            EXPECT_EQ(Ticks(*window->Liste), persons) << label;
        } else {
            EXPECT_EQ(Ticks(*window->Liste), c.expected) << label;
            EXPECT_EQ(Ticks(*window->ListeC), classes) << label;
        }
    }

    // The last cases ran in the classes view, so INVERSER acts on the classes. Pressed twice, it
    // must give back {false, true}.
    SetTicks(*window->ListeC, classes);
    Click(window->XiButton4);
    Click(window->XiButton4);
    EXPECT_EQ(Ticks(*window->ListeC), classes);
}

TEST_F(FouvertureTest, APupilsHeaderAloneOffersAnEmptyClassList) {
    Open(Write("vide.csv", "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe\r\n"));
    // The "Classe" title alone enables the button: what counts is that the file has the column,
    // not that any class was found in it.
    EXPECT_TRUE(window->Bclasses->isEnabled());
    EXPECT_EQ(window->Liste->Count(), 0);
    Click(window->Bclasses);
    EXPECT_FALSE(window->PersonsMode());
    EXPECT_EQ(window->ListeC->Count(), 0);
    // On an empty list the three tick buttons have nothing to act on, and must neither fail nor
    // add an entry.
    for (TXiButton* button : {window->XiButton2, window->XiButton3, window->XiButton4}) {
        Click(button);
    }
    EXPECT_EQ(window->ListeC->Count(), 0);
    // A header without rows is a valid extraction, unlike a file with no known titles, so it
    // brings neither refusal nor warning.
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(FouvertureTest, OkClosesAndTheNextShowingHasTheSameSelection) {
    OpenPupils();
    SetTicks(*window->Liste, {true, false, true});
    SetTicks(*window->ListeC, {false, true});
    Click(window->Bclasses);
    // SetUp showed the window without making it modal, so it is closed before ShowModal opens it
    // the other way.
    window->hide();

    {
        // Built before ShowModal, which blocks until the step has clicked "OK". The braces end its
        // life before the second step is set up.
        WhenModal pressOk([this](QWidget& modal) {
            EXPECT_EQ(&modal, window.get());
            Click(window->XiButton5);
        });
        window->ShowModal();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->PersonsMode());

    std::vector<Text> shownEntries;
    std::vector<bool> shownPersonTicks;
    std::vector<bool> shownClassTicks;
    QString shownCaption;
    bool classesShown = false;
    QPoint shownCentre;
    {
        WhenModal look([&](QWidget&) {
            // Copied while the window is open, because the test is about what the user sees on
            // reopening. Reading after the close would miss a reset made on showing.
            shownEntries = Entries(*window->Liste);
            shownPersonTicks = Ticks(*window->Liste);
            shownClassTicks = Ticks(*window->ListeC);
            shownCaption = window->Bclasses->text();
            classesShown = window->ListeC->isVisible();
            shownCentre = window->geometry().center();
            Click(window->XiButton5);
        });
        window->ShowModal();
    }
    EXPECT_EQ(shownEntries, kPupilEntries);
    EXPECT_EQ(shownPersonTicks, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shownClassTicks, (std::vector<bool>{false, true}));
    EXPECT_EQ(shownCaption, QStringLiteral("NOMS"));
    EXPECT_TRUE(classesShown);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Whole-pixel centres can differ by one when the two sizes are not both odd or both even.
    EXPECT_LE((shownCentre - screenCentre).manhattanLength(), 1);
}

// A workbook opened in place of its CSV file is refused in words that say how
// to save it, and the guardians chosen by class stay as they were, in the
// view shown, with the count that describes them.
TEST_F(FouvertureTest, AWorkbookIsRefusedAndTheGuardiansByClassStayWhole) {
    Open(std::string(PASTILLON_TEST_DATA "/responsables-export.csv"));
    dialogs.ClearMessages();
    Click(window->Bclasses);
    window->ListeC->SetChecked(0, true);
    // The sentence itself is kept, so the count can be compared later without repeating its
    // wording here.
    const QString count = window->Compte->text();
    const Selection before = selection.Ticks();

    // The length is given because the content holds zero bytes. Taken as a C string it would stop
    // at the first one, after five of the eight bytes.
    const std::string workbook = Write("classe.xlsx", Text("PK\x03\x04\x14\x00\x06\x00", 8));
    Open(workbook);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].find("est un classeur de tableur, pas un fichier CSV"),
              std::string::npos);
    EXPECT_FALSE(window->PersonsMode());
    EXPECT_TRUE(window->Bclasses->isEnabled());
    EXPECT_EQ(window->Compte->text(), count);
    EXPECT_EQ(Kind(), kGuardians);
    EXPECT_TRUE(selection.CurrentExtraction().HasChildClasses());
    EXPECT_EQ(selection.Ticks().ClassesMode, before.ClassesMode);
    // The first class of this file gives four guardians, the number found before the refusal. The
    // ticks still select the same persons, and are not merely displayed.
    EXPECT_EQ(selection.SelectedRows().size(), 4u);
}

TEST_F(FouvertureTest, AMissingFileIsNamedInFrenchAndThePreviousPersonsStay) {
    OpenPupils();
    SetTicks(*window->Liste, {false, true, true});
    Click(window->Bclasses);

    // A path in the test's own folder that is not written, so it is certain to be missing.
    const std::string absent = folder.filePath(QStringLiteral("absent.csv")).toStdString();
    Open(absent);
    // The whole text is compared, path included, so the message has to name the file in the form
    // in which it was chosen.
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{"« " + absent + " » : fichier introuvable."});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->PersonsMode()); // the classes, as they were shown
    EXPECT_TRUE(window->Bclasses->isEnabled());
    EXPECT_EQ(Entries(*window->Liste), kPupilEntries);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, true, true}));
    // The model is checked beside the lists: persons, classes and kind must still describe the
    // file that is displayed.
    EXPECT_EQ(PersonCount(), 3);
    EXPECT_EQ(ClassCount(), 2);
    EXPECT_EQ(Kind(), kPupils);

    // The window goes on: the next good open shows the new file.
    OpenPupils();
    EXPECT_TRUE(window->Bclasses->isEnabled());
    EXPECT_EQ(Entries(*window->ListeC), kClassEntries);
}

// A file that is no extraction (another CSV, a binary file, an empty file)
// is refused in words that name it; the lists keep the previous extraction,
// ticks included, and offer no blank entry.
TEST_F(FouvertureTest, AFileThatIsNoExtractionIsRefusedAndThePreviousListsStay) {
    // Three ways of being no extraction: titles close to a pupils header but without the "élève"
    // in them, bytes that are not text, and nothing at all. The binary content gives its length of
    // ten because it starts with a zero byte.
    const struct {
        const char* name;
        Text bytes;
    } files[] = {
        {"autre.csv", "Nom;Pr\xE9nom\r\nDUPONT;Jean\r\n"},
        {"binaire.bin", Text("\x00\x01\x02\xFF\xFE;;\n\x1A\x00", 10)},
        {"vide.csv", ""},
    };
    OpenPupils();
    SetTicks(*window->Liste, {false, true, true});
    SetTicks(*window->ListeC, {true, false});
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = Write(file.name, file.bytes);
        Open(path);
        EXPECT_EQ(dialogs.Messages(),
                  std::vector<std::string>{
                      "« " + path + " » n'est pas une extraction Base-Elèves : " + kNoKindTitles});
        // Cleared on each round, because the next one compares the complete list with a single
        // message.
        dialogs.ClearMessages();
        // False because the persons were in view when the file was refused, and that view has to
        // stay.
        ExpectThePupilsOpenedBefore(false);
    }
}

TEST_F(FouvertureTest, AFailedReadLeavesTheWindowAgreeingWithTheReader) {
    UseBreakingWindow();
    // Differs from the pupils file in its persons, its classes and its columns: with no "Niveau",
    // the class moves from the fourth column to the third. Anything kept from a half-finished load
    // would therefore show.
    const Text otherPupils = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Classe\r\n"
                             "ZED;Ali;CM2\r\n"
                             "YVON;Bea;CM1\r\n";
    // Line 1 is the header: it fails before the kind is known, once the open
    // has disabled Bclasses; line 3 fails after the pupils header enabled it.
    for (const auto& [line, classesEnabledThen] : {std::pair{1, false}, std::pair{3, true}}) {
        SCOPED_TRACE("failing at line " + std::to_string(line));
        // Reading is made normal again first, or the pupils that serve as the earlier extraction
        // could not be loaded on the second round.
        breakAtLine = 0;
        OpenPupils();
        SetTicks(*window->Liste, {false, true, true});
        SetTicks(*window->ListeC, {true, false});
        // A completed load shows the persons, so this single click brings the classes into view on
        // both rounds.
        Click(window->Bclasses);
        // Stored as a copy although Columns returns a reference. A reference would follow the
        // extraction and could only be compared with itself.
        const ColumnMapRecord pupilColumns = Columns();

        breakAtLine = line;
        // Forgets the previous round's note, so the check after the open proves that this read
        // reached its failing line.
        classesEnabledAtBreak.reset();
        Open(Write("autres.csv", otherPupils));
        ASSERT_TRUE(classesEnabledAtBreak.has_value());
        EXPECT_EQ(*classesEnabledAtBreak, classesEnabledThen);
        // The message names "source.csv", not the "autres.csv" that was chosen. The error number
        // is built from EIO because its value belongs to the platform.
        EXPECT_EQ(dialogs.Messages(),
                  std::vector<std::string>{"« source.csv » : erreur d'entrée-sortie " +
                                           std::to_string(EIO) + "."});
        ExpectThePupilsOpenedBefore(true);
        EXPECT_EQ(Columns().NameColumn, pupilColumns.NameColumn);
        EXPECT_EQ(Columns().Line3Column, pupilColumns.Line3Column);
    }

    breakAtLine = 0;
    // The same file now loads completely, which shows that the two failures left nothing behind
    // that blocks a later open.
    Open(Write("autres.csv", otherPupils));
    EXPECT_TRUE(window->Bclasses->isEnabled());
    Click(window->Bclasses);
    EXPECT_EQ(Entries(*window->ListeC), (std::vector<Text>{"CM2", "CM1"}));
}

TEST_F(FouvertureTest, WhatTheLimitsLeftOutIsToldOnceAfterTheListsAreFilled) {
    Text bytes = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Classe\r\n";
    // Five rows beyond the limit of records, spread over 33 classes by the remainder of i. The
    // number in each name keeps the rows distinct, so none is dropped as a duplicate.
    for (int i = 0; i < kMaxRecords + 5; ++i) {
        bytes +=
            "NOM" + std::to_string(1000 + i) + ";Pr\xE9nom;C" + std::to_string(i % 33) + "\r\n";
    }
    int32_t entriesWhenTold = -1;
    int32_t classesWhenTold = -1;
    // Runs at the moment the message is shown and notes how full the lists are then. The starting
    // value of -1 would remain if no message came, and could not pass for a count.
    dialogs.OnMessage = [&](const std::string&) {
        entriesWhenTold = window->Liste->Count();
        classesWhenTold = window->ListeC->Count();
    };
    const std::string path = Write("grand.csv", bytes);
    Open(path);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string shown = dialogs.Messages()[0];

    // The file is loaded a second time outside the window to obtain its warnings, so their wording
    // is not repeated in this test.
    const std::vector<std::string> warnings = LoadWarnings(LoadExtraction(path).Report);
    // At least two are needed for the joining below to be tried. With a single warning, one
    // message per warning would pass too.
    ASSERT_GE(warnings.size(), 2u);
    std::string expected = warnings[0];
    for (std::size_t i = 1; i < warnings.size(); ++i) {
        expected += "\n" + warnings[i];
    }
    EXPECT_EQ(shown, expected);
    // The lists were already filled up to their limits when the message appeared, so the user
    // reads it with the result in view.
    EXPECT_EQ(entriesWhenTold, kMaxRecords);
    EXPECT_EQ(classesWhenTold, kMaxClasses);
}

TEST_F(FouvertureTest, TheSearchHidesEntriesAndEveryTickStillPrints) {
    OpenPupils();
    // Written as UTF-8 bytes, where an accented e takes two, unlike the single-byte texts of the
    // lists. The literal is cut before each e, which would otherwise be taken into the escape.
    EXPECT_EQ(window->Compte->text(), QString::fromUtf8("Aucune personne coch\xC3\xA9"
                                                        "e \xE2\x80\x94 vue imprim\xC3\xA9"
                                                        "e : NOMS"));
    window->Liste->SetChecked(0, true); // ABEL
    // Case and accents do not count; the entries that do not match are hidden.
    window->Recherche->setText(QStringLiteral("zoe"));
    EXPECT_EQ((std::vector<bool>{window->Liste->Shown(0), window->Liste->Shown(1),
                                 window->Liste->Shown(2)}),
              (std::vector<bool>{false, true, false}));
    // "TOUS" ticks the entries shown, and leaves the hidden ones as they were.
    Click(window->XiButton2);
    // ABEL keeps the tick made before the search, DURAND gains one as the entry shown, and MARTIN,
    // hidden and unticked, stays so.
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{true, true, false}));
    // Two are ticked and one of them, ABEL, is hidden by the search. The count says so because
    // that person will be printed too.
    EXPECT_EQ(window->Compte->text().toStdString(),
              "2 personnes cochées, dont 1 hors de la recherche — vue imprimée : NOMS");
    Click(window->XiButton4); // INVERSER on DURAND alone
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{true, false, false}));
    Click(window->XiButton3); // AUCUN: nothing shown is ticked
    // After AUCUN the model still holds ABEL. A search narrows what the buttons act on, not what
    // has been chosen.
    EXPECT_EQ(selection.Ticks().PersonTicks, (std::vector<bool>{true, false, false}));

    // The box's clear button shows while there is text, and clears it.
    ASSERT_EQ(window->Recherche->actions().size(), 1);
    QAction* clear = window->Recherche->actions()[0];
    EXPECT_TRUE(clear->isVisible());
    EXPECT_FALSE(clear->icon().isNull());
    clear->trigger();
    EXPECT_TRUE(window->Recherche->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    // The text is put back so that Escape has something to clear.
    window->Recherche->setText(QStringLiteral("zoe"));

    // Escape in the box clears the search; the window stays.
    window->Recherche->setFocus();
    QTest::keyClick(window->Recherche, Qt::Key_Escape);
    EXPECT_TRUE(window->Recherche->text().isEmpty());
    EXPECT_TRUE(window->isVisible());
    // DURAND matched the search already, so the first and third entries are the ones that prove
    // the list is whole again.
    EXPECT_TRUE(window->Liste->Shown(0) && window->Liste->Shown(2));

    // The classes: their sizes beside them, never in their texts; the
    // search hides them too, and the count says which view prints.
    Click(window->Bclasses);
    EXPECT_EQ(Entries(*window->ListeC), kClassEntries);
    // CP A has MARTIN and ABEL. CE1 B has DURAND, whose repeated row counts once, hence the
    // singular below.
    EXPECT_EQ(window->ListeC->Note(0), "2 \xE9l\xE8ves");
    EXPECT_EQ(window->ListeC->Note(1), "1 \xE9l\xE8ve");
    window->Recherche->setText(QStringLiteral("cp"));
    EXPECT_TRUE(window->ListeC->Shown(0));
    EXPECT_FALSE(window->ListeC->Shown(1));
    Click(window->XiButton2);
    EXPECT_EQ(Ticks(*window->ListeC), (std::vector<bool>{true, false}));
    // ABEL is still ticked among the persons, but the classes are in view and decide what prints.
    // The second line warns of that tick.
    EXPECT_EQ(window->Compte->text().toStdString(),
              "2 personnes dans 1 classe cochée — vue imprimée : CLASSES\n"
              "La personne cochée dans la vue NOMS ne sera pas imprimée.");
    // A new file is shown whole.
    OpenPupils();
    // A search left over from the old file would hide persons of the new one, so loading clears
    // the box.
    EXPECT_TRUE(window->Recherche->text().isEmpty());
}

// Each opening begins on the list shown, whatever had the focus when the
// window closed, and on the search box once the user has searched.
TEST_F(FouvertureTest, EachOpeningBeginsOnTheListOrOnTheSearchBoxOnceUsed) {
    OpenPupils();
    const auto focusWhenShown = [this] {
        QWidget* focused = nullptr;
        WhenModal look([&](QWidget&) {
            // The window is asked for its own focus widget instead of the application, so the
            // answer does not depend on the window having been activated.
            focused = window->focusWidget();
            Click(window->XiButton5);
        });
        window->ShowModal();
        return focused;
    };
    window->hide();
    EXPECT_EQ(focusWhenShown(), window->Liste);
    // Moves the focus to a button while the window is closed. The next showing must go back to the
    // list and not resume from there.
    window->XiButton2->setFocus();
    EXPECT_EQ(focusWhenShown(), window->Liste);
    window->Recherche->setText(QStringLiteral("zoe"));
    // The box is empty again, like a box never used. The focus expected next shows that having
    // searched once is remembered.
    window->Recherche->clear();
    EXPECT_EQ(focusWhenShown(), window->Recherche);
}

TEST_F(FouvertureTest, CtrlFGoesToTheSearchBox) {
    OpenPupils();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Liste->setFocus();
    // The shortcut is sent to the list, so it has to work from where the user is and not just from
    // the box.
    QTest::keyClick(window->Liste, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->Recherche);
    // Typed key by key into the box. Of the three pupils "mar" fits MARTIN alone, the entry at
    // index 2.
    QTest::keyClicks(window->Recherche, QStringLiteral("mar"));
    EXPECT_FALSE(window->Liste->Shown(0));
    EXPECT_TRUE(window->Liste->Shown(2));
    // Down goes to the first entry found, where Space ticks it.
    QTest::keyClick(window->Recherche, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window->Liste);
    // Down must skip the hidden rows: the first entry shown is row 2, while row 0 would put the
    // tick on a person nobody sees.
    EXPECT_EQ(window->Liste->currentRow(), 2);
    QTest::keyClick(window->Liste, Qt::Key_Space);
    EXPECT_EQ(Ticks(*window->Liste), (std::vector<bool>{false, false, true}));
}

TEST_F(FouvertureTest, NamesakesAreToldApartBesideTheirNames) {
    // Two persons of the same name, one written with an accent and one without, at different
    // addresses. The third has a name of its own.
    Open(Write("responsables.csv",
               "Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;"
               "Commune responsable\r\n"
               "MARTIN;L\xE9"
               "a;1 rue Haute;31000;TOULOUSE\r\n"
               "MARTIN;Lea;2 rue Basse;69001;LYON\r\n"
               "PETIT;Jean;3 rue Neuve;75001;PARIS\r\n"));
    ASSERT_EQ(window->Liste->Count(), 3);
    std::vector<Text> notes;
    for (int32_t i = 0; i < 3; ++i) {
        notes.push_back(window->Liste->Note(i));
    }
    EXPECT_EQ(notes[2], ""); // PETIT reads like no other
    // Compared as a set because the two entries differ only by an accent, and the test does not
    // fix which comes first. Each must have a note, and the two notes must differ.
    EXPECT_EQ(std::set<Text>(notes.begin(), notes.begin() + 2),
              (std::set<Text>{"31000 TOULOUSE", "69001 LYON"}));
}

TEST_F(FouvertureTest, TheFileDialogOpensWhereTheLastExtractionWasChosen) {
    // Stands in for the program's stored settings, so the test can read what the window writes
    // there.
    KeptInMemory kept;
    window->KeepFoldersIn(kept);
    const std::string path = Write("eleves.csv", kPupilsFile);
    Open(path);
    // What is kept is the folder holding the chosen file, not the path of the file itself.
    EXPECT_EQ(kept.Value(kExtractionFolderKey), folder.path().toStdString());
    dialogs.ExpectOpen(std::nullopt);
    Click(window->XiButton1);
    // The second request was cancelled: it serves to see where the dialog would have opened.
    // back() picks it out, the first request having been made before any folder was kept.
    EXPECT_EQ(dialogs.OpenRequests().back().InitialFolder, folder.path().toStdString());
}
