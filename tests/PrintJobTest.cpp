// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "labels/CalibrationPage.h"
#include "labels/Households.h"
#include "labels/LabelJob.h"
#include "labels/LetterTexts.h"
#include "labels/PageGeometry.h"

namespace {

// Follows a print job from the selected rows to the text drawn on a fake printer. SelectedRows
// turns ticks into row numbers, PlanPrintJob gives them pages and positions, PrintedLabelFrame
// turns positions into dots, and PrepareLabelJob measures the lines before anything is printed.
// FakePrinter records the document calls and its canvas the texts, so the tests compare whole
// sequences. The household tests prepare a job straight on a FakeSurface, without a printer.
std::vector<int32_t> Range(int32_t n) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < n; ++i) {
        rows.push_back(i);
    }
    return rows;
}

// Returns a copy, so the result does not depend on the temporary plan it is taken from.
std::vector<PlacedLabel> Placed(const PrintPlan& plan) {
    return plan.Labels;
}

TEST(PrintPlan, PagesFollowFullSheets) {
    PrintPlan forty = PlanPrintJob(Range(40), 0, 40);
    EXPECT_EQ(forty.Pages, 1); // no empty page at the end
    PrintPlan fortyOne = PlanPrintJob(Range(41), 0, 40);
    EXPECT_EQ(fortyOne.Pages, 2);
    // A PlacedLabel is page, position on the sheet, then row, counted from 0: row 40 opens the
    // second page.
    EXPECT_EQ(fortyOne.Labels.back(), (PlacedLabel{1, 0, 40}));

    // The start label shifts the first page alone. From 38, two labels fill positions 38 and 39,
    // and the other three begin the next sheet at 0.
    EXPECT_EQ(Placed(PlanPrintJob(Range(5), 38, 40)),
              (std::vector<PlacedLabel>{{0, 38, 0}, {0, 39, 1}, {1, 0, 2}, {1, 1, 3}, {1, 2, 4}}));
    // The third number is the caller's row, not its index in the list.
    EXPECT_EQ(Placed(PlanPrintJob({2, 7}, 0, 40)),
              (std::vector<PlacedLabel>{{0, 0, 2}, {0, 1, 7}}));
    // A plan without labels still counts one page, which is what lets an empty selection print as
    // an empty page.
    EXPECT_EQ(PlanPrintJob({}, 0, 40).Pages, 1);
    EXPECT_EQ(PlanPrintJob({3}, 40, 40).Labels[0].Position, 0); // outside the sheet
    EXPECT_EQ(PlanPrintJob({3}, -1, 40).Labels[0].Position, 0);
}

// Forty-five persons, five more than the 40 labels of the initial sheet. The 23 even rows are in
// class CP and the 22 odd ones in CE1.
class Job : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::vector<std::string>> rows;
        for (int32_t i = 0; i < 45; ++i) {
            // The class is the fourth value. The third is "CP" in each row, so a lookup in the
            // wrong column would put all 45 persons in CP and break the counts below.
            rows.push_back({"N" + std::to_string(i), "p", "CP", i % 2 ? "CE1" : "CP"});
        }
        extraction = MakeExtraction({0, 1, 2, 3, -1}, rows);
        selection.RowCount = extraction.PersonCount();
        selection.PersonTicks.assign(45, false);
        // "cp" and "CM2" have no rows: the first matches CP only if case is ignored, the second
        // matches nothing.
        selection.Classes = {{"CP", false}, {"CE1", false}, {"cp", false}, {"CM2", false}};
    }
    std::vector<int32_t> Selected() const { return SelectedRows(extraction, selection); }
    void Print(FakePrinter& printer, const std::vector<int32_t>& rows,
               const LineSettings& lines = {}) const {
        PrintSetup settings;
        settings.Lines = lines;
        PrintRows(printer, extraction, rows, settings);
    }
    Extraction extraction;
    Selection selection;
};

