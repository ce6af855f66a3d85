// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Profile.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "labels/LengthText.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IoError.h"
#include "platform/core/SystemFiles.h"

namespace {

constexpr const char* kMargins = "Marges";
constexpr const char* kLabels = "Etiquettes";
constexpr const char* kFontSections[3] = {"Police1", "Police2", "Police3"};
// "Souligné" and "Barré" with the Windows-1252 é.
constexpr const char* kUnderline = "Soulign\xE9";
constexpr const char* kStrikeOut = "Barr\xE9";
// In bytes, which are characters in Windows-1252. WriteProfile cuts a longer name silently;
// ReadProfile cuts it and adds a note.
constexpr std::size_t kMaxFaceLength = 31;
constexpr const char* kOptions = "Responsables";
constexpr const char* kByHousehold = "UneEtiquetteParFoyer";
constexpr const char* kWithCivility = "Civilit\xE9";
constexpr const char* kWomenFirst = "MadameEnPremier";
// The sheet to the hundredth: margins and gaps in mm with a decimal point.
constexpr const char* kSheet = "Planche";
constexpr const char* kPreciseMargins[4] = {"Gauche", "Droite", "Haut", "Bas"};
constexpr const char* kGapX = "EspaceHorizontal";
constexpr const char* kGapY = "EspaceVertical";
constexpr const char* kReference = "Reference";
// The same key typed without its accent, as a keyboard may leave it.
constexpr const char* kWithCivilityUnaccented = "Civilite";
constexpr const char* kLetters = "Courrier";
constexpr const char* kPostalNorm = "NormePostale";
constexpr const char* kFamilyName = "NomDeFamille";
constexpr const char* kPupilHomes = "AdressesDesFamilles";

// A file that holds none of the profile's entries is no profile, whatever
// else it holds.
bool HoldsAProfileEntry(const IniDocument& document) {
    // Asks whether a key is there, not whether its value reads: a profile with "gauche=abc" still
    // counts as one, and ReadProfile then hands over the note on that value.
    const auto anyOf = [&document](const char* section, std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
            return document.Read(section, key).has_value();
        });
    };
    return anyOf(kMargins, {"gauche", "droite", "haut", "bas"}) ||
           anyOf(kLabels, {"Horizontales", "Verticales"}) ||
           anyOf(kOptions, {kByHousehold, kWithCivility, kWithCivilityUnaccented, kWomenFirst}) ||
           anyOf(kSheet, {"Gauche", "Droite", "Haut", "Bas", kGapX, kGapY, kReference}) ||
           anyOf(kLetters, {kPostalNorm, kFamilyName, kPupilHomes}) ||
           std::any_of(std::begin(kFontSections), std::end(kFontSections), [&](const char* font) {
               return anyOf(
                   font, {"Nom", "Taille", "Gras", "Italique", kUnderline, kStrikeOut, "Couleur"});
           });
}

} // namespace

