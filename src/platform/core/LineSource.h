#pragma once

// A text read line by line, as the extraction reader sees a file. Every
// operation may throw IoError.

#include "Text.h"

class LineSource {
public:
    virtual ~LineSource() = default;

    // True when no byte is left or the next byte is 1A (end of file mark).
    virtual bool AtEnd() = 0;

    // The next line without its line end; an empty text at the end.
    virtual Text ReadLine() = 0;

    virtual void Close() = 0;
};
