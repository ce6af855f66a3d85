// The sheet profiles that ship with the program: every label of each, as the
// print job places it, lies within 0.6 mm of the sheet's own label.

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "FakeSurface.h"
#include "labels/PageGeometry.h"
#include "labels/Profile.h"
#include "platform/core/ReadFile.h"

namespace {

// A gap-free sheet: its labels touch, first one at (left, top) mm.
struct Sheet {
    const char* file;
    int32_t columns;
    int32_t rows;
    double width; // mm
    double height;
    double top; // the labels are centred on the sheet where this is negative
};

const Sheet kSheets[] = {
    {"70x37-3x8.pst", 3, 8, 70, 37, -1},           {"70x36-3x8.pst", 3, 8, 70, 36, -1},
    {"70x42.3-3x7.pst", 3, 7, 70, 42.3, -1},       {"70x30-3x9.pst", 3, 9, 70, 30, 13.5},
    {"105x37-2x8.pst", 2, 8, 105, 37, -1},         {"70x25.4-3x11.pst", 3, 11, 70, 25.4, -1},
    {"52.5x29.7-4x10.pst", 4, 10, 52.5, 29.7, -1}, {"105x42.3-2x7.pst", 2, 7, 105, 42.3, -1},
};

constexpr double kTolerance = 0.6; // mm

TEST(ShippedSheets, EveryLabelLiesOnItsSheetsOwn) {
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.file);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(std::string(PASTILLON_PLANCHES_DIR "/") + sheet.file, bytes));
        const LabelLayoutRecord layout = ClampedLayout(ReadProfile(IniDocument(bytes), {}));
        ASSERT_EQ(layout.Columns, sheet.columns);
        ASSERT_EQ(layout.Rows, sheet.rows);

        FakePrinter printer; // 600 dots per inch, no offsets: dots from the paper's corner
        const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
        const double left = (kSheetWidthMm - sheet.columns * sheet.width) / 2;
        const double top =
            sheet.top >= 0 ? sheet.top : (kSheetHeightMm - sheet.rows * sheet.height) / 2;
        for (int32_t p = 0; p < LabelsPerSheet(layout); ++p) {
            const TextFrame frame = PrintedLabelFrame(values, layout, p);
            const int32_t c = LabelColumn(layout, p);
            const int32_t r = LabelRow(layout, p);
            const struct {
                int32_t dots;
                float perMm;
                double nominal;
            } edges[] = {
                {frame.CellLeft, values.DotsPerMmX, left + c * sheet.width},
                {frame.CellRight, values.DotsPerMmX, left + (c + 1) * sheet.width},
                {frame.CellTop, values.DotsPerMmY, top + r * sheet.height},
                {frame.CellBottom, values.DotsPerMmY, top + (r + 1) * sheet.height},
            };
            for (const auto& edge : edges) {
                EXPECT_NEAR(edge.dots / edge.perMm, edge.nominal, kTolerance) << "label " << p;
            }
        }
    }
}

// No other file lies in the folder untested.
TEST(ShippedSheets, TheFolderHoldsTheseSheetsOnly) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PASTILLON_PLANCHES_DIR)) {
        bool known = false;
        for (const Sheet& sheet : kSheets) {
            known = known || entry.path().filename() == sheet.file;
        }
        EXPECT_TRUE(known) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, std::size(kSheets));
}

} // namespace
