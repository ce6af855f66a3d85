// The numbers of the labels over a table of sheets, margins, resolutions,
// calibrations, measures of the calibration page, printable areas and texts,
// compared line by line with those an x86 machine
// gave (expected/label-numbers.txt): every machine, whatever its long double and
// however it carries single precision, must print the same labels to the bit.
// With PASTILLON_WRITE_LABEL_NUMBERS=<file> the table is written there instead.

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "FakeSurface.h"
#include "labels/CalibrationPage.h"
#include "labels/CalibrationRules.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "labels/PageGeometry.h"
#include "labels/PreviewGeometry.h"
#include "labels/PrintableArea.h"
#include "labels/StartLabelClick.h"
#include "platform/core/PrinterCalibration.h"

namespace {

// Writes the bit pattern and not a decimal, so two values read alike only when they are identical
// to the bit: 1.0f gives 3f800000.
std::string Hex(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(value));
    return text;
}

// The same for 64 bits. The cast makes the argument fit %llx whatever type uint64_t names on the
// platform.
std::string Hex(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return text;
}

// A surface that also keeps every rectangle filled, in order.
class RecordingSurface : public FakeSurface {
public:
    std::string rectangles;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        rectangles += std::to_string(left) + "," + std::to_string(top) + "," +
                      std::to_string(right) + "," + std::to_string(bottom) + ";";
    }
};

// FNV-1a, to keep a long list on one line of the table.
std::string Digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // Taken as unsigned char so that a byte such as 0xC9 enters the hash as 201 on machines where
    // plain char is signed too.
    for (unsigned char c : text) {
        // The product wraps modulo 2^64, which unsigned arithmetic guarantees and the hash relies
        // on.
        hash = (hash ^ c) * 1099511628211ull;
    }
    char digest[24];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hash));
    return digest;
}

std::string FrameText(const TextFrame& f) {
    // H goes through double because Hex needs a type of the same width everywhere; a long double's
    // bits differ between machines.
    return std::to_string(f.X0) + "," + std::to_string(f.Y0) + "," + Hex(static_cast<double>(f.H)) +
           "," + std::to_string(f.HeightLimit) + "," + std::to_string(f.WidthLimit) + "," +
           std::to_string(f.LeftX) + "," + std::to_string(f.RightEdge) + "," +
           std::to_string(f.CentreWidth) + "," + std::to_string(f.CellRight) + "," +
           std::to_string(f.CellBottom);
}

// Keeps the position and fitted size of each line drawn, in drawing order. The text and face are
// left out, so a change in those alone does not show in the table.
std::string DrawnText(const FakeSurface& surface) {
    std::string text;
    for (const FakeSurface::Drawn& d : surface.drawn) {
        text +=
            std::to_string(d.x) + "," + std::to_string(d.y) + "," + std::to_string(d.size) + ";";
    }
    return text;
}

// Whole millimetres and counts, in the order in which MakeLabelLayout takes them: right comes
// before top.
struct Sheet {
    int32_t left, right, top, bottom, columns, rows;
};

// An ordinary label, a very long one, and one with single letters around an empty line. The
// literal after \xC9 is split because a hex escape takes in every hex digit that follows, and the
// c of "coles" is one.
const LabelLines kTexts[] = {
    {"DUPONT Jean",
     "12 rue des \xC9"
     "coles",
     "59000 LILLE"},
    {"DE LA ROCHEFOUCAULD-LIANCOURT Marie-Th\xE9r\xE8se", "CM2", "CM2 Mme Ru\xEBl"},
    {"I", "", "W"},
};

