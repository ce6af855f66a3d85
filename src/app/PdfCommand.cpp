/*
 * Carries one print job from the command line to its end: the options are read, the extraction is
 * loaded, and the run either lists what was read or lays the chosen people out on sheets and
 * writes the PDF. The loaded data is not passed along but read from shared tables (ExtractionKind,
 * PersonCount, ClassList, ColumnMap), so LoadInput has to run before PrintListing, ChooseSelection
 * and PrintPdf. A refusal is thrown as Unusable from wherever it is found, and RunPdfCommand turns
 * it into one message on standard error and exit status 1.
 */
#include "PdfCommand.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "AtomicFile.h"
#include "Cp1252.h"
#include "ExtractionTables.h"
#include "IniDocument.h"
#include "IoError.h"
#include "LoadExtraction.h"
#include "LoadReport.h"
#include "PdfBufferPrinter.h"
#include "PrintJob.h"
#include "Profile.h"
#include "QtText.h"
#include "ReadFile.h"

namespace {

// Exit statuses. kUsage is for a command line that does not parse or does not name exactly one
// extraction; a bad option value such as "--depart abc" ends with kUnusable, because it is found
// later, inside the try block.
constexpr int kDone = 0;
constexpr int kUnusable = 1;
constexpr int kUsage = 2;
// Both ends are allowed: 72 and 2400 pass, 71 and 2401 are refused.
constexpr int kMinResolution = 72;
constexpr int kMaxResolution = 2400;

// A file, profile or value that cannot be used; the message says which.
struct Unusable {
    // PrintError shows it as it stands, so it has to be a whole sentence in the user's language.
    std::string message;
};

// Standard error keeps messages apart from the listing, which goes to standard output.
void PrintError(const std::string& message) {
    std::fprintf(stderr, "pastillon-pdf : %s\n", message.c_str());
}

// The name in the file system's own encoding, for opening and comparing files. Messages go through
// Quoted instead, which gives UTF-8.
std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string Quoted(const QString& text) {
    return "« " + text.toStdString() + " »";
}

// A failed read of path in the user's words. A refusal without a system
// number names the file itself.
std::string ReadFailure(const QString& path, const IoError& error) {
    return error.Error() == 0 ? std::string(error.what())
                              : Quoted(path) + " : " + ErrorInWords(error.Error()) + ".";
}

// The values set here hold when an option is not given. start counts labels from 1; an empty
// profile means none, and an empty list of classes means everyone.
struct Options {
    QString input;
    QString output = QStringLiteral("etiquettes.pdf");
    QString profile;
    QStringList classes;
    int start = 1;
    int32_t alignment = kAlignLeft;
    bool showLine2 = true;
    bool showLine3 = true;
    int resolution = 600;
    bool list = false;
};

// toInt reads a decimal number and fails on empty text, on trailing characters ("12x") and on
// values beyond int, so all of these are refused. Ranges are left to the callers, since the one
// for --depart depends on the sheet.
int ParseNumber(const QString& text, const char* what) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        throw Unusable{std::string(what) + " : " + Quoted(text) + " n'est pas un nombre entier."};
    }
    return value;
}

// An extraction of no known kind gets a name instead of an error, so --liste still reports on a
// file that PrintPdf would turn away.
std::string KindName(int32_t kind) {
    switch (kind) {
    case kGuardians:
        return "responsables";
    case kPupils:
        return "élèves";
    default:
        return "inconnu";
    }
}

// Each count comes before the lines it announces, so a reader of the output knows where the
// classes end and the people begin. The three label lines are printed whatever --sans-ligne2 and
// --sans-ligne3 say, as the options are not passed in. The tables hold Cp1252 text, converted to
// UTF-8 on the way out.
void PrintListing() {
    std::printf("type: %s\n", KindName(ExtractionKind).c_str());
    std::printf("colonnes: %d %d %d %d %d\n", ColumnMap.NameColumn, ColumnMap.FirstNameColumn,
                ColumnMap.Line2Column, ColumnMap.Line3Column, ColumnMap.Line3SuffixColumn);
    std::printf("classes: %d\n", ClassCount);
    for (int32_t i = 0; i < ClassCount; ++i) {
        std::printf("%s\n", Cp1252ToUtf8(ClassList[static_cast<std::size_t>(i)]).c_str());
    }
    std::printf("personnes: %d\n", PersonCount);
    for (int32_t row = 0; row < PersonCount; ++row) {
        const LabelLines lines = LabelTexts(row);
        std::printf("%s\t%s\t%s\n", Cp1252ToUtf8(lines[0]).c_str(), Cp1252ToUtf8(lines[1]).c_str(),
                    Cp1252ToUtf8(lines[2]).c_str());
    }
}

