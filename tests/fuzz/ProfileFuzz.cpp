// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads arbitrary bytes as a print profile: the loaded settings, once brought
// into the spin controls' ranges, give a usable sheet; saving them, into an
// empty file or over the file they came from, and loading again gives the same
// settings; and a second save of those changes no byte.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "labels/Profile.h"
#include "platform/core/IniDocument.h"

namespace {

// The fonts the window holds before the load: what an empty typeface and the
// character sets keep.
LineFonts CurrentFonts() {
    LineFonts fonts;
    // The three character sets differ, so a load that gave one line the character set of another
    // fails in CheckFonts. No face is empty either, so an empty typeface in the profile has
    // something to fall back on.
    fonts[0].face = "Courier New";
    fonts[0].charset = 0;
    fonts[1].face = "Liberation Serif";
    fonts[1].charset = 238;
    fonts[2].face = "Verdana";
    fonts[2].charset = 2;
    return fonts;
}

std::string Described(const FontDescription& f) {
    return Shown(f.face) + " " + std::to_string(f.size) + (f.bold ? " gras" : "") +
           (f.italic ? " italique" : "") + (f.underline ? " souligne" : "") +
           (f.strikeOut ? " barre" : "") + " couleur " + std::to_string(f.color) + " jeu " +
           std::to_string(f.charset);
}

// Expects a layout that has been through ClampedLayout; the raw values of a profile may lie
// outside these ranges. Both ends of each range are accepted.
void CheckLayout(const LabelLayoutRecord& layout) {
    for (const Length margin :
         {layout.MarginLeft, layout.MarginRight, layout.MarginTop, layout.MarginBottom}) {
        Require(margin >= Length{} && margin <= kMostMargin, "a margin outside 0 to 100");
    }
    Require(layout.GapX >= Length{} && layout.GapX <= kMostGap && layout.GapY >= Length{} &&
                layout.GapY <= kMostGap,
            "a gap outside 0 to 50");
    Require(layout.Columns >= kColumnsRange.Min && layout.Columns <= kColumnsRange.Max &&
                layout.Rows >= kRowsRange.Min && layout.Rows <= kRowsRange.Max,
            "labels across or down outside their range");
    // The test for a finite size is needed beside the sign: an infinite width is above 0 and would
    // pass the comparison alone.
    Require(std::isfinite(layout.LabelWidth) && layout.LabelWidth > 0 &&
                std::isfinite(layout.LabelHeight) && layout.LabelHeight > 0,
            "a label without a size");
}

// Lines are compared by index. The character set is held against the window's fonts and not
// against the profile, because a load must leave it alone whatever the bytes say. The typeface
// limit counts bytes, not characters.
void CheckFonts(const LineFonts& loaded, const LineFonts& current) {
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        Require(!loaded[i].face.empty() && loaded[i].face.size() <= 31,
                "typeface " + Shown(loaded[i].face) + " empty or longer than 31 bytes");
        Require(loaded[i].charset == current[i].charset, "a load changed a character set");
    }
}

bool SameLayout(const LabelLayoutRecord& a, const LabelLayoutRecord& b) {
    return a == b;
}

// Saves into document, loads the saved bytes again and compares.
void CheckSaveThenLoad(IniDocument document, const LabelLayoutRecord& layout,
                       const LineFonts& fonts, const HouseholdOptions& options,
                       const std::string& reference, const LineFonts& current, const char* where) {
    // The document is passed by value, so both writes here change a copy and the caller's stays as
    // it was loaded.
    WriteProfile(document, layout, fonts, options, reference);
    const std::string saved = document.Bytes();
    // Reads from the saved bytes and not from the document in memory, so the written form itself
    // is tested. The same current fonts are needed again, since the character sets come from them.
    const ProfileSettings again = ReadProfile(IniDocument(saved), current);
    const LabelLayoutRecord layoutAgain = ClampedLayout(again);
    // The margins are compared twice. As read, they are whole millimetres; after ClampedLayout
    // they must equal the exact layout. A left margin of 12.30 mm has to read as 12 mm in again
    // and as 12.30 mm in layoutAgain. A missing Sheet counts as one with the default Reference.
    Require(again.MarginLeft == NearestWholeMm(layout.MarginLeft) &&
                again.MarginRight == NearestWholeMm(layout.MarginRight) &&
                again.MarginTop == NearestWholeMm(layout.MarginTop) &&
                again.MarginBottom == NearestWholeMm(layout.MarginBottom) &&
                again.Sheet.value_or(PreciseSheet{}).Reference == reference &&
                again.Columns == layout.Columns && again.Rows == layout.Rows &&
                SameLayout(layoutAgain, layout),
            std::string(where) + ": the sheet does not load as it was saved");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        Require(again.Fonts[i] == fonts[i], std::string(where) + ": line " + std::to_string(i + 1) +
                                                " saved as " + Described(fonts[i]) + " loads as " +
                                                Described(again.Fonts[i]));
    }
    Require(again.Options == options,
            std::string(where) + ": the household options do not load as they were saved");
    // Writes what was read back over the document that already holds the first save, so a value
    // that drifts at each round trip, or an entry added twice, shows as a changed byte.
    WriteProfile(document, layoutAgain, again.Fonts, again.Options, reference);
    Require(document.Bytes() == saved, std::string(where) + ": a second save changed the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Built with its length, so zero bytes within the input are kept.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const LineFonts current = CurrentFonts();
    const IniDocument file(bytes);
    const ProfileSettings loaded = ReadProfile(file, current);
    const LabelLayoutRecord layout = ClampedLayout(loaded);
    CheckLayout(layout);
    CheckFonts(loaded.Fonts, current);

    // The reference travels apart from the layout, as WriteProfile takes it as an argument of its
    // own.
    const std::string reference = loaded.Sheet.value_or(PreciseSheet{}).Reference;
    CheckSaveThenLoad(IniDocument(), layout, loaded.Fonts, loaded.Options, reference, current,
                      "new file");
    // Here the written values have to win over whatever the input already held, such as repeated
    // entries or lines that make no sense; the empty document above has none of these.
    CheckSaveThenLoad(file, layout, loaded.Fonts, loaded.Options, reference, current,
                      "over the file loaded");
    return 0;
}
