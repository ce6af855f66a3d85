// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FontColorDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Checks the font and colour dialog in two ways. Some tests go through RunFontColorDialog, which
// blocks, so RunAndPress first queues a step that changes the controls and clicks a button from
// inside the dialog's own event loop. The others build a FontColorDialog directly, set its public
// controls and read Choice or the sample label, with no button pressed. Both ways start from the
// font returned here, so an expected value that differs from it was set by the test. Colours are
// plain integers with red in the lowest byte.
FontDescription Initial() {
    FontDescription font;
    font.face = "Arial";
    font.size = 15;
    font.charset = 0;
    return font;
}

// Runs the dialog as a window would, and presses a button of it once it is up.
std::optional<FontDescription> RunAndPress(const FontDescription& initial, bool confirm,
                                           const std::function<void(FontColorDialog&)>& set = {}) {
    // Must be queued before RunFontColorDialog is called, because that call does not return until
    // the dialog closes. The zero delay fires once the modal loop runs. Capturing by copy keeps
    // the step independent of this function's parameters.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (set) {
            set(*dialog);
        }
        (confirm ? dialog->Ok : dialog->Cancel)->click();
    });
    return RunFontColorDialog(nullptr, initial);
}

TEST(FontColorDialog, ConfirmedUntouchedGivesBackTheFontItWasGiven) {
    // The second font moves every field away from Initial, and its colour 0x123456 is none of the
    // sixteen the list offers, so the dialog has to carry through a colour it cannot show as a
    // basic one.
    for (FontDescription font :
         {Initial(), FontDescription{"Tr\xE8s Rare", 72, true, true, true, true, 0x123456, 2}}) {
        const std::optional<FontDescription> chosen = RunAndPress(font, true);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, font) << font.face;
    }
}

TEST(FontColorDialog, EveryFieldComesBackAsSetAndTheCharsetAsItWent) {
    const std::optional<FontDescription> chosen =
        RunAndPress(Initial(), true, [](FontColorDialog& dialog) {
            dialog.Face->setEditText(QStringLiteral("Liberation Serif"));
            dialog.Size->setEditText(QStringLiteral("30"));
            dialog.Bold->setChecked(true);
            dialog.Italic->setChecked(true);
            dialog.Underline->setChecked(true);
            dialog.StrikeOut->setChecked(true);
            dialog.Color->setCurrentIndex(dialog.Color->findText(QStringLiteral("Rouge")));
        });
    ASSERT_TRUE(chosen.has_value());
    // 0x0000FF is what "Rouge" stands for, red being the low byte. The last field is the charset:
    // no control sets it, so the 0 is the one that came in with Initial.
    EXPECT_EQ(*chosen,
              (FontDescription{"Liberation Serif", 30, true, true, true, true, 0x0000FF, 0}));
}

TEST(FontColorDialog, CancelGivesNothing) {
    // Bold is ticked before cancelling, so an empty result shows that a change already made is
    // dropped too.
    EXPECT_FALSE(RunAndPress(Initial(), false, [](FontColorDialog& dialog) {
                     dialog.Bold->setChecked(true);
                 }).has_value());
}

TEST(FontColorDialog, OffersTheSixteenBasicColoursInTheirOrder) {
    FontColorDialog dialog(nullptr, Initial());
    ASSERT_EQ(dialog.Color->count(), 16);
    // Read as blue, green, red from the highest byte down: 0x000080 is the dark red at index 1,
    // and 0x800000 the dark blue at index 4.
    const int32_t expected[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                  0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                  0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dialog.Color->itemData(i).toInt(), expected[i]) << i;
    }
    dialog.Color->setCurrentIndex(12);
    EXPECT_EQ(dialog.Choice().color, 0xFF0000); // blue in the highest byte
}

TEST(FontColorDialog, TheSampleShowsTheChoice) {
    FontColorDialog dialog(nullptr, Initial());
    dialog.Face->setEditText(QStringLiteral("Liberation Mono"));
    dialog.Bold->setChecked(true);
    dialog.Italic->setChecked(true);
    dialog.Color->setCurrentIndex(dialog.Color->findData(0x008000));
    // No event loop runs between the edits and these checks, so the sample has to follow each
    // control's change at once.
    EXPECT_EQ(dialog.Sample->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(dialog.Sample->font().bold());
    EXPECT_TRUE(dialog.Sample->font().italic());
    EXPECT_EQ(dialog.Sample->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

TEST(FontColorDialog, AFaceThisMachineLacksShowsTheFaceDrawnAndKeepsItsName) {
    // "Arial" is not installed here: fonts-liberation draws it.
    FontColorDialog dialog(nullptr, Initial());
    // isVisible is false for a child whose window is not shown, so the dialog must be up before
    // DrawnFace can be tested.
    dialog.show();
    EXPECT_TRUE(dialog.DrawnFace->isVisible());
    EXPECT_EQ(dialog.DrawnFace->text(), QString::fromUtf8("Arial (remplacée par Liberation Sans)"));
    EXPECT_EQ(dialog.Face->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.Choice().face, "Arial");

    dialog.Face->setEditText(QStringLiteral("Liberation Serif"));
    EXPECT_FALSE(dialog.DrawnFace->isVisible());
    dialog.Face->setEditText(QStringLiteral("arial"));
    EXPECT_TRUE(dialog.DrawnFace->isVisible());
    // The spelling typed comes back as it is. The lower-case name is matched to the same
    // replacement but not rewritten as "Arial".
    EXPECT_EQ(dialog.Choice().face, "arial");
}

TEST(FontColorDialog, OkWaitsForASizeAndAFace) {
    FontColorDialog dialog(nullptr, Initial());
    EXPECT_TRUE(dialog.Ok->isEnabled());
    dialog.Size->setEditText(QString());
    EXPECT_FALSE(dialog.Ok->isEnabled());
    // The size is made valid again before the face is emptied, so the last check depends on the
    // missing face alone.
    dialog.Size->setEditText(QStringLiteral("12"));
    EXPECT_TRUE(dialog.Ok->isEnabled());
    dialog.Face->setEditText(QString());
    EXPECT_FALSE(dialog.Ok->isEnabled());
}

} // namespace
