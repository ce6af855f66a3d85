// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of a cell that holds several (an address typed on two lines of
// a spreadsheet's cell): the reader keeps its line breaks in the address
// columns (LetterTitles.h), and the labels lay each line out on its own.

#include <vector>

#include "platform/core/Text.h"

// The lines of text, split at its line breaks ("\n"), each trimmed; lines
// that are then empty are left out. A text without a break is one line,
// kept as it is.
std::vector<Text> CellLines(const Text& text);

// The lines of text on one line, separated by separator.
Text CellInOneLine(const Text& text, const char* separator = ", ");
