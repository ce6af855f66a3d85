// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelRule.h"

#include <cmath>
#include <gtest/gtest.h>

#include "ExtractionMaker.h"
#include "FakeSurface.h"
#include "OnePointRule.h"
#include "labels/LabelLayout.h"
#include "labels/LetterTexts.h"
#include "platform/core/Numbers.h"

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    EXPECT_EQ(Round(Ratio(5, 2)), 2);
    EXPECT_EQ(Round(Ratio(7, 2)), 4);
    EXPECT_EQ(Round(Ratio(-5, 2)), -2);
    EXPECT_EQ(Round(Ratio(45, 2)), 22);
    // Integer division cuts toward zero: -2.5 gives -2, where rounding down would give -3.
    // Centring a text wider than its frame depends on it.
    EXPECT_EQ(Div(-5, 2), -2);
}

TEST(LabelTexts, ComposeLinesFromTheColumnMap) {
    Extraction extraction =
        MakeExtraction({0, 1, 2, 3, 4}, {{"DUPONT", "", "12 rue Haute", "59000", "LILLE"}}, 1);
    EXPECT_EQ(LabelTexts(extraction, 0), (LabelLines{"DUPONT ", "12 rue Haute", "59000 LILLE"}));
    extraction.ColumnMap = {0, -1, -1, 3, -1}; // missing columns read as empty cells
    EXPECT_EQ(LabelTexts(extraction, 0), (LabelLines{"DUPONT ", "", "59000"}));
}

TEST(LineSlots, EachCombinationOfSwitches) {
    EXPECT_EQ(LineSlots(false, false), (std::array<int32_t, 3>{9, -1, -1}));
    EXPECT_EQ(LineSlots(true, false), (std::array<int32_t, 3>{6, 13, -1}));
    EXPECT_EQ(LineSlots(false, true), (std::array<int32_t, 3>{6, -1, 13}));
    EXPECT_EQ(LineSlots(true, true), (std::array<int32_t, 3>{4, 9, 14}));
}

TEST(TextFrame, PrintedFramesAtSixHundredAndThreeHundredDots) {
    struct Case {
        int32_t dpi;
        double w, h;
        int32_t heightLimit, widthLimit, left, right;
        int32_t tops[5]; // slots 4, 6, 9, 13, 14
    } cases[] = {
        {600,
         1122.0472412109375,
         654.3307495117188,
         119,
         886,
         118,
         1004,
         {119, 178, 268, 387, 416}},
        {300, 561.0236206054688, 327.1653747558594, 59, 443, 59, 502, {59, 89, 134, 193, 208}},
    };
    const LabelLayoutRecord layout = InitialLabelLayout();
    for (const Case& c : cases) {
        const float dotsPerMm = Single(c.dpi / Ratio(254, 10));
        // Each step is rounded to single precision, as the exact comparisons below need: 600 /
        // 25.4 gives 23.622047 dots a millimetre, and 47.5 mm of them 1122.0472.
        const float w = Single(static_cast<Extended>(layout.LabelWidth) * dotsPerMm);
        const float h = Single(static_cast<Extended>(layout.LabelHeight) * dotsPerMm);
        EXPECT_EQ(static_cast<double>(w), c.w);
        EXPECT_EQ(static_cast<double>(h), c.h);
        const TextFrame frame = PrintedTextFrame(1000, 2000, w, h, dotsPerMm);
        EXPECT_EQ(frame.HeightLimit, c.heightLimit);
        EXPECT_EQ(frame.WidthLimit, c.widthLimit);
        // The text keeps 118 dots from either side at 600 dots an inch, which is 5 mm: 1122.05
        // less twice 118.11 leaves the width limit of 886.
        EXPECT_EQ(LineX(frame, kAlignLeft, 300), 1000 + c.left);
        EXPECT_EQ(LineX(frame, kAlignRight, 300), 1000 + c.right - 300);
        // The frame width is rounded before the division: (1122 - 301) / 2 is 410.
        EXPECT_EQ(LineX(frame, kAlignCentre, 301), 1000 + (Round(w) - 301) / 2);
        const int32_t slots[5] = {4, 6, 9, 13, 14};
        for (int i = 0; i < 5; ++i) {
            // Tops are counted from the top of the frame, so the 2000 does not appear. A slot is
            // one twenty-second of the height: 654.33 x 4 / 22 = 118.97, hence 119.
            EXPECT_EQ(LineTop(frame.H, slots[i]), c.tops[i]) << c.dpi << " slot " << slots[i];
        }
    }
}