TEST_F(Job, ClassesModeSelectsRowsByExactClass) {
    selection.ClassesMode = true;
    selection.Classes[2].Ticked = true; // "cp" differs in case only
    EXPECT_TRUE(Selected().empty());
    selection.Classes[1].Ticked = true;
    const std::vector<int32_t> rows = Selected();
    // The odd rows from 1 to 43. The ticked "cp" adds none of the even ones.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.front(), 1);
    EXPECT_EQ(rows.back(), 43);
    // With no person ticked, a job longer than one sheet still goes on.
    selection.Classes[0].Ticked = true;
    EXPECT_EQ(PlanPrintJob(Selected(), 0, 40).Pages, 2);
    selection.PersonTicks[0] = true; // person ticks play no part here
    EXPECT_EQ(Selected().size(), 45u);
}

TEST_F(Job, OnlyTheRowsOfThePersonListCount) {
    EXPECT_TRUE(RowIsInClass(extraction, 1, "CE1"));
    EXPECT_FALSE(RowIsInClass(extraction, 0, "cp"));
    EXPECT_FALSE(RowIsInClass(extraction, 0, "CP "));
    extraction.ColumnMap.Line3Column = -1; // no class column: every row is in the empty class
    EXPECT_TRUE(RowIsInClass(extraction, 0, ""));
    extraction.ColumnMap.Line3Column = 3;

    selection.RowCount = 10;
    // The list has 10 rows but 4 ticks, so the selection must check the length of the ticks before
    // reading one. Below, 45 ticks for 10 rows show the opposite limit: RowCount cuts the rest.
    selection.PersonTicks.assign(4, true); // rows 4 to 9 have no tick: not selected
    EXPECT_EQ(Selected(), Range(4));
    selection.PersonTicks.assign(45, true);
    EXPECT_EQ(Selected(), Range(10));
    selection.ClassesMode = true;
    selection.Classes[0].Ticked = true;
    // Classes mode stops at RowCount too: CP has 23 rows in the extraction, five of them among the
    // first ten.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{0, 2, 4, 6, 8}));
}

TEST_F(Job, PrintsTheFramesOfTheSheetWithThePrinterOffsets) {
    FakePrinter printer;
    printer.offsetX = 100;
    printer.offsetY = 100;
    LineSettings lines;
    lines.ShowLine2 = false;
    lines.ShowLine3 = false;
    const LabelLayoutRecord layout = InitialLabelLayout();
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    // 600 / 25.4 as a float. The comparison is exact, so a change in the precision of the
    // computation shows here.
    EXPECT_EQ(static_cast<double>(values.DotsPerMmX), 23.622047424316406);
    const TextFrame label0 = PrintedLabelFrame(values, layout, 0);
    const TextFrame label5 = PrintedLabelFrame(values, layout, 5);
    // 10 mm are 236.22 dots, rounded to 236, less the printer offset of 100.
    EXPECT_EQ(label0.X0, 136);
    EXPECT_EQ(label0.Y0, 136);
    // Label 5 is column 1, row 1. Across, 236.22 + 1122.05 = 1358.27 gives 1358 - 100; down,
    // 236.22 + 654.33 = 890.55 gives 891 - 100. The sum is rounded once, not term by term.
    EXPECT_EQ(label5.X0, 1258);
    EXPECT_EQ(label5.Y0, 791);
    // A cell ends where its neighbours begin: no dot of one is in another.
    const TextFrame label6 = PrintedLabelFrame(values, layout, 6);
    const TextFrame label9 = PrintedLabelFrame(values, layout, 9);
    EXPECT_EQ(label5.CellLeft, label5.X0);
    EXPECT_EQ(label5.CellTop, label5.Y0);
    EXPECT_EQ(label5.CellRight, label6.CellLeft);
    EXPECT_EQ(label5.CellBottom, label9.CellTop);
    EXPECT_EQ(label5.CellRight, 2380); // Round(2 x 1122.047 + 236.22) - 100

    Print(printer, {4}, lines);
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"begin", "end"}));
    ASSERT_EQ(printer.canvas.drawn.size(), 1u);
    // Row 4 is the only row of the job, so it takes label 0, not label 4. Its text begins 118
    // dots, or 5 mm, to the right of X0 136.
    EXPECT_EQ(printer.canvas.drawn[0].x, 254);
    EXPECT_EQ(printer.canvas.drawn[0].y, 404);
    EXPECT_EQ(printer.canvas.drawn[0].text, "N4 p");
}

