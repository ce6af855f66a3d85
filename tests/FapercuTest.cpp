// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/Fapercu.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "ScriptedDialogs.h"
#include "platform/qt/QtText.h"
#include "WhenModal.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TXiButton.h"

namespace {

// A job of 15 sheets whose page routine writes its page number in the first
// label and records each call.
class JobPreviewTest : public testing::Test {
protected:
    JobPreview Preview() {
        JobPreview preview;
        preview.Pages = 15;
        preview.StartLabel = 5;
        preview.Summary = "600 étiquettes, 15 planches, départ à l'étiquette 6";
        preview.FileName = "responsables.csv";
        preview.Marked = {{0, 7, 3}, {2, 0, 90}, {2, 1, 91}};
        preview.DrawPage = [this](DrawingSurface& surface, const PrintWorkingValues& values,
                                  int32_t page) {
            drawn.push_back(page);
            dotsPerMm.push_back(values.DotsPerMmX);
            const TextFrame frame = PrintedLabelFrame(values, InitialLabelLayout(), 10);
            surface.SetBrushColor(0);
            surface.FillRect(frame.CellLeft + 100, frame.CellTop + 100, frame.CellRight - 100,
                             frame.CellBottom - 100);
        };
        return preview;
    }
    // The colour at mm (x, y) of the sheet in picture.
    static QColor At(const QImage& picture, double x, double y) {
        const double perMm = picture.width() / 210.0;
        return picture.pixelColor(static_cast<int>(x * perMm), static_cast<int>(y * perMm));
    }

    std::vector<int32_t> drawn;
    std::vector<float> dotsPerMm;
    ScriptedDialogs dialogs;
};

TEST_F(JobPreviewTest, APageShowsTheUsedLabelsThePageAndTheMarks) {
    const JobPreview preview = Preview();
    QImage picture(420, 594, QImage::Format_RGB32);
    DrawJobPage(picture, preview, 0);
    EXPECT_EQ(drawn, std::vector<int32_t>{0});
    // Drawn at the job's own resolution.
    EXPECT_FLOAT_EQ(dotsPerMm[0], static_cast<float>(600 / 25.4L));
    // Label 1 (used) is shaded, label 6 (the start) is not; label 11 holds
    // what the page routine drew.
    EXPECT_EQ(At(picture, 30, 20), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(At(picture, 81, 51), QColor(Qt::white));
    EXPECT_EQ(At(picture, 128, 79), QColor(Qt::black));
    // Label 8 is framed in red: the top edge of its cell, at 152 to 199 mm
    // across and 37.7 mm down.
    bool red = false;
    for (int y = static_cast<int>(37 * 2); y <= static_cast<int>(39 * 2); ++y) {
        const QColor c = picture.pixelColor(175 * 2, y);
        red = red || (c.red() > 150 && c.green() < 80);
    }
    EXPECT_TRUE(red);
    // Later sheets start at their first label.
    DrawJobPage(picture, preview, 1);
    EXPECT_EQ(At(picture, 30, 20), QColor(Qt::white));
}

TEST_F(JobPreviewTest, TheSheetsTurnByKeyboardAndByMouse) {
    TFapercu window(dialogs, Preview());
    EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8("Aper\xC3\xA7u")));
    EXPECT_EQ(window.Planche->text(), QStringLiteral("Planche 1 sur 15 – 1 étiquette illisible"));
    EXPECT_FALSE(window.Precedente->isEnabled());
    EXPECT_TRUE(window.Resume->text().contains(QStringLiteral("responsables.csv")));
    EXPECT_TRUE(window.Legende->text().contains(QStringLiteral("3 étiquettes")));
    drawn.clear();
    int32_t atPrint = -1;
    WhenModal browse([&](QWidget& modal) {
        QTest::keyClick(&modal, Qt::Key_PageDown);
        QTest::keyClick(&modal, Qt::Key_Right);
        EXPECT_EQ(window.CurrentPage(), 2);
        EXPECT_EQ(window.Planche->text(),
                  QStringLiteral("Planche 3 sur 15 – 2 étiquettes illisibles"));
        QTest::keyClick(&modal, Qt::Key_End);
        EXPECT_EQ(window.CurrentPage(), 14);
        EXPECT_FALSE(window.Suivante->isEnabled());
        QTest::keyClick(&modal, Qt::Key_PageDown); // stays on the last sheet
        EXPECT_EQ(window.CurrentPage(), 14);
        QTest::mouseClick(window.Precedente, Qt::LeftButton);
        EXPECT_EQ(window.CurrentPage(), 13);
        QTest::keyClick(&modal, Qt::Key_Home);
        EXPECT_EQ(window.CurrentPage(), 0);
        // Alt+I, the print button's letter, as in the window that opened it.
        modal.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
        QTest::keyClick(&modal, Qt::Key_I, Qt::AltModifier);
        atPrint = window.CurrentPage();
    });
    EXPECT_TRUE(window.ShowModal());
    EXPECT_EQ(atPrint, 0);
    // Each sheet shown was drawn once by the page routine.
    EXPECT_EQ(drawn, (std::vector<int32_t>{1, 2, 14, 14, 13, 0}));

    WhenModal close([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    EXPECT_FALSE(window.ShowModal());
    WhenModal closeByMouse([&](QWidget&) { QTest::mouseClick(window.Fermer, Qt::LeftButton); });
    EXPECT_FALSE(window.ShowModal());
}

TEST_F(JobPreviewTest, AJobOfOneSheetAndNothingUsed) {
    JobPreview preview = Preview();
    preview.Pages = 1;
    preview.StartLabel = 0;
    preview.Marked.clear();
    TFapercu window(dialogs, preview);
    EXPECT_EQ(window.Planche->text(), QStringLiteral("Planche 1 sur 1"));
    EXPECT_FALSE(window.Suivante->isEnabled());
    EXPECT_FALSE(window.Legende->isVisibleTo(&window));
}

// The title line cuts a long file name in its middle, never across a word,
// and the window keeps its width from sheet to sheet.
TEST_F(JobPreviewTest, ALongFileNameIsCutInItsMiddleAndTheWidthStays) {
    const std::string longName = "extraction_" + std::string(200, 'x') + "_fin.csv";
    const struct {
        std::string name;
        bool cut;
    } cases[] = {{"responsables.csv", false}, {longName, true}};
    for (const auto& c : cases) {
        JobPreview preview = Preview();
        preview.FileName = c.name;
        TFapercu window(dialogs, preview);
        const QString resume = window.Resume->text();
        EXPECT_EQ(resume.contains(QStringLiteral("…")), c.cut) << resume.toStdString();
        EXPECT_TRUE(resume.endsWith(c.cut ? QStringLiteral("_fin.csv") : Utf8(c.name)))
            << resume.toStdString();
        const QString name = resume.mid(resume.indexOf(QStringLiteral("fichier ")) + 8);
        EXPECT_LE(window.Resume->fontMetrics().horizontalAdvance(name), window.Resume->width());
        std::vector<int> widths;
        for (const int32_t page : {0, 1, 2, 14}) {
            window.ShowPage(page);
            window.adjustSize();
            widths.push_back(window.width());
        }
        EXPECT_EQ(widths, std::vector<int>(widths.size(), widths.front())) << c.name;
    }
}

} // namespace
