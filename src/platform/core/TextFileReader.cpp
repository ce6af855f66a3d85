// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/TextFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/Utf8Check.h"

namespace {

constexpr int kEndOfFileMark = 0x1A;
constexpr std::size_t kReadSize = 64 * 1024;

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// The encoding each line that is not plain ASCII is read in. Line ends are
// ASCII and never inside a sequence, so the lines can be judged one by one.
struct LineSplitter::LineJudgement {
    std::size_t start;
    std::size_t end;
    enum Kind { Utf8, Cp1252, Cp1252ThoughUtf8 } kind;
    Utf8Conversion converted; // for the lines read as UTF-8
};

std::vector<LineSplitter::LineJudgement> LineSplitter::JudgeLines(std::string_view bytes) {
    std::vector<LineJudgement> lines;
    // A few accented bytes of Windows-1252 may happen to form two-byte UTF-8
    // sequences ("É" and a no-break space) that give characters which no
    // Windows-1252 text holds; a longer sequence is no such accident.
    std::vector<std::size_t> doubtful;
    int64_t utf8Lines = 0;
    int64_t cp1252Lines = 0;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) {
            ++end;
        }
        const std::string_view line = bytes.substr(start, end - start);
        if (!IsAscii(line)) {
            if (IsWellFormedUtf8(line)) {
                lines.push_back({start, end, LineJudgement::Utf8, Utf8FileToCp1252(line)});
                const bool shortSequencesOnly = std::none_of(line.begin(), line.end(), [](char c) {
                    return static_cast<unsigned char>(c) >= 0xE0;
                });
                if (lines.back().converted.charactersReplaced > 0 && shortSequencesOnly) {
                    doubtful.push_back(lines.size() - 1);
                } else {
                    ++utf8Lines;
                }
            } else {
                lines.push_back({start, end, LineJudgement::Cp1252, {}});
                ++cp1252Lines;
            }
        }
        if (end == bytes.size()) {
            break;
        }
        start = end + 1;
    }
    // Such a line among lines that are mostly Windows-1252 is one of them.
    if (cp1252Lines > utf8Lines) {
        for (const std::size_t i : doubtful) {
            lines[i].kind = LineJudgement::Cp1252ThoughUtf8;
            lines[i].converted = {};
        }
    }
    return lines;
}

void LineSplitter::ReadText() {
    read_ = true;
    // A file too large for the memory is a failure to read it, told to the
    // user like any other, not the end of the program.
    try {
        Text bytes;
        for (;;) {
            const std::size_t filled = bytes.size();
            if (filled > maxBytes_) {
                if (name_.empty()) {
                    throw IoError("Le texte dépasse " + SizeInWords(maxBytes_) +
                                  " : il n'a pas été lu.");
                }
                RefuseGrownPast(name_, maxBytes_);
            }
            // One byte past the bound is enough to know it is passed.
            const std::size_t left = maxBytes_ - filled;
            const std::size_t room = left >= kReadSize ? kReadSize : left + 1;
            bytes.resize(filled + room);
            const std::size_t n = ReadBytes(bytes.data() + filled, room);
            bytes.resize(filled + n);
            if (n == 0) {
                break;
            }
        }
        // A byte-order mark says nothing of the lines that follow it: a
        // Windows-1252 text may carry one, put there by an editor.
        const bool marked =
            std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark;
        if (marked) {
            bytes.erase(0, kByteOrderMark.size());
        }
        const std::vector<LineJudgement> lines = JudgeLines(bytes);
        const auto utf8 = std::count_if(lines.begin(), lines.end(), [](const LineJudgement& l) {
            return l.kind == LineJudgement::Utf8;
        });
        if (utf8 > 0) {
            ConvertLines(bytes, lines);
        } else {
            encoding_.FromUtf8 = marked && lines.empty();
            for (const LineJudgement& line : lines) {
                if (line.kind == LineJudgement::Cp1252ThoughUtf8) {
                    alsoUtf8LineStarts_.push_back(line.start);
                }
            }
            text_ = std::move(bytes);
        }
    } catch (const std::bad_alloc&) {
        text_.clear();
        replacedAt_.clear();
        oddLineStarts_.clear();
        alsoUtf8LineStarts_.clear();
        if (!name_.empty()) {
            throw IoError::Reading(name_, ENOMEM);
        }
        throw IoError("Le fichier est trop grand pour être lu : la mémoire ne suffit pas.", ENOMEM);
    }
}

