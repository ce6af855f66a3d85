// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintableArea.h"

#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"

namespace {

// A shipped sheet whose labels reach the paper's right edge: margins 5, 0,
// 10 and 10, 4 x 10 labels of 51.25 x 27.7 mm, on a printer of 600 dots per
// inch whose printable area leaves 4.2 mm at every edge. With metrics of
// about a real face, every line below fits at 12 points, and a right-aligned
// line ends 5 mm from the label's right edge.
class OutsideArea : public testing::Test {
protected:
    void SetUp() override {
        surface.heightPerPoint = 600.0 / 72 * 1.15;
        surface.widthPerPoint = 600.0 / 72 * 0.5;
        values = WorkingValuesAt(600, 600, layout);
        values.OffsetX = 99; // 4.2 mm
        values.OffsetY = 99;
        std::vector<std::vector<std::string>> rows;
        for (int32_t position = 0; position < 8; ++position) {
            rows.push_back({"NOM" + std::to_string(position), "Marie",
                            position == 7 ? "" : "3 rue des Lilas", "31000 TOULOUSE"});
            selected.push_back(position);
        }
        guardians = MakeExtraction({0, 1, 2, 3, -1}, rows, kGuardians);
    }
    // The job laid out on a page of 600 dots per inch, as the printer's.
    LabelJob Job(int32_t alignment) {
        PrintSetup settings;
        settings.Layout = layout;
        settings.Lines.Alignment = alignment;
        return PrepareLabelJob(guardians, selected, settings, surface,
                               WorkingValuesAt(600, 600, layout));
    }
    std::vector<LabelOutsideArea> Find(const PrinterCalibration& calibration, int32_t alignment,
                                       const PrintableArea& area) {
        return FindLabelsOutsideArea(Job(alignment), values, calibration, area, surface);
    }

    const LabelLayoutRecord layout = MakeLabelLayout(5, 0, 10, 10, 4, 10);
    const PrintableArea area{4.2, 4.2, 210 - 4.2, 297 - 4.2};
    FakeSurface surface;
    PrintWorkingValues values;
    Extraction guardians;
    std::vector<int32_t> selected;
};

TEST_F(OutsideArea, TextWithinTheAreaSaysNothing) {
    EXPECT_TRUE(Find({}, kAlignRight, area).empty());
    EXPECT_TRUE(Find({15, 0, 1010, 1000}, kAlignLeft, area).empty());
    EXPECT_EQ(OutsideAreaMessage({}, area), std::nullopt);
}

TEST_F(OutsideArea, TheCalibrationPushesTheRightColumnPastTheEdge) {
    // +1.5 mm and 101 %: a line ending at 205 mm is printed at 208.55 mm.
    const std::vector<LabelOutsideArea> found = Find({15, 0, 1010, 1000}, kAlignRight, area);
    // The label without a second line has only its two others outside.
    EXPECT_EQ(found, (std::vector<LabelOutsideArea>{{0, 3, "NOM3 Marie", {true, true, true}},
                                                    {0, 7, "NOM7 Marie", {true, false, true}}}));
    EXPECT_EQ(OutsideAreaMessage(found, area),
              "2 étiquettes ont du texte là où l'imprimante ne peut pas imprimer : elle laisse "
              "blancs 4,2 mm à gauche, 4,2 mm à droite, 4,2 mm en haut et 4,2 mm en bas de la "
              "feuille.\n– NOM3 Marie (planche 1, étiquette 4) : lignes 1, 2, 3"
              "\n– NOM7 Marie (planche 1, étiquette 8) : lignes 1, 3");
}

TEST_F(OutsideArea, AJobMeasuredAtAnotherResolutionIsFittedAnew) {
    const LabelJob job = Job(kAlignRight);
    // The printer chosen prints at 300 dots per inch.
    PrintWorkingValues coarse = WorkingValuesAt(300, 300, layout);
    coarse.OffsetX = 50;
    coarse.OffsetY = 50;
    const int before = surface.measurements;
    const std::vector<LabelOutsideArea> found =
        FindLabelsOutsideArea(job, coarse, {15, 0, 1010, 1000}, area, surface);
    EXPECT_GT(surface.measurements, before);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Position, 3);
    // At its own resolution nothing is measured again.
    const int measured = surface.measurements;
    FindLabelsOutsideArea(job, values, {15, 0, 1010, 1000}, area, surface);
    EXPECT_EQ(surface.measurements, measured);
}

TEST_F(OutsideArea, AnAreaThatBeginsLowerCatchesTheFirstLines) {
    // The first row's first lines begin 15 mm from the top.
    const PrintableArea lower{4.2, 16, 210 - 4.2, 297 - 4.2};
    const std::vector<LabelOutsideArea> found = Find({}, kAlignLeft, lower);
    ASSERT_EQ(found.size(), 4u);
    for (const LabelOutsideArea& label : found) {
        EXPECT_LT(label.Position, 4);
        EXPECT_EQ(label.Lines, (std::vector<bool>{true, false, false}));
    }
    // Moved down 1.5 mm by the calibration, they are printed within it.
    EXPECT_TRUE(Find({0, 15, 1000, 1000}, kAlignLeft, lower).empty());
}

TEST(OutsideAreaMessage, NamesTenAndCountsTheRest) {
    std::vector<LabelOutsideArea> many;
    for (int32_t i = 0; i < 12; ++i) {
        many.push_back({i / 4, i % 4, "N" + std::to_string(i), {false, true, false}});
    }
    const PrintableArea area{3, 5, 207, 290};
    const std::string message = *OutsideAreaMessage(many, area);
    EXPECT_EQ(message.rfind("12 étiquettes ont du texte", 0), 0u) << message;
    EXPECT_NE(message.find("3,0 mm à gauche, 3,0 mm à droite, 5,0 mm en haut et 7,0 mm en bas"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("\n– N9 (planche 3, étiquette 2) : ligne 2\net 2 autres étiquettes."),
              std::string::npos)
        << message;
    EXPECT_EQ(OutsideAreaMessage({many[0]}, area)->rfind("1 étiquette a du texte", 0), 0u);
}

} // namespace

namespace {

// Avery L7160: the third column's labels end at 202.78 mm, a right-aligned
// line 5 mm before, at 197.78 mm, where a cell reaching the next label's
// edge would put it at 200.32 mm.
TEST_F(OutsideArea, AGappedSheetIsJudgedOnItsRealLabels) {
    const LabelLayoutRecord l7160 =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    PrintSetup settings;
    settings.Layout = l7160;
    settings.Lines.Alignment = kAlignRight;
    const LabelJob job =
        PrepareLabelJob(guardians, selected, settings, surface, WorkingValuesAt(600, 600, l7160));
    const PrintWorkingValues at600 = WorkingValuesAt(600, 600, l7160);
    EXPECT_TRUE(FindLabelsOutsideArea(job, at600, {}, {0, 0, 199, 297}, surface).empty());
    const std::vector<LabelOutsideArea> found =
        FindLabelsOutsideArea(job, at600, {}, {0, 0, 197, 297}, surface);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Position, 2);
    EXPECT_EQ(found[1].Position, 5);
}

} // namespace