TEST_F(Job, EachFrameIsItsLabelsOwnRectangleGapsLeftOut) {
    // Avery L7160 at 600 dots per inch: 23.622 dots a mm; labels 63.5 mm
    // wide from 7.2, 73.24 and 139.28 mm, 38.1 mm high from 15.15 mm.
    FakePrinter printer;
    const LabelLayoutRecord layout =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    const int32_t lefts[] = {170, 1730, 3290};   // 7.2, 73.24, 139.28 mm
    const int32_t rights[] = {1670, 3230, 4790}; // 70.7, 136.74, 202.78 mm
    for (int32_t c = 0; c < 3; ++c) {
        // Labels 3 to 5 are the second row, so the top is 15.15 + 38.1 = 53.25 mm, and a mistaken
        // vertical pitch would show.
        const TextFrame frame = PrintedLabelFrame(values, layout, 3 + c);
        EXPECT_EQ(frame.CellLeft, lefts[c]) << c;
        EXPECT_EQ(frame.CellRight, rights[c]) << c;
        EXPECT_EQ(frame.CellTop, 1258);    // 53.25 mm
        // The vertical pitch equals the label height, so rows touch, while columns leave 60 dots
        // blank, from 1670 to 1730.
        EXPECT_EQ(frame.CellBottom, 2158); // 91.35 mm: the next row's top
        // The insets of 5 mm are taken from the label, not from its pitch.
        EXPECT_EQ(frame.WidthLimit, 1264); // 1500 - 236
        EXPECT_EQ(frame.LeftX, 118);
        EXPECT_EQ(frame.RightEdge, 1382);
    }
    EXPECT_EQ(PrintedLabelFrame(values, layout, 0).CellTop, 358); // 15.15 mm
    EXPECT_EQ(PrintedLabelFrame(values, layout, 6).CellTop,
              PrintedLabelFrame(values, layout, 3).CellBottom);
}

TEST_F(Job, ResolutionsAcrossAndDownMayDiffer) {
    FakePrinter printer;
    // Half the dots down, the same across. H is 27.7 mm x 11.811 = 327.17 and Y0 is 10 mm = 118
    // dots, while W stays at 47.5 mm x 23.622. Using one resolution for both directions would fail
    // here.
    printer.dpiY = 300;
    const LabelLayoutRecord layout = InitialLabelLayout();
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    EXPECT_EQ(static_cast<double>(values.W), 1122.0472412109375);
    EXPECT_EQ(static_cast<double>(values.H), 327.1653747558594);
    const TextFrame frame = PrintedLabelFrame(values, layout, 0);
    EXPECT_EQ(frame.WidthLimit, 886);
    EXPECT_EQ(frame.HeightLimit, 59);
    EXPECT_EQ(frame.Y0, 118);
}

TEST_F(Job, ATickedClassWithoutRowsGivesOneEmptyPage) {
    FakePrinter printer;
    selection.ClassesMode = true;
    selection.Classes[3].Ticked = true;
    // SelectedRows returns no row for "CM2", yet the document is opened and closed normally rather
    // than skipped or aborted.
    Print(printer, Selected());
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(printer.canvas.drawn.empty());
}

TEST_F(Job, FortyOneLabelsOnTwoPagesAndTwiceTheSame) {
    FakePrinter first;
    FakePrinter second;
    Print(first, Range(41));
    Print(second, Range(41));
    EXPECT_EQ(first.Pages(), 2);
    // Three lines are drawn per label. Equal calls and texts on two fresh printers show that the
    // first job leaves nothing behind that alters the second.
    EXPECT_EQ(first.canvas.drawn.size(), 41u * 3);
    EXPECT_EQ(first.calls, second.calls);
    EXPECT_EQ(first.canvas.drawn, second.canvas.drawn);
}

