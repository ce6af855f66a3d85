// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start label chosen by a click on the sheet preview, which draws the
// sheet at one pixel per millimetre. Catching the click is left to the window.

#include <cstdint>

#include "labels/LabelLayout.h"

// The index of the label under the point (x, y) in mm, the column and row
// quotients by the pitch truncated toward zero; current when the point is
// outside the grid by that rule, in a gap between labels, or the labels have
// no size.
int32_t StartLabelFromClick(const LabelLayoutRecord& layout, int32_t x, int32_t y, int32_t current);
