// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lengths of the sheet as text: written to the hundredth without trailing
// zeros ("7,2", "15,15", "70"), and read back strictly from the files the
// program writes and ships. The lenient reading of what a user types in a
// margin edit is the settings read's (SettingsRead.h).

#include <optional>
#include <string>
#include <string_view>

#include "labels/LabelLayout.h"

// "7.2" or "7,2" by decimal; "-1.5"; "0".
std::string LengthText(Length length, char decimal);

// Blanks round it allowed, a sign, digits, then a comma or a point and one or
// two digits; nothing else, and no more than a sheet could measure.
std::optional<Length> ParseLength(std::string_view text);
