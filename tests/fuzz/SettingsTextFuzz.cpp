// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the settings file, as the program reads it at its
// start. What reads is written into a new file, which reads back whole with
// the same entries; updated with entries of any UTF-8 keys and values, a file
// that read whole still reads whole, with the new values and every other
// entry as before; and each line that does not read is named once, in UTF-8.
// Which entries get written comes from the input's last bytes.

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "FuzzCheck.h"
#include "platform/core/IniDocument.h"
#include "platform/core/SettingsText.h"
#include "platform/core/Utf8Check.h"

namespace {

// A kept key as the program makes them: ASCII or UTF-8 parts between "/",
// none of them empty, with no control character.
bool IsKeptKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.back() == '/' ||
        key.find("//") != std::string::npos || !IsWellFormedUtf8(key)) {
        return false;
    }
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string writes = input.ConsumeBytesAsString(std::min<std::size_t>(size / 4, 64));
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const SettingsRead read = ReadSettingsText(bytes);
    for (const std::string& line : read.unreadable) {
        Require(IsWellFormedUtf8(line), "an unreadable line named in UTF-8: " + Shown(line));
    }
    for (const auto& [key, value] : read.entries) {
        Require(IsWellFormedUtf8(value), "a value read is UTF-8: " + Shown(value));
    }
    IniDocument fresh;
    WriteSettingsEntries(fresh, read.entries);
    const SettingsRead again = ReadSettingsText(fresh.Bytes());
    Require(again.unreadable.empty(), "what read is written so that it reads whole");
    Require(again.entries == read.entries, "what read is written back the same");

    FuzzedDataProvider choices(reinterpret_cast<const uint8_t*>(writes.data()), writes.size());
    KeptEntries changed;
    while (choices.remaining_bytes() > 0) {
        std::string key = choices.ConsumeRandomLengthString(12);
        std::string value = choices.ConsumeRandomLengthString(12);
        if (choices.ConsumeBool() && !read.entries.empty()) {
            key = read.entries.begin()->first; // an entry the file holds
        }
        if (IsKeptKey(key) && IsWellFormedUtf8(value)) {
            changed[key] = value;
        }
    }
    if (!read.unreadable.empty()) {
        return 0;
    }
    IniDocument updated(bytes);
    WriteSettingsEntries(updated, changed);
    const SettingsRead after = ReadSettingsText(updated.Bytes());
    Require(after.unreadable.empty(), "an update of a whole file reads whole");
    KeptEntries expected = read.entries;
    for (const auto& [key, value] : changed) {
        expected[key] = value;
    }
    Require(after.entries == expected, "an update changes the entries written and no other");
    return 0;
}
