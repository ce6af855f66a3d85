#include "TextFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "IoError.h"

namespace {
constexpr int kEndOfFileMark = 0x1A;
}

int LineSplitter::Peek() {
    if (position_ == filled_) {
        if (exhausted_) {
            return -1;
        }
        filled_ = ReadBytes(buffer_, sizeof buffer_);
        position_ = 0;
        if (filled_ == 0) {
            exhausted_ = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

bool LineSplitter::AtEnd() {
    const int next = Peek();
    return next == -1 || next == kEndOfFileMark;
}

Text LineSplitter::ReadLine() {
    Text line;
    for (;;) {
        const int c = Peek();
        if (c == -1) {
            return line;
        }
        if (c == kEndOfFileMark) {
            if (line.empty()) {
                // At a line start the mark ends the file: stay on it.
                return line;
            }
            // Inside a line it ends the text; the rest of the line is skipped.
            for (int d = Peek(); d != -1 && d != '\n'; d = Peek()) {
                Skip();
            }
            if (Peek() == '\n') {
                Skip();
            }
            return line;
        }
        Skip();
        if (c == '\n') {
            return line;
        }
        if (c == '\r') {
            if (Peek() == '\n') {
                Skip();
                return line;
            }
            continue; // a lone CR is dropped
        }
        line.push_back(static_cast<char>(c));
    }
}

TextFileReader::TextFileReader(const std::string& path) {
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw IoError::FromErrno(errno);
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
            throw IoError::FromErrno(errno);
        }
    }
}

void TextFileReader::Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (descriptor >= 0 && ::close(descriptor) != 0) {
        throw IoError::FromErrno(errno);
    }
}

std::size_t TextBufferReader::ReadBytes(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, bytes_.size() - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return n;
}
