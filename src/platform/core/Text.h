// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts are byte strings in the Windows-1252 code page and are never
// transcoded here; conversion to Unicode happens only where a text is shown
// or printed (Cp1252.h).

#include <string>
#include <string_view>

using Text = std::string;

// Changes the bytes a-z into A-Z and no other byte: accented letters stay.
Text UpperCaseAscii(std::string_view text);

// Removes the bytes 00 to 20 at both ends; a no-break space (A0) stays.
Text TrimControlsAndBlanks(std::string_view text);

// Removes every double-quote character.
Text WithoutQuotes(std::string_view text);

// Byte-wise comparison on unsigned bytes; a prefix is the smaller text.
int CompareBytes(std::string_view a, std::string_view b);