// Builds the table in a fixed order, since it is compared by line number. 5 margins by 10 grids
// give 50 sheets of 10 lines each, the calibrations 4 x 3 x 2 = 24 lines and the scales 7 x 5 =
// 35, so 559 in all. A value added to one of these lists calls for a new expected table.
std::vector<std::string> LabelNumbers() {
    std::vector<std::string> table;
    std::vector<Sheet> sheets;
    // The zero columns and rows are filled in from the grids below before a layout is made; a
    // layout with 0 columns would have nothing to divide the width by.
    const Sheet margins[] = {{0, 0, 0, 0, 0, 0},
                             {4, 4, 13, 13, 0, 0},
                             {10, 10, 10, 10, 0, 0},
                             {7, 3, 5, 11, 0, 0},
                             {1, 2, 0, 1, 0, 0}};
    const std::pair<int32_t, int32_t> grids[] = {{1, 1}, {2, 7},  {2, 8},  {3, 7},  {3, 8},
                                                 {3, 9}, {3, 11}, {4, 10}, {5, 13}, {7, 20}};
    for (const Sheet& m : margins) {
        for (const auto& [columns, rows] : grids) {
            Sheet sheet = m;
            sheet.columns = columns;
            sheet.rows = rows;
            sheets.push_back(sheet);
        }
    }
    for (const Sheet& s : sheets) {
        const LabelLayoutRecord layout =
            MakeLabelLayout(s.left, s.right, s.top, s.bottom, s.columns, s.rows);
        const std::string name = std::to_string(s.left) + "," + std::to_string(s.right) + "," +
                                 std::to_string(s.top) + "," + std::to_string(s.bottom) + " " +
                                 std::to_string(s.columns) + "x" + std::to_string(s.rows);
        // The sheet preview, its label preview and where clicks fall.
        std::string cells;
        for (const SheetCell& c : SheetPreviewCells(layout, 3)) {
            // The u puts the Used flag into the digest along with the rectangle, so a cell that
            // keeps its place but changes state is noticed too.
            cells += std::to_string(c.X1) + "," + std::to_string(c.Y1) + "," +
                     std::to_string(c.X2) + "," + std::to_string(c.Y2) + (c.Used ? "u;" : ";");
        }
        const LabelPreviewPlace place = PlaceLabelPreview(layout, 399);
        std::string clicks;
        // 8 x 6 = 48 points a sheet, with 104 and 105 on either side of half the 210 mm width. The
        // results are written out in full, so a difference shows which click moved.
        for (int32_t x : {0, 5, 37, 70, 104, 105, 140, 209}) {
            for (int32_t y : {0, 13, 42, 150, 284, 296}) {
                clicks += std::to_string(StartLabelFromClick(layout, x, y, -1)) + ",";
            }
        }
        table.push_back(name + " size " + Hex(layout.LabelWidth) + " " + Hex(layout.LabelHeight) +
                        " cells " + Digest(cells) + " place " + std::to_string(place.Width) + "," +
                        std::to_string(place.Height) + "," + std::to_string(place.Left) + "," +
                        std::to_string(place.Top) + " clicks " + clicks);
        FakeSurface preview;
        LineSettings previewLines;
        DrawLabel(preview, PreviewTextFrame(place.Width, place.Height), kTexts[0], previewLines);
        table.push_back(name + " preview " + DrawnText(preview));

        // The printed labels at each resolution: the job's values, the frames
        // of every position, and the lines drawn, fitted and placed.
        const std::pair<int32_t, int32_t> resolutions[] = {{72, 72},     {203, 203},  {300, 300},
                                                           {360, 360},   {600, 600},  {600, 300},
                                                           {1200, 1200}, {2400, 2400}};
        // The pair 600 by 300 is the one with unequal axes: it would show a horizontal value
        // computed from the vertical resolution, which the square ones cannot.
        for (const auto& [dpiX, dpiY] : resolutions) {
            const PrintWorkingValues v = WorkingValuesAt(dpiX, dpiY, layout);
            std::string frames;
            for (int32_t p = 0; p < LabelsPerSheet(layout); ++p) {
                frames += FrameText(PrintedLabelFrame(v, layout, p)) + ";";
            }
            // The last position has the highest column and row, so it lies furthest from the
            // margins. Its frame is written out in full, while the digest covers the whole sheet.
            const TextFrame last = PrintedLabelFrame(v, layout, LabelsPerSheet(layout) - 1);
            // Metrics in eighths of a dot, so that the fake's own double
            // arithmetic is exact wherever it is carried (i686 carries it wider).
            FakeSurface surface;
            // The inner division is between integers and drops the remainder on purpose: at 600
            // dots, 27000 / 720 gives 37, and 37 / 8.0 is 4.625, which a double holds exactly.
            surface.widthPerPoint = (dpiX * 45 / 720) / 8.0;
            surface.heightPerPoint = (dpiY * 115 / 720) / 8.0;
            for (int32_t alignment : {kAlignLeft, kAlignCentre, kAlignRight}) {
                LineSettings lines;
                lines.Alignment = alignment;
                lines.ShowLine2 = alignment != kAlignRight;
                for (const LabelLines& texts : kTexts) {
                    // The one surface gathers the lines of all nine labels, so the order of these
                    // two loops is part of the expected text.
                    DrawLabel(surface, last, texts, lines);
                }
            }
            table.push_back(name + " at " + std::to_string(dpiX) + "x" + std::to_string(dpiY) +
                            " values " + Hex(v.DotsPerMmX) + " " + Hex(v.DotsPerMmY) + " " +
                            Hex(v.W) + " " + Hex(v.H) + " " + Hex(v.LeftMarginDots) + " " +
                            Hex(v.TopMarginDots) + " last " + FrameText(last) + " frames " +
                            Digest(frames) + " lines " + DrawnText(surface));
        }
    }

    // The calibration: the page transform, and the calibration page drawn.
    const PrinterCalibration calibrations[] = {
        {0, 0, 1000, 1000}, {15, -20, 1005, 995}, {-100, 100, 980, 1020}, {3, 7, 1013, 987}};
    for (const PrinterCalibration& c : calibrations) {
        for (int32_t dpi : {203, 300, 600}) {
            const LabelLayoutRecord layout = MakeLabelLayout(7, 3, 5, 11, 3, 8);
            PrintWorkingValues v = WorkingValuesAt(dpi, dpi, layout);
            // Two different offsets, so that a swap of the axes shows: 203 dots give 16 and 20,
            // 600 give 50 and 60. They must be set before the transform and the page are computed,
            // as both read v.
            v.OffsetX = dpi / 12;
            v.OffsetY = dpi / 10;
            const PageTransform t = CalibrationTransform(c, v);
            RecordingSurface page;
            DrawCalibrationPage(page, v, layout);
            // Rectangles and texts have separate digests, so a difference tells which of the two
            // moved.
            table.push_back("calibration " + std::to_string(c.OffsetX) + "," +
                            std::to_string(c.OffsetY) + "," + std::to_string(c.ScaleX) + "," +
                            std::to_string(c.ScaleY) + " at " + std::to_string(dpi) + " " +
                            Hex(t.ScaleX) + " " + Hex(t.ScaleY) + " " + Hex(t.DX) + " " +
                            Hex(t.DY) + " page " + Digest(page.rectangles) + " " +
                            Digest(DrawnText(page)));
            // Where the corners of every label's cell fall on the paper, as
            // the printable-area check sees them.
            std::string corners;
            for (int32_t p = 0; p < LabelsPerSheet(layout); ++p) {
                const TextFrame f = PrintedLabelFrame(v, layout, p);
                // Two opposite corners are enough for a cell, because the transform has a scale
                // and a shift for each axis and no rotation.
                for (const PaperPoint& point : {PrintedOnPaper(t, v, f.CellLeft, f.CellTop),
                                                PrintedOnPaper(t, v, f.CellRight, f.CellBottom)}) {
                    corners += Hex(point.X) + "," + Hex(point.Y) + ";";
                }
            }
            // One fixed point written out in full beside the digest of the cells, so that a
            // difference can be read as a number.
            const PaperPoint last = PrintedOnPaper(t, v, 4961, 7016);
            table.push_back("paper " + std::to_string(c.OffsetX) + "," + std::to_string(c.OffsetY) +
                            "," + std::to_string(c.ScaleX) + "," + std::to_string(c.ScaleY) +
                            " at " + std::to_string(dpi) + " " + Hex(last.X) + " " + Hex(last.Y) +
                            " cells " + Digest(corners));
        }
    }

    // The scale the "Réglage" tab computes from the two distances measured,
    // ties of the rounding among them.
    for (int32_t inForce : {980, 995, 1000, 1001, 1003, 1013, 1020}) {
        for (double labels : {1.0, 63.5, 127.0, 176.35, 190.3}) {
            std::string scales;
            for (double crosses : {2.0, 63.4, 127.1, 176.4, 190.0, 203.2}) {
                const std::optional<int32_t> scale = ScaleFromDistances(inForce, labels, crosses);
                // The function may give no scale for a pair of distances. That is recorded as a
                // dash, so a refusal is compared like a value.
                scales += (scale ? std::to_string(*scale) : "-") + ",";
            }
            table.push_back("scale " + std::to_string(inForce) + " " + Hex(labels) + " " + scales);
        }
    }
    return table;
}

