// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Parses arbitrary bytes as an INI document, writes a few entries into it,
// and parses the written bytes again. A parse keeps every byte, a leading
// byte-order mark included, which stays first and is no part of a line; a written
// value reads back, also after the second parse; an entry that no write named
// reads as before; and every line that no write could have replaced is still
// there, byte for byte and in its order. Which entries get written comes from
// the last bytes of the input, so that a profile file is a seed as it stands.

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniDocument.h"
#include "platform/core/Utf8Check.h"

namespace {

struct Line {
    std::string text;
    std::string ending;
};

// Lines end at CR LF, LF or a lone CR, as profile files are read.
std::vector<Line> SplitLines(const std::string& bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back({bytes.substr(start), ""});
            break;
        }
        std::size_t next = end + 1;
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') {
            ++next;
        }
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, next - end)});
        start = next;
    }
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Upper case over ASCII and the Windows-1252 letters alike: two names equal
// here may be one name to the document, whichever of the two foldings it
// applies. Used only to stay clear of what a write may have touched.
// A name written in UTF-8 folds as its Windows-1252 spelling, which it
// matches.
std::string WideFold(std::string_view name) {
    std::string folded = IsUtf8Text(name) ? Utf8ToCp1252(name) : std::string(name);
    for (char& c : folded) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
            c = static_cast<char>(b - 0x20);
        } else if (b == 0x9A || b == 0x9C || b == 0x9E) {
            c = static_cast<char>(b - 0x10);
        } else if (b == 0xFF) {
            c = static_cast<char>(0x9F);
        }
    }
    return folded;
}

std::string AsciiFold(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return folded;
}

// A name that a line of the file can carry as it stands.
bool IsWritableName(std::string_view name) {
    return !name.empty() && Trimmed(name) == name && name.front() != ';' &&
           name.find_first_of("\r\n=[]") == std::string_view::npos;
}

// Any value without a line end reads back as written, also one with blanks
// at its ends or enclosed in quotes.
bool IsWritableValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

struct Entry {
    std::string section;
    std::string key;
    std::string value;
};

// The entries the lines hold under a section header, with the names and
// values as a reader of the file would take them.
std::vector<Entry> EntriesOf(const std::vector<Line>& lines) {
    std::vector<Entry> entries;
    bool inSection = false;
    std::string section;
    for (const Line& line : lines) {
        const std::string_view text = Trimmed(line.text);
        if (text.empty() || text.front() == ';') {
            continue;
        }
        if (text.front() == '[') {
            inSection = true;
            section = std::string(Trimmed(text.substr(1, text.find(']') - 1)));
            continue;
        }
        const std::size_t equals = text.find('=');
        if (inSection && equals != std::string_view::npos) {
            entries.push_back({section, std::string(Trimmed(text.substr(0, equals))),
                               std::string(Trimmed(text.substr(equals + 1)))});
        }
    }
    return entries;
}

struct Write {
    std::string section;
    std::string key;
    std::string value;
    bool integer;
    int32_t number;
};

// The candidates for the writes: the names and values of the document itself,
// and those the print profile uses.
struct Candidates {
    std::vector<std::string> sections{"Marges", "Etiquettes", "Police1", "POLICE2", "Nouvelle"};
    std::vector<std::string> keys{"gauche", "Nom", "Soulign\xE9", "SOULIGN\xC9", "Couleur"};
    std::vector<std::string> values{
        "0",        "-1",      "Arial", "Times New Roman", "a=b", "\xE9t\xE9",
        " Arial\t", "'Arial'", "\"",    "\"Arial\" 'x'",   ""};
};

Candidates CandidatesOf(const std::vector<Entry>& entries) {
    Candidates c;
    for (const Entry& e : entries) {
        if (IsWritableName(e.section)) {
            c.sections.push_back(e.section);
        }
        if (IsWritableName(e.key)) {
            c.keys.push_back(e.key);
        }
        if (IsWritableValue(e.value)) {
            c.values.push_back(e.value);
        }
    }
    return c;
}

// Keeps apart names that only the Windows-1252 folding would make one: the
// first spelling chosen stands for all that fold alike, so that what a write
// replaces does not depend on the folding the document applies.
class Spellings {
public:
    std::string Choose(const std::string& name) {
        const auto [it, added] = chosen_.emplace(WideFold(name), name);
        return AsciiFold(it->second) == AsciiFold(name) ? name : it->second;
    }

private:
    std::map<std::string, std::string> chosen_;
};

bool Touched(const std::vector<Write>& writes, const std::string& section, const std::string& key,
             bool anySection) {
    for (const Write& w : writes) {
        if ((anySection || WideFold(w.section) == WideFold(section)) &&
            WideFold(w.key) == WideFold(key)) {
            return true;
        }
    }
    return false;
}

