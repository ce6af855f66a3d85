// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the two previews of the print configuration draw: the label cells of
// the sheet preview (one pixel per millimetre) and the size and place of the
// magnified label preview in its band at the foot of the window. Painting
// them is left to the window.

#include <cstdint>
#include <vector>

#include "labels/LabelLayout.h"
#include "platform/core/Numbers.h"

// The band of the label preview in the window's client area.
constexpr int32_t kLabelBandTop = 384;
constexpr int32_t kLabelBandWidth = 380;
constexpr int32_t kLabelBandHeight = 190;

// One label of the sheet preview, drawn as a rectangle whose outline runs
// along columns X1 and X2 - 1 and rows Y1 and Y2 - 1; a gap between labels
// shows between their rectangles.
struct SheetCell {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    bool Used = false; // before the start label: shaded
    bool operator==(const SheetCell&) const = default;
};

// The cells in label order, later ones drawn over earlier ones; none when the
// labels have no size.
std::vector<SheetCell> SheetPreviewCells(const LabelLayoutRecord& layout, int32_t startLabel);

struct LabelPreviewPlace {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Left = 0; // in the window's client area
    int32_t Top = 0;
    bool operator==(const LabelPreviewPlace&) const = default;
};

// The label's proportions filling the band, centred across the window's outer
// width and in the band's height; an empty place when the labels have no size.
LabelPreviewPlace PlaceLabelPreview(const LabelLayoutRecord& layout, int32_t windowOuterWidth);

// Whether a label preview of that size leaves room for any text inside its
// insets; a smaller one shows no text.
bool LabelPreviewHoldsText(int32_t width, int32_t height);

// How many of the preview surface's points stand for a point on paper: the
// preview of width pixels magnifies a label labelWidthMm wide drawn on a
// surface of dotsPerInch. The postal norm's sizes are taken so (TextFrame).
Extended PreviewPointScale(int32_t width, float labelWidthMm, int32_t dotsPerInch);