// The document may already hold entries, and one that is not written keeps its old value. The
// whole margins, the grid and the fonts are therefore written every time, and an optional section
// when it has something to tell or is there already.
void WriteProfile(IniDocument& document, const LabelLayoutRecord& layout, const LineFonts& fonts,
                  const HouseholdOptions& options, const std::string& reference,
                  const LetterOptions& letters) {
    const PreciseSheet sheet = PreciseSheetOf(layout, reference);
    // The whole margins come from the same sheet as the lengths written in [Planche], since
    // ReadPreciseSheet compares the two sections and drops [Planche] when they disagree.
    const std::array<int32_t, 4> whole = WholeMargins(sheet);
    document.WriteInteger(kMargins, "gauche", whole[0]);
    document.WriteInteger(kMargins, "droite", whole[1]);
    document.WriteInteger(kMargins, "haut", whole[2]);
    document.WriteInteger(kMargins, "bas", whole[3]);
    document.WriteInteger(kLabels, "Horizontales", layout.Columns);
    document.WriteInteger(kLabels, "Verticales", layout.Rows);
    for (std::size_t i = 0; i < 3; ++i) {
        const FontDescription& font = fonts[i];
        // The charset has no entry in a profile: ReadProfile leaves the one of the current font.
        document.WriteString(kFontSections[i], "Nom", font.face.substr(0, kMaxFaceLength));
        document.WriteInteger(kFontSections[i], "Taille", font.size);
        document.WriteInteger(kFontSections[i], "Gras", font.bold ? 1 : 0);
        document.WriteInteger(kFontSections[i], "Italique", font.italic ? 1 : 0);
        document.WriteInteger(kFontSections[i], kUnderline, font.underline ? 1 : 0);
        document.WriteInteger(kFontSections[i], kStrikeOut, font.strikeOut ? 1 : 0);
        document.WriteInteger(kFontSections[i], "Couleur", font.color);
    }
    // A [Planche] that is there is rewritten even for a sheet of whole millimetres. Left alone, an
    // old EspaceHorizontal of 2.5 would come back at the next load if its margins still agreed
    // with [Marges].
    if (NeedsPreciseEntries(sheet) || document.HasSection(kSheet)) {
        for (std::size_t i = 0; i < 4; ++i) {
            document.WriteString(kSheet, kPreciseMargins[i], LengthText(sheet.Margins[i], '.'));
        }
        document.WriteString(kSheet, kGapX, LengthText(sheet.GapX, '.'));
        document.WriteString(kSheet, kGapY, LengthText(sheet.GapY, '.'));
        document.WriteString(kSheet, kReference, Utf8ToCp1252(reference));
    }
    // The order key is added once the option is switched on and kept up to date from then on:
    // switched off later it is written as 0, because leaving it out would leave the old 1 in the
    // file.
    const bool writesOrder = options.WomenFirst || document.Read(kOptions, kWomenFirst).has_value();
    // With the options off and no such section yet, none is created. HoldsOptions is then false on
    // loading, and ProfileApplied leaves the guardians' options as the user has them.
    if (options.ByHousehold || options.WithCivility || writesOrder ||
        document.HasSection(kOptions)) {
        document.WriteInteger(kOptions, kByHousehold, options.ByHousehold ? 1 : 0);
        document.WriteInteger(kOptions, kWithCivility, options.WithCivility ? 1 : 0);
    }
    if (writesOrder) {
        document.WriteInteger(kOptions, kWomenFirst, options.WomenFirst ? 1 : 0);
    }
    // The same rule as for the guardians' options: default letter options add no section, but an
    // existing one is brought up to date so that no old 1 survives.
    if (letters != LetterOptions{} || document.HasSection(kLetters)) {
        document.WriteInteger(kLetters, kPostalNorm, letters.PostalNorm ? 1 : 0);
        document.WriteInteger(kLetters, kFamilyName, letters.FamilyName ? 1 : 0);
        document.WriteInteger(kLetters, kPupilHomes, letters.PupilHomes ? 1 : 0);
    }
}

void SaveProfile(const std::string& path, const LabelLayoutRecord& layout, const LineFonts& fonts,
                 const HouseholdOptions& options, const std::string& reference,
                 const LetterOptions& letters) {
    // The target is checked before its content is read, so that a pipe or a
    // device is refused and never opened.
    PendingFile pending(path);
    IniDocument document;
    try {
        document = IniDocument::Load(path);
    } catch (const IoError& error) {
        // Thrown anew to give the user a sentence with the path, while the system's error code is
        // carried along. Saving stops here, since writing on from an empty document would lose
        // what the file holds.
        throw IoError("Impossible d'enregistrer le fichier « " + path +
                          " » : il ne peut pas être lu.",
                      error.Error());
    }
    // The entries are laid over the loaded content, not written to a fresh document. An exception
    // before Commit leaves the function with nothing committed.
    WriteProfile(document, layout, fonts, options, reference, letters);
    pending.Write(document.Bytes());
    pending.Commit();
}

namespace {

// A value as a message shows it: its control bytes (a byte 00 among them) as
// "?", so that the message shows it whole, and cut when it is long.
std::string ValueInWords(const Text& value) {
    constexpr std::size_t kShownAtMost = 40;
    // Cut while still in Windows-1252, one byte a character: cutting the UTF-8 text could split an
    // accented letter. The size tested below is the full one, so a value of 41 characters shows 40
    // and an ellipsis.
    Text shown = value.substr(0, kShownAtMost);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = '?';
        }
    }
    return "« " + Cp1252ToUtf8(shown) + (value.size() > kShownAtMost ? "… »" : " »");
}

