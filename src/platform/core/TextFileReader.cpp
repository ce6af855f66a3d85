#include "platform/core/TextFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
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

// Whether some line of bytes is UTF-8 with at least one multi-byte sequence.
// Line ends are ASCII and never inside a sequence, so the lines can be
// judged one by one.
bool HoldsUtf8Line(std::string_view bytes) {
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) {
            ++end;
        }
        if (IsUtf8Text(bytes.substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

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
        if (HoldsUtf8Line(bytes)) {
            ConvertLines(bytes);
        } else {
            text_ = std::move(bytes);
        }
    } catch (const std::bad_alloc&) {
        text_.clear();
        replacedAt_.clear();
        cp1252LineStarts_.clear();
        if (!name_.empty()) {
            throw IoError::Reading(name_, ENOMEM);
        }
        throw IoError("Le fichier est trop grand pour être lu : la mémoire ne suffit pas.", ENOMEM);
    }
}

// A UTF-8 file with a line pasted from an older file: each line is read in
// the encoding that it is written in, so that one stray byte spoils only its
// own line.
void LineSplitter::ConvertLines(const Text& bytes) {
    text_.reserve(bytes.size());
    encoding_.FromUtf8 = true;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) {
            ++end;
        }
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (IsAscii(line)) {
            text_.append(line);
        } else if (IsWellFormedUtf8(line)) {
            const Utf8Conversion converted = Utf8FileToCp1252(line);
            for (const std::size_t at : converted.replacedAt) {
                replacedAt_.push_back(text_.size() + at);
            }
            text_ += converted.text;
        } else {
            cp1252LineStarts_.push_back(text_.size());
            text_.append(line);
        }
        if (end == bytes.size()) {
            break;
        }
        text_.push_back(bytes[end]);
        start = end + 1;
    }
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
    const auto served = [&](std::size_t end) {
        NoteLine(start, end);
        return text_.substr(start, end - start);
    };
    // Past a line end: CR LF counts as one.
    const auto skipLineEnd = [&] {
        const int end = Peek();
        if (end == '\r' || end == '\n') {
            Skip();
            if (end == '\r' && Peek() == '\n') {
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
            if (position_ == start) {
                // At a line start the mark ends the file: stay on it.
                return served(position_);
            }
            // Inside a line it ends the text; the rest of the line is skipped.
            const std::size_t end = position_;
            for (int d = Peek(); d != -1 && d != '\n' && d != '\r'; d = Peek()) {
                Skip();
            }
            skipLineEnd();
            return served(end);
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
    lastLineFromCp1252_ =
        std::binary_search(cp1252LineStarts_.begin(), cp1252LineStarts_.end(), start);
}

TextFileReader::TextFileReader(const std::string& path, std::size_t maxBytes)
    : LineSplitter(path, maxBytes), descriptor_(OpenForReading(path)) {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) {
        const int error = errno;
        ::close(descriptor_);
        throw IoError::Reading(path, error);
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(descriptor_);
        RefuseLargerThan(path, static_cast<uint64_t>(info.st_size), maxBytes);
    }
}

TextFileReader::~TextFileReader() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t TextFileReader::ReadBytes(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(descriptor_, buffer, size);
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
    if (descriptor >= 0 && ::close(descriptor) != 0) {
        throw IoError::Reading(Name(), errno);
    }
}

std::size_t TextBufferReader::ReadBytes(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, bytes_.size() - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return n;
}
