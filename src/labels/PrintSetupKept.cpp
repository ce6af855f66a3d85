// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PrintSetupKept.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "labels/LengthText.h"
#include "platform/core/Cp1252.h"

namespace {

// In the order of kSheetNumbers.
const char* const kNumberKeys[6] = {"configuration/marge_gauche", "configuration/marge_droite",
                                    "configuration/marge_haut",   "configuration/marge_bas",
                                    "configuration/colonnes",     "configuration/lignes"};

// The sheet to the hundredth, where the whole millimetres do not tell it.
const char* const kPreciseKeys[6] = {
    "configuration/planche_gauche",   "configuration/planche_droite",
    "configuration/planche_haut",     "configuration/planche_bas",
    "configuration/planche_espace_x", "configuration/planche_espace_y"};
const char* const kReferenceKey = "configuration/planche_reference";

std::string FontKey(std::size_t line, const char* field) {
    return "configuration/police" + std::to_string(line + 1) + "_" + field;
}

// Reads a kept value as a whole 32-bit number, or gives nothing when it is missing, empty or not
// wholly a number, so that each caller chooses its own default.
std::optional<int32_t> Number(const KeptValues& kept, const std::string& key) {
    const std::optional<std::string> text = kept.Value(key);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // would otherwise read as 12. A number too large for 32 bits comes back as an error, and a
    // leading blank or "+" is refused as well.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Only 0 and 1 count as an answer. A kept "2" gives otherwise, not true, just as a missing value
// does.
bool Flag(const KeptValues& kept, const std::string& key, bool otherwise) {
    const std::optional<int32_t> value = Number(kept, key);
    return value && (*value == 0 || *value == 1) ? *value == 1 : otherwise;
}

std::string FlagText(bool value) {
    return value ? "1" : "0";
}

// The sheet to the hundredth, when every length reads, each within its
// range, and the margins agree with the whole ones kept.
std::optional<PreciseSheet> ReadKeptSheet(const KeptValues& kept,
                                          const std::array<int32_t, 4>& margins) {
    Length lengths[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const std::optional<std::string> text = kept.Value(kPreciseKeys[i]);
        const std::optional<Length> length = text ? ParseLength(*text) : std::nullopt;
        // The first four lengths are margins, the last two gaps, each kind with its own upper
        // bound. One bad length gives up the whole precise sheet, so that kept and default lengths
        // are never mixed; the caller then falls back on the whole millimetres.
        if (!length || *length < Length{} || *length > (i < 4 ? kMostMargin : kMostGap)) {
            return std::nullopt;
        }
        lengths[i] = *length;
    }
    PreciseSheet sheet{{lengths[0], lengths[1], lengths[2], lengths[3]},
                       lengths[4],
                       lengths[5],
                       kept.Value(kReferenceKey).value_or("")};
    // The whole margins are kept beside the precise ones. When the two disagree, the whole ones
    // win, and the gaps and the reference go with the precise margins.
    if (!AgreesWith(sheet, margins)) {
        return std::nullopt;
    }
    return sheet;
}

} // namespace

KeptEntries KeptSetupEntries(const PrintSetup& setup) {
    KeptEntries entries;
    for (std::size_t i = 0; i < 6; ++i) {
        const SheetNumber& number = kSheetNumbers[i];
        // A margin typed outside its range is kept at its nearest bound.
        entries[kNumberKeys[i]] = std::to_string(number.Range.Clamp(number.Whole(setup.Layout)));
    }
    // Empty values where the whole millimetres tell it all, so that none is
    // left from a sheet kept before.
    PreciseSheet sheet = PreciseSheetOf(setup.Layout, setup.SheetReference);
    // ReadKeptSheet refuses a sheet with any margin outside these bounds, so a margin left
    // unclamped here would lose the gaps and the reference at the next start. The whole margins
    // above are clamped for the same entries.
    for (Length& margin : sheet.Margins) {
        margin = std::clamp(margin, Length{}, kMostMargin);
    }
    // Decided once for the six lengths and the reference, which are written together or blanked
    // together.
    const bool precise = NeedsPreciseEntries(sheet);
    const Length lengths[6] = {sheet.Margins[0], sheet.Margins[1], sheet.Margins[2],
                               sheet.Margins[3], sheet.GapX,       sheet.GapY};
    for (std::size_t i = 0; i < 6; ++i) {
        // Always a decimal point, whatever the messages show: the kept text is for ParseLength,
        // not for the user.
        entries[kPreciseKeys[i]] = precise ? LengthText(lengths[i], '.') : "";
    }
    entries[kReferenceKey] = precise ? sheet.Reference : "";
    for (std::size_t line = 0; line < 3; ++line) {
        const FontDescription& font = setup.Lines.LineFont[line];
        // The face is held in Windows-1252 and kept in UTF-8; ReadKeptSetup converts it back.
        entries[FontKey(line, "nom")] = Cp1252ToUtf8(font.face);
        entries[FontKey(line, "taille")] = std::to_string(font.size);
        entries[FontKey(line, "gras")] = FlagText(font.bold);
        entries[FontKey(line, "italique")] = FlagText(font.italic);
        entries[FontKey(line, "souligne")] = FlagText(font.underline);
        entries[FontKey(line, "barre")] = FlagText(font.strikeOut);
        entries[FontKey(line, "couleur")] = std::to_string(font.color);
        entries[FontKey(line, "jeu")] = std::to_string(font.charset);
    }
    entries["configuration/ligne2"] = FlagText(setup.Lines.ShowLine2);
    entries["configuration/ligne3"] = FlagText(setup.Lines.ShowLine3);
    entries["configuration/alignement"] = std::to_string(setup.Lines.Alignment);
    entries["configuration/par_foyer"] = FlagText(setup.Households.ByHousehold);
    entries["configuration/civilite"] = FlagText(setup.Households.WithCivility);
    entries["configuration/madame_en_premier"] = FlagText(setup.Households.WomenFirst);
    entries["configuration/norme_postale"] = FlagText(setup.Letters.PostalNorm);
    entries["configuration/nom_de_famille"] = FlagText(setup.Letters.FamilyName);
    entries["configuration/adresses_familles"] = FlagText(setup.Letters.PupilHomes);
    entries["configuration/etiquette_depart"] = std::to_string(setup.StartLabel);
    return entries;
}

// Starts from a default set-up and replaces what reads. The order matters: the six numbers decide
// the layout, and the layout decides which start labels exist.
PrintSetup ReadKeptSetup(const KeptValues& kept) {
    PrintSetup setup;
    // In the order of kNumberKeys and kSheetNumbers: left, right, top, bottom, columns, rows. A
    // number that does not read keeps its initial value, while one out of range goes to its
    // nearest bound.
    std::array<int32_t, 6> numbers{kInitialMargin, kInitialMargin,  kInitialMargin,
                                   kInitialMargin, kInitialColumns, kInitialRows};
    for (std::size_t i = 0; i < 6; ++i) {
        if (const std::optional<int32_t> value = Number(kept, kNumberKeys[i])) {
            numbers[i] = kSheetNumbers[i].Range.Clamp(*value);
        }
    }
    // Taken after the clamping, since KeptSetupEntries also wrote clamped whole margins: the
    // comparison in ReadKeptSheet is between like and like.
    const std::array<int32_t, 4> margins{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (const std::optional<PreciseSheet> sheet = ReadKeptSheet(kept, margins)) {
        setup.Layout = LayoutOfPrecise(*sheet, numbers[4], numbers[5]);
        setup.SheetReference = sheet->Reference;
    } else {
        setup.Layout =
            MakeLabelLayout(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    }
    for (std::size_t line = 0; line < 3; ++line) {
        FontDescription& font = setup.Lines.LineFont[line];
        const std::optional<std::string> face = kept.Value(FontKey(line, "nom"));
        // The face stands for the whole font. Without it the line keeps its default description,
        // so a kept size or colour is not applied to a font it was not chosen for.
        if (!face || face->empty()) {
            continue;
        }
        font.face = Utf8ToCp1252(*face);
        // A size of 0 or less is passed over and the default size stays.
        if (const std::optional<int32_t> size = Number(kept, FontKey(line, "taille"));
            size && *size > 0) {
            font.size = *size;
        }
        font.bold = Flag(kept, FontKey(line, "gras"), false);
        font.italic = Flag(kept, FontKey(line, "italique"), false);
        font.underline = Flag(kept, FontKey(line, "souligne"), false);
        font.strikeOut = Flag(kept, FontKey(line, "barre"), false);
        font.color = Number(kept, FontKey(line, "couleur")).value_or(0);
        font.charset = Number(kept, FontKey(line, "jeu")).value_or(kDefaultCharset);
    }
    // The two line switches are on when nothing is kept; the guardians' and the letter options
    // below are off.
    setup.Lines.ShowLine2 = Flag(kept, "configuration/ligne2", true);
    setup.Lines.ShowLine3 = Flag(kept, "configuration/ligne3", true);
    setup.Households.ByHousehold = Flag(kept, "configuration/par_foyer", false);
    setup.Households.WithCivility = Flag(kept, "configuration/civilite", false);
    setup.Households.WomenFirst = Flag(kept, "configuration/madame_en_premier", false);
    setup.Letters.PostalNorm = Flag(kept, "configuration/norme_postale", false);
    setup.Letters.FamilyName = Flag(kept, "configuration/nom_de_famille", false);
    setup.Letters.PupilHomes = Flag(kept, "configuration/adresses_familles", false);
    const std::optional<int32_t> alignment = Number(kept, "configuration/alignement");
    // Checked, not clamped: an unknown alignment says nothing about which one was meant, so the
    // default stays.
    if (alignment && *alignment >= kAlignLeft && *alignment <= kAlignRight) {
        setup.Lines.Alignment = *alignment;
    }
    const std::optional<int32_t> start = Number(kept, "configuration/etiquette_depart");
    // Labels count from 0, so the number of labels is itself out of range: if the sheet has 24, a
    // kept 23 is taken and 24 leaves the start at label 0. This must come after the layout is set.
    if (start && *start >= 0 && *start < LabelsPerSheet(setup.Layout)) {
        setup.StartLabel = *start;
    }
    return setup;
}
