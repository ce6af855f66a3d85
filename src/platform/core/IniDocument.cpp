// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/IniDocument.h"

#include <limits>

#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/NumberStart.h"
#include "platform/core/ReadFile.h"
#include "platform/core/Utf8Check.h"

namespace {

// Keeps a profile as a list of lines, each with its text and its own line ending, so that a line
// no write touches goes back to the file byte for byte. A lookup runs from FindSection to FindKey
// and then splits the line found; it scans the lines afresh at each call, so no index has to
// follow the edits. Names match whatever their case, in Windows-1252 or in UTF-8. Edits change the
// lines in memory, and the file changes only when Save is called.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Upper-casing replaces bytes one for one, so names of different lengths cannot match and are
// turned away before any copy is made.
bool SameCp1252Name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && UpperCaseCp1252(a) == UpperCaseCp1252(b);
}

// A name as Windows-1252 spells it: one that an editor saved in UTF-8
// ("Souligné" as C3 A9) converted.
Text Cp1252Spelling(std::string_view name) {
    if (!IsUtf8Text(name)) {
        return Text(name);
    }
    try {
        return Utf8ToCp1252(name);
    } catch (const CodePageError&) {
        // A name that cannot be converted is compared by its own bytes, so one odd line does not
        // stop a lookup.
        return Text(name);
    }
}

bool SameName(std::string_view a, std::string_view b) {
    // The bytes are compared as they stand first, which spares most matches the conversion.
    // "Souligné" takes 8 bytes in Windows-1252 and 9 in UTF-8: the first test fails on length, the
    // second compares 8 bytes with 8.
    return SameCp1252Name(a, b) || SameCp1252Name(Cp1252Spelling(a), Cp1252Spelling(b));
}

// Takes only a line that KindOf calls a Section, since it drops the first character unseen.
// Without a "]" the name runs to the end of the line. The view points into text and must not
// outlive it.
std::string_view SectionName(const Text& text) {
    std::string_view line = TrimBlanks(text);
    line.remove_prefix(1); // the "["
    const std::size_t close = line.find(']');
    return TrimBlanks(line.substr(0, close));
}

std::string_view KeyOf(const Text& text) {
    return TrimBlanks(std::string_view(text).substr(0, text.find('=')));
}

Text ReadValue(std::string_view written) {
    std::string_view value = TrimBlanks(written);
    // Takes off one matching pair of quotes; blanks inside it stay. The size test keeps a lone
    // quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return Text(value);
}

// For Entry lines only. The first "=" divides the line, so "a=b=c" has the key "a" and the value
// "b=c".
Text ValueOf(const Text& text) {
    return ReadValue(std::string_view(text).substr(text.find('=') + 1));
}

// The value as it must stand in the file to read back as it is: in double
// quotes when the reading would take blanks or quotes off its ends. A line
// end cannot stand in a value: the value ends there, and nothing after it
// can become an entry of its own.
Text WrittenValue(std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    // ReadValue itself is the test, so writing and reading cannot disagree. A value already in
    // quotes, "x", gets a second pair, and reading takes off just that outer one.
    if (ReadValue(value) == value) {
        return Text(value);
    }
    return "\"" + Text(value) + "\"";
}

} // namespace

IniDocument::IniDocument(const std::string& bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = 0;
    // Kept apart from the lines: left in the first one, it would hide a "[" there from KindOf.
    if (std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        byteOrderMark_ = kByteOrderMark;
        start = kByteOrderMark.size();
    }
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines_.push_back({bytes.substr(start), ""});
            break;
        }
        std::size_t next = end + 1;
        // CR LF counts as one ending; a lone CR or LF is an ending too, and is kept as found.
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') {
            ++next;
        }
        lines_.push_back({bytes.substr(start, end - start), bytes.substr(end, next - end)});
        start = next;
    }
}

IniDocument IniDocument::Load(const std::string& path, std::size_t maxBytes) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, maxBytes)) {
        // An empty document answers every read with the caller's fallback and can still be written
        // to.
        return IniDocument();
    }
    return IniDocument(bytes);
}

void IniDocument::Save(const std::string& path) const {
    WriteFileAtomically(path, Bytes());
}

std::string IniDocument::Bytes() const {
    std::string bytes = byteOrderMark_;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

IniDocument::Kind IniDocument::KindOf(const Text& text) {
    const std::string_view line = TrimBlanks(text);
    // Tested first because front() needs a character. The "=" is looked for last, so ";a=1" is a
    // comment and "[a=b]" a section.
    if (line.empty()) {
        return Kind::Blank;
    }
    if (line.front() == ';') {
        return Kind::Comment;
    }
    if (line.front() == '[') {
        return Kind::Section;
    }
    return line.find('=') == std::string_view::npos ? Kind::Other : Kind::Entry;
}

// The first section of that name wins; entries under a later one of the same name are not reached.
// Gives -1 when there is none, which callers must test before using it as a line.
int IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (KindOf(lines_[i].text) == Kind::Section &&
            SameName(SectionName(lines_[i].text), section)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The line after the section's last: the next header, or the number of lines when no header
// follows.
int IniDocument::SectionEnd(int sectionLine) const {
    std::size_t i = static_cast<std::size_t>(sectionLine) + 1;
    while (i < lines_.size() && KindOf(lines_[i].text) != Kind::Section) {
        ++i;
    }
    return static_cast<int>(i);
}

int IniDocument::FindKey(int sectionLine, std::string_view key) const {
    const int end = SectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const Text& text = lines_[static_cast<std::size_t>(i)].text;
        if (KindOf(text) == Kind::Entry && SameName(KeyOf(text), key)) {
            return i;
        }
    }
    return -1;
}

// An entry with nothing after its "=" gives an empty text, not nullopt, so ReadString uses its
// fallback only when the entry is missing.
std::optional<Text> IniDocument::Read(std::string_view section, std::string_view key) const {
    const int sectionLine = FindSection(section);
    if (sectionLine < 0) {
        return std::nullopt;
    }
    const int keyLine = FindKey(sectionLine, key);
    if (keyLine < 0) {
        return std::nullopt;
    }
    return ValueOf(lines_[static_cast<std::size_t>(keyLine)].text);
}

Text IniDocument::ReadString(std::string_view section, std::string_view key,
                             const Text& fallback) const {
    return Read(section, key).value_or(fallback);
}

int32_t IniDocument::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t fallback) const {
    const std::optional<Text> value = Read(section, key);
    if (!value) {
        return fallback;
    }
    // A value that is not a number in range gives the fallback, as a missing one does.
    return ParseInteger(*value).value_or(fallback);
}