// Fills in the message about an unknown class: CP and CE1 give "« CP », « CE1 »".
std::string ClassNames() {
    std::string names;
    for (int32_t i = 0; i < ClassCount; ++i) {
        // The inner parentheses build a std::string first; the separator is a plain character
        // pointer and could not be added to another literal.
        names +=
            (i ? ", " : "") + ("« " + Cp1252ToUtf8(ClassList[static_cast<std::size_t>(i)]) + " »");
    }
    return names;
}

// Without --classe each person is ticked. With it no person is, and the choice is held in the
// class entries, with ClassesMode set.
Selection ChooseSelection(const Options& options) {
    Selection selection;
    selection.RowCount = PersonCount;
    selection.PersonTicks.assign(static_cast<std::size_t>(PersonCount), options.classes.isEmpty());
    if (options.classes.isEmpty()) {
        return selection;
    }
    // Tested before the names are looked up, so that the user hears about the kind of file and not
    // about an unknown class.
    if (ExtractionKind != kPupils) {
        throw Unusable{"--classe : " + Quoted(options.input) +
                       " n'est pas une extraction d'élèves et ne compte aucune classe."};
    }
    selection.ClassesMode = true;
    for (int32_t i = 0; i < ClassCount; ++i) {
        selection.Classes.push_back({ClassList[static_cast<std::size_t>(i)], false});
    }
    for (const QString& name : options.classes) {
        // The class list is in Cp1252, so the wanted name is converted before the comparison; the
        // UTF-8 bytes of an accented name would not match.
        const Text wanted = Utf8ToCp1252(name.toStdString());
        bool found = false;
        // The loop goes on after a match, so two entries of the same name are both ticked. Giving
        // the same --classe twice changes nothing.
        for (Selection::ClassEntry& entry : selection.Classes) {
            if (entry.Name == wanted) {
                entry.Ticked = true;
                found = true;
            }
        }
        if (!found) {
            throw Unusable{"--classe : classe inconnue " + Quoted(name) +
                           ". Classes du fichier : " + ClassNames() + "."};
        }
    }
    return selection;
}

struct SheetSetUp {
    LabelLayoutRecord layout = InitialLabelLayout();
    LineFonts fonts{};
};

// Without --profil the initial layout and fonts are returned untouched. A profile's layout goes
// through ClampedLayout before anything is computed from it.
SheetSetUp ReadSheetSetUp(const Options& options) {
    SheetSetUp setUp;
    if (options.profile.isEmpty()) {
        return setUp;
    }
    std::string bytes;
    try {
        // A false result carries no error of its own. Throwing ENOENT inside the try gives it the
        // same wording as any other failed read.
        if (!ReadWholeFile(Local(options.profile), bytes)) {
            throw IoError::FromErrno(ENOENT);
        }
    } catch (const IoError& error) {
        throw Unusable{"--profil : " + ReadFailure(options.profile, error)};
    }
    const ProfileSettings settings = ReadProfile(IniDocument(bytes), setUp.fonts);
    setUp.layout = ClampedLayout(settings);
    setUp.fonts = settings.Fonts;
    return setUp;
}

// Warnings are told and the run goes on; an IoError ends it, reworded as Unusable.
LoadReport LoadInput(const Options& options) {
    BeginOpen();
    try {
        const LoadReport report = LoadExtraction(Local(options.input));
        for (const std::string& warning : LoadWarnings(report)) {
            std::fprintf(stderr, "pastillon-pdf : attention : %s\n", warning.c_str());
        }
        return report;
    } catch (const IoError& error) {
        // Tested first, as a folder would otherwise get only the general system wording.
        if (error.Error() == EISDIR) {
            throw Unusable{Quoted(options.input) +
                           " est un dossier : indiquez le fichier d'extraction à lire."};
        }
        throw Unusable{ReadFailure(options.input, error)};
    }
}

