#include "labels/Profile.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "platform/core/AtomicFile.h"
#include "platform/core/IoError.h"

namespace {

constexpr const char* kMargins = "Marges";
constexpr const char* kLabels = "Etiquettes";
constexpr const char* kFontSections[3] = {"Police1", "Police2", "Police3"};
// "Souligné" and "Barré" with the Windows-1252 é.
constexpr const char* kUnderline = "Soulign\xE9";
constexpr const char* kStrikeOut = "Barr\xE9";
constexpr std::size_t kMaxFaceLength = 31;
constexpr const char* kOptions = "Responsables";
constexpr const char* kByHousehold = "UneEtiquetteParFoyer";
constexpr const char* kWithCivility = "Civilit\xE9";

// A file that holds none of the profile's entries is no profile, whatever
// else it holds.
bool HoldsAProfileEntry(const IniDocument& document) {
    const auto anyOf = [&document](const char* section, std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
            return document.Read(section, key).has_value();
        });
    };
    return anyOf(kMargins, {"gauche", "droite", "haut", "bas"}) ||
           anyOf(kLabels, {"Horizontales", "Verticales"}) ||
           anyOf(kOptions, {kByHousehold, kWithCivility}) ||
           std::any_of(std::begin(kFontSections), std::end(kFontSections), [&](const char* font) {
               return anyOf(
                   font, {"Nom", "Taille", "Gras", "Italique", kUnderline, kStrikeOut, "Couleur"});
           });
}

} // namespace

void WriteProfile(IniDocument& document, const LabelLayoutRecord& layout, const LineFonts& fonts,
                  const HouseholdOptions& options) {
    document.WriteInteger(kMargins, "gauche", layout.MarginLeft);
    document.WriteInteger(kMargins, "droite", layout.MarginRight);
    document.WriteInteger(kMargins, "haut", layout.MarginTop);
    document.WriteInteger(kMargins, "bas", layout.MarginBottom);
    document.WriteInteger(kLabels, "Horizontales", layout.Columns);
    document.WriteInteger(kLabels, "Verticales", layout.Rows);
    for (std::size_t i = 0; i < 3; ++i) {
        const FontDescription& font = fonts[i];
        document.WriteString(kFontSections[i], "Nom", font.face.substr(0, kMaxFaceLength));
        document.WriteInteger(kFontSections[i], "Taille", font.size);
        document.WriteInteger(kFontSections[i], "Gras", font.bold ? 1 : 0);
        document.WriteInteger(kFontSections[i], "Italique", font.italic ? 1 : 0);
        document.WriteInteger(kFontSections[i], kUnderline, font.underline ? 1 : 0);
        document.WriteInteger(kFontSections[i], kStrikeOut, font.strikeOut ? 1 : 0);
        document.WriteInteger(kFontSections[i], "Couleur", font.color);
    }
    if (options.ByHousehold || options.WithCivility || document.HasSection(kOptions)) {
        document.WriteInteger(kOptions, kByHousehold, options.ByHousehold ? 1 : 0);
        document.WriteInteger(kOptions, kWithCivility, options.WithCivility ? 1 : 0);
    }
}

void SaveProfile(const std::string& path, const LabelLayoutRecord& layout, const LineFonts& fonts,
                 const HouseholdOptions& options) {
    // The target is checked before its content is read, so that a pipe or a
    // device is refused and never opened.
    PendingFile pending(path);
    IniDocument document;
    try {
        document = IniDocument::Load(path);
    } catch (const IoError& error) {
        throw IoError("Impossible d'enregistrer le fichier « " + path +
                          " » : il ne peut pas être lu.",
                      error.Error());
    }
    WriteProfile(document, layout, fonts, options);
    pending.Write(document.Bytes());
    pending.Commit();
}

ProfileSettings ReadProfile(const IniDocument& document, const LineFonts& current) {
    ProfileSettings s;
    s.MarginLeft = document.ReadInteger(kMargins, "gauche", kInitialMargin);
    s.MarginRight = document.ReadInteger(kMargins, "droite", kInitialMargin);
    s.MarginTop = document.ReadInteger(kMargins, "haut", kInitialMargin);
    s.MarginBottom = document.ReadInteger(kMargins, "bas", kInitialMargin);
    s.Columns = document.ReadInteger(kLabels, "Horizontales", kInitialColumns);
    s.Rows = document.ReadInteger(kLabels, "Verticales", kInitialRows);
    for (std::size_t i = 0; i < 3; ++i) {
        FontDescription& font = s.Fonts[i];
        font = current[i];
        const Text face = document.ReadString(kFontSections[i], "Nom", kInitialFace);
        if (!face.empty()) {
            font.face = face.substr(0, kMaxFaceLength);
        }
        font.size = document.ReadInteger(kFontSections[i], "Taille", kInitialFontSize);
        font.bold = document.ReadInteger(kFontSections[i], "Gras", 0) != 0;
        font.italic = document.ReadInteger(kFontSections[i], "Italique", 0) != 0;
        font.underline = document.ReadInteger(kFontSections[i], kUnderline, 0) != 0;
        font.strikeOut = document.ReadInteger(kFontSections[i], kStrikeOut, 0) != 0;
        // Asked for with a small c: names match whatever their case.
        font.color = document.ReadInteger(kFontSections[i], "couleur", 0);
    }
    s.Options.ByHousehold = document.ReadInteger(kOptions, kByHousehold, 0) != 0;
    s.Options.WithCivility = document.ReadInteger(kOptions, kWithCivility, 0) != 0;
    s.Read = HoldsAProfileEntry(document);
    return s;
}

ProfileSettings LoadProfile(const std::string& path, const LineFonts& current) {
    IniDocument document;
    try {
        document = IniDocument::Load(path, kMaxProfileBytes);
    } catch (const IoError&) {
        // A file that cannot be read loads like a missing one: the defaults.
    }
    return ReadProfile(document, current);
}

bool HoldsAProfileSection(const IniDocument& document) {
    if (document.HasSection(kMargins) || document.HasSection(kLabels) ||
        document.HasSection(kOptions)) {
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

LabelLayoutRecord ClampedLayout(const ProfileSettings& settings) {
    LabelLayoutRecord layout;
    for (const SheetNumber& number : kSheetNumbers) {
        layout.*number.Field = number.Range.Clamp(settings.*number.Setting);
    }
    DeriveLabelSize(layout);
    return layout;
}
