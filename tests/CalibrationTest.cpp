/*
 * Checks printer calibration from its arithmetic up to whole print jobs and the page used to
 * measure a printer. Offsets are whole tenths of a millimetre and scales are thousandths, so {15,
 * -20, 1010, 1000} means 1.5 mm, -2 mm, 101 % and 100 %. No real printer takes part: a fake one
 * logs the calls of a job and keeps the transform it was given, and a surface that remembers its
 * black rectangles lets the tests ask whether a given dot was inked.
 */
#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "labels/CalibrationPage.h"
#include "labels/CalibrationRules.h"
#include "platform/core/Numbers.h"

namespace {

TEST(Calibration, TheTransformPrintsAPaperPointWhereTheFormulaSays) {
    // A printer whose printable area begins 100 dots from the paper's corner:
    // a canvas point d lies at d + 100 dots on the paper.
    FakePrinter printer;
    // The two offsets differ, so a transform that mixed up the axes would give wrong positions.
    printer.offsetX = 100;
    printer.offsetY = 60;
    const LabelLayoutRecord layout = InitialLabelLayout();
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    const struct {
        PrinterCalibration calibration;
        double paperX, paperY; // mm
    } cases[] = {
        {{15, -20, 1000, 1000}, 0, 0},    {{15, -20, 1000, 1000}, 200, 287},
        {{0, 0, 1010, 1010}, 200, 287},   {{-100, 100, 980, 1020}, 105, 148.5},
        {{100, -100, 1020, 980}, 10, 10},
    };
    for (const auto& c : cases) {
        const PageTransform t = CalibrationTransform(c.calibration, values);
        const double dpm = values.DotsPerMmX;
        // Goes from millimetres on the paper to dots on the canvas, whose origin lies at the
        // corner of the printable area.
        const double canvasX = c.paperX * dpm - printer.offsetX;
        const double canvasY = c.paperY * values.DotsPerMmY - printer.offsetY;
        // The way back adds the offset after scaling. As the scale must hold from the paper's
        // corner, DX has to make up for the offset: at scale 1.01 with 100 dots, (P - 100) * 1.01
        // + DX + 100 equals 1.01 * P only if DX is 1.
        const double printedX = (canvasX * t.ScaleX + t.DX + printer.offsetX) / dpm;
        const double printedY = (canvasY * t.ScaleY + t.DY + printer.offsetY) / values.DotsPerMmY;
        // With {-100, 100, 980, 1020}, the point 105, 148.5 must land at 105 * 0.98 - 10 = 92.9 mm
        // and 148.5 * 1.02 + 10 = 161.47 mm.
        EXPECT_NEAR(printedX,
                    c.paperX * c.calibration.ScaleX / 1000.0 + c.calibration.OffsetX / 10.0, 1e-9);
        EXPECT_NEAR(printedY,
                    c.paperY * c.calibration.ScaleY / 1000.0 + c.calibration.OffsetY / 10.0, 1e-9);
    }
}

TEST(Calibration, ValuesAreKeptWithinTheirRanges) {
    // Each value lies one step outside its range and must stop at the bound: 10 mm either way for
    // the offsets, 98 % to 102 % for the scales.
    EXPECT_EQ(ClampedCalibration({-101, 101, 979, 1021}),
              (PrinterCalibration{-100, 100, 980, 1020}));
    EXPECT_EQ(ClampedCalibration({15, -20, 1010, 995}), (PrinterCalibration{15, -20, 1010, 995}));
    EXPECT_TRUE(IsUncalibrated({}));
    EXPECT_FALSE(IsUncalibrated({0, 0, 1000, 1001}));
}

// Job prints 41 rows and returns the log of calls. The printer is a member so that a test can
// still read its transform afterwards.
class CalibratedJob : public testing::Test {
protected:
    std::vector<std::string> Job(const PrinterCalibration& calibration) {
        std::vector<std::vector<std::string>> cells;
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < 41; ++i) {
            cells.push_back({"N" + std::to_string(i)});
            rows.push_back(i);
        }
        PrintRows(printer, MakeExtraction({0, 1, 2, 3, -1}, cells), rows, {}, calibration);
        return printer.calls;
    }
    FakePrinter printer;
};

TEST_F(CalibratedJob, AnUncalibratedPrinterGetsTheSameJobAsBefore) {
    // The 41 rows need a second sheet: "page" marks the change to it. No "transform" may appear at
    // all, not even one that changes nothing.
    EXPECT_EQ(Job({}), (std::vector<std::string>{"begin", "page", "end"}));
    EXPECT_EQ(printer.transform, PageTransform{});
}

