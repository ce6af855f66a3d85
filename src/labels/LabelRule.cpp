// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelRule.h"

#include <algorithm>

#include "extraction/AddressLines.h"
#include "labels/LabelLayout.h"
#include "platform/core/Numbers.h"

int32_t LineTop(Extended h, int32_t slot) {
    return Round(h / 22 * slot);
}

int32_t ManyLinesParts(int32_t n) {
    return 5 * n + 7;
}

TextFrame PrintedTextFrame(int32_t x0, int32_t y0, float w, float h, float dotsPerMmX) {
    TextFrame frame;
    frame.X0 = x0;
    frame.Y0 = y0;
    frame.H = h;
    frame.StartSize = 100;
    frame.HeightLimit = LineTop(h, 4); // four 22nds, like a slot
    frame.WidthLimit =
        Round(static_cast<Extended>(w) - Round(10 * static_cast<Extended>(dotsPerMmX)));
    frame.LeftX = Round(5 * static_cast<Extended>(dotsPerMmX));
    frame.RightEdge = Round(w - 5 * static_cast<Extended>(dotsPerMmX));
    frame.CentreWidth = Round(w);
    frame.CellLeft = x0;
    frame.CellTop = y0;
    frame.CellRight = x0 + frame.CentreWidth;
    frame.CellBottom = y0 + Round(h);
    return frame;
}

TextFrame PreviewTextFrame(int32_t width, int32_t height) {
    TextFrame frame;
    frame.H = height;
    frame.StartSize = 50;
    frame.HeightLimit = LineTop(height, 4);
    frame.WidthLimit = width - 20;
    frame.LeftX = 10;
    frame.RightEdge = width - 10;
    frame.CentreWidth = width;
    frame.CellRight = width;
    frame.CellBottom = height;
    return frame;
}

std::array<int32_t, 3> LineSlots(bool showLine2, bool showLine3) {
    if (showLine2 && showLine3) {
        return {4, 9, 14};
    }
    if (showLine2) {
        return {6, 13, -1};
    }
    if (showLine3) {
        return {6, -1, 13};
    }
    return {9, -1, -1};
}