TEST(TextFrame, PreviewFrame) {
    const TextFrame frame = PreviewTextFrame(100, 55);
    EXPECT_EQ(frame.HeightLimit, 10);
    EXPECT_EQ(LineTop(frame.H, 9), 22); // 22.5 rounds to the even 22
    // The preview keeps 10 dots free on each side whatever its width: 100 - 20 here, and the same
    // 10 for the image of 326 further down.
    EXPECT_EQ(frame.WidthLimit, 80);
    EXPECT_EQ(LineX(frame, kAlignLeft, 50), 10);
    EXPECT_EQ(LineX(frame, kAlignRight, 50), 40);
    EXPECT_EQ(LineX(frame, kAlignCentre, 105), -2); // -5 div 2 truncates toward zero
}

TEST(FitFontSize, FindsTheSizeOfTheOnePointRule) {
    FakeSurface surface;
    const FontDescription font;
    for (double perPoint : {0.3, 0.55, 1.0, 1.37}) {
        surface.widthPerPoint = perPoint;
        for (int32_t start : {2, 3, 50, 100}) {
            // Begins below zero and divides by three for the height, so limits that no text can
            // meet are compared as well as roomy ones.
            for (int32_t limit = -3; limit < 400; limit += 7) {
                for (const Text text : {"", "A", "DUPONT Jean", "12 avenue de la R\xE9publique"}) {
                    // Gives the reference result for the same surface and limits; FitFontSize may
                    // measure other sizes on its way but must end on this one.
                    const int32_t expected =
                        FitOnePointAtATime(surface, font, text, start, limit / 3, limit);
                    EXPECT_EQ(FitFontSize(surface, font, text, start, limit / 3, limit).Size,
                              expected)
                        << start << " " << limit << " " << text;
                    // The surface must be left at the size found, not at the last one the search
                    // happened to measure.
                    EXPECT_EQ(surface.FontSize(), expected);
                }
            }
        }
    }
}

// The surface's guess of a width only chooses where the search measures: a
// guess far off on either side finds the same size.
TEST(FitFontSize, AWidthGuessOffTheMarkFindsTheSameSize) {
    FakeSurface surface;
    const FontDescription font;
    // From a thousand times too small to a thousand times too large, with 0.93 and 1.07 for the
    // near misses that could put the result one point off.
    for (double factor : {0.001, 0.5, 0.93, 1.0, 1.07, 2.0, 1000.0}) {
        surface.widthGuessFactor = factor;
        for (int32_t start : {2, 50, 100}) {
            for (int32_t limit = -3; limit < 400; limit += 11) {
                for (const Text text : {"", "A", "12 avenue de la R\xE9publique"}) {
                    const int32_t expected =
                        FitOnePointAtATime(surface, font, text, start, limit / 3, limit);
                    EXPECT_EQ(FitFontSize(surface, font, text, start, limit / 3, limit).Size,
                              expected)
                        << factor << " " << start << " " << limit << " " << text;
                }
            }
        }
    }
}

TEST(FitFontSize, StartSizeIsNeverUsedAndNothingGoesBelowOnePoint) {
    FakeSurface surface;
    // With no limit within reach the answer is still one point under the start, so a start of 100
    // can give 99 at most.
    EXPECT_EQ(FitFontSize(surface, FontDescription{}, "x", 100, 10000, 10000).Size, 99);
    EXPECT_EQ(FitFontSize(surface, FontDescription{}, "x", 50, 10000, 10000).Size, 49);
    // Nothing fits into 0 by 0, yet 1 comes back and not 0 or a failure. The caller has to expect
    // a text that overflows at that size.
    EXPECT_EQ(FitFontSize(surface, FontDescription{}, "long text", 100, 0, 0).Size, 1);
    EXPECT_EQ(surface.FontSize(), 1);
}

TEST(FitFontSize, NeedsAHandfulOfMeasurements) {
    FakeSurface surface;
    surface.measurements = 0;
    FitFontSize(surface, FontDescription{}, "CE2-CM1 Mme Ru\xEBl", 100, 119, 886);
    // Going down from 99 one point at a time could take far more measurements than this, so the
    // bound fails if the search falls back to single steps.
    EXPECT_LE(surface.measurements, 12);
}

