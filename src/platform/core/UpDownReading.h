// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How an up-down control reads its paired edit, apart from any toolkit: the
// rules here decide the position; showing and stepping are the control's.

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number as the toolkit's integer conversion takes it: leading spaces
// skipped, an optional "+" or "-", then decimal digits, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X", up to the very end of the text. Anything
// else (empty, no digits, a trailing character or blank, beyond 32 bits) is
// not a whole number.
std::optional<int32_t> ReadWholeNumber(std::string_view text);

// The position after reading text: its number when it is a whole number
// within min..max, else previous (brought into the range).
int32_t ReadUpDownPosition(std::string_view text, int32_t previous, int32_t min, int32_t max);

// value brought into min..max.
int32_t ClampToRange(int32_t value, int32_t min, int32_t max);
