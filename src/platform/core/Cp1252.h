#pragma once

// The one crossing between the program's Windows-1252 texts and Unicode, for
// display, printing and command-line output. Every byte has a character: the
// five bytes that Windows-1252 leaves unassigned (81 8D 8F 90 9D) map to the
// control characters of the same number, as the system's own tables do, so
// any byte string survives the round trip.

#include <stdexcept>
#include <string>
#include <string_view>

#include "Text.h"

// A conversion that the code page library could not make; its text is French.
class CodePageError : public std::runtime_error {
public:
    explicit CodePageError(const std::string& message) : std::runtime_error(message) {}
};

// All four throw CodePageError.
std::u16string Cp1252ToUtf16(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 byte become "?".
Text Utf16ToCp1252(std::u16string_view text);
Text Utf8ToCp1252(std::string_view text);