TEST(DrawLabel, PrintedLabelWithEachLineFittedOnItsOwn) {
    FakeSurface surface;
    LineSettings lines;
    lines.LineFont[1].face = "Courier";
    const TextFrame frame =
        PrintedTextFrame(136, 136, 1122.0472412109375f, 654.3307495117188f, 23.622047424316406f);
    DrawLabel(surface, frame, {"A", "a much longer second line of text", "x"}, lines);
    ASSERT_EQ(surface.drawn.size(), 3u);
    // 254 is the frame's 136 plus the margin of 118, and 119 is the top of slot 4. At 1.2 dots a
    // point, 99 points are 118.8 dots high, just within the limit of 119.
    EXPECT_EQ(surface.drawn[0], (FakeSurface::Drawn{254, 136 + 119, "A", 99, "Arial"}));
    EXPECT_EQ(surface.drawn[1].y, 136 + 268);
    EXPECT_EQ(surface.drawn[1].face, "Courier");
    EXPECT_LT(surface.drawn[1].size, 99);
    EXPECT_EQ(surface.drawn[2].y, 136 + 416);

    // The surface keeps adding to its list, so it is emptied for the indexes below to start at 0
    // again.
    surface.drawn.clear();
    lines.ShowLine2 = false; // line 2 is neither fitted nor drawn
    lines.Alignment = kAlignRight;
    DrawLabel(surface, PreviewTextFrame(326, 190), {"A", "B", "C"}, lines);
    ASSERT_EQ(surface.drawn.size(), 2u);
    EXPECT_EQ(surface.drawn[0].size, 29); // 29 x 1.2 reaches the limit of 35
    // Right edge 326, less the margin of 10, less the 15 dots that "A" takes at 29 points.
    EXPECT_EQ(surface.drawn[0].x, 326 - 10 - 15);
    EXPECT_EQ(surface.drawn[0].y, LineTop(190, 6));
    EXPECT_EQ(surface.drawn[1].text, "C");
    EXPECT_EQ(surface.drawn[1].y, LineTop(190, 13));
}

