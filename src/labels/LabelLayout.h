// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet geometry: an A4 portrait sheet of Columns x Rows labels between
// four margins, with a gap between neighbouring labels or none. Drawing the
// labels is left to LabelRule.h, choosing and keeping the settings to the
// print configuration, the sheets sold by reference to SheetCatalogue.h.

#include <compare>
#include <cstdint>

constexpr int32_t kSheetWidthMm = 210;
constexpr int32_t kSheetHeightMm = 297;

// The sheet set-up at start and for whatever a profile lacks.
constexpr int32_t kInitialMargin = 10; // mm, each of the four
constexpr int32_t kInitialColumns = 4;
constexpr int32_t kInitialRows = 10;

// A length on the sheet, held in hundredths of a millimetre: a margin typed
// to the tenth and a maker's figure to the hundredth are both held exactly.
struct Length {
    int32_t Hundredths = 0;
    static constexpr Length Mm(int32_t mm) { return Length{mm * 100}; }
    auto operator<=>(const Length&) const = default;
};

struct LabelLayoutRecord {
    Length MarginLeft;
    Length MarginRight; // enters the label width only
    Length MarginTop;
    Length MarginBottom; // enters the label height only
    int32_t Columns = 0;
    int32_t Rows = 0;
    // Between neighbouring labels, across and down: none where they touch.
    Length GapX;
    Length GapY;
    // Derived, single precision, mm: the size of a label, and the distance
    // from one label's left (top) edge to the next one's.
    float LabelWidth = 0;
    float LabelHeight = 0;
    float PitchX = 0;
    float PitchY = 0;
    bool operator==(const LabelLayoutRecord&) const = default;
};

enum : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// Derives the label size and pitch from the margins, the grid and the gaps:
// the room between the margins, less the gaps, shared among the labels.
void DeriveLabelSize(LabelLayoutRecord& layout);

// A sheet of touching labels from whole-millimetre margins and a grid.
LabelLayoutRecord MakeLabelLayout(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                  int32_t columns, int32_t rows);
// The same from margins and gaps of any length.
LabelLayoutRecord MakeSheetLayout(Length left, Length right, Length top, Length bottom,
                                  int32_t columns, int32_t rows, Length gapX = {},
                                  Length gapY = {});

// A sheet as a maker describes it: the size of its labels, the first one's
// left and top edges, and the pitch across and down.
struct SheetLabels {
    int32_t Columns = 0;
    int32_t Rows = 0;
    Length Width;
    Length Height;
    Length Left;
    Length Top;
    Length PitchX;
    Length PitchY;
    bool operator==(const SheetLabels&) const = default;
};
LabelLayoutRecord LayoutOfLabels(const SheetLabels& labels);

// The initial settings: every margin kInitialMargin, a grid of kInitialColumns
// across and kInitialRows down.
LabelLayoutRecord InitialLabelLayout();

// Whether the margins leave the labels room: a positive width and height.
// Where they do not, nothing is drawn, clicked or printed on the sheet.
inline bool LabelsHaveSize(const LabelLayoutRecord& layout) {
    return layout.LabelWidth > 0 && layout.LabelHeight > 0;
}

inline bool HasGaps(const LabelLayoutRecord& layout) {
    return layout.GapX.Hundredths != 0 || layout.GapY.Hundredths != 0;
}

// The whole millimetres nearest a length, halves to the even one.
int32_t NearestWholeMm(Length length);

inline int32_t LabelsPerSheet(const LabelLayoutRecord& layout) {
    return layout.Columns * layout.Rows;
}
inline int32_t LabelColumn(const LabelLayoutRecord& layout, int32_t index) {
    return index % layout.Columns;
}
inline int32_t LabelRow(const LabelLayoutRecord& layout, int32_t index) {
    return index / layout.Columns;
}
