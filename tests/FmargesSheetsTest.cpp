// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The print window's sheets by reference: the sheet field finds a sheet as
// its reference is typed, choosing it sets the sheet the previews draw with
// their gaps, an edit makes it "personnalisée", a click in a gap chooses no
// label, and the profile and the kept set-up bring it back; by mouse and by
// keyboard alike.

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "extraction/LoadExtraction.h"
#include "labels/SheetCatalogue.h"
#include "labels/window/Fmarges.h"
#include "platform/core/KeptValues.h"
#include "platform/core/ReadFile.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/TEdit.h"
#include "platform/widgets/TFindEdit.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TUpDown.h"
#include "platform/widgets/TXiButton.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Avery L7160 as the catalogue gives it.
const LabelLayoutRecord kL7160 =
    LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
const char* const kL7160Title = "Avery L7160 – 21 étiquettes 63,5 × 38,1 mm";

class SheetField : public testing::Test {
protected:
    void SetUp() override {
        selection.Load(LoadExtraction(PASTILLON_EXAMPLES "/responsables.csv"));
        window = std::make_unique<TFmarges>(dialogs, selection);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        EXPECT_TRUE(dialogs.ScriptDone());
    }

    // Types text into the sheet field, as a user does.
    void Type(const char* text) {
        window->EPlanche->setFocus(Qt::TabFocusReason);
        window->EPlanche->selectAll();
        QTest::keyClicks(window->EPlanche, Utf8(text));
    }
    QAbstractItemView* Found() { return window->EPlanche->FoundList(); }
    void ChooseL7160() {
        Type("7160");
        ASSERT_TRUE(Found()->isVisible());
        QTest::keyClick(Found(), Qt::Key_Down);
        QTest::keyClick(Found(), Qt::Key_Return);
    }
    const QImage& Sheet() { return window->IM->Picture(); }
    QColor Pixel(int x, int y) { return Sheet().pixelColor(x, y); }

    ScriptedDialogs dialogs;
    SelectionModel selection;
    std::unique_ptr<TFmarges> window;
};

TEST_F(SheetField, TypingAReferenceListsItsSheetAndChoosingItSetsTheSheet) {
    Type("7160");
    ASSERT_TRUE(Found()->isVisible());
    ASSERT_EQ(Found()->model()->rowCount(), 1);
    EXPECT_EQ(Found()->model()->index(0, 0).data().toString(),
              Utf8("Avery L7160 – 21 étiquettes 63,5 × 38,1 mm (aussi : Avery J8160, Herma "
                   "4677, Herma 5074)"));
    QTest::keyClick(Found(), Qt::Key_Down);
    QTest::keyClick(Found(), Qt::Key_Return);

    EXPECT_EQ(window->Setup.Layout, kL7160);
    EXPECT_EQ(window->Setup.SheetReference, "Avery L7160");
    EXPECT_EQ(window->MG->text(), QStringLiteral("7,2"));
    EXPECT_EQ(window->MD->text(), QStringLiteral("7,22"));
    EXPECT_EQ(window->MH->text(), QStringLiteral("15,15"));
    EXPECT_EQ(window->MB->text(), QStringLiteral("15,15"));
    EXPECT_EQ(window->EL->text(), QStringLiteral("3"));
    EXPECT_EQ(window->EH->text(), QStringLiteral("7"));
    EXPECT_EQ(window->EPlanche->text().toStdString(), kL7160Title);
    EXPECT_EQ(window->EPlanche->toolTip(), Utf8(std::string("Planche : ") + kL7160Title));

    // Three columns, the gaps between them blank: the first ends on column
    // 70, the second starts on 73.
    EXPECT_EQ(Pixel(70, 30), kBlack);
    EXPECT_EQ(Pixel(71, 30), kWhite);
    EXPECT_EQ(Pixel(72, 30), kWhite);
    EXPECT_EQ(Pixel(73, 30), kBlack);
    EXPECT_EQ(Pixel(137, 30), kWhite);
    EXPECT_EQ(Pixel(139, 30), kBlack);
    EXPECT_EQ(Pixel(202, 30), kBlack);
    EXPECT_EQ(Pixel(205, 30), kWhite);
}

TEST_F(SheetField, AClickInAGapLeavesTheStartLabelAsItWas) {
    ChooseL7160();
    QTest::mouseClick(window->IM, Qt::LeftButton, {}, {100, 60}); // second column, second row
    EXPECT_EQ(window->Setup.StartLabel, 4);
    QTest::mouseClick(window->IM, Qt::LeftButton, {}, {72, 60});
    EXPECT_EQ(window->Setup.StartLabel, 4);
    QTest::mouseClick(window->IM, Qt::LeftButton, {}, {138, 200});
    EXPECT_EQ(window->Setup.StartLabel, 4);
    QTest::mouseClick(window->IM, Qt::LeftButton, {}, {150, 200}); // third column, sixth row
    EXPECT_EQ(window->Setup.StartLabel, 14);
}

