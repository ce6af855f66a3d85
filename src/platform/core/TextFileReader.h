#pragma once

// Splits a text into lines: a line ends at LF or CR LF; a CR not followed by
// LF is dropped from the line; a byte 1A at a line start ends the text, inside
// a line it ends that line's text and the rest of the line is skipped. The
// last line needs no line end. All bytes are read before the first line is
// served: bytes that are UTF-8 text (Utf8Check.h) are served converted to
// Windows-1252, any others as they are. Where the bytes come from is left to
// the subclasses.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/LineSource.h"

class LineSplitter : public LineSource {
public:
    // name: the file's, for a failure to hold its text; empty for bytes
    // that are not a file's.
    explicit LineSplitter(std::string name = {}) : name_(std::move(name)) {}

    bool AtEnd() override;
    Text ReadLine() override;
    SourceEncoding Encoding() const override { return encoding_; }
    int32_t ReplacedInLastLine() const override { return replacedInLastLine_; }

protected:
    const std::string& Name() const { return name_; }
    // Reads up to size bytes into buffer; 0 at the end. Throws IoError.
    virtual std::size_t ReadBytes(char* buffer, std::size_t size) = 0;

private:
    // Reads every byte, decides the encoding and converts.
    void ReadText();
    // The next byte without consuming it, or -1 at the end of the text.
    int Peek();
    void Skip() { ++position_; }
    // The replacements that fall in text_[start, end), the last line served.
    void CountReplaced(std::size_t start, std::size_t end);

    std::string name_;
    Text text_;
    std::size_t position_ = 0;
    bool read_ = false;
    SourceEncoding encoding_;
    std::vector<std::size_t> replacedAt_;
    int32_t replacedInLastLine_ = 0;
};

// A regular file opened for reading only, as OpenForReading (ReadFile.h)
// opens it: a folder, device or pipe is refused before it is opened or read,
// so that nothing can make a load wait or read forever. Every failure names
// the file (IoError::Reading).
class TextFileReader final : public LineSplitter {
public:
    explicit TextFileReader(const std::string& path);
    ~TextFileReader() override;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    void Close() override;

protected:
    std::size_t ReadBytes(char* buffer, std::size_t size) override;

private:
    int descriptor_ = -1;
};

// Bytes held in memory, for tests and for texts already read.
class TextBufferReader final : public LineSplitter {
public:
    explicit TextBufferReader(std::string bytes) : bytes_(std::move(bytes)) {}
    void Close() override {}

protected:
    std::size_t ReadBytes(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t offset_ = 0;
};
