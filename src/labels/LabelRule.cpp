#include "labels/LabelRule.h"

#include <algorithm>

#include "labels/LabelLayout.h"
#include "platform/core/Numbers.h"

LabelLines LabelTexts(const Extraction& extraction, int32_t row) {
    const ColumnMapRecord& columns = extraction.ColumnMap;
    const Record& person = extraction.PersonTable[static_cast<std::size_t>(row)];
    LabelLines lines;
    lines[0] = PersonName(columns, person);
    lines[1] = FieldAt(person, columns.Line2Column);
    lines[2] = FieldAt(person, columns.Line3Column);
    if (columns.Line3SuffixColumn != -1) {
        lines[2] += " " + FieldAt(person, columns.Line3SuffixColumn);
    }
    return lines;
}

int32_t LineTop(Extended h, int32_t slot) {
    return Round(h / 22 * slot);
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

// One line fitted and placed in the frame, as it is drawn.
struct PlacedLine {
    FittedLine fitted;
    int32_t x;
    int32_t y;
    bool inside; // within the label's cell
};

PlacedLine Place(const TextFrame& frame, const FittedLine& fitted, int32_t slot,
                 int32_t alignment) {
    const int32_t x = LineX(frame, alignment, fitted.Width);
    const int32_t y = frame.Y0 + LineTop(frame.H, slot);
    const bool inside = x >= frame.CellLeft && y >= frame.CellTop &&
                        x + fitted.Width <= frame.CellRight &&
                        y + fitted.Height <= frame.CellBottom;
    return {fitted, x, y, inside};
}

FittedLine FitLine(DrawingSurface& surface, const TextFrame& frame, const Text& text,
                   const FontDescription& font) {
    return FitFontSize(surface, font, text, frame.StartSize, frame.HeightLimit, frame.WidthLimit);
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

void DrawLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
               const LineSettings& lines) {
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] < 0) {
            continue;
        }
        const FittedLine fitted = FitLine(surface, frame, texts[line], lines.LineFont[line]);
        DrawPlacedLine(surface, frame, Place(frame, fitted, slots[line], lines.Alignment),
                       texts[line]);
    }
}

FittedLabel FitLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines) {
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    FittedLabel fitted{};
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] >= 0) {
            fitted[line] = FitLine(surface, frame, texts[line], lines.LineFont[line]);
        }
    }
    return fitted;
}

void DrawFittedLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
                     const LineSettings& lines, const FittedLabel& fitted) {
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] < 0) {
            continue;
        }
        surface.AssignFont(lines.LineFont[line]);
        surface.SetFontSize(fitted[line].Size);
        DrawPlacedLine(surface, frame, Place(frame, fitted[line], slots[line], lines.Alignment),
                       texts[line]);
    }
}

LabelOutcome FittedOutcome(const TextFrame& frame, const LineSettings& lines,
                           const FittedLabel& fitted) {
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    LabelOutcome outcome;
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] >= 0) {
            const PlacedLine placed = Place(frame, fitted[line], slots[line], lines.Alignment);
            outcome[line] = {true, fitted[line].Size, !placed.inside};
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
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    LabelBoxes boxes;
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] < 0) {
            continue;
        }
        const PlacedLine placed = Place(frame, fitted[line], slots[line], lines.Alignment);
        // A line that leaves the label's cell is cut at its edges.
        boxes[line] = LineBox{std::max(placed.x, frame.CellLeft), std::max(placed.y, frame.CellTop),
                              std::min(placed.x + placed.fitted.Width, frame.CellRight),
                              std::min(placed.y + placed.fitted.Height, frame.CellBottom)};
    }
    return boxes;
}

LabelBoxes MeasureLineBoxes(DrawingSurface& surface, const TextFrame& frame,
                            const LabelLines& texts, const LineSettings& lines) {
    return FittedLineBoxes(frame, lines, FitLabel(surface, frame, texts, lines));
}
