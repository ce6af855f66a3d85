// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings read of the print configuration: the margins as numbers read
// from their texts, the grid as its up-downs hold it, and the label size
// derived from both. Taking the texts and positions from the controls is left
// to the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "labels/LabelLayout.h"
#include "platform/core/Text.h"

// The whole number that begins a margin text: blanks skipped, a sign, then
// decimal digits or, after "$", "x" or "0x" (either case), hexadecimal ones.
// A text that goes on after its digits, or has none, gives the digits read
// so far without their sign, 0 when there were none. Never fails.
int32_t MarginValue(std::string_view text);

// The margin a text gives: its whole number as MarginValue reads it, and
// after the decimal digits, a comma or a point and one or two decimals
// ("7,2", "15.15"). Read to the end, the number keeps its sign; a text that
// goes on after what is read gives what was read without its sign.
Length MarginLength(std::string_view text);

// Whether MarginLength takes the whole of text as it is written: a number
// of at most two decimals and nothing after it.
bool MarginReadWhole(std::string_view text);

// The text of a margin typed with decimals ("7,2") a step of delta
// millimetres on, kept within minMm to maxMm, with its decimals and its comma
// or point; nothing for any other text, which steps as a whole number.
std::optional<std::string> SteppedMarginText(std::string_view text, int32_t delta, int32_t minMm,
                                             int32_t maxMm);

// The layout of margin texts (left, right, top, bottom), the grid and the
// gaps between labels.
LabelLayoutRecord ReadSettings(const std::array<Text, 4>& marginTexts, int32_t columns,
                               int32_t rows, Length gapX = {}, Length gapY = {});
