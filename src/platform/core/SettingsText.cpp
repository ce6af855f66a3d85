// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SettingsText.h"

#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/Utf8Check.h"

namespace {

// Turns kept keys and values into the escaped text of a settings file and back. On reading,
// ReadSettingsText takes the lines from IniDocument, decodes each entry with KeyOfPlace and
// ReadSettingsValue, then encodes the key again with PlaceOfKey to make sure that it would be
// written at the same place. On writing, WriteSettingsEntries goes through PlaceOfKey and
// WrittenSettingsValue. What does not decode comes back as nullopt, never as a partial text, and
// ReadSettingsText lists the line for the user. Nothing is kept between calls.
constexpr char kHexDigits[] = "0123456789ABCDEF";
// The length is given because the text begins with a NUL: built from the pointer alone, the view
// would be empty.
constexpr std::string_view kControls{"\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D"
                                     "\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A"
                                     "\x1B\x1C\x1D\x1E\x1F",
                                     32};

// The UTF-16 units of a UTF-8 text, which the names' "%UXXXX" count in.
std::vector<uint16_t> Utf16Units(std::string_view utf8) {
    // The text is not validated here; the bound on i + k only keeps a sequence cut short from
    // being read past the end. A code above 0xFFFF becomes two units: U+1F600 less 0x10000 is
    // 0xF600, which gives 0xD83D and 0xDE00.
    std::vector<uint16_t> units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1Fu
                        : length == 3 ? lead & 0x0Fu
                                      : lead & 0x07u;
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        if (code > 0xFFFF) {
            code -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(code));
        }
        i += length;
    }
    return units;
}

// The lead byte carries the high bits and each following byte six more: 0xE9 becomes 0xC3 0xA9.
// Surrogates are not refused here, so callers rule them out first.
void AppendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Appends UTF-16 units as UTF-8; false for a surrogate without its pair.
bool AppendUnits(std::string& text, const std::vector<uint16_t>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        uint32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // The second unit of the pair is consumed here by ++i; a surrogate that reaches the
            // next branch is therefore alone or in the wrong order.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00u);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            return false;
        }
        AppendUtf8(text, code);
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// No digits give 0, and more than eight would overflow; ReadName passes exactly two or four.
std::optional<uint32_t> HexNumber(std::string_view digits) {
    uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

// A byte's number in hexadecimal, without leading zeros, as earlier files
// have it.
std::string LowerHex(unsigned char byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    if (byte >= 16) {
        hex += kDigits[byte >> 4];
    }
    return hex + kDigits[byte & 0xF];
}

// Plain ASCII comparisons, so that what is escaped does not depend on the locale.
bool IsPlainNameCharacter(uint16_t unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') ||
           (unit >= '0' && unit <= '9') || unit == '_' || unit == '-' || unit == '.';
}

// "b/é c" becomes "b\%E9%20c", and "€" becomes "%U20AC". A backslash in the name itself is written
// "%5C", so a bare one in the file can only stand for "/". A character beyond 0xFFFF takes two
// "%U" groups, one for each unit.
std::string WrittenName(std::string_view name) {
    std::string written;
    for (const uint16_t unit : Utf16Units(name)) {
        if (unit == '/') {
            written += '\\';
        } else if (IsPlainNameCharacter(unit)) {
            written += static_cast<char>(unit);
        } else if (unit <= 0xFF) {
            written += '%';
            written += kHexDigits[unit >> 4];
            written += kHexDigits[unit & 0xF];
        } else {
            written += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                written += kHexDigits[(unit >> shift) & 0xF];
            }
        }
    }
    return written;
}

// The inverse of WrittenName, though it accepts more: characters that WrittenName would escape are
// also read when they stand bare, control characters excepted. ReadSettingsText catches that
// difference by writing the key again.
std::optional<std::string> ReadName(std::string_view written) {
    if (!IsWellFormedUtf8(written) || written.find_first_of(kControls) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string name;
    std::vector<uint16_t> units;
    // Escaped units wait here until a bare character or the end, so that the two "%U" groups of a
    // surrogate pair are joined before they are turned into UTF-8.
    const auto flush = [&] {
        const bool read = AppendUnits(name, units);
        units.clear();
        return read;
    };
    for (std::size_t i = 0; i < written.size();) {
        const char c = written[i];
        if (c == '%') {
            // "U" is not a hexadecimal digit, so "%U" cannot be mistaken for the start of a "%XX".
            const bool wide = i + 1 < written.size() && written[i + 1] == 'U';
            const std::size_t start = i + (wide ? 2 : 1);
            const std::size_t count = wide ? 4 : 2;
            const std::optional<uint32_t> unit =
                start + count <= written.size() ? HexNumber(written.substr(start, count))
                                                : std::nullopt;
            if (!unit) {
                return std::nullopt;
            }
            units.push_back(static_cast<uint16_t>(*unit));
            i = start + count;
            continue;
        }
        // A bare character between the two halves of a pair leaves the first half alone, and the
        // name is refused.
        if (!flush()) {
            return std::nullopt;
        }
        name += c == '\\' ? '/' : c;
        ++i;
    }
    if (!flush()) {
        return std::nullopt;
    }
    return name;
}

// A line as the user may look for it in the file: UTF-8, control bytes as
// "?", cut after 60 characters.
std::string ShownLine(const std::string& text) {
    std::string shown = IsWellFormedUtf8(text) ? text : Cp1252ToUtf8(text);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = '?';
        }
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls on
        // the first byte of the 61st character, so no sequence is split.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80 && ++characters > 60) {
            return shown.substr(0, i) + "…";
        }
    }
    return shown;
}

} // namespace

