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

// How the lines that are not plain ASCII read, counted without keeping
// them: a file of millions of lines costs its bytes and no more. Line ends
// are ASCII and never inside a sequence, so the lines can be judged one by
// one.
struct LineSplitter::TextJudgement {
    int64_t utf8Lines = 0;
    int64_t cp1252Lines = 0;
    // Where the UTF-8 lines start that may be Windows-1252 bytes that happen
    // to form two-byte sequences, in ascending order.
    std::vector<std::size_t> doubtful;
    // Whether a UTF-8 line converts to more bytes than it holds, so that the
    // text cannot be converted where it stands.
    bool grows = false;
    // Such lines are Windows-1252 when most lines are.
    bool DoubtfulAreCp1252() const {
        return cp1252Lines > utf8Lines;
    }
    int64_t Utf8Lines() const {
        return utf8Lines + (DoubtfulAreCp1252() ? 0 : static_cast<int64_t>(doubtful.size()));
    }
};

namespace {

// Calls each(start, end) for every line of bytes that is not plain ASCII.
template <typename Each> void ForEachNonAsciiLine(std::string_view bytes, Each each) {
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineEnd(bytes[end])) {
            ++end;
        }
        if (!IsAscii(bytes.substr(start, end - start))) {
            each(start, end);
        }
        if (end == bytes.size()) {
            break;
        }
        start = end + 1;
    }
}

} // namespace

LineSplitter::TextJudgement LineSplitter::JudgeText(std::string_view bytes) {
    TextJudgement judged;
    ForEachNonAsciiLine(bytes, [&](std::size_t start, std::size_t end) {
        const std::string_view line = bytes.substr(start, end - start);
        if (!IsWellFormedUtf8(line)) {
            ++judged.cp1252Lines;
            return;
        }
        // A few accented bytes of Windows-1252 may happen to form two-byte
        // UTF-8 sequences ("É" and a no-break space) that give characters
        // which no Windows-1252 text holds; a longer sequence is no such
        // accident.
        const Utf8Conversion converted = Utf8FileToCp1252(line);
        judged.grows = judged.grows || converted.text.size() > line.size();
        const bool shortSequencesOnly = std::none_of(
            line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
        if (converted.charactersReplaced > 0 && shortSequencesOnly) {
            judged.doubtful.push_back(start);
        } else {
            ++judged.utf8Lines;
        }
    });
    return judged;
}

void LineSplitter::ReadText() {
    read_ = true;
    // A file too large for the memory is a failure to read it, told to the
    // user like any other, not the end of the program.
    try {
        Text bytes;
        // Held at its size from the start, so that growing never holds two
        // copies of a large file.
        bytes.reserve(std::min(ExpectedSize(), maxBytes_) + 1);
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
            std::size_t room = left >= kReadSize ? kReadSize : left + 1;
            if (bytes.capacity() > filled) {
                room = std::min(room, bytes.capacity() - filled);
            }
            bytes.resize(filled + room);
            const std::size_t n = ReadBytes(bytes.data() + filled, room);
            bytes.resize(filled + n);
            if (n == 0) {
                break;
            }
        }
        leadingBytes_ = bytes.substr(0, 8);
        // A byte-order mark says nothing of the lines that follow it: a
        // Windows-1252 text may carry one, put there by an editor.
        const bool marked =
            std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark;
        if (marked) {
            bytes.erase(0, kByteOrderMark.size());
        }
        const TextJudgement judged = JudgeText(bytes);
        if (judged.Utf8Lines() > 0) {
            ConvertLines(bytes, judged);
        } else {
            encoding_.FromUtf8 = marked && judged.cp1252Lines == 0 && judged.doubtful.empty();
            alsoUtf8LineStarts_ = judged.doubtful;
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
// are UTF-8 than Windows-1252. The lines are converted where they stand,
// none growing, and bytes becomes the text.
void LineSplitter::ConvertLines(Text& bytes, const TextJudgement& judged) {
    const int64_t utf8 = judged.Utf8Lines();
    const int64_t lines = judged.utf8Lines + judged.cp1252Lines +
                          static_cast<int64_t>(judged.doubtful.size());
    encoding_.FromUtf8 = utf8 >= lines - utf8;
    Text copy;
    if (judged.grows) {
        copy = bytes; // a line converts longer: read from a copy
    }
    const std::string_view source = judged.grows ? std::string_view(copy) : std::string_view(bytes);
    Text& out = judged.grows ? text_ : bytes;
    out.resize(judged.grows ? 0 : out.size());
    std::size_t written = 0;
    std::size_t copied = 0;
    const auto put = [&](std::string_view piece) {
        if (judged.grows) {
            out += piece;
        } else {
            std::memmove(out.data() + written, piece.data(), piece.size());
        }
        written += piece.size();
    };
    ForEachNonAsciiLine(source, [&](std::size_t start, std::size_t end) {
        put(source.substr(copied, start - copied));
        const std::string_view line = source.substr(start, end - start);
        const bool doubtful =
            std::binary_search(judged.doubtful.begin(), judged.doubtful.end(), start);
        const bool isUtf8 = IsWellFormedUtf8(line) && !(doubtful && judged.DoubtfulAreCp1252());
        if (isUtf8 != encoding_.FromUtf8) {
            oddLineStarts_.push_back(written);
        }
        if (doubtful && judged.DoubtfulAreCp1252()) {
            alsoUtf8LineStarts_.push_back(written);
        }
        if (isUtf8) {
            const Utf8Conversion converted = Utf8FileToCp1252(line);
            for (const std::size_t at : converted.replacedAt) {
                replacedAt_.push_back(written + at);
            }
            put(converted.text);
        } else {
            put(line);
        }
        copied = end;
    });
    put(source.substr(copied));
    if (!judged.grows) {
        bytes.resize(written);
        text_ = std::move(bytes);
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
    size_ = static_cast<std::size_t>(info.size);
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
