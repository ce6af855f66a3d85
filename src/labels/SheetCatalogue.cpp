// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SheetCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "labels/LengthText.h"
#include "labels/Profile.h"
#include "platform/core/IniDocument.h"
#include "platform/core/ReadFile.h"
#include "platform/core/UserError.h"
#include "platform/core/Utf8Check.h"

namespace {

constexpr const char* kSection = "Planche";
// A sheet's file is a few hundred bytes.
constexpr std::size_t kMaxCatalogueFileBytes = 64 * 1024;

// One catalogue file being read. The accessors either return a usable value or leave through Fail,
// so ReadCatalogueSheet can fill its fields without testing each one, and each message names the
// file.
class SheetFile {
public:
    // fileName_ is already set when the body runs, so Fail can name the file from here.
    SheetFile(const std::string& bytes, const std::string& fileName)
        : document_(bytes), fileName_(fileName) {
        if (!IsWellFormedUtf8(bytes)) {
            Fail("il n'est pas écrit en UTF-8");
        }
    }

    std::string Text(const char* key) const {
        const std::optional<std::string> value = document_.Read(kSection, key);
        // An entry that is present but empty counts as missing.
        if (!value || value->empty()) {
            Fail(std::string("il n'y a pas d'entrée « ") + key + " »");
        }
        return *value;
    }

    Length Mm(const char* key) const {
        const std::optional<Length> length = ParseLength(Text(key));
        // Zero passes here because a margin may be 0; ReadCatalogueSheet refuses it for the
        // label's width and height. Fail does not return, so the dereference below is reached only
        // with a value.
        if (!length || length->Hundredths < 0) {
            Fail(std::string("« ") + key + " » n'est pas une longueur en mm (par exemple 63.5)");
        }
        return *length;
    }

    int32_t Count(const char* key, SpinRange range) const {
        const std::optional<int32_t> value = ParseInteger(Text(key));
        // Both bounds are allowed values, as the message says.
        if (!value || *value < range.Min || *value > range.Max) {
            Fail(std::string("« ") + key + " » n'est pas un nombre de " +
                 std::to_string(range.Min) + " à " + std::to_string(range.Max));
        }
        return *value;
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw CatalogueError("La planche du fichier « " + fileName_ +
                             " » ne peut pas être lue : " + why + ".");
    }

private:
    IniDocument document_;
    std::string fileName_;
};

// Cuts a list at its commas and trims spaces around each item; empty items are dropped. For "a, b"
// the pieces are "a" and " b", then start becomes 5, past the size of 4, and the loop ends.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::string item = list.substr(start, end - start);
        // For an item of spaces only, the search gives npos and this erases everything; on the
        // next line npos + 1 wraps to 0, which is harmless on the empty string.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty()) {
            items.push_back(item);
        }
        start = end + 1;
    }
    return items;
}

// The far edge of the last label along one side, in hundredths.
int64_t FarEdge(Length first, int32_t count, Length pitch, Length size) {
    // Only count - 1 pitches are crossed, since the last label adds its own size and not a pitch:
    // 3 labels of 6350 at a pitch of 6604 from 720 end at 720 + 13208 + 6350 = 20278. The sum is
    // done in 64 bits so that large lengths from a file do not overflow before the sheet check.
    return int64_t{first.Hundredths} + int64_t{count - 1} * pitch.Hundredths + size.Hundredths;
}

} // namespace

CatalogueSheet ReadCatalogueSheet(const std::string& bytes, const std::string& fileName) {
    const SheetFile file(bytes, fileName);
    CatalogueSheet sheet;
    sheet.Maker = file.Text("Fabricant");
    sheet.Reference = file.Text("Reference");
    // Read directly rather than through file.Text, which would refuse the file: this entry is
    // optional and gives an empty list when absent.
    const std::optional<std::string> equivalents = IniDocument(bytes).Read(kSection, "Equivalents");
    sheet.Equivalents = SplitList(equivalents.value_or(""));
    sheet.Description = file.Text("Description");
    SheetLabels& l = sheet.Labels;
    l.Columns = file.Count("Colonnes", kColumnsRange);
    l.Rows = file.Count("Lignes", kRowsRange);
    l.Width = file.Mm("Largeur");
    l.Height = file.Mm("Hauteur");
    l.Left = file.Mm("Gauche");
    l.Top = file.Mm("Haut");
    l.PitchX = file.Mm("PasHorizontal");
    l.PitchY = file.Mm("PasVertical");
    if (l.Width.Hundredths == 0 || l.Height.Hundredths == 0) {
        file.Fail("ses étiquettes n'ont pas de taille");
    }
    // A pitch equal to the size is accepted: the labels then touch without a gap. The test applies
    // even to a single column or row, where FarEdge does not use the pitch.
    if (l.PitchX < l.Width || l.PitchY < l.Height) {
        file.Fail("le pas est plus petit que l'étiquette : les étiquettes se chevauchent");
    }
    if (FarEdge(l.Left, l.Columns, l.PitchX, l.Width) > int64_t{kSheetWidthMm} * 100 ||
        FarEdge(l.Top, l.Rows, l.PitchY, l.Height) > int64_t{kSheetHeightMm} * 100) {
        file.Fail("ses étiquettes dépassent la feuille A4");
    }
    return sheet;
}

LoadedCatalogue LoadSheetCatalogue(const std::string& folder) {
    LoadedCatalogue loaded;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms report a failure instead of throwing. If the listing fails midway, the
    // loop stops, the failure goes to Problems, and the files found so far are still read.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == kCatalogueExtension) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        loaded.Problems.push_back("Le catalogue des planches « " + folder +
                                  " » ne peut pas être lu : " + error.message() + ".");
    }
    // A directory is listed in no particular order. Sorting keeps the indexes FindSheets returns
    // stable, and decides which sheet SheetNamed finds first when two share a name.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        try {
            std::string bytes;
            ReadWholeFile(path.string(), bytes, kMaxCatalogueFileBytes);
            loaded.Sheets.push_back(ReadCatalogueSheet(bytes, path.filename().string()));
        } catch (const UserError& problem) {
            loaded.Problems.push_back(problem.what());
        }
    }
    return loaded;
}

std::string DescriptionOf(const SheetLabels& labels) {
    return std::to_string(labels.Columns * labels.Rows) + " étiquettes " +
           LengthText(labels.Width, ',') + " × " + LengthText(labels.Height, ',') + " mm";
}

std::string SheetTitle(const CatalogueSheet& sheet) {
    return sheet.Name() + " – " + sheet.Description;
}

std::string SheetLine(const CatalogueSheet& sheet) {
    std::string line = SheetTitle(sheet);
    // The first equivalent opens the bracket and the later ones add a comma; the return closes it
    // only if there was one to open.
    for (std::size_t i = 0; i < sheet.Equivalents.size(); ++i) {
        line += (i == 0 ? " (aussi : " : ", ") + sheet.Equivalents[i];
    }
    return sheet.Equivalents.empty() ? line : line + ")";
}

const CatalogueSheet* SheetNamed(const SheetCatalogue& catalogue, const std::string& name) {
    // Compares byte for byte, without the folding ChooseSheet applies, and the first match wins.
    // The pointer returned goes into catalogue's own storage, so it is valid only while that
    // vector lives and is not changed.
    for (const CatalogueSheet& sheet : catalogue) {
        if (sheet.Name() == name || std::find(sheet.Equivalents.begin(), sheet.Equivalents.end(),
                                              name) != sheet.Equivalents.end()) {
            return &sheet;
        }
    }
    return nullptr;
}