namespace {

// The size below which the limit that measured broke would hold, if the
// metric were proportional to the size; at least 1.
int32_t ProportionalGuess(int32_t measured, int32_t size, int32_t limit) {
    if (measured <= 0 || limit <= 0) {
        return 1;
    }
    return std::max(1, static_cast<int32_t>(static_cast<Extended>(size) * limit / measured));
}

// The largest size from 1 to top at which fits(size) holds, 0 when none, for
// a fits that holds below some size and not above it. probe is where to look
// first; guess(size) gives, from a size that does not fit, where to look
// next. Each size that fits is followed by a larger one, and a bisection
// closes what is left.
template <typename Fits, typename Guess>
int32_t LargestFittingSize(int32_t top, int32_t probe, Fits fits, Guess guess) {
    int32_t good = 0;      // fits (0: no size known to fit yet)
    int32_t bad = top + 1; // does not fit
    probe = std::clamp(probe, 1, top);
    for (int32_t up = 1; probe > good && probe < bad;) {
        if (fits(probe)) {
            good = probe;
            probe = good + up;
            up *= 2;
        } else {
            bad = probe;
            probe = std::min(guess(probe), bad - 1);
            up = 1;
        }
    }
    while (bad - good > 1) {
        const int32_t middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

// The rule is "from the start size down, one point at a time, take the first
// size at which the height fits and then the width". Since a text's height
// and width never grow when the size falls, whether a size fits is true
// below some size and false above it, so that size can be found with a
// handful of measurements. The heights come first: a text's height is its
// font's at that size, which the surface knows once asked, and every size
// below the largest one whose height fits has a height that fits too. Then
// the widths below it, starting where the surface's quick guess of the width
// puts the answer, so that most lines are measured across at one or two
// sizes, one of which is the size drawn.
FittedLine FitFontSize(DrawingSurface& surface, const FontDescription& font, const Text& text,
                       int32_t startSize, int32_t heightLimit, int32_t widthLimit) {
    surface.AssignFont(font);
    const auto atOnePoint = [&] {
        // Nothing fits: the line is drawn at 1 point.
        surface.SetFontSize(1);
        const int32_t height = surface.TextHeight(text);
        return FittedLine{1, surface.TextWidth(text), height};
    };
    const int32_t top = std::max(startSize - 1, 1);
    int32_t height = 0;
    const int32_t tallest = LargestFittingSize(
        top, top,
        [&](int32_t size) {
            surface.SetFontSize(size);
            height = surface.TextHeight(text);
            return height <= heightLimit;
        },
        [&](int32_t size) { return ProportionalGuess(height, size, heightLimit); });
    if (tallest == 0) {
        return atOnePoint();
    }
    surface.SetFontSize(tallest);
    const int32_t guessed = surface.TextWidthGuess(text);
    const int32_t first =
        guessed <= widthLimit ? tallest : ProportionalGuess(guessed, tallest, widthLimit);
    int32_t width = 0;
    FittedLine fitted{0, 0, 0};
    const int32_t size = LargestFittingSize(
        tallest, first,
        [&](int32_t size) {
            surface.SetFontSize(size);
            width = surface.TextWidth(text);
            if (width > widthLimit) {
                return false;
            }
            fitted = {size, width, 0};
            return true;
        },
        [&](int32_t size) { return ProportionalGuess(width, size, widthLimit); });
    if (size == 0) {
        return atOnePoint();
    }
    surface.SetFontSize(size);
    fitted.Height = surface.TextHeight(text);
    return fitted;
}

int32_t LineX(const TextFrame& frame, int32_t alignment, int32_t w) {
    switch (alignment) {
    case kAlignCentre:
        return frame.X0 + Div(frame.CentreWidth - w, 2);
    case kAlignRight:
        return frame.X0 + frame.RightEdge - w;
    default:
        return frame.X0 + frame.LeftX;
    }
}

namespace {

// One line of a label as the rule lays it out: its text, the line font it
// takes, the top of its cell from the frame's top and its height limit.
struct Slot {
    bool drawn = false;
    Text text;
    std::size_t font = 0;
    int32_t top = 0;
    int32_t heightLimit = 0;
};

bool IsDrawn(const LineSettings& lines, std::size_t line) {
    return line == 0 || (line == 1 && lines.ShowLine2) || (line == 2 && lines.ShowLine3);
}

// The three lines in their slots; or, when a line drawn holds line breaks,
// each of its lines in a share of the frame of its own (ManyLinesParts).
std::vector<Slot> Arrange(const TextFrame& frame, const LabelLines& texts,
                          const LineSettings& lines) {
    bool broken = false;
    for (std::size_t line = 0; line < 3; ++line) {
        broken |= IsDrawn(lines, line) && texts[line].find('\n') != Text::npos;
    }
    std::vector<Slot> slots;
    if (!broken) {
        const std::array<int32_t, 3> k = LineSlots(lines.ShowLine2, lines.ShowLine3);
        for (std::size_t line = 0; line < 3; ++line) {
            Slot& slot = slots.emplace_back();
            if (k[line] >= 0) {
                slot = {true, texts[line], line, LineTop(frame.H, k[line]), frame.HeightLimit};
            }
        }
        return slots;
    }
    for (std::size_t line = 0; line < 3; ++line) {
        if (IsDrawn(lines, line)) {
            for (Text& text : CellLines(texts[line])) {
                slots.push_back({true, std::move(text), line, 0, 0});
            }
        }
    }
    const Extended part = frame.H / ManyLinesParts(static_cast<int32_t>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].top = Round(part * static_cast<Extended>(4 + 5 * i));
        slots[i].heightLimit = Round(part * 4);
    }
    return slots;
}

FontDescription LineFontOf(const LineSettings& lines, const Slot& slot) {
    FontDescription font = lines.LineFont[slot.font];
    if (lines.PostalNorm) {
        font.bold = font.italic = font.underline = font.strikeOut = false;
    }
    return font;
}

int32_t AlignmentOf(const LineSettings& lines) {
    return lines.PostalNorm ? kAlignLeft : lines.Alignment;
}

// One line fitted and placed in the frame, as it is drawn.
struct PlacedLine {
    FittedLine fitted;
    int32_t x;
    int32_t y;
    bool inside; // within the label's cell
};

PlacedLine Place(const TextFrame& frame, const FittedLine& fitted, int32_t top, int32_t alignment) {
    const int32_t x = LineX(frame, alignment, fitted.Width);
    const int32_t y = frame.Y0 + top;
    const bool inside = x >= frame.CellLeft && y >= frame.CellTop &&
                        x + fitted.Width <= frame.CellRight &&
                        y + fitted.Height <= frame.CellBottom;
    return {fitted, x, y, inside};
}

int32_t NormSize(const TextFrame& frame, int32_t points) {
    return std::max(1, Round(frame.PointScale * points));
}

// The postal norm's one size: the smallest the lines need, at most 12
// points, and at least 9 while every line fits across at 9.
FittedLabel FitNormSizes(DrawingSurface& surface, const TextFrame& frame,
                         const std::vector<Slot>& slots, const LineSettings& lines) {
    const int32_t smallest = NormSize(frame, kNormSmallestSize);
    const int32_t largest = NormSize(frame, kNormLargestSize);
    int32_t size = largest;
    bool fitsAtSmallest = true;
    for (const Slot& slot : slots) {
        if (!slot.drawn) {
            continue;
        }
        const FontDescription font = LineFontOf(lines, slot);
        size = std::min(size, FitFontSize(surface, font, slot.text, largest + 1, slot.heightLimit,
                                          frame.WidthLimit)
                                  .Size);
        surface.SetFontSize(smallest);
        fitsAtSmallest &= surface.TextWidth(slot.text) <= frame.WidthLimit;
    }
    if (size < smallest && fitsAtSmallest) {
        size = smallest;
    }
    FittedLabel fitted(slots.size(), FittedLine{0, 0, 0});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].drawn) {
            surface.AssignFont(LineFontOf(lines, slots[i]));
            surface.SetFontSize(size);
            fitted[i] = {size, surface.TextWidth(slots[i].text), surface.TextHeight(slots[i].text),
                         0};
        }
    }
    return fitted;
}