TEST(DrawLabel, OnlyALineThatLeavesTheCellIsClippedToIt) {
    FakeSurface surface;
    // 213 dots of text width in a cell of 449: in the fake metrics a byte is
    // one dot wide at 1 and 2 points.
    const TextFrame frame = PrintedTextFrame(685, 891, 448.8189f, 654.3307f, 23.622047f);
    // Stops the test if the limit changes, because the lengths below are chosen around 213.
    ASSERT_EQ(frame.WidthLimit, 213);
    const FakeSurface::Clip cell{685, 891, 685 + 449, 891 + 654};
    const struct {
        int32_t alignment;
        std::size_t length;
        int32_t size;
        bool clipped;
    } cases[] = {
        {kAlignLeft, 200, 2, false},  // fits
        {kAlignLeft, 250, 1, false},  // fits at no size, and still ends inside the cell
        {kAlignLeft, 400, 1, true},   // runs over the right edge
        {kAlignCentre, 500, 1, true}, // over both edges
        {kAlignRight, 500, 1, true},  // over the left edge
    };
    // From the left, text starts at 685 + 118 = 803. 250 bytes end at 1053, inside the cell's edge
    // at 1134 although over the width limit, while 400 end at 1203 and pass it. Centred, 500 bytes
    // start 25 dots before the cell.
    for (const auto& c : cases) {
        // A new surface for each case, as clips and drawn lines would otherwise add up.
        surface = FakeSurface{};
        LineSettings lines;
        lines.Alignment = c.alignment;
        DrawLabel(surface, frame, {"DUPONT Jean", std::string(c.length, 'x'), "59000 LILLE"},
                  lines);
        ASSERT_EQ(surface.drawn.size(), 3u);
        EXPECT_EQ(surface.drawn[1].size, c.size) << c.length;
        // Only the middle line is drawn under a clip; the short lines before and after it must not
        // inherit one.
        EXPECT_EQ(surface.clipsAtText, (std::vector<int>{0, c.clipped ? 1 : 0, 0}))
            << c.alignment << " " << c.length;
        EXPECT_EQ(surface.clips, c.clipped ? std::vector<FakeSurface::Clip>{cell}
                                           : std::vector<FakeSurface::Clip>{});
        // Each clip opened must be closed again, or it would cut what is drawn next.
        EXPECT_EQ(surface.openClips, 0);
    }

    // A preview too narrow for any text: its image is the cell.
    surface = FakeSurface{};
    // 8 dots less two margins of 10 leave a negative width, so each line ends up at 1 point and
    // starts at 10, already past the edge of 8.
    DrawLabel(surface, PreviewTextFrame(8, 190), {"A", "B", "C"}, LineSettings{});
    EXPECT_EQ(surface.clipsAtText, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(surface.clips[0], (FakeSurface::Clip{0, 0, 8, 190}));
}

TEST(MeasureLineBoxes, EachDrawnLineWhereDrawLabelPutsItCutAtTheCell) {
    const TextFrame frame = PrintedTextFrame(685, 891, 448.8189f, 654.3307f, 23.622047f);
    LineSettings lines;
    lines.ShowLine2 = false;
    lines.Alignment = kAlignCentre;
    const LabelLines texts = {"DUPONT Jean", "not drawn", std::string(500, 'x')};
    FakeSurface measuring;
    const LabelBoxes boxes = MeasureLineBoxes(measuring, frame, texts, lines);
    // A surface of its own, so that the check at the end can show that measuring draws nothing.
    FakeSurface drawing;
    DrawLabel(drawing, frame, texts, lines);
    ASSERT_EQ(drawing.drawn.size(), 2u);
    ASSERT_TRUE(boxes[0].has_value());
    EXPECT_EQ(boxes[0]->Left, drawing.drawn[0].x);
    EXPECT_EQ(boxes[0]->Top, drawing.drawn[0].y);
    EXPECT_GT(boxes[0]->Right, boxes[0]->Left);
    EXPECT_FALSE(boxes[1].has_value());
    // 500 bytes at 1 point pass both edges of the cell: the box is the cell's width.
    ASSERT_TRUE(boxes[2].has_value());
    EXPECT_EQ(boxes[2]->Left, 685);
    EXPECT_EQ(boxes[2]->Right, 685 + 449);
    EXPECT_EQ(boxes[2]->Top, drawing.drawn[1].y);
    EXPECT_TRUE(drawing.drawn.size() == 2 && measuring.drawn.empty());
}

TEST(ManyLines, EachLineOfACellTakesItsShareOfTheLabel) {
    const TextFrame frame = PrintedTextFrame(100, 200, 1122.0472f, 654.3307f, 23.622047f);
    // A parts value of 0 marks the case that keeps the ordinary slots. Otherwise n lines take 5n +
    // 7 shares: four above, four for each line, one between lines and four below, so 27 for four
    // lines and 42 for seven.
    const struct {
        const char* what;
        LabelLines texts;
        bool showLine2, showLine3;
        std::vector<Text> drawn;
        int32_t parts; // the shares of the frame height
    } cases[] = {
        {"two address lines", {"A", "B\nC", "D"}, true, true, {"A", "B", "C", "D"}, 27},
        {"four address lines and a country",
         {"A", "B\nC\nD\nE", "F\nG"},
         true,
         true,
         {"A", "B", "C", "D", "E", "F", "G"},
         42},
        {"five address lines",
         {"A", "1\n2\n3\n4\n5", "F"},
         true,
         true,
         {"A", "1", "2", "3", "4", "5", "F"},
         42},
        {"without line 3, three lines as three always were",
         {"A", "B\nC", "D"},
         true,
         false,
         {"A", "B", "C"},
         22},
        {"a hidden line's breaks count for nothing",
         {"A", "B\nC", "D"},
         false,
         true,
         {"A", "D"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineSettings lines;
        lines.ShowLine2 = c.showLine2;
        lines.ShowLine3 = c.showLine3;
        FakeSurface surface;
        DrawLabel(surface, frame, c.texts, lines);
        std::vector<Text> drawn;
        for (const FakeSurface::Drawn& line : surface.drawn) {
            drawn.push_back(line.text);
        }
        EXPECT_EQ(drawn, c.drawn);
        if (c.parts == 0) {
            ASSERT_EQ(surface.drawn.size(), 2u);
            EXPECT_EQ(surface.drawn[1].y, 200 + LineTop(frame.H, 13));
            continue;
        }
        ASSERT_EQ(ManyLinesParts(static_cast<int32_t>(c.drawn.size())), c.parts);
        const Extended part = frame.H / c.parts;
        for (std::size_t i = 0; i < surface.drawn.size(); ++i) {
            // Four lines in a height of 654.33 have shares of 24.23 dots, so they start at shares
            // 4, 9, 14 and 19: 97, 218, 339 and 460 dots down. The product is rounded once; adding
            // up rounded shares would drift.
            EXPECT_EQ(surface.drawn[i].y, 200 + Round(part * static_cast<Extended>(4 + 5 * i)));
            // Each fits four shares high: 1.2 units of height a point.
            EXPECT_LE(std::ceil(surface.drawn[i].size * 1.2), Round(part * 4));
        }
        // Measured and drawn alike, one entry a line.
        FakeSurface measuring;
        const FittedLabel fitted = FitLabel(measuring, frame, c.texts, lines);
        EXPECT_EQ(fitted.size(), c.drawn.size());
        EXPECT_EQ(LaidOutTexts(c.texts, lines), c.drawn);
        FakeSurface replay;
        // Sizes fitted on one surface are drawn on another that has measured nothing, and must
        // give the same lines as DrawLabel, which does both at once.
        DrawFittedLabel(replay, frame, c.texts, lines, fitted);
        EXPECT_EQ(replay.drawn, surface.drawn);
    }
}

TEST(ManyLines, ThreeLinesWithoutBreaksKeepTheirSlots) {
    LineSettings lines;
    lines.ShowLine2 = false;
    EXPECT_EQ(LaidOutTexts({"A", "B", "C"}, lines), (std::vector<Text>{"A", "", "C"}));
    const TextFrame frame = PreviewTextFrame(326, 190);
    FakeSurface surface;
    EXPECT_EQ(MeasureLabel(surface, frame, {"A", "B", "C"}, lines).size(), 3u);
}

} // namespace
