// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rule that lays out the lines of one label inside a frame: which lines,
// their slots, the largest size at which each fits, and where it starts. The
// printed label and the label preview differ only in their TextFrame.
// Choosing the frame's place on a page is left to the print job.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "extraction/Extraction.h"
#include "platform/core/DrawingSurface.h"
#include "platform/core/Font.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

// The three lines of a label (LetterTexts.h composes them from a person).
// Line 2, the address, may hold line breaks
// ("\n"), and so may line 3, to add the country: each of its lines is then
// a line of the label, in the font of the line it is part of.
using LabelLines = std::array<Text, 3>;

struct LineSettings {
    bool ShowLine2 = true;
    bool ShowLine3 = true;
    int32_t Alignment = 0; // TextAlignment
    std::array<FontDescription, 3> LineFont;
    // The postal norm: one size for every line, from 9 to 12 points, the
    // lines left aligned and without style (PostalNorm.h has its texts).
    bool PostalNorm = false;
    bool operator==(const LineSettings&) const = default;
};

// The box the lines are laid out in, in the surface's units.
struct TextFrame {
    int32_t X0 = 0;
    int32_t Y0 = 0;
    Extended H = 0; // frame height
    int32_t StartSize = 0;
    int32_t HeightLimit = 0;
    int32_t WidthLimit = 0;
    int32_t LeftX = 0;       // x of a left-aligned line, from X0
    int32_t RightEdge = 0;   // a right-aligned line ends here, from X0
    int32_t CentreWidth = 0; // a centred line starts at (CentreWidth - w) div 2
    // The label's cell on the surface, right and bottom excluded: nothing of
    // the label is drawn outside it.
    int32_t CellLeft = 0;
    int32_t CellTop = 0;
    int32_t CellRight = 0;
    int32_t CellBottom = 0;
    // The surface's points to a point on paper: the preview, which
    // magnifies the label, sets it so that the postal norm's sizes are the
    // paper's.
    Extended PointScale = 1;
};

// A printed label: W and H in dots (single precision), dotsPerMmX across.
TextFrame PrintedTextFrame(int32_t x0, int32_t y0, float w, float h, float dotsPerMmX);
// The magnified label preview, an image of width x height pixels.
TextFrame PreviewTextFrame(int32_t width, int32_t height);

// The LineSlot k of each line (in 22nds of the frame height), -1 for a line
// that is not drawn.
std::array<int32_t, 3> LineSlots(bool showLine2, bool showLine3);

// Top of a line's cell, from the frame's top.
int32_t LineTop(Extended h, int32_t slot);

// A label of n lines (n of 3 or more, its lines holding line breaks) shares
// the frame height out in 5n + 7 equal shares: line i runs from share
// 4 + 5i to share 8 + 5i, four shares high, as three lines take their 22nds.
int32_t ManyLinesParts(int32_t n);

// The smallest and largest sizes of the postal norm, in points on paper.
constexpr int32_t kNormSmallestSize = 9;
constexpr int32_t kNormLargestSize = 12;

// The text of each line as the rule lays them out, at the index of its
// FittedLabel, LabelOutcome and LabelBoxes entries: the three lines, or,
// when a line drawn holds line breaks, each line drawn; a line that is not
// drawn is empty.
std::vector<Text> LaidOutTexts(const LabelLines& texts, const LineSettings& lines);

struct FittedLine {
    int32_t Size;
    int32_t Width; // of the text at that size
    int32_t Height;
    int32_t Top = 0; // of its cell from the frame's top, once the label is laid out
};

// Leaves the surface's font at the largest size below startSize at which the
// text is at most heightLimit high and widthLimit wide; at 1 point when none
// fits. Returns that size and the text's width and height there.
FittedLine FitFontSize(DrawingSurface& surface, const FontDescription& font, const Text& text,
                       int32_t startSize, int32_t heightLimit, int32_t widthLimit);

// x of a line of width w fitted in the frame.
int32_t LineX(const TextFrame& frame, int32_t alignment, int32_t w);

// A line that would pass the edges of the label's cell, which only one that
// fits at no size can, is cut at those edges; the others are drawn whole.
void DrawLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
               const LineSettings& lines);

// Each line of a label as DrawLabel fits it (LaidOutTexts); a line that is
// not drawn has size 0.
using FittedLabel = std::vector<FittedLine>;
FittedLabel FitLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines);

// Draws a label as DrawLabel does, at the sizes fitted on a surface of the
// same resolution, without measuring anything again. The frame may stand
// elsewhere on the page: the lines keep their places within it.
void DrawFittedLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines, const FittedLabel& fitted);

// How DrawLabel draws one line: not at all, or at a size, whole or cut.
struct LineOutcome {
    bool Drawn = false;
    int32_t Size = 0; // points
    bool Cut = false; // passes the label's cell and is cut at its edges
    bool operator==(const LineOutcome&) const = default;
};
using LabelOutcome = std::vector<LineOutcome>; // as LaidOutTexts

// What DrawLabel would do with each line, measured on surface without
// drawing anything.
LabelOutcome MeasureLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                          const LineSettings& lines);
// The same from the lines already fitted in frame.
LabelOutcome FittedOutcome(const TextFrame& frame, const LineSettings& lines,
                           const FittedLabel& fitted);

// Where DrawLabel draws a line's text: its cell (the text's width by its
// height), within the label's cell, right and bottom excluded.
struct LineBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const LineBox&) const = default;
};
using LabelBoxes = std::vector<std::optional<LineBox>>; // as LaidOutTexts

// The box of each line DrawLabel would draw, measured on surface without
// drawing anything; nothing for a line it does not draw.
LabelBoxes MeasureLineBoxes(DrawingSurface& surface, const TextFrame& frame,
                            const LabelLines& texts, const LineSettings& lines);
// The same from the lines already fitted in frame.
LabelBoxes FittedLineBoxes(const TextFrame& frame, const LineSettings& lines,
                           const FittedLabel& fitted);
