// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ends of a cell as the titles and the classes are read: blanks,
// controls and the no-break spaces that a spreadsheet may leave there set
// aside. The other cells print as they stand; what is told of what was
// taken off is the load report's.

#include <string_view>

#include "platform/core/Text.h"

// cell without the bytes 00 to 20 and A0 at its ends.
Text TrimmedCell(std::string_view cell);

// Whether a no-break space (A0) is among those ends.
bool NoBreakSpaceAtEnds(std::string_view cell);