// Digits with an optional sign and blanks around: a whole number, if one too
// large for 32 bits.
bool IsWholeNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    // Empty or all blanks: there is no character for substr and front() to work on.
    if (start == std::string_view::npos) {
        return false;
    }
    std::string_view number = text.substr(start, end - start + 1);
    if (number.front() == '-' || number.front() == '+') {
        number.remove_prefix(1);
    }
    // A sign alone leaves nothing and is no number. " -12 " is one; "1 2" and "12.5" are not.
    // Integer calls this after ParseInteger has failed, merely to choose between "too large" and
    // "not a whole number" in its note.
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the entries of a profile, noting each one that is there but gives
// something else than it says.
class EntryReader {
public:
    explicit EntryReader(const IniDocument& document) : document_(document) {}

    // A missing entry gives fallback without a note, since a profile need not hold everything; one
    // that is there but does not read gives fallback with a note. written is the spelling shown to
    // the user where it differs from the key asked for.
    int32_t Integer(const char* section, const char* key, int32_t fallback,
                    const char* written = nullptr) {
        const std::optional<Text> value = document_.Read(section, key);
        if (!value) {
            return fallback;
        }
        if (const std::optional<int32_t> read = ParseInteger(*value)) {
            return *read;
        }
        Note(section, written ? written : key, *value,
             std::string(IsWholeNumber(*value) ? "trop grand pour être lu"
                                               : "qui n'est pas un nombre entier") +
                 " : " + std::to_string(fallback) + " est pris à la place");
        return fallback;
    }

    // A number of the sheet: one outside its range goes to the nearest
    // bound, as the spin controls take it.
    int32_t SheetNumber(const char* section, const char* key, int32_t fallback, SpinRange range) {
        const int32_t read = Integer(section, key, fallback);
        // The note announces the clamped number, but the number returned is the one read;
        // ReadPreciseSheet and ClampedLayout clamp it where they use it. With a range of 1 to 10,
        // a 14 is noted as replaced by 10 and returned as 14.
        if (range.Clamp(read) != read) {
            Note(section, key, std::to_string(read),
                 "hors des bornes " + std::to_string(range.Min) + " à " +
                     std::to_string(range.Max) + " : " + std::to_string(range.Clamp(read)) +
                     " est pris à la place");
        }
        return read;
    }

    // A length of [Planche] in mm, or fallback when it is missing, does not
    // read or lies outside 0 to most.
    Length Mm(const char* key, Length fallback, Length most, const std::string& instead) {
        // Missing, the length is fallback and nothing is noted. ReadPreciseSheet counts on this:
        // it asks for all four margins before it knows whether the section holds anything.
        const std::optional<Text> value = document_.Read(kSheet, key);
        if (!value) {
            return fallback;
        }
        const std::optional<Length> length = ParseLength(*value);
        if (!length) {
            Note(kSheet, key, *value,
                 "qui n'est pas une longueur en mm (par exemple 7.2) : " + instead + " à la place");
            return fallback;
        }
        if (*length < Length{} || *length > most) {
            // Too large or negative, the length goes to its nearest bound, and fallback is not
            // used: with most at 50 mm, 62.5 gives 50 mm. The caller can thus rely on a result
            // between 0 and most, provided its fallback is.
            const Length clamped = std::clamp(*length, Length{}, most);
            Note(kSheet, key, *value,
                 "hors des bornes 0 à " + LengthText(most, ',') + " : " + LengthText(clamped, ',') +
                     " est pris à la place");
            return clamped;
        }
        return *length;
    }

    // key and value are in Windows-1252 and converted here; section and what go in as they are.
    // The clause has no capital and no full stop, as ProfileNotesMessage puts it inside a sentence
    // or a list.
    void Note(const char* section, const char* key, const Text& value, const std::string& what) {
        notes_.push_back("« " + Cp1252ToUtf8(key) + " » de [" + section + "] vaut " +
                         ValueInWords(value) + ", " + what);
    }

