// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a use of the program, once, from start to "X": open a
// pupils extraction, tick two classes, set up the sheet and print to a PDF.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "FakeMailLink.h"
#include "ModalSteps.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "app/Form1.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/QtPrinter.h"
#include "platform/widgets/TCheckListBox.h"
#include "platform/widgets/TEdit.h"
#include "platform/widgets/TXiButton.h"

namespace {

std::vector<std::string> WordsOfPage(const std::vector<PdfWord>& words, int page) {
    std::vector<std::string> texts;
    for (const PdfWord& word : words) {
        if (word.page == page) {
            texts.push_back(word.text);
        }
    }
    return texts;
}

bool Holds(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(PastillonUse, TwoClassesOfPupilsPrintedOnTwoSheetsWithTheMarginsSet) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("etiquettes.pdf")).toStdString();
    ScriptedDialogs dialogs;
    FakeMailLink mail;

    QTimer::singleShot(0, [&dialogs, &pdf] {
        OnNextShow(*Fouverture, [&dialogs] {
            dialogs.ExpectOpen(PASTILLON_EXAMPLES "/eleves.csv");
            Fouverture->XiButton1->click();
            dialogs.ClearMessages(); // what the load has to say of the file
            Fouverture->Bclasses->click();
            ASSERT_TRUE(Fouverture->ListeC->isVisibleTo(Fouverture));
            ASSERT_EQ(Fouverture->ListeC->ItemText(0), "CP Mme B\xE9"
                                                       "court");
            Fouverture->ListeC->SetChecked(0, true);
            Fouverture->ListeC->SetChecked(1, true);
            Fouverture->XiButton5->click();
        });
        Form1->XiButton1->click();

        OnNextShow(*Fmarges, [&dialogs, &pdf] {
            Fmarges->MG->setText(QStringLiteral("25"));
            Fmarges->MH->setText(QStringLiteral("30"));
            Fmarges->EL->setText(QStringLiteral("2"));
            Fmarges->EH->setText(QStringLiteral("2"));
            dialogs.ExpectPrintSetUp([pdf](QPrinter& printer) {
                SetUpPdfPrinter(printer, QString::fromStdString(pdf), 600,
                                QStringLiteral("Pastillon"));
                return true;
            });
            // Six labels, four a sheet: the next job may start at label 3.
            dialogs.ExpectQuestion(false);
            Fmarges->Pimp->click();
            Fmarges->XiButton5->click();
        });
        Form1->XiButton2->click();
        Form1->XiButton5->click();
    });
    EXPECT_EQ(RunProgram(dialogs, mail), 0);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_TRUE(dialogs.Messages().empty());

    // The pupils of "CP Mme Bécourt" and "CE1 M. Œillet" in name order, four
    // labels a sheet (2 across, 2 down).
    ASSERT_EQ(PdfPages(pdf), 2);
    const std::vector<PdfWord> words = PdfWords(pdf);
    const std::vector<std::string> first = WordsOfPage(words, 1);
    const std::vector<std::string> second = WordsOfPage(words, 2);
    for (const char* name : {"ARCELIN", "CŒURDEROY", "FAUCHÈRE", "GARNIER"}) {
        EXPECT_TRUE(Holds(first, name)) << name;
    }
    for (const char* name : {"LEFÈVRE", "MOULINEAU"}) {
        EXPECT_TRUE(Holds(second, name)) << name;
    }
    for (const char* absent : {"BOËL", "BRAQUEMONT", "DESCHÊNES", "PELLETIER"}) {
        EXPECT_FALSE(Holds(first, absent) || Holds(second, absent)) << absent;
    }
    EXPECT_TRUE(Holds(first, "Œillet"));
    EXPECT_TRUE(Holds(first, "Bécourt"));

    // Nothing is printed in the margins set: 25 mm at the left, 30 mm at the top.
    constexpr double kPointsPerMm = 72.0 / 25.4;
    for (const PdfWord& word : words) {
        EXPECT_GE(word.xMin, 25 * kPointsPerMm) << word.text;
        EXPECT_GE(word.yMin, 30 * kPointsPerMm) << word.text;
    }
}

} // namespace
