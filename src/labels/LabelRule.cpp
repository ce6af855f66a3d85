#include "LabelRule.h"

#include "ExtractionTables.h"
#include "LabelLayout.h"
#include "Numbers.h"

LabelLines LabelTexts(int32_t row) {
    const Record& person = PersonTable[static_cast<std::size_t>(row)];
    LabelLines lines;
    lines[0] =
        FieldAt(person, ColumnMap.NameColumn) + " " + FieldAt(person, ColumnMap.FirstNameColumn);
    lines[1] = FieldAt(person, ColumnMap.Line2Column);
    lines[2] = FieldAt(person, ColumnMap.Line3Column);
    if (ColumnMap.Line3SuffixColumn != -1) {
        lines[2] += " " + FieldAt(person, ColumnMap.Line3SuffixColumn);
    }
    return lines;
}

int32_t HeightLimitOf(long double h) {
    return Round(h / 22 * 4);
}

int32_t LineTop(long double h, int32_t slot) {
    return Round(h / 22 * slot);
}

TextFrame PrintedTextFrame(int32_t x0, int32_t y0, float w, float h, float dotsPerMmX) {
    TextFrame frame;
    frame.X0 = x0;
    frame.Y0 = y0;
    frame.H = h;
    frame.StartSize = 100;
    frame.HeightLimit = HeightLimitOf(h);
    frame.WidthLimit = Round(w - Round(10 * static_cast<long double>(dotsPerMmX)));
    frame.LeftX = Round(5 * static_cast<long double>(dotsPerMmX));
    frame.RightEdge = Round(w - 5 * static_cast<long double>(dotsPerMmX));
    frame.CentreWidth = Round(w);
    return frame;
}

TextFrame PreviewTextFrame(int32_t width, int32_t height) {
    TextFrame frame;
    frame.H = height;
    frame.StartSize = 50;
    frame.HeightLimit = HeightLimitOf(height);
    frame.WidthLimit = width - 20;
    frame.LeftX = 10;
    frame.RightEdge = width - 10;
    frame.CentreWidth = width;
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

bool Fits(DrawingSurface& surface, const Text& text, int32_t size, int32_t heightLimit,
          int32_t widthLimit) {
    surface.SetFontSize(size);
    return surface.TextHeight(text) <= heightLimit && surface.TextWidth(text) <= widthLimit;
}

} // namespace

// The rule is "from the start size down, one point at a time, take the first
// size that fits". Since a text's height and width never grow when the size
// falls, whether a size fits is true below some size and false above it, so
// that size can be found with a handful of measurements: a guess from the
// proportions measured at the first size, then a bracket and a bisection.
int32_t FitFontSize(DrawingSurface& surface, const FontDescription& font, const Text& text,
                    int32_t startSize, int32_t heightLimit, int32_t widthLimit) {
    surface.AssignFont(font);
    const int32_t top = startSize - 1;
    if (top < 1) {
        surface.SetFontSize(1);
        return 1;
    }
    surface.SetFontSize(top);
    const int32_t height = surface.TextHeight(text);
    if (height <= heightLimit) {
        const int32_t width = surface.TextWidth(text);
        if (width <= widthLimit) {
            return top;
        }
    }

    // fits(good) holds or good is 1; fits(bad) fails; good < bad.
    int32_t bad = top;
    int32_t good = 1;
    long double guess = top;
    if (height > 0) {
        guess = std::min(guess, static_cast<long double>(top) * heightLimit / height);
    }
    const int32_t width = surface.TextWidth(text);
    if (width > 0) {
        guess = std::min(guess, static_cast<long double>(top) * widthLimit / width);
    }
    int32_t probe = static_cast<int32_t>(guess);
    probe = std::max(1, std::min(probe, top - 1));
    // Widen around the guess until the first size that fits is bracketed.
    for (int32_t step = 1;; step *= 2) {
        if (probe <= good) {
            break;
        }
        if (Fits(surface, text, probe, heightLimit, widthLimit)) {
            good = probe;
            probe = std::min(bad - 1, probe + step);
            if (probe <= good) {
                break;
            }
        } else {
            bad = probe;
            probe = std::max(good, probe - step);
        }
    }
    while (bad - good > 1) {
        const int32_t middle = good + (bad - good) / 2;
        if (Fits(surface, text, middle, heightLimit, widthLimit)) {
            good = middle;
        } else {
            bad = middle;
        }
    }
    surface.SetFontSize(good);
    return good;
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

void DrawLabel(DrawingSurface& surface, const TextFrame& frame, const LabelLines& texts,
               const LineSettings& lines) {
    const std::array<int32_t, 3> slots = LineSlots(lines.ShowLine2, lines.ShowLine3);
    for (std::size_t line = 0; line < 3; ++line) {
        if (slots[line] < 0) {
            continue;
        }
        const Text& text = texts[line];
        FitFontSize(surface, lines.LineFont[line], text, frame.StartSize, frame.HeightLimit,
                    frame.WidthLimit);
        const int32_t x = LineX(frame, lines.Alignment, surface.TextWidth(text));
        surface.TextOut(x, frame.Y0 + LineTop(frame.H, slots[line]), text);
    }
}
