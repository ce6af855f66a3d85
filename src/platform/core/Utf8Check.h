// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells whether a whole file's bytes are UTF-8 text, by the rules of the
// encoding alone: no guess from how the text reads. Converting the text is
// left to Cp1252.h.

#include <string_view>

// True when bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF, no truncated sequence) and hold at least one
// multi-byte sequence; a leading byte-order mark is one. Plain ASCII is not
// taken as UTF-8: it reads the same either way.
bool IsUtf8Text(std::string_view bytes);

// True when bytes are well-formed UTF-8 by the same rules, plain ASCII and an
// empty text included.
bool IsWellFormedUtf8(std::string_view bytes);