// The job is measured once: printed at the resolution it was measured at, it
// measures nothing more and draws what the label rule draws; on a printer of
// another resolution it fits its lines anew there.
TEST_F(Job, MeasuredOnceAndFittedAnewOnlyAtAnotherResolution) {
    FakePrinter measuring;
    PrintSetup settings;
    const LabelJob job = PrepareLabelJob(extraction, Range(41), settings, measuring);
    // Measuring needs an open document, which is then aborted, so the measuring pass prints
    // nothing.
    EXPECT_EQ(measuring.calls, (std::vector<std::string>{"begin", "abort"}));
    EXPECT_GT(measuring.canvas.measurements, 0);
    EXPECT_EQ(job.PageCount(), 2);

    for (const int32_t dpi : {600, 300}) {
        FakePrinter printer;
        printer.dpiX = printer.dpiY = dpi;
        // The measuring printer had no offset. At 600 the job must still reuse its measurements,
        // since an offset moves the frames without changing how the text fits.
        printer.offsetX = 30;
        job.Print(printer);
        EXPECT_EQ(printer.canvas.measurements > 0, dpi != 600) << dpi;
        FakeSurface expected;
        const PrintWorkingValues values = ComputeWorkingValues(printer, settings.Layout);
        for (int32_t i = 0; i < 41; ++i) {
            // Row 40 wraps to position 0 of the second sheet. The canvas keeps the texts of both
            // pages in one list, so a single surface can hold what is expected.
            DrawLabel(expected, PrintedLabelFrame(values, settings.Layout, i % 40),
                      LabelTexts(extraction, i), settings.Lines);
        }
        EXPECT_EQ(printer.canvas.drawn, expected.drawn) << dpi;
    }
}

TEST_F(Job, APrinterFailureAbortsTheDocument) {
    FakePrinter printer;
    int drawn = 0;
    printer.canvas.onTextOut = [&] {
        // Three rows would draw nine texts, so the fifth fails inside the second label, with the
        // document open and partly drawn. The job must end in abort, not end, and the error must
        // still reach the caller.
        if (++drawn == 5) {
            throw IoError("disque plein", ENOSPC);
        }
    };
    EXPECT_THROW(Print(printer, Range(3)), IoError);
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"begin", "abort"}));
}

// Guardians, the civility in column 0; rows 0, 1 and 3 live at one address
// written three ways.
class HouseholdJob : public testing::Test {
protected:
    void SetUp() override {
        extraction = FourGuardians();
        // One point is 600 / 72 = 8.33 dots, which matches the 600 dots per inch given to
        // WorkingValuesAt in Prepare. Changing one without the other changes which lines are found
        // too long.
        surface.heightPerPoint = 600.0 / 72 * 1.15;
        surface.widthPerPoint = 600.0 / 72 * 0.5;
    }
    LabelJob Prepare(HouseholdOptions options) {
        PrintSetup settings;
        // Starting at 5 tells a label's position apart from its row and from its index in the job.
        settings.StartLabel = 5;
        settings.Households = options;
        return PrepareLabelJob(extraction, {0, 1, 2, 3}, settings, surface,
                               WorkingValuesAt(600, 600, settings.Layout));
    }
    Extraction extraction;
    FakeSurface surface;
};

