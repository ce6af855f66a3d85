// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings read of the print configuration: the margins as whole numbers
// read from their texts, the grid as its up-downs hold it, and the label size
// derived from both. Taking the texts and positions from the controls is left
// to the window.

#include <array>
#include <cstdint>
#include <string_view>

#include "labels/LabelLayout.h"
#include "platform/core/Text.h"

// The whole number that begins a margin text: blanks skipped, a sign, then
// decimal digits or, after "$", "x" or "0x" (either case), hexadecimal ones.
// A text that goes on after its digits, or has none, gives the digits read
// so far without their sign, 0 when there were none. Never fails.
int32_t MarginValue(std::string_view text);

// The layout of margin texts (left, right, top, bottom) and the grid.
LabelLayoutRecord ReadSettings(const std::array<Text, 4>& marginTexts, int32_t columns,
                               int32_t rows);
