// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelPlan.h"

#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "labels/LabelJob.h"
#include "labels/LetterTexts.h"

namespace {

// Replaces only the counts: margins and label sizes stay those of the initial layout, which is
// enough for tests that look at numbers and places of labels.
LabelLayoutRecord Grid(int32_t columns, int32_t rows) {
    LabelLayoutRecord layout = InitialLabelLayout();
    layout.Columns = columns;
    layout.Rows = rows;
    return layout;
}

// What the counts line, the household line and the preview read of the plan.
TEST(PlanLabels, CountsSheetsStartAndSavings) {
    const Extraction guardians = FourGuardians();
    const HouseholdOptions merged{.ByHousehold = true};
    struct Case {
        const char* what;
        std::vector<int32_t> rows;
        HouseholdOptions options;
        LabelLayoutRecord layout;
        int32_t start;
        int32_t labels;
        int32_t sheets;
        int32_t startInSheet;
        int32_t saved;
    };
    // The last four numbers are labels, sheets, start in the sheet and labels saved. Sheets are
    // the start plus the labels over the labels a sheet holds, rounded up and at least 1: a start
    // of 1 with 4 labels on a 2 x 2 sheet is 5 over 4, so 2. A start outside the sheet becomes 0
    // before that.
    const std::vector<Case> cases = {
        {"one a person", {0, 1, 2, 3}, {}, Grid(2, 2), 0, 4, 1, 0, 0},
        {"the last label fills the sheet", {0, 1, 2, 3}, {}, Grid(2, 2), 1, 4, 2, 1, 0},
        {"one an address", {0, 1, 2, 3}, merged, Grid(2, 2), 3, 2, 2, 3, 2},
        {"a start beyond the sheet is its first label",
         {0, 1, 2},
         merged,
         Grid(2, 2),
         4,
         2,
         1,
         0,
         1},
        {"a negative start too", {2}, {}, Grid(1, 1), -1, 1, 1, 0, 0},
        {"only the rows given merge", {1, 2}, merged, Grid(4, 10), 5, 2, 1, 5, 0},
        {"nothing ticked: one empty sheet", {}, merged, Grid(4, 10), 7, 0, 1, 7, 0},
        {"a civility merges nothing",
         {0, 1, 2, 3},
         {.WithCivility = true},
         Grid(4, 10),
         0,
         4,
         1,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelPlan plan = PlanLabels(guardians, c.rows, c.options, c.layout, c.start);
        // Persons counts the rows given and not the labels: four rows merged into two labels save
        // 4 - 2 = 2.
        EXPECT_EQ(plan.Persons, static_cast<int32_t>(c.rows.size()));
        EXPECT_EQ(plan.LabelCount(), c.labels);
        EXPECT_EQ(plan.Sheets(), c.sheets);
        EXPECT_EQ(plan.StartLabel, c.startInSheet);
        EXPECT_EQ(plan.LabelsSaved(), c.saved);
        // Places and labels are parallel lists, matched by index, so their sizes have to agree
        // before the loop.
        ASSERT_EQ(plan.Places.Labels.size(), plan.Labels.size());
        for (std::size_t i = 0; i < plan.Labels.size(); ++i) {
            EXPECT_EQ(plan.Places.Labels[i].Row, plan.Labels[i].Row);
        }
    }
}

// Pupils share no address: the option changes nothing.
TEST(PlanLabels, PupilsAreNeverMerged) {
    Extraction pupils = FourGuardians();
    // Only the kind changes. The rows are those that merge into two labels as guardians, so it is
    // the kind that keeps them at four.
    pupils.ExtractionKind = kPupils;
    const LabelPlan plan =
        PlanLabels(pupils, {0, 1, 2, 3}, {.ByHousehold = true}, InitialLabelLayout(), 0);
    EXPECT_EQ(plan.LabelCount(), 4);
    EXPECT_EQ(plan.LabelsSaved(), 0);
}

// The job is prepared from the very same plan: what the window says before
// printing is what prints.
TEST(PlanLabels, TheJobPrintsThePlan) {
    const Extraction guardians = FourGuardians();
    FakeSurface surface;
    // A point is 600 / 72 dots at this resolution; lines are 1.15 points high and a byte half a
    // point wide for each point of size.
    surface.heightPerPoint = 600.0 / 72 * 1.15;
    surface.widthPerPoint = 600.0 / 72 * 0.5;
    for (const HouseholdOptions options :
         {HouseholdOptions{}, HouseholdOptions{.ByHousehold = true, .WithCivility = true}}) {
        // The sheet holds 4 labels, so 3 is its last one and 9 lies beyond it: plan and job must
        // both bring 9 back to 0.
        for (const int32_t start : {0, 3, 9}) {
            SCOPED_TRACE(std::to_string(start) + (options.ByHousehold ? " merged" : ""));
            PrintSetup settings;
            settings.Layout = Grid(2, 2);
            settings.StartLabel = start;
            settings.Households = options;
            const std::vector<int32_t> rows = {0, 1, 2, 3};
            const LabelPlan plan = PlanLabels(guardians, rows, options, settings.Layout, start);
            // The job receives the rows and settings and not the plan, so the comparisons below
            // show that it arrives at the same one by itself.
            const LabelJob job = PrepareLabelJob(guardians, rows, settings, surface,
                                                 WorkingValuesAt(600, 600, settings.Layout));
            EXPECT_EQ(job.PageCount(), plan.Sheets());
            EXPECT_EQ(job.StartLabel(), plan.StartLabel);
            EXPECT_EQ(job.LabelsSaved(), plan.LabelsSaved());
            ASSERT_EQ(job.Labels().size(), plan.Labels.size());
            for (std::size_t i = 0; i < plan.Labels.size(); ++i) {
                EXPECT_EQ(job.Labels()[i].Place, plan.Places.Labels[i]);
                // Rows holds each person merged into the label, so this also catches a label with
                // the right text but the wrong people behind it.
                EXPECT_EQ(job.Labels()[i].Rows, plan.Labels[i].Rows);
                EXPECT_EQ(job.Labels()[i].Texts, plan.Labels[i].Lines);
            }
        }
    }
}

TEST(LabelNaming, ThePreviewShowsTheLabelThatNamesItsPerson) {
    const Extraction guardians = FourGuardians();
    const HouseholdOptions both{.ByHousehold = true, .WithCivility = true};
    const LabelPlan all = PlanLabels(guardians, {0, 1, 2, 3}, both, InitialLabelLayout(), 0);
    // Row 3 shares the first label with others, so the preview must return that whole label and
    // not one made for row 3 alone.
    EXPECT_EQ(LabelNaming(guardians, all, 3, both), all.Labels[0]);
    EXPECT_EQ(LabelNaming(guardians, all, 2, both).Lines[0], "Mme VARNIER Christiane");
    // Only the persons selected are merged.
    const LabelPlan two = PlanLabels(guardians, {1, 2}, both, InitialLabelLayout(), 0);
    // With row 0 left out of the plan, the label of row 1 names her alone, although the two share
    // an address in the full list.
    EXPECT_EQ(LabelNaming(guardians, two, 1, both).Lines[0], "Mme AUBRIOT Val\xE9rie");
    // A person not ticked has a label of its own, as the options make it.
    const LabelPlan none = PlanLabels(guardians, {2}, both, InitialLabelLayout(), 0);
    EXPECT_EQ(LabelNaming(guardians, none, 0, both).Rows, std::vector<int32_t>{0});
    EXPECT_EQ(LabelNaming(guardians, none, 0, both).Lines[0], "M. AUBRIOT Micka\xEBl");
    // Without options the label is the plain one of LabelTexts, with no civility before the name.
    EXPECT_EQ(LabelNaming(guardians, none, 0, {}).Lines, LabelTexts(guardians, 0));
}

} // namespace
