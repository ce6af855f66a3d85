// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text read line by line, as the extraction reader sees a file. Every
// operation may throw IoError.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Text.h"

// How a source's bytes became the Windows-1252 text that it serves.
struct SourceEncoding {
    // The text is UTF-8 as a whole: no fewer of its lines are UTF-8 than
    // Windows-1252.
    bool FromUtf8 = false;
    // Characters of a UTF-8 text that Windows-1252 cannot hold, served as "?",
    // in the whole text.
    int32_t CharactersReplaced = 0;
};

class LineSource {
public:
    virtual ~LineSource() = default;

    // True when no byte is left or the next byte is 1A (end of file mark).
    virtual bool AtEnd() = 0;

    // The next line without its line end; an empty text at the end.
    virtual Text ReadLine() = 0;

    virtual void Close() = 0;

    // Moves past the byte 1A that AtEnd stopped at, so that what follows the
    // end of file mark can be counted; false, and nothing moves, when the
    // next byte is no such mark.
    virtual bool SkipEndOfFileMark() { return false; }

    // Whether the line that ReadLine served last was ended by a byte 1A
    // inside it: its text stops there, and the source is at the mark.
    virtual bool LastLineCutByMark() const { return false; }

    // Known once the first line has been read.
    virtual SourceEncoding Encoding() const { return {}; }

    // Where, in the line that ReadLine served last, stand the characters that
    // came from a UTF-8 text and are served as "?"; in ascending order.
    virtual std::vector<std::size_t> ReplacedInLastLine() const { return {}; }

    // Whether the line that ReadLine served last was read as Windows-1252
    // although the text around it is UTF-8.
    virtual bool LastLineFromCp1252() const { return false; }

    // Whether the line that ReadLine served last was read as UTF-8 although
    // the text around it is Windows-1252.
    virtual bool LastLineFromUtf8() const { return false; }

    // Whether the line that ReadLine served last was read as Windows-1252,
    // like the text around it, although its bytes also read as UTF-8 (with
    // characters that Windows-1252 lacks).
    virtual bool LastLineAlsoUtf8() const { return false; }
};