TEST_F(SheetField, AMarginChangedAfterwardsMakesTheSheetPersonnalisee) {
    ChooseL7160();
    window->MG->setText(QStringLiteral("7,5"));
    EXPECT_EQ(window->Setup.Layout.GapX, Length{254}); // the gaps stay
    EXPECT_EQ(window->Setup.SheetReference, "Avery L7160");
    EXPECT_EQ(
        window->EPlanche->text().toStdString().rfind("personnalisée (d'après Avery L7160)", 0), 0u);
    EXPECT_NE(window->EPlanche->toolTip().toStdString().find("2,54 mm entre les colonnes"),
              std::string::npos);
    // A margin to the tenth steps by a millimetre and keeps its tenth.
    QTest::mouseClick(window->UpDown3->Up, Qt::LeftButton);
    EXPECT_EQ(window->MG->text(), QStringLiteral("8,5"));
    EXPECT_EQ(window->Setup.Layout.MarginLeft, Length{850});
    // The sheet chosen again is the sheet again.
    ChooseL7160();
    EXPECT_EQ(window->EPlanche->text().toStdString(), kL7160Title);
}

TEST_F(SheetField, AllByKeyboard) {
    // Alt+P reaches the field; a text that finds one sheet is chosen by Return.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), window->EPlanche);
    window->EPlanche->selectAll();
    QTest::keyClicks(window->EPlanche, QStringLiteral("l7160"));
    QTest::keyClick(window->EPlanche, Qt::Key_Return);
    EXPECT_EQ(window->Setup.Layout, kL7160);
    // Several found: the arrows choose among them.
    window->EPlanche->selectAll();
    QTest::keyClicks(window->EPlanche, QStringLiteral("70 x 37"));
    ASSERT_TRUE(Found()->isVisible());
    EXPECT_EQ(Found()->model()->rowCount(), 1);
    window->EPlanche->selectAll();
    QTest::keyClicks(window->EPlanche, QStringLiteral("24 etiquettes"));
    ASSERT_EQ(Found()->model()->rowCount(), 4);
    QTest::keyClick(Found(), Qt::Key_Down);
    QTest::keyClick(Found(), Qt::Key_Down);
    QTest::keyClick(Found(), Qt::Key_Return);
    EXPECT_EQ(window->Setup.SheetReference, "Avery Zweckform 3422");
    EXPECT_EQ(window->EL->text(), QStringLiteral("3"));
    EXPECT_EQ(window->EH->text(), QStringLiteral("8"));
    EXPECT_EQ(window->MH->text(), QStringLiteral("8,43"));
    // Text that finds nothing changes nothing, and leaving the field shows
    // the sheet again.
    window->EPlanche->selectAll();
    QTest::keyClicks(window->EPlanche, QStringLiteral("L7164"));
    EXPECT_FALSE(Found()->isVisible());
    QTest::keyClick(window->EPlanche, Qt::Key_Tab);
    EXPECT_EQ(window->Setup.SheetReference, "Avery Zweckform 3422");
    EXPECT_EQ(window->EPlanche->text(), Utf8("Avery Zweckform 3422 – 24 étiquettes 70 × 35 mm"));
}

TEST_F(SheetField, TheProfileAndTheKeptSetUpBringTheSheetBack) {
    ChooseL7160();
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("l7160.pst")).toStdString();
    dialogs.ExpectSave(path);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_NE(bytes.find("Reference=Avery L7160\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("gauche=7\r\n"), std::string::npos);

    // Another sheet, then the profile: L7160 again.
    window->MG->setText(QStringLiteral("10"));
    dialogs.ExpectOpen(path);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_EQ(window->Setup.Layout, kL7160);
    EXPECT_EQ(window->EPlanche->text().toStdString(), kL7160Title);

    // A reference the catalogue does not know is said; its measures are used.
    std::string unknown = bytes;
    unknown.replace(unknown.find("Avery L7160"), 11, "Avery L9999");
    std::ofstream(folder.filePath(QStringLiteral("inconnue.pst")).toStdString(), std::ios::binary)
        << unknown;
    dialogs.ClearMessages();
    dialogs.ExpectOpen(folder.filePath(QStringLiteral("inconnue.pst")).toStdString());
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].find("la planche « Avery L9999 » n'est pas au catalogue"),
              std::string::npos);
    EXPECT_EQ(window->Setup.Layout, kL7160);

    // Kept when the window closes, found at the next start.
    ChooseL7160();
    KeptInMemory kept;
    window->KeepSetUpIn(kept);
    ChooseL7160();
    window->XiButton5->click();
    EXPECT_EQ(*kept.Value("configuration/planche_reference"), "Avery L7160");
    TFmarges next(dialogs, selection);
    next.KeepSetUpIn(kept);
    EXPECT_EQ(next.Setup.Layout, kL7160);
    EXPECT_EQ(next.MG->text(), QStringLiteral("7,2"));
    EXPECT_EQ(next.Setup.SheetReference, "Avery L7160");
}

} // namespace
