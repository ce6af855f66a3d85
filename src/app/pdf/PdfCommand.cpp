// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdf/PdfCommand.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include <QFileInfo>

#include "app/pdf/PdfOptions.h"
#include "app/pdf/PdfOutput.h"
#include "extraction/AddressLines.h"
#include "extraction/CellEnds.h"
#include "extraction/ExtractionTables.h"
#include "extraction/LoadExtraction.h"
#include "extraction/LoadReport.h"
#include "labels/CalibrationPage.h"
#include "labels/Households.h"
#include "labels/JobSummary.h"
#include "labels/LabelJob.h"
#include "labels/LabelPlan.h"
#include "labels/LetterLabels.h"
#include "labels/PostalNorm.h"
#include "labels/Profile.h"
#include "labels/SheetCaption.h"
#include "labels/SheetCatalogue.h"
#include "labels/SheetSearch.h"
#include "labels/PupilHomes.h"
#include "labels/UnreadableLabels.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/core/Utf8Check.h"
#include "platform/qt/FontPresence.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/qt/ShippedSheets.h"

namespace {

std::string KindName(int32_t kind) {
    switch (kind) {
    case kGuardians:
        return "responsables";
    case kPupils:
        return "élèves";
    case kTeachers:
        return "enseignants";
    default:
        return "inconnu";
    }
}

// The labels as they would print, one a line, the lines of a line that holds
// several separated by " / ": the persons selected, or with households or
// the pupils' homes one label an address after the count of both.
void PrintListing(const Extraction& extraction, const LabelPlan& labels, bool countLabels) {
    const ColumnMapRecord& columns = extraction.ColumnMap;
    std::printf("type: %s\n", KindName(extraction.ExtractionKind).c_str());
    std::printf("colonnes: %d %d %d %d %d\n", columns.NameColumn, columns.FirstNameColumn,
                columns.Line2Column, columns.Line3Column, columns.Line3SuffixColumn);
    std::printf("classes: %d\n", extraction.ClassCount());
    for (const Text& className : extraction.ClassList) {
        std::printf("%s\n", Cp1252ToUtf8(className).c_str());
    }
    std::printf("personnes: %d\n", labels.Persons);
    if (countLabels) {
        std::printf("étiquettes: %d\n", labels.LabelCount());
    }
    for (const HouseholdLabel& label : labels.Labels) {
        const LabelLines& lines = label.Lines;
        const auto line = [](const Text& text) { return Cp1252ToUtf8(CellInOneLine(text, " / ")); };
        std::printf("%s\t%s\t%s\n", line(lines[0]).c_str(), line(lines[1]).c_str(),
                    line(lines[2]).c_str());
    }
}

// Whether the labels are counted apart from the persons: they may be fewer
// (households) or more (two homes of a pupil).
bool CountsLabels(const Extraction& extraction, HouseholdOptions households,
                  const LetterOptions& letters) {
    return MergesByAddress(extraction, households) || PrintsPupilHomes(extraction, letters);
}

// Why an option given does nothing, how many labels the households saved,
// and the pupils the homes leave without a label.
void TellHouseholds(const Extraction& extraction, HouseholdOptions households,
                    const LetterOptions& letters, int32_t saved, int32_t keptApart,
                    const std::vector<Text>& homeless) {
    for (const std::string& unused : OptionsUnused(extraction, households, letters)) {
        std::fprintf(stderr, "pastillon-pdf : attention : %s\n", unused.c_str());
    }
    if (MergesByAddress(extraction, households)) {
        std::fprintf(stderr, "pastillon-pdf : %s\n",
                     HouseholdSavingMessage(saved, keptApart).c_str());
    }
    if (!homeless.empty()) {
        PrintWarning(HomelessMessage(homeless));
    }
}

// The labels of a listing that break the postal norm, as a job tells them.
void TellNormFaults(const Extraction& extraction, const std::vector<HouseholdLabel>& labels,
                    const PdfOptions& options, const LetterOptions& letters) {
    if (!NormApplies(extraction, letters)) {
        return;
    }
    LineSettings lines;
    lines.ShowLine2 = options.showLine2;
    lines.ShowLine3 = options.showLine3;
    std::vector<NormFaultyLabel> faulty;
    for (const HouseholdLabel& label : labels) {
        std::vector<std::string> faults = NormFaults(label.Lines, lines);
        if (!faults.empty()) {
            faulty.push_back({label.Row, label.Lines[0], std::move(faults)});
        }
    }
    if (const std::optional<std::string> message = NormFaultsMessage(faulty)) {
        PrintWarning(*message);
    }
}

std::string ClassNames(const Extraction& extraction) {
    std::string names;
    for (const Text& className : extraction.ClassList) {
        names += (names.empty() ? "" : ", ") + ("« " + Cp1252ToUtf8(className) + " »");
    }
    return names;
}

// A class that the list of classes could not hold: the file has more
// classes than are kept, and this one came after them. A guardian's are
// those of the children.
bool IsClassOfSomePerson(const Extraction& extraction, const Text& className) {
    if (extraction.HasChildClasses()) {
        return std::any_of(extraction.ChildClasses.begin(), extraction.ChildClasses.end(),
                           [&](const std::vector<Text>& classes) {
                               return std::find(classes.begin(), classes.end(), className) !=
                                      classes.end();
                           });
    }
    return std::any_of(extraction.PersonTable.begin(), extraction.PersonTable.end(),
                       [&](const Record& person) {
                           return TrimmedCell(FieldAt(person, extraction.ColumnMap.Line3Column)) ==
                                  className;
                       });
}

bool NamesSomeClass(const Extraction& extraction) {
    return std::any_of(extraction.ClassList.begin(), extraction.ClassList.end(),
                       [](const Text& name) { return !TrimControlsAndBlanks(name).empty(); });
}

Selection ChooseSelection(const Extraction& extraction, const PdfOptions& options) {
    Selection selection;
    selection.RowCount = extraction.PersonCount();
    selection.PersonTicks.assign(extraction.PersonTable.size(), options.classes.isEmpty());
    if (options.classes.isEmpty()) {
        return selection;
    }
    if (extraction.ExtractionKind == kTeachers && !extraction.HasChildClasses()) {
        throw Unusable("--classe : " + Quoted(options.input) +
                       " est une extraction d'enseignants sans colonne « Classe » : elle ne "
                       "compte aucune classe.");
    }
    if (extraction.ExtractionKind == kGuardians && !extraction.HasChildClasses()) {
        throw Unusable("--classe : " + Quoted(options.input) +
                       " est une extraction de responsables sans les classes de leurs enfants "
                       "(colonnes « Classes enfants », ou « Classe » après le nom d'un enfant) : "
                       "elle ne compte aucune classe.");
    }
    if (extraction.ExtractionKind != kPupils && !IsAddressKind(extraction.ExtractionKind)) {
        throw Unusable("--classe : " + Quoted(options.input) +
                       " n'est pas une extraction d'élèves et ne compte aucune classe.");
    }
    if (!NamesSomeClass(extraction)) {
        throw Unusable("--classe : " + Quoted(options.input) +
                       " ne nomme aucune classe : les cellules de classe de toutes ses personnes "
                       "sont vides.");
    }
    selection.ClassesMode = true;
    for (const Text& className : extraction.ClassList) {
        selection.Classes.push_back({className, false});
    }
    for (const QString& name : options.classes) {
        // A name typed in a terminal that is not UTF-8 is taken as its bytes,
        // in the extraction's own code page.
        // A letter typed as a base and a combining accent is the one
        // accented letter, as the reader takes it from a UTF-8 file.
        const std::string typed = ArgumentBytes(name);
        const Text wanted = IsWellFormedUtf8(typed) ? Utf8FileToCp1252(typed).text : typed;
        bool found = false;
        for (Selection::ClassEntry& entry : selection.Classes) {
            if (entry.Name == wanted) {
                entry.Ticked = true;
                found = true;
            }
        }
        if (!found && IsClassOfSomePerson(extraction, wanted)) {
            throw Unusable("--classe : " + Quoted(name) + " est au-delà des " +
                           std::to_string(kMaxClasses) + " classes gardées : " +
                           (extraction.HasChildClasses()
                                ? "les responsables de ses élèves ne peuvent pas être choisis "
                                  "par sa classe"
                                : "ses élèves ne peuvent pas être choisis par leur classe") +
                           ". Classes gardées : " + ClassNames(extraction) + ".");
        }
        if (!found) {
            throw Unusable("--classe : classe inconnue " + Quoted(name) +
                           ". Classes du fichier : " + ClassNames(extraction) + ".");
        }
    }
    return selection;
}

// A --planche that names no one sheet: a usage error, with the candidates.
class SheetNotNamed : public UserError {
public:
    explicit SheetNotNamed(const std::string& message) : UserError(message) {}
};

// The catalogue shipped with the tool; its files that cannot be used are
// told, and a catalogue with no sheet at all cannot be used.
LoadedCatalogue CatalogueFound() {
    const std::string folder = SheetCatalogueFolder();
    LoadedCatalogue loaded = folder.empty() ? LoadedCatalogue{} : LoadSheetCatalogue(folder);
    for (const std::string& problem : loaded.Problems) {
        PrintWarning(problem);
    }
    return loaded;
}

SheetCatalogue ShippedCatalogue(const char* option) {
    const std::string folder = SheetCatalogueFolder();
    if (folder.empty()) {
        throw Unusable(std::string(option) +
                       " : le catalogue des planches n'a pas été trouvé (dossier "
                       "planches/catalogue installé avec le programme).");
    }
    LoadedCatalogue loaded = CatalogueFound();
    if (loaded.Sheets.empty()) {
        throw Unusable(std::string(option) + " : le catalogue des planches « " + folder +
                       " » ne contient aucune planche.");
    }
    return std::move(loaded.Sheets);
}

// The names of the sheets found, "Avery L7159, Avery L7160".
std::string SheetNames(const SheetCatalogue& catalogue, const std::vector<std::size_t>& found) {
    std::string names;
    for (std::size_t i : found) {
        names += (names.empty() ? "" : ", ") + catalogue[i].Name();
    }
    return names;
}

CatalogueSheet NamedCatalogueSheet(const PdfOptions& options) {
    const SheetCatalogue catalogue = ShippedCatalogue("--planche");
    const std::string& typed = options.sheet;
    const NamedSheet named = ChooseSheet(catalogue, typed);
    if (named.Sheet) {
        return *named.Sheet;
    }
    if (named.Candidates.empty()) {
        throw SheetNotNamed("--planche : aucune planche du catalogue ne répond à " +
                            Quoted(options.sheet) +
                            " ; « pastillon-pdf --planches » les liste toutes.");
    }
    throw SheetNotNamed("--planche : " + Quoted(options.sheet) + " désigne " +
                        std::to_string(named.Candidates.size()) +
                        " planches du catalogue : " + SheetNames(catalogue, named.Candidates) +
                        ". Donnez la référence de l'une d'elles.");
}

int ListSheets(const PdfOptions& options) {
    const SheetCatalogue catalogue = ShippedCatalogue("--planches");
    const std::vector<std::size_t> found = FindSheets(catalogue, options.sheetsText);
    for (std::size_t i : found) {
        std::printf("%s\n", SheetLine(catalogue[i]).c_str());
    }
    if (found.empty()) {
        PrintError("aucune planche du catalogue ne répond à " + Quoted(options.sheetsText) + ".");
    }
    return kDone;
}

struct SheetSetUp {
    LabelLayoutRecord layout = InitialLabelLayout();
    LineFonts fonts{};
    std::vector<std::string> notes; // the profile's entries read otherwise than they say
    HouseholdOptions households;    // the profile's, and those of the command line
    LetterOptions letters;          // the same
};

SheetSetUp ReadProfileSetUp(const PdfOptions& options);

// The faces of the lines that are not drawn as asked are told; with no font
// at all, nothing could be read on the labels.
void TellMissingFonts(const SheetSetUp& setUp, const PdfOptions& options,
                      std::vector<std::string> notes) {
    const std::vector<std::string> fonts = MissingFontNotes(setUp.fonts, FaceDrawnInstead);
    for (const Text& face : {setUp.fonts[0].face, setUp.fonts[1].face, setUp.fonts[2].face}) {
        const std::optional<std::string> instead = FaceDrawnInstead(face);
        if (instead && instead->empty()) {
            throw Unusable("aucune police n'est installée : les textes ne pourraient pas être "
                           "lus. Aucun fichier n'a été écrit.");
        }
    }
    notes.insert(notes.end(), fonts.begin(), fonts.end());
    if (options.profile.empty()) {
        for (std::string note : notes) {
            note.front() =
                static_cast<char>(std::toupper(static_cast<unsigned char>(note.front())));
            PrintWarning(note + ".");
        }
    } else if (const std::optional<std::string> message =
                   ProfileNotesMessage(options.profile, notes)) {
        PrintWarning(*message);
    }
}

SheetSetUp ReadSheetSetUp(const PdfOptions& options) {
    SheetSetUp setUp = ReadProfileSetUp(options);
    if (options.chosenSheet) {
        setUp.layout = LayoutOfLabels(*options.chosenSheet);
    }
    TellMissingFonts(setUp, options, setUp.notes);
    return setUp;
}

SheetSetUp ReadProfileSetUp(const PdfOptions& options) {
    SheetSetUp setUp;
    setUp.households = {options.byHousehold, options.withCivility,
                        options.womenFirst.value_or(false)};
    setUp.letters = {options.postalNorm, options.familyName, options.pupilHomes};
    if (options.profile.empty()) {
        return setUp;
    }
    std::string bytes;
    const std::string path = options.profile;
    try {
        if (!ReadWholeFile(path, bytes, kMaxProfileBytes)) {
            throw IoError::Reading(path, ENOENT);
        }
    } catch (const IoError& error) {
        throw Unusable("--profil : " + std::string(error.what()));
    }
    const IniDocument document(bytes);
    // A CSV, a PDF or any other file given for a profile would print with
    // the defaults without a word.
    if (!HoldsAProfileSection(document)) {
        throw Unusable("--profil : " + Quoted(options.profile) +
                       " n'est pas un profil d'impression : il n'a aucune des sections "
                       "[Marges], [Etiquettes], [Police1], [Police2] et [Police3]. Aucun "
                       "fichier n'a été écrit.");
    }
    const ProfileSettings settings = ReadProfile(document, setUp.fonts);
    // A file with a profile's sections but none of its entries is told, and
    // its defaults print.
    if (!settings.Read) {
        std::fprintf(stderr, "pastillon-pdf : attention : %s\n", ProfileNotRead(path).c_str());
    }
    setUp.layout = ClampedLayout(settings);
    // The reference is looked up only when the profile's sheet is the one
    // printed on.
    if (settings.Sheet && !settings.Sheet->Reference.empty() && options.sheet.empty() &&
        !SheetNamed(CatalogueFound().Sheets, settings.Sheet->Reference)) {
        setUp.notes.push_back(UnknownReferenceNote(settings.Sheet->Reference));
    }
    setUp.fonts = settings.Fonts;
    setUp.notes.insert(setUp.notes.begin(), settings.Notes.begin(), settings.Notes.end());
    setUp.households.ByHousehold |= settings.Options.ByHousehold;
    setUp.households.WithCivility |= settings.Options.WithCivility;
    setUp.households.WomenFirst = options.womenFirst.value_or(settings.Options.WomenFirst);
    setUp.letters.PostalNorm |= settings.Letters.PostalNorm;
    setUp.letters.FamilyName |= settings.Letters.FamilyName;
    setUp.letters.PupilHomes |= settings.Letters.PupilHomes;
    return setUp;
}

Extraction LoadInput(const PdfOptions& options) {
    try {
        Extraction extraction = LoadExtraction(options.input);
        for (const std::string& warning : LoadWarnings(extraction.Report)) {
            std::fprintf(stderr, "pastillon-pdf : attention : %s\n", warning.c_str());
        }
        return extraction;
    } catch (const IoError& error) {
        if (error.Error() == EISDIR) {
            throw Unusable(Quoted(options.input) +
                           " est un dossier : indiquez le fichier d'extraction à lire.");
        }
        throw Unusable(error.what());
    }
}

// The PDF must not take the place of a file the run reads, under whatever
// name or link the user gives it.
void RefuseOutputOverInputs(const PdfOptions& options) {
    if (options.output == kStandardOutputName) {
        return;
    }
    const std::string& output = options.output;
    if (!options.input.empty() && IsSameFile(output, options.input)) {
        throw Unusable("--sortie : " + Quoted(options.output) +
                       " est l'extraction à lire ; elle ne sera pas remplacée par le PDF.");
    }
    if (!options.profile.empty() && IsSameFile(output, options.profile)) {
        throw Unusable("--sortie : " + Quoted(options.output) +
                       " est le profil d'impression à lire ; il ne sera pas remplacé par le PDF.");
    }
}

int PrintCalibrationPdf(const PdfOptions& options) {
    const SheetSetUp setUp = ReadSheetSetUp(options);
    PdfOutput output(options);
    PdfBufferPrinter device(options.resolution, QStringLiteral("Page de réglage"));
    PrintCalibrationPage(device, setUp.layout, options.calibration);
    output.Write(device);
    output.Tell("page de réglage");
    return kDone;
}

int PrintPdf(const Extraction& extraction, const PdfOptions& options) {
    if (extraction.PersonCount() == 0) {
        throw Unusable(Quoted(options.input) +
                       " ne contient aucune personne. Aucun fichier n'a été écrit.");
    }
    const SheetSetUp setUp = ReadSheetSetUp(options);
    const int32_t perSheet = LabelsPerSheet(setUp.layout);
    if (options.start < 1 || options.start > perSheet) {
        throw Unusable("--depart : la première étiquette libre doit être comprise entre 1 et " +
                       std::to_string(perSheet) + ".");
    }
    const Selection selection = ChooseSelection(extraction, options);

    PrintSetup settings;
    settings.Layout = setUp.layout;
    settings.StartLabel = options.start - 1;
    settings.Lines.ShowLine2 = options.showLine2;
    settings.Lines.ShowLine3 = options.showLine3;
    settings.Lines.Alignment = options.alignment;
    settings.Lines.LineFont = setUp.fonts;
    settings.Households = setUp.households;
    settings.Letters = setUp.letters;
    if (SelectedRows(extraction, selection).empty()) {
        throw Unusable("--classe : rien à imprimer : aucun des élèves retenus n'est de la classe "
                       "choisie (ses lignes étaient en double). Aucun fichier n'a été écrit.");
    }

    // The output is checked before any work, and replaced only by a whole
    // PDF; the temporary file is made only once the PDF is drawn.
    PdfOutput output(options);
    // The file's name as the parser read it, the bytes that are no UTF-8
    // included as they always were.
    const char* const input[] = {options.input.c_str()};
    const QString title = QString::fromStdString(
        JobTitle(QFileInfo(ArgumentsOf(1, input).front()).fileName().toStdString()));
    // The labels that will not read are told, and printed all the same. They
    // are measured on the printer that then prints them.
    PdfBufferPrinter device(options.resolution, title);
    const LabelJob job = PrepareLabelJob(extraction, selection, settings, device);
    TellHouseholds(extraction, setUp.households, setUp.letters, job.LabelsSaved(),
                   PlanLabels(extraction, SelectedRows(extraction, selection), setUp.households,
                              setUp.layout, 0, setUp.letters)
                       .KeptApart,
                   job.Notes().Homeless);
    if (const std::optional<std::string> unreadable = UnreadableLabelsMessage(job.Unreadable())) {
        std::fprintf(stderr, "pastillon-pdf : attention : %s\n", unreadable->c_str());
    }
    if (const std::optional<std::string> faults = NormFaultsMessage(job.Notes().NormFaults)) {
        PrintWarning(*faults);
    }
    if (job.Labels().empty()) {
        throw Unusable(Quoted(options.input) + " : aucune étiquette à imprimer, aucun élève "
                                               "n'a d'adresse. Aucun fichier n'a été écrit.");
    }
    job.Print(device, options.calibration);
    output.Write(device);
    const std::size_t labels = job.Labels().size();
    const int32_t pages = job.PageCount();
    output.Tell(std::to_string(labels) + " étiquette" + (labels > 1 ? "s" : "") + " sur " +
                std::to_string(pages) + " page" + (pages > 1 ? "s" : ""));
    return kDone;
}

// What was written on standard output must have reached it: a listing into
// a full disk or a closed output is a failure.
int CheckStandardOutput(int status) {
    const int error = std::fflush(stdout) == 0 ? 0 : errno;
    if (error == 0 && !std::ferror(stdout)) {
        return status;
    }
    PrintError(StandardOutputNotWritten(error) + ".");
    return status == kDone ? kUnusable : status;
}

int RunCommand(const QStringList& arguments) {
    try {
        const ParsedCommandLine parsed = ParsePdfCommandLine(arguments);
        if (!parsed.options) {
            return parsed.status;
        }
        PdfOptions options = *parsed.options;
        // A sheet that the catalogue does not name is refused before any
        // file is read.
        if (!options.sheet.empty()) {
            options.chosenSheet = NamedCatalogueSheet(options).Labels;
        }

        if (!options.list) {
            RefuseOutputOverInputs(options);
        }
        if (options.listSheets) {
            return ListSheets(options);
        }
        if (options.calibrationPage) {
            return PrintCalibrationPdf(options);
        }
        const Extraction extraction = LoadInput(options);
        if (options.list) {
            // The labels listed are those the same options would print.
            const SheetSetUp setUp = ReadSheetSetUp(options);
            const LabelPlan labels = PlanLabels(
                extraction, SelectedRows(extraction, ChooseSelection(extraction, options)),
                setUp.households, setUp.layout, options.start - 1, setUp.letters);
            PrintListing(extraction, labels,
                         CountsLabels(extraction, setUp.households, setUp.letters));
            TellHouseholds(extraction, setUp.households, setUp.letters, labels.LabelsSaved(),
                           labels.KeptApart, PupilNames(extraction, labels.Homeless));
            TellNormFaults(extraction, labels.Labels, options, setUp.letters);
            std::fprintf(stderr, "%s\n",
                         LoadSummary(extraction.Report, extraction.ExtractionKind).c_str());
            return kDone;
        }
        return PrintPdf(extraction, options);
    } catch (const SheetNotNamed& error) {
        PrintError(error.what());
        return kUsage;
    } catch (const UserError& error) {
        PrintError(error.what());
    }
    return kUnusable;
}

} // namespace

int RunPdfCommand(const QStringList& arguments) {
    return CheckStandardOutput(RunCommand(arguments));
}