    // For a remark on several entries together, which has no single key or value to quote.
    void Clause(const std::string& clause) { notes_.push_back(clause); }

    // Callable on an expiring reader only, because it moves the notes out: it is the last thing
    // asked of it.
    std::vector<std::string> Notes() && { return std::move(notes_); }

private:
    // Not a copy: the document must outlive the reader.
    const IniDocument& document_;
    std::vector<std::string> notes_;
};

} // namespace

namespace {

// Section [Planche], where it holds a sheet and agrees with the whole
// margins read into settings.
std::optional<PreciseSheet> ReadPreciseSheet(const IniDocument& document,
                                             const ProfileSettings& settings, EntryReader& read) {
    const std::array<int32_t, 4> whole{settings.MarginLeft, settings.MarginRight,
                                       settings.MarginTop, settings.MarginBottom};
    // One entry of the section is enough for it to hold a sheet. With the reference alone, the
    // margins come from [Marges] and the gaps are 0.
    bool held = document.Read(kSheet, kGapX) || document.Read(kSheet, kGapY) ||
                document.Read(kSheet, kReference);
    PreciseSheet sheet;
    for (std::size_t i = 0; i < 4; ++i) {
        held = held || document.Read(kSheet, kPreciseMargins[i]);
        // Clamped, because whole holds the numbers as they were read, and a fallback out of range
        // would go into the sheet unchecked.
        const Length fallback = Length::Mm(kMarginRange.Clamp(whole[i]));
        sheet.Margins[i] =
            read.Mm(kPreciseMargins[i], fallback, kMostMargin,
                    "la marge de [Marges], " + LengthText(fallback, ',') + " mm, est prise");
    }
    if (!held) {
        return std::nullopt;
    }
    sheet.GapX = read.Mm(kGapX, {}, kMostGap, "0 est pris");
    sheet.GapY = read.Mm(kGapY, {}, kMostGap, "0 est pris");
    sheet.Reference = Cp1252ToUtf8(document.ReadString(kSheet, kReference, {}));
    // Each gap may be within its range and still be too much for the grid, so the layout is tried
    // with the columns and rows it will be used with. Both gaps go, not just the larger, and the
    // margins and the reference stay.
    if (!LabelsHaveSize(LayoutOfPrecise(sheet, kColumnsRange.Clamp(settings.Columns),
                                        kRowsRange.Clamp(settings.Rows)))) {
        read.Clause("les espaces entre les étiquettes de [Planche] (" +
                    LengthText(sheet.GapX, ',') + " et " + LengthText(sheet.GapY, ',') +
                    " mm) ne leur laissent pas de place : les étiquettes sont prises sans espace");
        sheet.GapX = {};
        sheet.GapY = {};
    }
    std::array<int32_t, 4> clamped{};
    for (std::size_t i = 0; i < 4; ++i) {
        clamped[i] = kMarginRange.Clamp(whole[i]);
    }
    // Compared with the clamped margins, the ones ClampedLayout falls back on. Returning nothing
    // drops the gaps and the reference with the margins, so the sheet comes wholly from [Marges]
    // and [Etiquettes].
    if (!AgreesWith(sheet, clamped)) {
        // Saved since by a program that knew only the whole millimetres.
        std::string margins;
        for (std::size_t i = 0; i < 4; ++i) {
            margins += (i == 0 ? "" : ", ") + LengthText(sheet.Margins[i], ',');
        }
        read.Clause("les marges de [Planche] (" + margins +
                    " mm) ne sont plus celles de [Marges], qui ont été changées depuis : les "
                    "marges de [Marges], sans espace entre les étiquettes, sont prises");
        return std::nullopt;
    }
    return sheet;
}

} // namespace

