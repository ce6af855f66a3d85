// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one crossing between the program's Windows-1252 texts and Unicode, for
// display, printing and command-line output. Every byte has a character: the
// five bytes that Windows-1252 leaves unassigned (81 8D 8F 90 9D) map to the
// control characters of the same number, as the system's own tables do, so
// any byte string survives the round trip.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "platform/core/UserError.h"

// A conversion that the code page library could not make; its text is French.
class CodePageError : public UserError {
public:
    explicit CodePageError(const std::string& message) : UserError(message) {}
};

// All five throw CodePageError.
std::u16string Cp1252ToUtf16(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 byte become "?".
Text Utf16ToCp1252(std::u16string_view text);
Text Utf8ToCp1252(std::string_view text);

// Every small letter of the code page becomes its capital: a-z, à to þ (not
// the sign ÷), š, œ, ž and ÿ. ß and µ, which have no capital here, stay; so
// does every other byte.
Text UpperCaseCp1252(std::string_view text);

// A UTF-8 file's text in Windows-1252, for the reader to take as if the file
// had been written so. A leading byte-order mark is dropped, a letter written
// as a base and a combining accent becomes the one accented letter, and every
// character with no Windows-1252 byte becomes "?". Deciding that the bytes
// are UTF-8 is left to Utf8Check.h.
struct Utf8Conversion {
    Text text;
    int32_t charactersReplaced = 0;
    // Where each of those "?" stands in text, in ascending order.
    std::vector<std::size_t> replacedAt;
};
Utf8Conversion Utf8FileToCp1252(std::string_view bytes);