TEST_F(CalibratedJob, ACalibratedOneMapsTheWholeDocumentOnce) {
    // The transform comes once, before the page change, and so has to hold for both sheets.
    EXPECT_EQ(Job({15, -20, 1010, 1000}),
              (std::vector<std::string>{"begin", "transform", "page", "end"}));
    EXPECT_DOUBLE_EQ(printer.transform.ScaleX, 1.01);
    // 1.5 mm at 600 dots per inch is about 35.43 dots, and -2 mm is about -47.24.
    EXPECT_NEAR(printer.transform.DX, 1.5 * 600 / 25.4, 1e-4);
    EXPECT_NEAR(printer.transform.DY, -2.0 * 600 / 25.4, 1e-4);
}

// A surface that keeps where it was inked: the rectangles filled in black.
class InkSurface : public FakeSurface {
public:
    void SetBrushColor(int32_t color) override { color_ = color; }
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        if (color_ == 0) {
            ink_.push_back({left, top, right, bottom});
        }
    }
    // The right and bottom bounds are outside the box: one from 10 to 12 inks columns 10 and 11.
    // That is why the test looks at CellRight - 1 and CellBottom - 1.
    bool Inked(int32_t x, int32_t y) const {
        for (const Clip& box : ink_) {
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
                return true;
            }
        }
        return false;
    }

private:
    int32_t color_ = 0;
    std::vector<Clip> ink_;
};

// On a printer whose printable area starts away from the paper's corner,
// every label's cell is outlined along its four edges, and only the first
// and the last have a cross, 10 mm across, at their centre.
TEST(CalibrationPage, OutlinesEveryLabelAndCrossesTheFirstAndLast) {
    const LabelLayoutRecord layout = MakeLabelLayout(7, 3, 5, 11, 3, 8);
    PrintWorkingValues values = WorkingValuesAt(600, 600, layout);
    values.OffsetX = 50;
    values.OffsetY = 60;
    InkSurface page;
    DrawCalibrationPage(page, values, layout);
    // A cross 10 mm wide has arms of 5 mm, so there must be ink 4 mm from the centre and none at 6
    // mm. The horizontal resolution serves both axes, as both are 600.
    const int32_t mm4 = Round(4 * Extended(values.DotsPerMmX));
    const int32_t mm6 = Round(6 * Extended(values.DotsPerMmX));
    const int32_t last = LabelsPerSheet(layout) - 1;
    for (int32_t p = 0; p <= last; ++p) {
        SCOPED_TRACE("label " + std::to_string(p + 1));
        const TextFrame f = PrintedLabelFrame(values, layout, p);
        const int32_t x = (f.CellLeft + f.CellRight) / 2;
        const int32_t y = (f.CellTop + f.CellBottom) / 2;
        EXPECT_TRUE(page.Inked(x, f.CellTop));
        EXPECT_TRUE(page.Inked(x, f.CellBottom - 1));
        EXPECT_TRUE(page.Inked(f.CellLeft, y));
        EXPECT_TRUE(page.Inked(f.CellRight - 1, y));
        // Just inside the outline the cell must be blank, which a filled rectangle would not be.
        EXPECT_FALSE(page.Inked(x, f.CellTop + mm4));
        const bool crossed = p == 0 || p == last;
        EXPECT_EQ(page.Inked(x, y), crossed);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            EXPECT_EQ(page.Inked(x + dx * mm4, y + dy * mm4), crossed);
            EXPECT_FALSE(page.Inked(x + dx * mm6, y + dy * mm6));
        }
    }
}

// One page, whose instructions are written broken into lines that fit
// 170 mm.
TEST(CalibrationPage, PrintsOnePageWithItsInstructionsFitted) {
    FakePrinter printer;
    const LabelLayoutRecord layout = MakeLabelLayout(0, 0, 0, 0, 3, 8);
    PrintCalibrationPage(printer, layout, {});
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"begin", "end"}));
    ASSERT_FALSE(printer.canvas.drawn.empty());
    std::size_t written = 0;
    for (const FakeSurface::Drawn& d : printer.canvas.drawn) {
        if (d.size == 8) {
            // At 4 dots a character, 170 mm at 600 dots per inch is 4016 dots, or at most 1004
            // characters in a line.
            EXPECT_LE(static_cast<int>(d.text.size()) * 4, Round(170 * 600 / Ratio(254, 10)));
            written += d.text.size();
        }
    }
    // Without this the loop would also pass if no text of size 8 had been drawn.
    EXPECT_GT(written, 400u);
}

} // namespace