void IniDocument::WriteString(std::string_view section, std::string_view key,
                              std::string_view text) {
    WriteAsWritten(section, key, WrittenValue(text));
}

void IniDocument::WriteAsWritten(std::string_view section, std::string_view key,
                                 std::string_view written) {
    // Cut here as well, for callers that do not come through WriteString.
    const Text value(written.substr(0, written.find_first_of("\r\n")));
    const int sectionLine = FindSection(section);
    if (sectionLine < 0) {
        // Without an ending on the last line, the new header would be joined to it.
        if (!lines_.empty() && lines_.back().ending.empty()) {
            lines_.back().ending = "\r\n";
        }
        lines_.push_back({"[" + Text(section) + "]", "\r\n"});
        lines_.push_back({Text(key) + "=" + Text(value), "\r\n"});
        return;
    }
    const int keyLine = FindKey(sectionLine, key);
    if (keyLine >= 0) {
        Line& line = lines_[static_cast<std::size_t>(keyLine)];
        // The key keeps the file's spelling but loses the blanks around it: " Taille = 12" set to
        // 15 becomes "Taille=15".
        line.text = Text(KeyOf(line.text)) + "=" + Text(value);
        line.ending = "\r\n";
        return;
    }
    // After the section's last line that is not blank or a comment.
    int after = sectionLine;
    const int end = SectionEnd(sectionLine);
    // With a header at 0, an entry at 1, a blank at 2 and the next header at 3, after is 1: the
    // new entry goes in at 2 and the blank still parts the sections.
    for (int i = sectionLine + 1; i < end; ++i) {
        const Kind kind = KindOf(lines_[static_cast<std::size_t>(i)].text);
        if (kind != Kind::Blank && kind != Kind::Comment) {
            after = i;
        }
    }
    // The insertion below may move the lines, so this reference must not be used after it.
    Line& previous = lines_[static_cast<std::size_t>(after)];
    if (previous.ending.empty()) {
        previous.ending = "\r\n";
    }
    lines_.insert(lines_.begin() + after + 1, Line{Text(key) + "=" + Text(value), "\r\n"});
}

// Takes out the first matching entry with its ending; the header stays even if the section is left
// empty.
void IniDocument::Remove(std::string_view section, std::string_view key) {
    const int sectionLine = FindSection(section);
    if (sectionLine < 0) {
        return;
    }
    if (const int keyLine = FindKey(sectionLine, key); keyLine >= 0) {
        lines_.erase(lines_.begin() + keyLine);
    }
}

std::vector<IniDocument::ReadLine> IniDocument::Lines() const {
    std::vector<ReadLine> read;
    Text section;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Text& text = lines_[i].text;
        // Numbered from 1. Entries before the first header have an empty section name.
        ReadLine line{static_cast<int>(i) + 1, KindOf(text), text, section, {}, {}, false};
        if (line.kind == Kind::Section) {
            section = Text(SectionName(text));
            line.section = section;
            line.closed = TrimBlanks(text).find(']') != std::string_view::npos;
        } else if (line.kind == Kind::Entry) {
            line.key = Text(KeyOf(text));
            // Quotes are kept here, unlike in Read, so the text can go back through WriteAsWritten
            // unchanged.
            line.written = Text(TrimBlanks(std::string_view(text).substr(text.find('=') + 1)));
        }
        read.push_back(std::move(line));
    }
    return read;
}

void IniDocument::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    const NumberStart start = ReadNumberStart(text);
    // A profile's hexadecimal numbers are marked by "$" or "0x" only.
    if (start.bareX) {
        return std::nullopt;
    }
    const std::optional<uint64_t> magnitude = ReadDigitsToEnd(text, start, 0xFFFFFFFFull);
    if (!magnitude) {
        return std::nullopt;
    }
    if (start.base == 16) {
        // Hexadecimal gives the 32-bit pattern, as "$FFFFFFFF" for -1.
        const auto pattern = static_cast<uint32_t>(*magnitude);
        // The subtraction wraps at 32 bits: "-$1" gives the pattern FFFFFFFF, which is -1.
        return static_cast<int32_t>(start.negative ? 0u - pattern : pattern);
    }
    // In 64 bits the sign can be applied before the range is tested: -2147483648 passes,
    // 2147483648 is refused.
    const int64_t value =
        start.negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude);
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