TEST_F(HouseholdJob, OneLabelPerAddressTakesThePlacesOneAfterTheOther) {
    const LabelJob job = Prepare({.ByHousehold = true});
    ASSERT_EQ(job.Labels().size(), 2u);
    EXPECT_EQ(job.Labels()[0].Place, (PlacedLabel{0, 5, 0}));
    // Row 3 joins rows 0 and 1 although row 2, of another address, stands between them: households
    // need not be contiguous.
    EXPECT_EQ(job.Labels()[0].Rows, (std::vector<int32_t>{0, 1, 3}));
    // Names are Windows-1252 bytes. A \x escape takes in all the hexadecimal digits after it, so a
    // name with a letter from a to f after the accent needs its literal split there.
    EXPECT_EQ(job.Labels()[0].Texts,
              (LabelLines{"AUBRIOT Micka\xEBl, AUBRIOT Val\xE9rie et ROCHARD Marc",
                          "12 rue des Lilas", "75013 PARIS"}));
    // Position 6 follows 5 because positions count labels, not persons. The 2 is the household's
    // first row.
    EXPECT_EQ(job.Labels()[1].Place, (PlacedLabel{0, 6, 2}));
    EXPECT_EQ(job.Labels()[1].Texts[0], "VARNIER Christiane");
    // Four persons on two labels.
    EXPECT_EQ(job.LabelsSaved(), 2);

    // The merged line is measured like any other: too long for the label
    // at a size that reads, it is named by its first person and address.
    ASSERT_EQ(job.Unreadable().size(), 1u);
    EXPECT_EQ(job.Unreadable()[0].Place, job.Labels()[0].Place);
    EXPECT_EQ(job.Unreadable()[0].Name, "AUBRIOT Micka\xEBl");
    EXPECT_EQ(job.Unreadable()[0].Address, "12 rue des Lilas 75013 PARIS");
    EXPECT_EQ(job.Unreadable()[0].Names, 3);
}

TEST_F(HouseholdJob, WithoutTheOptionsEachPersonPrintsAsBefore) {
    const LabelJob job = Prepare({});
    ASSERT_EQ(job.Labels().size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(job.Labels()[static_cast<std::size_t>(i)].Texts, LabelTexts(extraction, i));
        EXPECT_EQ(job.Labels()[static_cast<std::size_t>(i)].Place.Position, 5 + i);
    }
    EXPECT_EQ(job.LabelsSaved(), 0);
    EXPECT_TRUE(job.Unreadable().empty());

    // Civility works without merging: the title is put before the single name. With both options,
    // each name of the merged line has its own title.
    const LabelJob titled = Prepare({.WithCivility = true});
    EXPECT_EQ(titled.Labels()[2].Texts[0], "Mme VARNIER Christiane");
    const LabelJob both = Prepare({.ByHousehold = true, .WithCivility = true});
    EXPECT_EQ(both.Labels()[0].Texts[0],
              "M. AUBRIOT Micka\xEBl, Mme AUBRIOT Val\xE9rie et M. ROCHARD Marc");
}

TEST_F(HouseholdJob, PupilsAreNeverMerged) {
    extraction.ExtractionKind = kPupils;
    // The kind of extraction outranks the options: the same four rows that merge as guardians keep
    // their four labels, and the next line shows that no title is added.
    EXPECT_EQ(Prepare({.ByHousehold = true, .WithCivility = true}).Labels().size(), 4u);
    EXPECT_EQ(Prepare({.WithCivility = true}).Labels()[0].Texts[0], "AUBRIOT Micka\xEBl");
    // The messages follow the options that are set: both give one joint sentence, civility alone
    // its own, none an empty list.
    EXPECT_EQ(HouseholdOptionsUnused(extraction, {true, true}),
              std::vector<std::string>{
                  "Une étiquette par foyer et civilité : sans effet sur une extraction d'élèves."});
    EXPECT_EQ(HouseholdOptionsUnused(extraction, {false, true}),
              std::vector<std::string>{"Civilité : sans effet sur une extraction d'élèves."});
    EXPECT_TRUE(HouseholdOptionsUnused(extraction, {}).empty());
    extraction.ExtractionKind = kGuardians;
    EXPECT_TRUE(HouseholdOptionsUnused(extraction, {true, true}).empty());
    // For guardians without a civility column, merging still works, so the message names civility
    // alone.
    extraction.CivilityColumn = -1;
    EXPECT_EQ(HouseholdOptionsUnused(extraction, {true, true}),
              std::vector<std::string>{
                  "Civilité : sans effet, pas de colonne « Civilité Responsable »."});
}

} // namespace
