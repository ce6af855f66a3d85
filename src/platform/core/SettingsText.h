// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a kept value and its key stand in the settings file, written the way
// the files of earlier versions were, so that those files read as they were
// kept and the files written now read the same in them. A key "a/b/c" is the
// entry "b\c" of the section "a" (a key with no "/", of the section
// "General"); letters, digits, "_", "-" and "." stand as they are, any other
// character as "%XX" or "%UXXXX". A value is UTF-8, its "\" and '"' and
// control characters escaped, in double quotes when it holds ";", "," or
// "=" or begins or ends with a blank. What the values mean is the callers'.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/IniDocument.h"
#include "platform/core/KeptValues.h"

struct SettingsPlace {
    std::string section;
    std::string key;
};

SettingsPlace PlaceOfKey(std::string_view key);

// The kept key of an entry; nothing for a section or key name that does not
// read (a "%" not followed by its digits, a name that is not UTF-8).
std::optional<std::string> KeyOfPlace(std::string_view section, std::string_view key);

std::string WrittenSettingsValue(std::string_view value);

// The value that written stands for; nothing when it does not read whole: a
// quote left open, an escape that means nothing, a list of several values, a
// NUL byte, bytes that are not UTF-8, or a typed value other than a text.
std::optional<std::string> ReadSettingsValue(std::string_view written);

// The entries of a settings file's bytes that read, the first of a key
// counting, and the lines that do not, in words ("la ligne 4 (« … »)"). A
// line starting with "#" is a note, as one starting with ";" is.
struct SettingsRead {
    KeptEntries entries;
    std::vector<std::string> unreadable;
};
SettingsRead ReadSettingsText(const std::string& bytes);

// Writes each entry into document, in place of the value it had.
void WriteSettingsEntries(IniDocument& document, const KeptEntries& entries);