TEST(LabelNumbers, TheSameOnEveryMachineAsOnX86) {
    const std::vector<std::string> table = LabelNumbers();
    // Setting the variable replaces the comparison altogether: the run then checks nothing against
    // the expected table.
    if (const char* out = std::getenv("PASTILLON_WRITE_LABEL_NUMBERS")) {
        // Binary mode keeps '\n' as a single byte on Windows too, so the file is the same wherever
        // it is written.
        std::ofstream file(out, std::ios::binary);
        for (const std::string& line : table) {
            file << line << '\n';
        }
        ASSERT_TRUE(file.good()) << out;
        // Also leaves the test here, and has the run reported as skipped and not as a passed
        // comparison.
        GTEST_SKIP() << "written to " << out;
    }
    // Read in binary as well: a carriage return before a line end would stay in the line and make
    // it differ.
    std::ifstream file(PASTILLON_LABEL_NUMBERS, std::ios::binary);
    ASSERT_TRUE(file.good());
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) {
        expected.push_back(line);
    }
    // Must stop the test on a mismatch, as the loop below uses an index of table to read expected.
    ASSERT_EQ(table.size(), expected.size());
    int differences = 0;
    // Stops after ten differences, since one changed rounding can alter hundreds of lines.
    for (std::size_t i = 0; i < table.size() && differences < 10; ++i) {
        if (table[i] != expected[i]) {
            ++differences;
            // Does not end the test, so the following differences are reported too.
            ADD_FAILURE() << "line " << i + 1 << "\n  x86:  " << expected[i]
                          << "\n  here: " << table[i];
        }
    }
}

} // namespace
