#pragma once

// The sheet geometry: an A4 portrait sheet of Columns x Rows labels between
// four margins. Drawing the labels is left to LabelRule.h, choosing and
// keeping the settings to the print configuration.

#include <cstdint>

constexpr int32_t kSheetWidthMm = 210;
constexpr int32_t kSheetHeightMm = 297;

// The sheet set-up at start and for whatever a profile lacks.
constexpr int32_t kInitialMargin = 10; // mm, each of the four
constexpr int32_t kInitialColumns = 4;
constexpr int32_t kInitialRows = 10;

struct LabelLayoutRecord {
    int32_t MarginLeft = 0;
    int32_t MarginRight = 0;
    int32_t MarginTop = 0;
    int32_t MarginBottom = 0;
    int32_t Columns = 0;
    int32_t Rows = 0;
    float LabelWidth = 0; // mm
    float LabelHeight = 0;
    bool operator==(const LabelLayoutRecord&) const = default;
};

enum : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// Derives LabelWidth and LabelHeight from the margins and the grid.
void DeriveLabelSize(LabelLayoutRecord& layout);

// A layout from margins and grid, sizes derived.
LabelLayoutRecord MakeLabelLayout(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                  int32_t columns, int32_t rows);

// The initial settings: every margin kInitialMargin, a grid of kInitialColumns
// across and kInitialRows down.
LabelLayoutRecord InitialLabelLayout();

// Whether the margins leave the labels room: a positive width and height.
// Where they do not, nothing is drawn, clicked or printed on the sheet.
inline bool LabelsHaveSize(const LabelLayoutRecord& layout) {
    return layout.LabelWidth > 0 && layout.LabelHeight > 0;
}

inline int32_t LabelsPerSheet(const LabelLayoutRecord& layout) {
    return layout.Columns * layout.Rows;
}
inline int32_t LabelColumn(const LabelLayoutRecord& layout, int32_t index) {
    return index % layout.Columns;
}
inline int32_t LabelRow(const LabelLayoutRecord& layout, int32_t index) {
    return index / layout.Columns;
}