// Reads every entry with a default for what is missing, and gathers notes on what was there but
// could not be taken as written. It fails on nothing: Read tells whether the document was a
// profile at all.
ProfileSettings ReadProfile(const IniDocument& document, const LineFonts& current) {
    ProfileSettings s;
    EntryReader read(document);
    s.MarginLeft = read.SheetNumber(kMargins, "gauche", kInitialMargin, kMarginRange);
    s.MarginRight = read.SheetNumber(kMargins, "droite", kInitialMargin, kMarginRange);
    s.MarginTop = read.SheetNumber(kMargins, "haut", kInitialMargin, kMarginRange);
    s.MarginBottom = read.SheetNumber(kMargins, "bas", kInitialMargin, kMarginRange);
    s.Columns = read.SheetNumber(kLabels, "Horizontales", kInitialColumns, kColumnsRange);
    s.Rows = read.SheetNumber(kLabels, "Verticales", kInitialRows, kRowsRange);
    // After the six numbers, which it uses as fallbacks, for the comparison of the margins and to
    // see whether the gaps fit.
    s.Sheet = ReadPreciseSheet(document, s, read);
    for (std::size_t i = 0; i < 3; ++i) {
        const char* section = kFontSections[i];
        FontDescription& font = s.Fonts[i];
        // Starts from the current font so that what a profile does not hold, such as the charset,
        // stays. The other attributes below are replaced even where the entry is missing, by their
        // initial values.
        font = current[i];
        const Text face = document.ReadString(section, "Nom", kInitialFace);
        // A name that is present but empty keeps the current face, whereas a missing one asks for
        // kInitialFace.
        if (!face.empty()) {
            font.face = face.substr(0, kMaxFaceLength);
        }
        // The note quotes the whole name as read, not the shortened one put in the font.
        if (face.size() > kMaxFaceLength) {
            read.Note(section, "Nom", face,
                      "plus long que " + std::to_string(kMaxFaceLength) +
                          " caractères : seuls les " + std::to_string(kMaxFaceLength) +
                          " premiers sont pris");
        }
        font.size = read.Integer(section, "Taille", kInitialFontSize);
        font.bold = read.Integer(section, "Gras", 0) != 0;
        font.italic = read.Integer(section, "Italique", 0) != 0;
        font.underline = read.Integer(section, kUnderline, 0) != 0;
        font.strikeOut = read.Integer(section, kStrikeOut, 0) != 0;
        // Asked for with a small c: names match whatever their case.
        font.color = read.Integer(section, "couleur", 0, "Couleur");
        // The test is whether drawing would change the colour. The number itself is kept as read,
        // so a profile saved again holds the same value; the note just tells how the line will
        // print.
        if (DrawnColor(font.color) != font.color) {
            read.Note(section, "Couleur", std::to_string(font.color),
                      "qui n'est pas une couleur : la ligne " + std::to_string(i + 1) +
                          " est imprimée en noir");
        }
    }
    s.Options.ByHousehold = read.Integer(kOptions, kByHousehold, 0) != 0;
    // The accented key goes first when a document has both spellings. WriteProfile writes the
    // accented one, so a file once typed without the accent follows the saved value from then on.
    s.Options.WithCivility =
        read.Integer(kOptions,
                     document.Read(kOptions, kWithCivility) ? kWithCivility
                                                            : kWithCivilityUnaccented,
                     0) != 0;
    s.Options.WomenFirst = read.Integer(kOptions, kWomenFirst, 0) != 0;
    // Tells "switched off" from "not mentioned": both read as false above, but ProfileApplied
    // replaces the user's options only when the section is there. HoldsLetters does the same for
    // the letters.
    s.HoldsOptions = document.HasSection(kOptions);
    s.Letters.PostalNorm = read.Integer(kLetters, kPostalNorm, 0) != 0;
    s.Letters.FamilyName = read.Integer(kLetters, kFamilyName, 0) != 0;
    s.Letters.PupilHomes = read.Integer(kLetters, kPupilHomes, 0) != 0;
    s.HoldsLetters = document.HasSection(kLetters);
    s.Read = HoldsAProfileEntry(document);
    // The notes of something that is no profile are dropped, as it has no entries to remark on.
    // The reader is moved from and not used again.
    s.Notes = s.Read ? std::move(read).Notes() : std::vector<std::string>{};
    return s;
}

