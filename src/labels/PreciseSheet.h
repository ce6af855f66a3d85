// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet as the files keep it beside the whole millimetres they have
// always held: the margins to the hundredth, the gaps between labels and
// the reference of the catalogued sheet chosen. Which entries hold it is
// the profile's and the kept set-up's; the grid is kept apart, as before.

#include <array>
#include <cstdint>
#include <string>

#include "labels/LabelLayout.h"

struct PreciseSheet {
    std::array<Length, 4> Margins{}; // left, right, top, bottom
    Length GapX;
    Length GapY;
    std::string Reference; // "Avery L7160" (UTF-8); empty when none is chosen
    bool operator==(const PreciseSheet&) const = default;
};

// The margins a precise sheet may have: those of the margin edits, 0 to 100
// mm; gaps from none to 50 mm.
constexpr Length kMostMargin = Length::Mm(100);
constexpr Length kMostGap = Length::Mm(50);

PreciseSheet PreciseSheetOf(const LabelLayoutRecord& layout, const std::string& reference = {});

// The nearest whole millimetres of its margins, in the same order.
std::array<int32_t, 4> WholeMargins(const PreciseSheet& sheet);

// Whether the whole millimetres do not tell the whole sheet: a margin to the
// tenth, a gap, or a reference.
bool NeedsPreciseEntries(const PreciseSheet& sheet);

// Whether the precise margins are those that whole (as a file holds them)
// round: a file saved since by a program that knew only the whole
// millimetres has other whole margins than its precise ones.
bool AgreesWith(const PreciseSheet& sheet, const std::array<int32_t, 4>& whole);

LabelLayoutRecord LayoutOfPrecise(const PreciseSheet& sheet, int32_t columns, int32_t rows);