FittedLabel Fit(DrawingSurface& surface, const TextFrame& frame, const std::vector<Slot>& slots,
                const LineSettings& lines) {
    FittedLabel fitted(slots.size(), FittedLine{0, 0, 0});
    if (lines.PostalNorm) {
        fitted = FitNormSizes(surface, frame, slots, lines);
    } else {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].drawn) {
                fitted[i] = FitFontSize(surface, LineFontOf(lines, slots[i]), slots[i].text,
                                        frame.StartSize, slots[i].heightLimit, frame.WidthLimit);
            }
        }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        fitted[i].Top = slots[i].top;
    }
    return fitted;
}

void DrawPlacedLine(DrawingSurface& surface, const TextFrame& frame, const PlacedLine& placed,
                    const Text& text) {
    // Only a line whose cell leaves the label's is clipped, so that the
    // labels that fit are drawn exactly as they always were.
    if (placed.inside) {
        surface.TextOut(placed.x, placed.y, text);
        return;
    }
    surface.PushClip(frame.CellLeft, frame.CellTop, frame.CellRight, frame.CellBottom);
    surface.TextOut(placed.x, placed.y, text);
    surface.PopClip();
}

} // namespace

std::vector<Text> LaidOutTexts(const LabelLines& texts, const LineSettings& lines) {
    std::vector<Text> laidOut;
    for (Slot& slot : Arrange(TextFrame{}, texts, lines)) {
        laidOut.push_back(slot.drawn ? std::move(slot.text) : Text());
    }
    return laidOut;
}

void DrawLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
               const LineSettings& lines) {
    const std::vector<Slot> slots = Arrange(frame, texts, lines);
    if (lines.PostalNorm) {
        DrawFittedLabel(surface, frame, texts, lines, Fit(surface, frame, slots, lines));
        return;
    }
    // Each line is drawn as soon as it is fitted, at the size the fit left.
    for (const Slot& slot : slots) {
        if (slot.drawn) {
            const FittedLine fitted =
                FitFontSize(surface, LineFontOf(lines, slot), slot.text, frame.StartSize,
                            slot.heightLimit, frame.WidthLimit);
            DrawPlacedLine(surface, frame, Place(frame, fitted, slot.top, AlignmentOf(lines)),
                           slot.text);
        }
    }
}

FittedLabel FitLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines) {
    return Fit(surface, frame, Arrange(frame, texts, lines), lines);
}

void DrawFittedLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines, const FittedLabel& fitted) {
    const std::vector<Slot> slots = Arrange(frame, texts, lines);
    for (std::size_t i = 0; i < slots.size() && i < fitted.size(); ++i) {
        if (!slots[i].drawn) {
            continue;
        }
        surface.AssignFont(LineFontOf(lines, slots[i]));
        surface.SetFontSize(fitted[i].Size);
        DrawPlacedLine(surface, frame, Place(frame, fitted[i], fitted[i].Top, AlignmentOf(lines)),
                       slots[i].text);
    }
}

LabelOutcome FittedOutcome(const TextFrame& frame, const LineSettings& lines,
                           const FittedLabel& fitted) {
    LabelOutcome outcome(fitted.size());
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        if (fitted[i].Size > 0) {
            const PlacedLine placed = Place(frame, fitted[i], fitted[i].Top, AlignmentOf(lines));
            outcome[i] = {true, fitted[i].Size, !placed.inside};
        }
    }
    return outcome;
}

LabelOutcome MeasureLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                          const LineSettings& lines) {
    return FittedOutcome(frame, lines, FitLabel(surface, frame, texts, lines));
}

LabelBoxes FittedLineBoxes(const TextFrame& frame, const LineSettings& lines,
                           const FittedLabel& fitted) {
    LabelBoxes boxes(fitted.size());
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        if (fitted[i].Size <= 0) {
            continue;
        }
        const PlacedLine placed = Place(frame, fitted[i], fitted[i].Top, AlignmentOf(lines));
        // A line that leaves the label's cell is cut at its edges.
        boxes[i] = LineBox{std::max(placed.x, frame.CellLeft), std::max(placed.y, frame.CellTop),
                           std::min(placed.x + placed.fitted.Width, frame.CellRight),
                           std::min(placed.y + placed.fitted.Height, frame.CellBottom)};
    }
    return boxes;
}

LabelBoxes MeasureLineBoxes(DrawingSurface& surface, const TextFrame& frame,
                            const LabelLines& texts, const LineSettings& lines) {
    return FittedLineBoxes(frame, lines, FitLabel(surface, frame, texts, lines));
}