SettingsPlace PlaceOfKey(std::string_view key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos) {
        return {"General", WrittenName(key)};
    }
    std::string section = WrittenName(key.substr(0, slash));
    if (section == "General") {
        // WrittenName cannot produce this name, as its "%" is followed by two hexadecimal digits
        // or by "U"; no other section can collide with it.
        section = "%General"; // the file's "General" is the keys without a section
    }
    return {section, WrittenName(key.substr(slash + 1))};
}

std::optional<std::string> KeyOfPlace(std::string_view section, std::string_view key) {
    const std::optional<std::string> name = ReadName(key);
    if (!name || name->empty()) {
        return std::nullopt;
    }
    if (section == "General") {
        return name;
    }
    // "%General" has to be recognised before ReadName, which would refuse it: "Ge" is not a
    // hexadecimal number.
    const std::optional<std::string> group =
        section == "%General" ? std::optional<std::string>("General") : ReadName(section);
    if (!group) {
        return std::nullopt;
    }
    return group->empty() ? *name : *group + "/" + *name;
}

std::string WrittenSettingsValue(std::string_view value) {
    // A first "@" is doubled, because the reader takes a single one as the start of a typed value:
    // "@home" is written "@@home".
    std::string written = !value.empty() && value.front() == '@' ? "@" : "";
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        // The reader takes as many digits as follow, so the byte 0x01 followed by "A" is written
        // "\x1\x41", not "\x1A". The flag stays set after this escape, since a further digit would
        // join it just as well.
        if (escapeNextIfDigit && HexValue(c) >= 0) {
            // A hexadecimal digit right after "\x1" would join its number.
            written += "\\x" + LowerHex(byte);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case '\0':
            written += "\\0";
            // The reader takes "\0" as the start of an octal number, so a digit after it must be
            // escaped too.
            escapeNextIfDigit = true;
            break;
        case '\a': written += "\\a"; break;
        case '\b': written += "\\b"; break;
        case '\f': written += "\\f"; break;
        case '\n': written += "\\n"; break;
        case '\r': written += "\\r"; break;
        case '\t': written += "\\t"; break;
        case '\v': written += "\\v"; break;
        case '"':
        case '\\':
            written += '\\';
            written += c;
            break;
        default:
            if (byte <= 0x1F || byte == 0x7F) {
                written += "\\x" + LowerHex(byte);
                escapeNextIfDigit = true;
            } else {
                written += c;
            }
        }
    }
    // Unquoted blanks at the end are dropped on reading. Only the space needs testing, tabs having
    // been escaped above; an empty value stays empty, without quotes.
    if (needsQuotes || (!written.empty() && (written.front() == ' ' || written.back() == ' '))) {
        written = "\"" + written + "\"";
    }
    return written;
}

