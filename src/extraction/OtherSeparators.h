// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files saved by a spreadsheet with commas or tabs between their columns:
// their lines rewritten as the reader reads a semicolon file, so that the
// rest of the reader has one dialect to know. Whether a file is such a file
// is told by its header; what the reader makes of the lines is its own.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

// ',' or '\t' when header has no ";" but those, tabs first; 0 otherwise.
char OtherSeparatorOf(std::string_view header);

// line, whose columns are separated by separator, with ";" between its
// columns: a quoted field stays as it is written (its quotes, doubled quotes
// and line breaks read the same with either separator), and a field that
// holds a ";" is quoted so that it stays one field. inQuote carries a quoted
// field that goes on on the next line. moved, if given, is told where each
// character of line stands in the text returned (one more entry for its end).
Text WithSemicolons(std::string_view line, char separator, bool& inQuote,
                    std::vector<std::size_t>* moved = nullptr);
