// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An INI text in Windows-1252, read and updated the way the system's profile
// functions do, so that files round-trip with other programs that use them:
// names match without regard to letter case, accented letters of Windows-1252
// included; an update changes only the values it writes and keeps every other
// byte of the file. A file that an editor saved in UTF-8 is met halfway: a
// byte-order mark at its start is passed over (and kept), and a name written
// in UTF-8 matches the same name in Windows-1252; an update keeps the
// spelling that the file has. Knowing which entries a program stores is left to its
// callers.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const std::string& bytes);

    // A missing file gives an empty document; other failures, and a file
    // larger than maxBytes, throw IoError.
    static IniDocument Load(const std::string& path,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    // Writes the whole document atomically (AtomicFile.h).
    void Save(const std::string& path) const;

    bool HasSection(std::string_view section) const { return FindSection(section) >= 0; }

    // The first entry named key in the first section named section.
    std::optional<Text> Read(std::string_view section, std::string_view key) const;
    Text ReadString(std::string_view section, std::string_view key, const Text& fallback) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;

    // Replaces the value of the first entry named key in the first section named
    // section, or adds the entry to that section, or adds the section at the
    // end. Written lines end in CR LF. A value that the reading would change
    // (blanks at its ends, quotes round it) is written in double quotes, so
    // that it reads back as it was written; a value ends at its first line
    // end.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);

    // The same, with the value standing in the file exactly as given (up to
    // its first line end), for a caller that writes its own quoting.
    void WriteAsWritten(std::string_view section, std::string_view key, std::string_view written);
    // Takes out the first entry named key in the first section named section.
    void Remove(std::string_view section, std::string_view key);

    // Every line as the reader takes it, numbered from 1: for an entry, the
    // section it stands in ("" before the first header), its key and its value
    // as written (blanks around it removed, quotes kept); for a section
    // header, its name and whether its "]" is there.
    enum class Kind { Blank, Comment, Section, Entry, Other };
    struct ReadLine {
        int number;
        Kind kind;
        Text text;
        Text section;
        Text key;
        Text written;
        bool closed;
    };
    std::vector<ReadLine> Lines() const;

    std::string Bytes() const;

private:
    struct Line {
        Text text;
        std::string ending; // "\r\n", "\n", "\r" or "" for a last line without end
    };
    static Kind KindOf(const Text& text);

    // Index of the first section header named section, or -1.
    int FindSection(std::string_view section) const;
    // Index of the first entry named key in the section whose header is at
    // sectionLine, or -1.
    int FindKey(int sectionLine, std::string_view key) const;
    int SectionEnd(int sectionLine) const;

    std::string byteOrderMark_; // a UTF-8 mark before the first line, or ""
    std::vector<Line> lines_;
};

// Reads a whole number as the profile functions' callers do: blanks around
// removed; decimal with an optional sign, or hexadecimal after "$" or "0x";
// it must fit 32 bits. nullopt for anything else.
std::optional<int32_t> ParseInteger(std::string_view text);