// Decodes in one pass, with quotes opening and closing anywhere in the text, then settles the
// trailing blanks and the "@" prefix on the decoded value. Raw NUL bytes are refused, while an
// escaped one is read.
std::optional<std::string> ReadSettingsValue(std::string_view written) {
    if (!IsWellFormedUtf8(written) || written.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string value;
    bool quoted = false;
    // Where the blanks that end an unquoted stretch may be taken off from.
    std::size_t keepUpTo = 0;
    for (std::size_t i = 0; i < written.size();) {
        const char c = written[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
            // Blanks inside the quotes are now out of reach of the final trimming: '"a "  ' keeps
            // one blank after the "a" and loses the two that follow the quote.
            keepUpTo = value.size();
            continue;
        }
        if (c == ',' && !quoted) {
            return std::nullopt; // a list of values, which no kept value is
        }
        if (c != '\\') {
            value += c;
            ++i;
            if (quoted || (c != ' ' && c != '\t')) {
                keepUpTo = value.size();
            }
            continue;
        }
        if (++i >= written.size()) {
            return std::nullopt;
        }
        const char code = written[i++];
        static constexpr std::string_view kFrom = "abfnrtv\"?'\\";
        static constexpr std::string_view kTo = "\a\b\f\n\r\t\v\"?'\\";
        // kFrom and kTo go in step: the letter found at one index is replaced by the character at
        // the same index.
        if (const std::size_t at = kFrom.find(code); at != std::string_view::npos) {
            value += kTo[at];
        } else if (code == 'x' || (code >= '0' && code <= '7')) {
            const bool hex = code == 'x';
            uint32_t unit = hex ? 0 : static_cast<uint32_t>(code - '0');
            std::size_t digits = hex ? 0 : 1;
            // Digits are taken until one does not fit or the number passes 0xFFFF, which stops it
            // long before 32 bits overflow. "\101" gives 1, 8, then 65, the letter "A"; "\x20ac"
            // gives U+20AC.
            while (i < written.size() && unit <= 0xFFFF &&
                   (hex ? HexValue(written[i]) >= 0 : written[i] >= '0' && written[i] <= '7')) {
                unit = unit * (hex ? 16 : 8) +
                       static_cast<uint32_t>(hex ? HexValue(written[i]) : written[i] - '0');
                ++i;
                ++digits;
            }
            // Refuses "\x" without digits, and surrogates even in pairs, as each escape is turned
            // into UTF-8 on its own.
            if (digits == 0 || unit > 0xFFFF || (unit >= 0xD800 && unit <= 0xDFFF)) {
                return std::nullopt;
            }
            AppendUtf8(value, unit);
        } else {
            return std::nullopt;
        }
        // A blank that comes from an escape was meant, so it is kept even at the end.
        keepUpTo = value.size();
    }
    if (quoted) {
        return std::nullopt;
    }
    value.resize(keepUpTo);
    if (!value.empty() && value.front() == '@') {
        // Undoes the doubling made by WrittenSettingsValue: "@@home" gives "@home".
        if (value.rfind("@@", 0) == 0) {
            return value.substr(1);
        }
        if (value.rfind("@String(", 0) == 0 && value.back() == ')') {
            // Takes what stands between the 8 characters of "@String(" and the last ")":
            // "@String(abc)" has 12 characters, and 12 - 9 leaves the 3 of "abc".
            return value.substr(8, value.size() - 9);
        }
        return std::nullopt;
    }
    return value;
}

// Every entry that reads, the first of a key counting; a line starting with
// "#" is a note, as ";" is.
SettingsRead ReadSettingsText(const std::string& bytes) {
    SettingsRead parsed;
    // Names as the document matches them, so that an update lands on the
    // entry that was read: an entry read must stand where its key is
    // written, and be the only one of its section and name, in a section met
    // once. Neither can happen in a file written by the program.
    const auto folded = [](std::string_view name) {
        // Only ASCII letters are folded; bytes of longer UTF-8 sequences pass unchanged.
        std::string upper(name);
        for (char& c : upper) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        return upper;
    };
    std::set<std::string> sections;
    std::set<std::string> places;
    bool inSection = false;
    for (const IniDocument::ReadLine& line : IniDocument(bytes).Lines()) {
        bool read = true;
        switch (line.kind) {
        case IniDocument::Kind::Blank:
        case IniDocument::Kind::Comment:
            break;
        case IniDocument::Kind::Section:
            // An unclosed header is not recorded as met, so a proper one of that name further down
            // can still count.
            read = line.closed && sections.insert(folded(line.section)).second;
            // After a refused header, the entries below it are refused as well, instead of being
            // taken for those of the section before.
            inSection = read;
            break;
        case IniDocument::Kind::Other: {
            const std::size_t first = line.text.find_first_not_of(" \t");
            read = line.text[first] == '#';
            break;
        }
        case IniDocument::Kind::Entry: {
            const std::optional<std::string> key =
                inSection ? KeyOfPlace(line.section, line.key) : std::nullopt;
            const std::optional<std::string> value = ReadSettingsValue(line.written);
            read = key && value;
            if (read) {
                const SettingsPlace place = PlaceOfKey(*key);
                // "%61" decodes to "a" but would be written "a", so an update would miss that
                // entry; it is refused. A section "a\b" fails likewise, since its keys belong in
                // "a". The line feed that joins the two names cannot occur in either, being
                // written "%0A", so two different places never give the same text.
                read = place.section == line.section && place.key == line.key &&
                       places.insert(folded(place.section) + "\n" + folded(place.key)).second;
            }
            if (read) {
                parsed.entries.emplace(*key, *value);
            }
            break;
        }
        }
        if (!read) {
            // A refused line does not stop the reading; the lines after it are still taken.
            parsed.unreadable.push_back("la ligne " + std::to_string(line.number) + " (« " +
                                        ShownLine(line.text) + " »)");
        }
    }
    return parsed;
}

void WriteSettingsEntries(IniDocument& document, const KeptEntries& entries) {
    for (const auto& [key, value] : entries) {
        // The same PlaceOfKey that ReadSettingsText checks entries against, so a value read from
        // the file is written back where it stood. Keys that entries does not hold are not
        // touched.
        const SettingsPlace place = PlaceOfKey(key);
        document.WriteAsWritten(place.section, place.key, WrittenSettingsValue(value));
    }
}