// A file with a line pasted from a file of the other encoding: each line is
// read in the encoding that it is written in, so that one stray byte spoils
// only its own line. The text is UTF-8 as a whole when no fewer of its lines
// are UTF-8 than Windows-1252.
void LineSplitter::ConvertLines(const Text& bytes, const std::vector<LineJudgement>& lines) {
    text_.reserve(bytes.size());
    const auto utf8 = std::count_if(lines.begin(), lines.end(), [](const LineJudgement& l) {
        return l.kind == LineJudgement::Utf8;
    });
    encoding_.FromUtf8 = utf8 >= static_cast<std::ptrdiff_t>(lines.size()) - utf8;
    std::size_t copied = 0;
    for (const LineJudgement& line : lines) {
        text_.append(bytes, copied, line.start - copied);
        const bool odd = (line.kind == LineJudgement::Utf8) != encoding_.FromUtf8;
        if (odd) {
            oddLineStarts_.push_back(text_.size());
        }
        if (line.kind == LineJudgement::Cp1252ThoughUtf8) {
            alsoUtf8LineStarts_.push_back(text_.size());
        }
        if (line.kind == LineJudgement::Utf8) {
            for (const std::size_t at : line.converted.replacedAt) {
                replacedAt_.push_back(text_.size() + at);
            }
            text_ += line.converted.text;
        } else {
            text_.append(bytes, line.start, line.end - line.start);
        }
        copied = line.end;
    }
    text_.append(bytes, copied);
    encoding_.CharactersReplaced = static_cast<int32_t>(replacedAt_.size());
}

int LineSplitter::Peek() {
    if (!read_) {
        ReadText();
    }
    if (position_ == text_.size()) {
        return -1;
    }
    return static_cast<unsigned char>(text_[position_]);
}

bool LineSplitter::AtEnd() {
    const int next = Peek();
    return next == -1 || next == kEndOfFileMark;
}

bool LineSplitter::SkipEndOfFileMark() {
    if (Peek() != kEndOfFileMark) {
        return false;
    }
    Skip();
    return true;
}

Text LineSplitter::ReadLine() {
    const std::size_t start = position_;
    lastLineCutByMark_ = false;
    const auto served = [&](std::size_t end) {
        NoteLine(start, end);
        return text_.substr(start, end - start);
    };
    // Past a line end: CR LF, CR CR LF and LF CR count as one.
    const auto skipLineEnd = [&] {
        const int end = Peek();
        if (end == '\n') {
            Skip();
            if (Peek() == '\r') {
                Skip();
            }
        } else if (end == '\r') {
            Skip();
            if (Peek() == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') {
                Skip();
            }
            if (Peek() == '\n') {
                Skip();
            }
        }
    };
    for (;;) {
        const int c = Peek();
        if (c == -1) {
            return served(position_);
        }
        if (c == kEndOfFileMark) {
            // The mark ends the text, also inside a line: stay on it, so
            // that what follows can be skipped and counted.
            lastLineCutByMark_ = position_ != start;
            return served(position_);
        }
        if (c == '\n' || c == '\r') {
            const std::size_t end = position_;
            skipLineEnd();
            return served(end);
        }
        Skip();
    }
}

void LineSplitter::NoteLine(std::size_t start, std::size_t end) {
    const auto first = std::lower_bound(replacedAt_.begin(), replacedAt_.end(), start);
    const auto last = std::lower_bound(first, replacedAt_.end(), end);
    replacedInLastLine_.clear();
    for (auto at = first; at != last; ++at) {
        replacedInLastLine_.push_back(*at - start);
    }
    const bool odd = std::binary_search(oddLineStarts_.begin(), oddLineStarts_.end(), start);
    lastLineFromCp1252_ = odd && encoding_.FromUtf8;
    lastLineFromUtf8_ = odd && !encoding_.FromUtf8;
    lastLineAlsoUtf8_ =
        std::binary_search(alsoUtf8LineStarts_.begin(), alsoUtf8LineStarts_.end(), start);
}

TextFileReader::TextFileReader(const std::string& path, std::size_t maxBytes)
    : LineSplitter(path, maxBytes), descriptor_(OpenForReading(path)) {
    FileStatus info;
    if (!StatusOfDescriptor(descriptor_, info)) {
        const int error = errno;
        CloseDescriptor(descriptor_);
        throw IoError::Reading(path, error);
    }
    if (info.size > maxBytes) {
        CloseDescriptor(descriptor_);
        RefuseLargerThan(path, info.size, maxBytes);
    }
}

TextFileReader::~TextFileReader() {
    if (descriptor_ >= 0) {
        CloseDescriptor(descriptor_);
    }
}

std::size_t TextFileReader::ReadBytes(char* buffer, std::size_t size) {
    for (;;) {
        const long long n = ReadSome(descriptor_, buffer, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw IoError::Reading(Name(), errno);
        }
    }
}

void TextFileReader::Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (descriptor >= 0 && CloseDescriptor(descriptor) != 0) {
        throw IoError::Reading(Name(), errno);
    }
}

std::size_t TextBufferReader::ReadBytes(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, bytes_.size() - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return n;
}
