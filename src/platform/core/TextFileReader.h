// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Splits a text into lines: a line ends at LF, CR LF, a lone CR, and at the
// CR CR LF and LF CR that some tools write, each one line end; a byte 1A
// ends the text, at a line start or inside a line, whose text then ends there. The last line needs
// no line end. All bytes are read before the first line is served, up to a bound that the caller
// may set. A UTF-8 byte-order mark at the start is dropped. A text that holds UTF-8 (Utf8Check.h)
// is served line by line: a line that is well-formed UTF-8 converted to Windows-1252, any other
// line as its bytes stand; but where more lines are Windows-1252 than UTF-8, a line of two-byte
// sequences only is read as UTF-8 only when that gives characters that Windows-1252 has. A text
// without any UTF-8 line is served as it is. Where the bytes come from is left to the subclasses.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/LineSource.h"

class LineSplitter : public LineSource {
public:
    // name: the file's, for a failure to hold its text; empty for bytes
    // that are not a file's. maxBytes: the most bytes the text may hold; more
    // is refused (RefuseGrownPast, ReadFile.h) before the first line is served.
    explicit LineSplitter(std::string name = {},
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max())
        : name_(std::move(name)), maxBytes_(maxBytes) {}

    bool AtEnd() override;
    Text ReadLine() override;
    bool SkipEndOfFileMark() override;
    SourceEncoding Encoding() const override { return encoding_; }
    std::string LeadingBytes() const override { return leadingBytes_; }
    std::vector<std::size_t> ReplacedInLastLine() const override { return replacedInLastLine_; }
    bool LastLineFromCp1252() const override { return lastLineFromCp1252_; }
    bool LastLineFromUtf8() const override { return lastLineFromUtf8_; }
    bool LastLineAlsoUtf8() const override { return lastLineAlsoUtf8_; }
    bool LastLineCutByMark() const override { return lastLineCutByMark_; }

protected:
    const std::string& Name() const { return name_; }
    // Reads up to size bytes into buffer; 0 at the end. Throws IoError.
    virtual std::size_t ReadBytes(char* buffer, std::size_t size) = 0;
    // How many bytes there are likely to be, to hold them in one piece; 0
    // when it is not known.
    virtual std::size_t ExpectedSize() const { return 0; }

private:
    struct TextJudgement;
    static TextJudgement JudgeText(std::string_view bytes);
    // Reads every byte, decides the encoding of each line and converts.
    void ReadText();
    void ConvertLines(Text& bytes, const TextJudgement& judged);
    // The next byte without consuming it, or -1 at the end of the text.
    int Peek();
    void Skip() { ++position_; }
    // Notes what falls in text_[start, end), the last line served.
    void NoteLine(std::size_t start, std::size_t end);

    std::string name_;
    std::size_t maxBytes_;
    Text text_;
    std::size_t position_ = 0;
    bool read_ = false;
    SourceEncoding encoding_;
    std::string leadingBytes_;
    std::vector<std::size_t> replacedAt_;
    // Where the lines read in the other encoding than the text around them
    // start in text_.
    std::vector<std::size_t> oddLineStarts_;
    std::vector<std::size_t> replacedInLastLine_;
    bool lastLineFromCp1252_ = false;
    bool lastLineFromUtf8_ = false;
    // Where the lines read as Windows-1252 that would also read as UTF-8
    // start in text_.
    std::vector<std::size_t> alsoUtf8LineStarts_;
    bool lastLineAlsoUtf8_ = false;
    bool lastLineCutByMark_ = false;
};

// A regular file opened for reading only, as OpenForReading (ReadFile.h)
// opens it: a folder, device or pipe is refused before it is opened or read,
// so that nothing can make a load wait or read forever. A file larger than
// maxBytes is refused before it is read, and one that grows past it while it
// is read is refused then. Every failure names the file (IoError::Reading).
class TextFileReader final : public LineSplitter {
public:
    explicit TextFileReader(const std::string& path,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    ~TextFileReader() override;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    void Close() override;

protected:
    std::size_t ReadBytes(char* buffer, std::size_t size) override;
    std::size_t ExpectedSize() const override { return size_; }

private:
    int descriptor_ = -1;
    std::size_t size_ = 0;
};

// Bytes held in memory, for tests and for texts already read.
class TextBufferReader final : public LineSplitter {
public:
    explicit TextBufferReader(std::string bytes,
                              std::size_t maxBytes = std::numeric_limits<std::size_t>::max())
        : LineSplitter({}, maxBytes), bytes_(std::move(bytes)) {}
    void Close() override {}

protected:
    std::size_t ReadBytes(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t offset_ = 0;
};
