#include "platform/core/TextFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/core/Utf8Check.h"

namespace {

constexpr int kEndOfFileMark = 0x1A;
constexpr std::size_t kReadSize = 64 * 1024;

} // namespace

void LineSplitter::ReadText() {
    read_ = true;
    // A file too large for the memory is a failure to read it, told to the
    // user like any other, not the end of the program.
    try {
        Text bytes;
        for (;;) {
            const std::size_t filled = bytes.size();
            bytes.resize(filled + kReadSize);
            const std::size_t n = ReadBytes(bytes.data() + filled, kReadSize);
            bytes.resize(filled + n);
            if (n == 0) {
                break;
            }
        }
        if (IsUtf8Text(bytes)) {
            Utf8Conversion converted = Utf8FileToCp1252(bytes);
            text_ = std::move(converted.text);
            replacedAt_ = std::move(converted.replacedAt);
            encoding_ = {true, converted.charactersReplaced};
        } else {
            text_ = std::move(bytes);
        }
    } catch (const std::bad_alloc&) {
        text_.clear();
        replacedAt_.clear();
        if (!name_.empty()) {
            throw IoError::Reading(name_, ENOMEM);
        }
        throw IoError("Le fichier est trop grand pour être lu : la mémoire ne suffit pas.", ENOMEM);
    }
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

Text LineSplitter::ReadLine() {
    Text line;
    const std::size_t start = position_;
    const auto served = [&](std::size_t end) {
        CountReplaced(start, end);
        return std::move(line);
    };
    for (;;) {
        const int c = Peek();
        if (c == -1) {
            return served(position_);
        }
        if (c == kEndOfFileMark) {
            if (line.empty()) {
                // At a line start the mark ends the file: stay on it.
                return served(position_);
            }
            // Inside a line it ends the text; the rest of the line is skipped.
            const std::size_t end = position_;
            for (int d = Peek(); d != -1 && d != '\n'; d = Peek()) {
                Skip();
            }
            if (Peek() == '\n') {
                Skip();
            }
            return served(end);
        }
        Skip();
        if (c == '\n') {
            return served(position_ - 1);
        }
        if (c == '\r') {
            if (Peek() == '\n') {
                Skip();
                return served(position_ - 2);
            }
            continue; // a lone CR is dropped
        }
        line.push_back(static_cast<char>(c));
    }
}

void LineSplitter::CountReplaced(std::size_t start, std::size_t end) {
    const auto first = std::lower_bound(replacedAt_.begin(), replacedAt_.end(), start);
    const auto last = std::lower_bound(first, replacedAt_.end(), end);
    replacedInLastLine_ = static_cast<int32_t>(last - first);
}

TextFileReader::TextFileReader(const std::string& path)
    : LineSplitter(path), descriptor_(OpenForReading(path)) {}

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