// The PDF must not take the place of a file the run reads, under whatever
// name or link the user gives it.
void RefuseOutputOverInputs(const Options& options) {
    const std::string output = Local(options.output);
    if (IsSameFile(output, Local(options.input))) {
        throw Unusable{"--sortie : " + Quoted(options.output) +
                       " est l'extraction à lire ; elle ne sera pas remplacée par le PDF."};
    }
    // An empty name means that no profile was given, so there is nothing to compare.
    if (!options.profile.isEmpty() && IsSameFile(output, Local(options.profile))) {
        throw Unusable{"--sortie : " + Quoted(options.output) +
                       " est le profil d'impression à lire ; il ne sera pas remplacé par le PDF."};
    }
}

// The checks follow their dependencies: the kind, the number of people, the profile, then
// --depart, whose upper limit comes from the profile's sheet. They and the choice of classes all
// come before the PendingFile is made, so a refusal there leaves the output alone.
int PrintPdf(const Options& options) {
    if (ExtractionKind == kNoKind) {
        throw Unusable{Quoted(options.input) +
                       " n'est pas une extraction Base-Elèves : aucune colonne « Nom élève » ni "
                       "« Nom responsable ». Aucun fichier n'a été écrit."};
    }
    if (PersonCount == 0) {
        throw Unusable{Quoted(options.input) +
                       " ne contient aucune personne. Aucun fichier n'a été écrit."};
    }
    const SheetSetUp setUp = ReadSheetSetUp(options);
    const int32_t perSheet = LabelsPerSheet(setUp.layout);
    // With 24 labels on a sheet, 1 to 24 pass and 25 is refused.
    if (options.start < 1 || options.start > perSheet) {
        throw Unusable{"--depart : la première étiquette libre doit être comprise entre 1 et " +
                       std::to_string(perSheet) + "."};
    }
    const Selection selection = ChooseSelection(options);

    LineSettings lines;
    lines.ShowLine2 = options.showLine2;
    lines.ShowLine3 = options.showLine3;
    lines.Alignment = options.alignment;
    lines.LineFont = setUp.fonts;
    // The user counts from 1, while the plan is given the number of places already used: --depart
    // 5 becomes 4.
    const PrintPlan plan = PlanPrintJob(SelectedRows(selection), options.start - 1, perSheet);

    // The output is checked before any work, and replaced only by a whole PDF.
    PendingFile pending(Local(options.output));
    // fileName() drops the folders, so "dossier/ecole.csv" gives "Étiquettes – ecole.csv".
    PdfBufferPrinter device(options.resolution,
                            QStringLiteral("Étiquettes – ") + QFileInfo(options.input).fileName());
    PrintLabels(device, plan, setUp.layout, lines);
    pending.Write(std::string_view(device.Bytes().constData(),
                                   static_cast<std::size_t>(device.Bytes().size())));
    pending.Commit();
    // The plural starts at two: "1 étiquette sur 1 page", "25 étiquettes sur 2 pages".
    std::printf("%zu étiquette%s sur %d page%s : %s\n", plan.Labels.size(),
                plan.Labels.size() > 1 ? "s" : "", plan.Pages, plan.Pages > 1 ? "s" : "",
                options.output.toStdString().c_str());
    return kDone;
}

} // namespace

int RunPdfCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imprime dans un fichier PDF une étiquette par personne d'une extraction Base-Elèves "
        "(élèves ou responsables), sur des planches A4."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("sortie")},
        QStringLiteral("Le fichier PDF à écrire (par défaut etiquettes.pdf)."),
        QStringLiteral("FICHIER.pdf"));
    const QCommandLineOption profile(
        {QStringLiteral("p"), QStringLiteral("profil")},
        QStringLiteral("Un profil d'impression (marges, planche, polices)."),
        QStringLiteral("FICHIER.pst"));
    const QCommandLineOption classOption(
        {QStringLiteral("c"), QStringLiteral("classe")},
        QStringLiteral("N'imprime que les élèves de cette classe ; peut être répété."),
        QStringLiteral("NOM"));
    const QCommandLineOption start(
        {QStringLiteral("d"), QStringLiteral("depart")},
        QStringLiteral("La première étiquette libre de la première planche, "
                       "comptée à partir de 1 (par défaut 1)."),
        QStringLiteral("N"));
    const QCommandLineOption alignment(
        {QStringLiteral("a"), QStringLiteral("alignement")},
        QStringLiteral("L'alignement des lignes : gauche, centre ou droite."),
        QStringLiteral("gauche|centre|droite"));
    const QCommandLineOption noLine2(QStringLiteral("sans-ligne2"),
                                     QStringLiteral("N'imprime pas la ligne 2."));
    const QCommandLineOption noLine3(QStringLiteral("sans-ligne3"),
                                     QStringLiteral("N'imprime pas la ligne 3."));
    const QCommandLineOption resolution({QStringLiteral("r"), QStringLiteral("resolution")},
                                        QStringLiteral("Points par pouce (par défaut 600)."),
                                        QStringLiteral("PPP"));
    const QCommandLineOption list(
        {QStringLiteral("l"), QStringLiteral("liste")},
        QStringLiteral("Affiche ce qui a été lu au lieu d'écrire le PDF."));
    parser.addOptions(
        {output, profile, classOption, start, alignment, noLine2, noLine3, resolution, list});
    parser.addPositionalArgument(QStringLiteral("EXTRACTION.csv"),
                                 QStringLiteral("L'extraction Base-Elèves (fichier .csv)."));

    // Unlike process(), parse() neither prints nor exits, so errors, help and version are answered
    // here and the caller always gets a status back.
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText().toStdString());
        std::fprintf(stderr, "Essayez « pastillon-pdf --help ».\n");
        return kUsage;
    }
    // Help and version come before the file count, so neither needs an extraction.
    if (parser.isSet(help)) {
        std::printf("%s", parser.helpText().toStdString().c_str());
        return kDone;
    }
    if (parser.isSet(version)) {
        std::printf("pastillon-pdf %s\n", PASTILLON_VERSION);
        return kDone;
    }
    if (parser.positionalArguments().size() != 1) {
        PrintError(parser.positionalArguments().isEmpty()
                       ? "indiquez le fichier d'extraction à lire."
                       : "un seul fichier d'extraction à la fois.");
        std::fprintf(stderr, "Essayez « pastillon-pdf --help ».\n");
        return kUsage;
    }

    try {
        Options options;
        options.input = parser.positionalArguments().front();
        // An empty name would be taken for the current folder or for no
        // profile at all.
        if (parser.isSet(output)) {
            // Read only when given: value() returns an empty string for an absent option and would
            // wipe out the default name.
            options.output = parser.value(output);
            if (options.output.isEmpty()) {
                throw Unusable{"--sortie : indiquez le nom du fichier PDF à écrire."};
            }
        }
        // Can be read unasked, as the empty value of an absent option already means no profile;
        // isSet then tells an empty name that was given.
        options.profile = parser.value(profile);
        if (parser.isSet(profile) && options.profile.isEmpty()) {
            throw Unusable{"--profil : indiquez le nom du profil d'impression à lire."};
        }
        // values() keeps each occurrence of a repeated option, where value() gives only the last.
        options.classes = parser.values(classOption);
        if (parser.isSet(start)) {
            options.start = ParseNumber(parser.value(start), "--depart");
        }
        if (parser.isSet(alignment)) {
            const QString value = parser.value(alignment);
            if (value == QStringLiteral("gauche")) {
                options.alignment = kAlignLeft;
            } else if (value == QStringLiteral("centre")) {
                options.alignment = kAlignCentre;
            } else if (value == QStringLiteral("droite")) {
                options.alignment = kAlignRight;
            } else {
                throw Unusable{"--alignement : " + Quoted(value) +
                               " n'est pas gauche, centre ou droite."};
            }
        }
        options.showLine2 = !parser.isSet(noLine2);
        options.showLine3 = !parser.isSet(noLine3);
        if (parser.isSet(resolution)) {
            options.resolution = ParseNumber(parser.value(resolution), "--resolution");
            if (options.resolution < kMinResolution || options.resolution > kMaxResolution) {
                throw Unusable{"--resolution : la résolution doit être comprise entre " +
                               std::to_string(kMinResolution) + " et " +
                               std::to_string(kMaxResolution) + " points par pouce."};
            }
        }
        options.list = parser.isSet(list);

        // A listing writes no PDF, so its output name is not compared with the inputs.
        if (!options.list) {
            RefuseOutputOverInputs(options);
        }
        const LoadReport report = LoadInput(options);
        if (options.list) {
            PrintListing();
            // Kept off standard output, so that a redirected listing holds the listing alone.
            std::fprintf(stderr, "%s\n", LoadSummary(report, ExtractionKind).c_str());
            return kDone;
        }
        return PrintPdf(options);
    } catch (const Unusable& error) {
        // Unusable has no base class, so it needs a handler of its own.
        PrintError(error.message);
    } catch (const IoError& error) {
        PrintError(error.what());
    } catch (const CodePageError& error) {
        PrintError(error.what());
    }
    return kUnusable;
}