ProfileSettings LoadProfile(const std::string& path, const LineFonts& current) {
    IniDocument document;
    try {
        document = IniDocument::Load(path, kMaxProfileBytes);
    } catch (const IoError&) {
        // A file that cannot be read loads like a missing one: the defaults.
    }
    // If Load threw, the assignment never took place and document is still empty: the result holds
    // the defaults with Read false and no notes, which lets a caller tell it from a profile that
    // was read.
    return ReadProfile(document, current);
}

bool HoldsAProfileSection(const IniDocument& document) {
    if (document.HasSection(kMargins) || document.HasSection(kLabels) ||
        document.HasSection(kOptions) || document.HasSection(kSheet)) {
        return true;
    }
    for (const char* section : kFontSections) {
        if (document.HasSection(section)) {
            return true;
        }
    }
    return false;
}

std::string ProfileNotRead(const std::string& path) {
    return "Le profil « " + path + " » n'a pas pu être lu : les réglages par défaut sont repris.";
}

std::string ProfileNotLoaded(const std::string& path) {
    return "Le profil « " + path + " » n'a pas pu être lu : les réglages actuels sont gardés.";
}

std::optional<std::string> ProfileReplaceQuestion(const std::string& path) {
    FileStatus info;
    // The question concerns regular files alone. A path that has no status, a folder or a device
    // gets none; SaveProfile makes its own check of the target.
    if (!StatusOfPath(path, info) || info.kind != FileKind::Regular) {
        return std::nullopt;
    }
    return "Le profil « " + path +
           " » existe déjà. Voulez-vous le remplacer par les réglages "
           "actuels ?";
}

std::optional<std::string> ProfileNotesMessage(const std::string& path,
                                               const std::vector<std::string>& notes) {
    if (notes.empty()) {
        return std::nullopt;
    }
    // A single note is run into the sentence, several become a list. The notes carry no end
    // punctuation of their own, so it is added here: " ;" after each item but the last, which gets
    // the full stop.
    if (notes.size() == 1) {
        return "Dans le profil « " + path + " », " + notes.front() + ".";
    }
    std::string message = "Dans le profil « " + path + " » :";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        message += "\n– " + notes[i] + (i + 1 < notes.size() ? " ;" : ".");
    }
    return message;
}

// drawnInstead answers in three ways: nothing when the face needs no remark, a name when another
// face is drawn for it, and an empty name when none can be.
std::vector<std::string> MissingFontNotes(const LineFonts& fonts,
                                          const FaceDrawnInsteadLookup& drawnInstead) {
    std::vector<std::string> notes;
    std::vector<Text> told;
    for (std::size_t line = 0; line < fonts.size(); ++line) {
        const Text& face = fonts[line].face;
        // Each face is looked up and told once: three lines in the same missing font give one
        // note. The face is recorded before the lookup, so an installed one is not asked for again
        // either.
        if (std::find(told.begin(), told.end(), face) != told.end()) {
            continue;
        }
        told.push_back(face);
        const std::optional<std::string> instead = drawnInstead(face);
        if (!instead) {
            continue;
        }
        notes.push_back("la police « " + Cp1252ToUtf8(face) + " » n'est pas installée : " +
                        (instead->empty() ? std::string("aucune police ne peut la remplacer")
                                          : "« " + *instead + " » est utilisée à la place"));
    }
    return notes;
}

// Turns the numbers as read into a layout within range; ReadProfile leaves them unclamped, so a
// layout should be made through here. The settings themselves are not changed.
LabelLayoutRecord ClampedLayout(const ProfileSettings& settings) {
    const int32_t columns = kColumnsRange.Clamp(settings.Columns);
    const int32_t rows = kRowsRange.Clamp(settings.Rows);
    // The precise margins take the place of the whole ones, which ReadPreciseSheet found to agree
    // with them. Its lengths are already within bounds, so the grid is all that needs clamping.
    if (settings.Sheet) {
        return LayoutOfPrecise(*settings.Sheet, columns, rows);
    }
    return MakeLabelLayout(kMarginRange.Clamp(settings.MarginLeft),
                           kMarginRange.Clamp(settings.MarginRight),
                           kMarginRange.Clamp(settings.MarginTop),
                           kMarginRange.Clamp(settings.MarginBottom), columns, rows);
}
