// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print profile file: the four margins, the grid and the three line fonts
// of one sheet set-up, as an INI text. The dialogs and controls around it are
// left to the print configuration window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "labels/HouseholdOptions.h"
#include "labels/LabelLayout.h"
#include "labels/PreciseSheet.h"
#include "labels/LetterOptions.h"
#include "platform/core/Font.h"
#include "platform/core/IniDocument.h"
#include "platform/core/UpDownReading.h"

// The ranges of the window's spin controls; a value outside goes to the
// nearest bound. The window and the command-line tool apply these same ones.
struct SpinRange {
    int32_t Min;
    int32_t Max;
    int32_t Clamp(int32_t value) const { return ClampToRange(value, Min, Max); }
};
constexpr SpinRange kMarginRange{0, 100};
constexpr SpinRange kColumnsRange{1, 10};
constexpr SpinRange kRowsRange{1, 20};

using LineFonts = std::array<FontDescription, 3>;

// The most bytes a profile may hold: its 27 entries take well under 1 kB. A
// larger file (or one that grows while it is read) is not read.
constexpr std::size_t kMaxProfileBytes = 1u << 20;

// What a load gives: the six numbers as the file holds them (not clamped),
// the sheet to the hundredth where the file holds it, and the three fonts.
struct ProfileSettings {
    int32_t MarginLeft = kInitialMargin;
    int32_t MarginRight = kInitialMargin;
    int32_t MarginTop = kInitialMargin;
    int32_t MarginBottom = kInitialMargin;
    int32_t Columns = kInitialColumns;
    int32_t Rows = kInitialRows;
    // The margins to the hundredth, the gaps and the reference of section
    // [Planche], when the file holds them and they agree with the whole
    // margins; their reference is not checked against the catalogue here.
    std::optional<PreciseSheet> Sheet;
    LineFonts Fonts;
    HouseholdOptions Options; // all off in a profile that does not hold them
    LetterOptions Letters;    // all off in a profile that does not hold them
    // Whether the file holds the guardians' section, and the letters' one, at
    // all: a profile of a sheet alone leaves the options set as they are.
    bool HoldsOptions = false;
    bool HoldsLetters = false;
    // False when there was no profile to read: the file is missing, cannot
    // be read or holds none of the entries. Every setting is then its default.
    bool Read = true;
    // Each entry that is there but gives something else than it says (a
    // value that is no whole number, a number out of its range, a colour that
    // is none, a typeface cut), naming the entry and what is taken instead:
    // clauses in UTF-8, for ProfileNotesMessage. Empty when nothing was read.
    std::vector<std::string> Notes;
};

// Each of the six whole numbers of a sheet set-up: where a load puts it, what
// a layout holds of it (a margin to the nearest whole millimetre) and the
// range it is brought into. In the order margins left, right, top, bottom,
// then columns and rows.
struct SheetNumber {
    int32_t ProfileSettings::*Setting;
    int32_t (*Whole)(const LabelLayoutRecord& layout);
    SpinRange Range;
};
constexpr std::array<SheetNumber, 6> kSheetNumbers{{
    {&ProfileSettings::MarginLeft,
     [](const LabelLayoutRecord& l) { return NearestWholeMm(l.MarginLeft); }, kMarginRange},
    {&ProfileSettings::MarginRight,
     [](const LabelLayoutRecord& l) { return NearestWholeMm(l.MarginRight); }, kMarginRange},
    {&ProfileSettings::MarginTop,
     [](const LabelLayoutRecord& l) { return NearestWholeMm(l.MarginTop); }, kMarginRange},
    {&ProfileSettings::MarginBottom,
     [](const LabelLayoutRecord& l) { return NearestWholeMm(l.MarginBottom); }, kMarginRange},
    {&ProfileSettings::Columns, [](const LabelLayoutRecord& l) { return l.Columns; },
     kColumnsRange},
    {&ProfileSettings::Rows, [](const LabelLayoutRecord& l) { return l.Rows; }, kRowsRange},
}};

// Writes the 27 entries of the sheet set-up into document, the margins to
// the nearest whole millimetre, keeping everything else it holds; then the
// sheet to the hundredth with its gaps and reference in section "Planche"
// when the whole millimetres do not tell it or the document holds that
// section already; then the household options in a section of their own,
// "Responsables", when one of them is on or the document holds that section
// already: a set-up of today writes what it always wrote. The couple order
// is written there only when it is on or the document holds it already, for
// the same reason. The letter options go in "Courrier", on the same rule.
void WriteProfile(IniDocument& document, const LabelLayoutRecord& layout, const LineFonts& fonts,
                  const HouseholdOptions& options = {}, const std::string& reference = {},
                  const LetterOptions& letters = {});

// Updates the file at path in place, or creates it; atomic. Throws IoError.
void SaveProfile(const std::string& path, const LabelLayoutRecord& layout, const LineFonts& fonts,
                 const HouseholdOptions& options = {}, const std::string& reference = {},
                 const LetterOptions& letters = {});

// Never fails: each entry that is missing or does not read falls back on its
// own default. current gives what an empty typeface and the character sets
// keep.
ProfileSettings ReadProfile(const IniDocument& document, const LineFonts& current);
ProfileSettings LoadProfile(const std::string& path, const LineFonts& current);

// Whether document holds at least one of the sections of a profile:
// a file that holds none is no profile.
bool HoldsAProfileSection(const IniDocument& document);

// What the user is told once when the profile at path could not be read:
// the command-line tool prints with the defaults, the window keeps what the
// user had set.
std::string ProfileNotRead(const std::string& path);
std::string ProfileNotLoaded(const std::string& path);

// The question to ask before a save replaces the profile at path, if a file
// is there: a slip of the mouse would lose a saved set-up.
std::optional<std::string> ProfileReplaceQuestion(const std::string& path);

// The notes of a load (ProfileSettings::Notes, MissingFontNotes) as one
// message naming the profile at path; nothing when there are none.
std::optional<std::string> ProfileNotesMessage(const std::string& path,
                                               const std::vector<std::string>& notes);

// The family drawn instead of a typeface (UTF-8; empty when no font at all
// can be drawn), or nothing when the typeface is drawn as asked.
using FaceDrawnInsteadLookup = std::function<std::optional<std::string>(const Text& face)>;

// A note for each typeface of fonts that is not drawn as asked, once a face.
std::vector<std::string> MissingFontNotes(const LineFonts& fonts,
                                          const FaceDrawnInsteadLookup& drawnInstead);

// The layout the settings give once brought into the spin controls' ranges.
LabelLayoutRecord ClampedLayout(const ProfileSettings& settings);