// The value the last write of section and key left, as the same entry to the
// document (its names fold alike under ASCII).
const Write& LastWriteOf(const std::vector<Write>& writes, const Write& write) {
    const Write* last = &write;
    for (const Write& w : writes) {
        if (AsciiFold(w.section) == AsciiFold(write.section) &&
            AsciiFold(w.key) == AsciiFold(write.key)) {
            last = &w;
        }
    }
    return *last;
}

void CheckWrittenValues(const IniDocument& document, const std::vector<Write>& writes,
                        const char* stage) {
    for (const Write& w : writes) {
        const Write& last = LastWriteOf(writes, w);
        const std::optional<Text> read = document.Read(w.section, w.key);
        Require(read == last.value,
                std::string(stage) + ": [" + Shown(w.section) + "] " + Shown(w.key) + " reads " +
                    (read ? Shown(*read) : "nothing") + " after writing " + Shown(last.value));
        if (last.integer) {
            Require(document.ReadInteger(w.section, w.key, 0) == last.number,
                    std::string(stage) + ": integer " + std::to_string(last.number) +
                        " does not read back");
        }
    }
}

// Every line of before that no write could have replaced stands in after, in
// the same order; only the end of a last line without one may have been added.
void CheckUntouchedLines(const std::vector<Line>& before, const std::vector<Line>& after,
                         const std::vector<Write>& writes) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Line& line = before[i];
        const std::string_view text = Trimmed(line.text);
        const std::size_t equals = text.find('=');
        if (!text.empty() && text.front() != ';' && text.front() != '[' &&
            equals != std::string_view::npos &&
            Touched(writes, "", std::string(Trimmed(text.substr(0, equals))), true)) {
            continue;
        }
        const bool openEnd = i + 1 == before.size() && line.ending.empty();
        while (next < after.size() &&
               !(after[next].text == line.text && (openEnd || after[next].ending == line.ending))) {
            ++next;
        }
        Require(next < after.size(), "untouched line " + std::to_string(i + 1) + " " +
                                         Shown(line.text + line.ending) + " is gone or moved");
        ++next;
    }
    Require(after.size() <= before.size() + 2 * writes.size(), "more lines than the writes add");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument document(bytes);
    Require(document.Bytes() == bytes, "a parse does not keep the bytes");

    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const auto withoutMark = [&](const std::string& text) {
        return text.rfind(kMark, 0) == 0 ? text.substr(kMark.size()) : text;
    };
    const std::vector<Line> lines = SplitLines(withoutMark(bytes));
    const std::vector<Entry> entries = EntriesOf(lines);
    std::vector<std::optional<Text>> valuesBefore;
    for (const Entry& e : entries) {
        valuesBefore.push_back(document.Read(e.section, e.key));
        document.ReadInteger(e.section, e.key, 0);
    }

    const Candidates candidates = CandidatesOf(entries);
    FuzzedDataProvider choices(data, size);
    Spellings spellings;
    std::vector<Write> writes;
    const int count = choices.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < count; ++i) {
        Write w;
        w.section =
            spellings.Choose(candidates.sections[choices.ConsumeIntegralInRange<std::size_t>(
                0, candidates.sections.size() - 1)]);
        w.key = spellings.Choose(
            candidates
                .keys[choices.ConsumeIntegralInRange<std::size_t>(0, candidates.keys.size() - 1)]);
        w.integer = choices.ConsumeBool();
        if (w.integer) {
            w.number = choices.ConsumeIntegral<int32_t>();
            w.value = std::to_string(w.number);
            document.WriteInteger(w.section, w.key, w.number);
        } else {
            w.number = 0;
            w.value = candidates.values[choices.ConsumeIntegralInRange<std::size_t>(
                0, candidates.values.size() - 1)];
            document.WriteString(w.section, w.key, w.value);
        }
        writes.push_back(std::move(w));
    }
    CheckWrittenValues(document, writes, "after the writes");

    const std::string written = document.Bytes();
    const IniDocument reparsed(written);
    Require(reparsed.Bytes() == written, "a second parse does not keep the bytes");
    CheckWrittenValues(reparsed, writes, "after the second parse");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!Touched(writes, entries[i].section, entries[i].key, false)) {
            Require(reparsed.Read(entries[i].section, entries[i].key) == valuesBefore[i],
                    "untouched entry [" + Shown(entries[i].section) + "] " + Shown(entries[i].key) +
                        " changed");
        }
    }
    Require((written.rfind(kMark, 0) == 0) == (bytes.rfind(kMark, 0) == 0),
            "the byte-order mark came or went");
    CheckUntouchedLines(lines, SplitLines(withoutMark(written)), writes);
    return 0;
}
