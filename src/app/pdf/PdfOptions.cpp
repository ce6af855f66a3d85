// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdf/PdfOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "app/cli/StandardOptions.h"
#include "labels/CalibrationRules.h"

namespace {

// Turns the command line into a PdfOptions record, or into an exit status when there is nothing to
// run. Parsing goes through fixed stages: the parser answers help and version or refuses a misuse,
// then options that have no effect are told, and only then are the values converted and stored.
// Misuse comes back as a status, while a value that cannot be used is thrown for the caller to
// catch. The stages share one PdfParser, and the later ones rely on what the earlier ones have
// ruled out, so their order matters. The message helpers at the end are also used by the command
// that runs the options.
constexpr int kMinResolution = 72;
constexpr int kMaxResolution = 2400;

// A whole number; range says, in words, where it must lie, for one too large
// to be read.
int ParseNumber(const QString& text, const char* what, const std::string& range) {
    // Only the form of the number is judged here; a value that fits an int is returned even when
    // it lies outside range, and the bounds are left to the caller.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        // toInt fails both for text that is no number and for one too large for an int, and this
        // pattern tells them apart: "99999999999" is told as out of bounds, "abc" or an empty text
        // as not a whole number.
        static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
        throw Unusable(std::string(what) + " : " + Quoted(text) +
                       (whole.match(text).hasMatch()
                            ? " est hors des bornes : la valeur doit être comprise " + range + "."
                            : std::string(" n'est pas un nombre entier.")));
    }
    return value;
}

// The same class given twice is told: the second one adds nothing.
void WarnOfClassesGivenTwice(const QStringList& classes) {
    for (qsizetype i = 0; i < classes.size(); ++i) {
        // The indexOf test keeps the first occurrence only, so a name is told once however often
        // it comes: for A, B, A the warning comes at i = 0 with a count of 2, and i = 2 is passed
        // over because indexOf gives 0. Names are compared exactly, case included.
        if (classes.indexOf(classes[i]) == i && classes.count(classes[i]) > 1) {
            PrintWarning("--classe " + Quoted(classes[i]) + " est donnée " +
                         std::to_string(classes.count(classes[i])) +
                         " fois : elle ne compte qu'une fois.");
        }
    }
}

// A number with at most one decimal, "1.5", "-2", "+0.3", in tenths.
std::optional<int32_t> ReadTenths(const QString& text) {
    // Four digits at most before the point keep the result within 99999 tenths, far from overflow.
    // A second decimal ("1.25") or a point with nothing after it ("1.") does not match.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?)(\d{1,4})(?:\.(\d))?\s*$)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    // Working in integers avoids binary rounding: "1.5" gives 1 * 10 + 5 = 15, and "2", whose
    // third group is empty, gives 20.
    const int32_t tenths =
        m.captured(2).toInt() * 10 + (m.capturedLength(3) ? m.captured(3).toInt() : 0);
    // The sign is captured apart from the digits and applied last, so that "-0.5" gives -5; read
    // as part of the whole number, the sign of "-0" would be lost.
    return m.captured(1) == QStringLiteral("-") ? -tenths : tenths;
}

// "X,Y": two numbers with at most one decimal each, within min and max tenths.
std::pair<int32_t, int32_t> ReadPair(const QString& text, const char* option, int32_t min,
                                     int32_t max, const char* unit) {
    // The comma only separates the two numbers, so "1.5,-2" gives 15 and -20, while "1,5,-2"
    // splits into three parts, leaves both values unset and gets the same refusal as a malformed
    // number.
    const QStringList parts = text.split(u',');
    std::optional<int32_t> first;
    std::optional<int32_t> second;
    if (parts.size() == 2) {
        first = ReadTenths(parts[0]);
        second = ReadTenths(parts[1]);
    }
    if (!first || !second) {
        throw Unusable(std::string(option) + " : " + Quoted(text) +
                       " n'est pas deux nombres séparés par une virgule, à un chiffre après le "
                       "point au plus (par exemple 1.5,-2).");
    }
    // Both bounds are allowed values, and they are in tenths like the numbers read; TenthsText
    // turns them back into the user's unit for the message.
    for (int32_t value : {*first, *second}) {
        if (value < min || value > max) {
            throw Unusable(std::string(option) + " : chaque valeur doit être comprise entre " +
                           TenthsText(min) + " et " + TenthsText(max) + " " + unit + ".");
        }
    }
    return {*first, *second};
}

// Whole millimetres in tenths, "1 mm vers la droite".
std::string OffsetInWords(int32_t tenths, const char* positive, const char* negative) {
    // The division drops any tenth left over, so callers pass multiples of ten: -20 gives "2 mm"
    // and the negative wording. Zero takes the positive wording.
    return std::to_string((tenths < 0 ? -tenths : tenths) / 10) + " mm " +
           (tenths < 0 ? negative : positive);
}

// Options that the command line gives but that do nothing in the run it
// asks for, and values given twice of which only the last counts: told, so
// that a slip shows.
void WarnOfOptionsThatDoNothing(
    const QCommandLineParser& parser,
    const std::vector<std::pair<QCommandLineOption, const char*>>& named,
    const QCommandLineOption& mode, const char* modeName, const std::vector<const char*>& idle) {
    std::vector<std::string> unused;
    for (const auto& [option, name] : named) {
        // The string_view makes this a comparison of text and not of pointers. A name in idle that
        // is spelled otherwise than in named would match nothing, and its warning would silently
        // never appear.
        if (std::find(idle.begin(), idle.end(), std::string_view(name)) != idle.end() &&
            parser.isSet(option)) {
            unused.push_back(name);
        }
    }
    if (!parser.isSet(mode) || unused.empty()) {
        return;
    }
    std::string names;
    for (std::size_t i = 0; i < unused.size(); ++i) {
        // Joins the names as a French list: two give "--depart et --classe", three put a comma
        // after the first and " et " before the last. The order is that of named, not that of the
        // command line.
        names += (i == 0 ? "" : i + 1 == unused.size() ? " et " : ", ") + unused[i];
    }
    PrintWarning(names + (unused.size() > 1 ? " ne font rien" : " ne fait rien") + " avec " +
                 modeName + ".");
}

// repeatable: the option whose every value counts.
void WarnOfRepeatedValues(const QCommandLineParser& parser,
                          const std::vector<std::pair<QCommandLineOption, const char*>>& named,
                          std::string_view repeatable) {
    for (const auto& [option, name] : named) {
        const QStringList values = parser.values(option);
        // An option without a value name is a plain switch, and repeating it changes nothing, so
        // it is not told. For the others the parser's value() returns the last one given, which is
        // the one quoted here.
        if (!option.valueName().isEmpty() && values.size() > 1 && name != repeatable) {
            PrintWarning(std::string(name) + " est donnée " + std::to_string(values.size()) +
                         " fois : seule la dernière valeur, " + Quoted(values.back()) +
                         ", est prise.");
        }
    }
}

// The command line's options, declared once, and the parser that reads them.
struct PdfParser {
    PdfParser();
    // Each option that takes part in the warnings, by its long name.
    std::vector<std::pair<QCommandLineOption, const char*>> Named() const;

    QCommandLineParser parser;
    // This initializer already adds options to parser, and members are built in the order they are
    // declared, so parser must stay above it.
    StandardOptions standard = AddStandardOptions(parser);
    QCommandLineOption output{
        {QStringLiteral("o"), QStringLiteral("sortie")},
        QStringLiteral("Le fichier PDF à écrire (par défaut etiquettes.pdf)."),
        QStringLiteral("FICHIER.pdf")};
    QCommandLineOption profile{{QStringLiteral("p"), QStringLiteral("profil")},
                               QStringLiteral("Un profil d'impression (marges, planche, polices)."),
                               QStringLiteral("FICHIER.pst")};
    QCommandLineOption sheet{
        QStringLiteral("planche"),
        QStringLiteral("Une planche du catalogue, par sa référence ou une partie de celle-ci "
                       "(\"Avery L7160\", \"7160\", \"01273\") ; elle prend la place de la "
                       "planche du profil."),
        QStringLiteral("REFERENCE")};
    // Declared without a value name because its text is optional: the words that follow are left
    // as positional arguments, and ParsePdfCommandLine joins them into the search text.
    QCommandLineOption sheets{
        QStringLiteral("planches"),
        QStringLiteral("--planches [TEXTE] affiche les planches du catalogue, ou celles que "
                       "TEXTE trouve (une référence, un nombre d'étiquettes, une taille : "
                       "\"24\", \"63,5\", \"70 x 37\"), une par ligne ; aucune extraction "
                       "n'est lue.")};
    QCommandLineOption classOption{
        {QStringLiteral("c"), QStringLiteral("classe")},
        QStringLiteral("N'imprime que les élèves de cette classe, ou les responsables d'un "
                       "enfant de cette classe ; peut être répété."),
        QStringLiteral("NOM")};
    QCommandLineOption start{{QStringLiteral("d"), QStringLiteral("depart")},
                             QStringLiteral("La première étiquette libre de la première planche, "
                                            "comptée à partir de 1 (par défaut 1)."),
                             QStringLiteral("N")};
    QCommandLineOption alignment{
        {QStringLiteral("a"), QStringLiteral("alignement")},
        QStringLiteral("L'alignement des lignes : gauche, centre ou droite."),
        QStringLiteral("gauche|centre|droite")};
    QCommandLineOption noLine2{QStringLiteral("sans-ligne2"),
                               QStringLiteral("N'imprime pas la ligne 2.")};
    QCommandLineOption noLine3{QStringLiteral("sans-ligne3"),
                               QStringLiteral("N'imprime pas la ligne 3.")};
    // Like --civilite, --norme-postale, --nom-de-famille and --adresses, this switch can turn its
    // setting on but not off: ReadProfileSetUp combines it with the profile's by "or".
    QCommandLineOption byHousehold{
        QStringLiteral("par-foyer"),
        QStringLiteral("Responsables : une étiquette par adresse, qui les nomme tous.")};
    QCommandLineOption withCivility{
        QStringLiteral("civilite"),
        QStringLiteral("Responsables : la ligne 1 commence par la civilité (M., Mme).")};
    QCommandLineOption couplesOrder{
        QStringLiteral("ordre-civilite"),
        QStringLiteral("Responsables : l'ordre d'un couple sur une étiquette, « M. et Mme » (m, "
                       "par défaut) ou « Mme et M. » (mme) ; les noms suivent cet ordre."),
        QStringLiteral("m|mme")};
    QCommandLineOption postalNorm{
        QStringLiteral("norme-postale"),
        QStringLiteral("Écrit les adresses à la norme postale (ville en capitales sans accents, "
                       "sans ponctuation, une taille de 9 à 12 points, alignées à gauche) et "
                       "nomme chaque étiquette qui ne la suit pas.")};
    QCommandLineOption familyName{
        QStringLiteral("nom-de-famille"),
        QStringLiteral("Imprime le nom de famille là où le fichier donne un nom d'usage.")};
    QCommandLineOption pupilHomes{
        QStringLiteral("adresses"),
        QStringLiteral("Élèves : une étiquette par adresse de la famille (« Aux parents de "
                       "... »), au lieu des noms des élèves.")};
    QCommandLineOption resolution{{QStringLiteral("r"), QStringLiteral("resolution")},
                                  QStringLiteral("Points par pouce (par défaut 600)."),
                                  QStringLiteral("PPP")};
    QCommandLineOption list{{QStringLiteral("l"), QStringLiteral("liste")},
                            QStringLiteral("Affiche ce qui a été lu au lieu d'écrire le PDF.")};
    QCommandLineOption replace{
        QStringLiteral("remplacer"),
        QStringLiteral("Remplace la sortie même si le fichier existant n'est pas un PDF.")};
    QCommandLineOption offset{
        QStringLiteral("decalage"),
        QStringLiteral("Décale tout ce qui est imprimé de X mm vers la droite et de Y mm vers le "
                       "bas (de -10 à 10, au dixième), pour l'imprimante qui imprimera le PDF."),
        QStringLiteral("X,Y")};
    QCommandLineOption scale{
        QStringLiteral("echelle"),
        QStringLiteral("Étire la page de SX % en largeur et de SY % en hauteur (de 98 à 102, au "
                       "dixième), depuis le coin en haut à gauche de la feuille."),
        QStringLiteral("SX,SY")};
    QCommandLineOption calibrationPage{
        QStringLiteral("page-reglage"),
        QStringLiteral("Écrit la page de réglage de la planche (contours des étiquettes, croix, "
                       "règles) au lieu des étiquettes ; aucune extraction n'est lue.")};
};

// The members are only descriptions until addOptions registers them here; an option declared above
// but left out of this list would be refused as unknown. One that should take part in the warnings
// must be in Named() as well.
PdfParser::PdfParser() {
    parser.setApplicationDescription(QStringLiteral(
        "Imprime dans un fichier PDF une étiquette par personne d'une extraction Base-Elèves "
        "(élèves, responsables ou enseignants), sur des planches A4."));
    parser.addOptions({output, profile, sheet, sheets, classOption, start, alignment, noLine2,
                       noLine3, byHousehold, withCivility, couplesOrder, postalNorm, familyName,
                       pupilHomes, resolution, list, offset, scale, calibrationPage, replace});
    parser.addPositionalArgument(QStringLiteral("EXTRACTION.csv"),
                                 QStringLiteral("L'extraction Base-Elèves (fichier .csv)."));
}

// The strings are the keys that the idle lists and the repeatable name are matched against.
// --planches is left out on purpose: in its mode every entry here is reported as idle, and it
// would otherwise report itself.
std::vector<std::pair<QCommandLineOption, const char*>> PdfParser::Named() const {
    return {{output, "--sortie"},
            {profile, "--profil"},
            {sheet, "--planche"},
            {classOption, "--classe"},
            {start, "--depart"},
            {alignment, "--alignement"},
            {noLine2, "--sans-ligne2"},
            {noLine3, "--sans-ligne3"},
            {resolution, "--resolution"},
            {list, "--liste"},
            {offset, "--decalage"},
            {scale, "--echelle"},
            {replace, "--remplacer"},
            {byHousehold, "--par-foyer"},
            {withCivility, "--civilite"},
            {couplesOrder, "--ordre-civilite"},
            {calibrationPage, "--page-reglage"},
            {postalNorm, "--norme-postale"},
            {familyName, "--nom-de-famille"},
            {pupilHomes, "--adresses"}};
}

// Whether a couple is written "Mme et M." for the value given, nothing when
// the value is neither.
std::optional<bool> CouplesOrderValue(const QString& value) {
    // The match is exact, so "M" or "Mme" is neither value and gets the usage error of
    // AnsweredOrRefused.
    if (value == QStringLiteral("m")) {
        return false;
    }
    if (value == QStringLiteral("mme")) {
        return true;
    }
    return std::nullopt;
}

// The exit status when the command line is answered (help, version) or
// refused for its use, nothing when there is a run to make.
std::optional<int> AnsweredOrRefused(PdfParser& p, const QStringList& arguments) {
    const QString program = QStringLiteral("pastillon-pdf");
    // parse() hands errors back, where process() would print its own message and end the program;
    // the exit status stays in the hands of this code.
    if (!p.parser.parse(arguments)) {
        PrintUsageError(program, p.parser.errorText().toStdString());
        return kUsage;
    }
    // Answered before the checks below, so that asking for help does not also require an
    // extraction to be named.
    if (AnswerStandardOptions(p.parser, p.standard, program)) {
        return kDone;
    }
    // The catalogue alone is read: its words are what the sheets listed share.
    if (p.parser.isSet(p.sheets)) {
        return std::nullopt;
    }
    // Checked here so that a wrong value is a usage error, and so that ReadLabels can store the
    // converted value without testing it again.
    if (p.parser.isSet(p.couplesOrder) && !CouplesOrderValue(p.parser.value(p.couplesOrder))) {
        PrintUsageError(program, "--ordre-civilite : " + Quoted(p.parser.value(p.couplesOrder)) +
                                     " n'est ni m (« M. et Mme ») ni mme (« Mme et M. »).");
        return kUsage;
    }
    const QStringList positional = p.parser.positionalArguments();
    if (p.parser.isSet(p.calibrationPage) && !positional.isEmpty()) {
        PrintUsageError(program, "--page-reglage : la page de réglage ne lit aucune extraction ; "
                                 "donnez la planche avec --planche ou --profil.");
        return kUsage;
    }
    // A blank reference must be stopped here: RunCommand takes an empty options.sheet to mean that
    // no sheet was asked for, and the option would be ignored without a word.
    if (p.parser.isSet(p.sheet) && p.parser.value(p.sheet).trimmed().isEmpty()) {
        PrintUsageError(program, "--planche : indiquez la référence de la planche (par exemple "
                                 "« Avery L7160 ») ; pastillon-pdf --planches liste le catalogue.");
        return kUsage;
    }
    // Past this point a run that is not for the calibration page has exactly one positional
    // argument, which ReadFiles takes without checking.
    if (!p.parser.isSet(p.calibrationPage) && positional.size() != 1) {
        PrintUsageError(program, positional.isEmpty() ? "indiquez le fichier d'extraction à lire."
                                                      : "un seul fichier d'extraction à la fois.");
        return kUsage;
    }
    return std::nullopt;
}

// Only one mode is considered, in the order RunCommand gives them: --planches, then
// --page-reglage, then --liste. With --page-reglage and --liste together, the page is written and
// --liste is the one told as idle. Must run after AnsweredOrRefused, so that a refused command
// line shows its error without warnings around it.
void WarnOfIdleOptions(const PdfParser& p) {
    const std::vector<std::pair<QCommandLineOption, const char*>> named = p.Named();
    WarnOfRepeatedValues(p.parser, named, "--classe");
    WarnOfClassesGivenTwice(p.parser.values(p.classOption));
    if (p.parser.isSet(p.sheets)) {
        // Only the catalogue is read: every other option does nothing.
        std::vector<const char*> others;
        for (const auto& [option, name] : named) {
            others.push_back(name);
        }
        WarnOfOptionsThatDoNothing(p.parser, named, p.sheets, "--planches", others);
    } else if (p.parser.isSet(p.calibrationPage)) {
        // The options not in this list still count for the page: the sheet or profile, the output
        // and its replacement, the resolution, the offset and the scale.
        WarnOfOptionsThatDoNothing(p.parser, named, p.calibrationPage, "--page-reglage",
                                   {"--liste", "--classe", "--depart", "--alignement",
                                    "--sans-ligne2", "--sans-ligne3", "--par-foyer", "--civilite",
                                    "--ordre-civilite", "--norme-postale", "--nom-de-famille",
                                    "--adresses"});
    } else {
        // An ordinary run comes through here too; --liste is then not set and nothing is told.
        WarnOfOptionsThatDoNothing(p.parser, named, p.list, "--liste",
                                   {"--sortie", "--planche", "--depart", "--alignement",
                                    "--sans-ligne2", "--sans-ligne3", "--resolution", "--decalage",
                                    "--echelle", "--remplacer"});
    }
}

// The files named, as their bytes. An empty name would be taken for the
// current folder or for no profile at all.
void ReadFiles(const PdfParser& p, PdfOptions& options) {
    // calibrationPage must already be set in options. Without this test front() would be called on
    // an empty list, since the calibration page takes no extraction.
    if (!options.calibrationPage) {
        options.input = ArgumentBytes(p.parser.positionalArguments().front());
    }
    if (p.parser.isSet(p.output)) {
        // Assigned only when the option is given, so that the default name in PdfOptions stands
        // otherwise.
        options.output = ArgumentBytes(p.parser.value(p.output));
        if (options.output.empty()) {
            throw Unusable("--sortie : indiquez le nom du fichier PDF à écrire.");
        }
    }
    // Without --profil the value is empty, which the rest of the command reads as "no profile";
    // the test below therefore refuses an empty name that was really typed.
    options.profile = ArgumentBytes(p.parser.value(p.profile));
    if (p.parser.isSet(p.profile) && options.profile.empty()) {
        throw Unusable("--profil : indiquez le nom du profil d'impression à lire.");
    }
    options.sheet = ArgumentBytes(p.parser.value(p.sheet));
}

// What is printed and where on the sheet: the classes, the start label, the
// lines and the guardians' options.
void ReadLabels(const PdfParser& p, PdfOptions& options) {
    // An empty list selects everyone: ChooseSelection then ticks all the persons and never looks
    // at the classes.
    options.classes = p.parser.values(p.classOption);
    if (p.parser.isSet(p.start)) {
        // The upper bound depends on the sheet, which may come from a profile not yet read, so 0
        // or 500 passes here and PrintPdf compares it with the labels per sheet.
        options.start = ParseNumber(p.parser.value(p.start), "--depart",
                                    "entre 1 et le nombre d'étiquettes d'une planche");
    }
    if (p.parser.isSet(p.alignment)) {
        const QString value = p.parser.value(p.alignment);
        if (value == QStringLiteral("gauche")) {
            options.alignment = kAlignLeft;
        } else if (value == QStringLiteral("centre")) {
            options.alignment = kAlignCentre;
        } else if (value == QStringLiteral("droite")) {
            options.alignment = kAlignRight;
        } else {
            throw Unusable("--alignement : " + Quoted(value) +
                           " n'est pas gauche, centre ou droite.");
        }
    }
    // The switches are negative and the fields positive, hence the inversion: both lines print
    // unless told otherwise.
    options.showLine2 = !p.parser.isSet(p.noLine2);
    options.showLine3 = !p.parser.isSet(p.noLine3);
    options.byHousehold = p.parser.isSet(p.byHousehold);
    options.withCivility = p.parser.isSet(p.withCivility);
    if (p.parser.isSet(p.couplesOrder)) {
        // Left empty when the option is absent, so that the profile decides. "m" stores false,
        // which is not the same as empty: it overrides a profile that puts women first.
        options.womenFirst = CouplesOrderValue(p.parser.value(p.couplesOrder));
    }
    options.postalNorm = p.parser.isSet(p.postalNorm);
    options.familyName = p.parser.isSet(p.familyName);
    options.pupilHomes = p.parser.isSet(p.pupilHomes);
}

// How the PDF is written: its resolution, the run's mode, and the
// calibration of the printer that will print it.
void ReadOutput(const PdfParser& p, PdfOptions& options) {
    if (p.parser.isSet(p.resolution)) {
        options.resolution =
            ParseNumber(p.parser.value(p.resolution), "--resolution",
                        "entre " + std::to_string(kMinResolution) + " et " +
                            std::to_string(kMaxResolution) + " points par pouce");
        // ParseNumber refuses only what does not fit an int, so 50 or 5000 gets this far and is
        // refused here; 72 and 2400 themselves are accepted.
        if (options.resolution < kMinResolution || options.resolution > kMaxResolution) {
            throw Unusable("--resolution : la résolution doit être comprise entre " +
                           std::to_string(kMinResolution) + " et " +
                           std::to_string(kMaxResolution) + " points par pouce.");
        }
    }
    // Must be set before the offset is read, since the echo below depends on it.
    options.list = p.parser.isSet(p.list);
    options.replace = p.parser.isSet(p.replace);
    if (p.parser.isSet(p.offset)) {
        // Stored in tenths of a millimetre: "1.5,-2" gives OffsetX 15 and OffsetY -20.
        const auto [x, y] =
            ReadPair(p.parser.value(p.offset), "--decalage", kOffsetMin, kOffsetMax, "mm");
        options.calibration.OffsetX = x;
        options.calibration.OffsetY = y;
        // "1,5" may be one and a half millimetres typed with a French
        // decimal comma: how it was read shows before a sheet is spent.
        if (x % 10 == 0 && y % 10 == 0 && (options.calibrationPage || !options.list)) {
            PrintError("décalage lu : " + OffsetInWords(x, "vers la droite", "vers la gauche") +
                       ", " + OffsetInWords(y, "vers le bas", "vers le haut") + ".");
        }
    }
    if (p.parser.isSet(p.scale)) {
        // Stored in tenths of a percent: "100.5,99" gives ScaleX 1005 and ScaleY 990.
        const auto [x, y] =
            ReadPair(p.parser.value(p.scale), "--echelle", kScaleMin, kScaleMax, "%");
        options.calibration.ScaleX = x;
        options.calibration.ScaleY = y;
    }
}

} // namespace

// Goes to standard error, so that messages do not mix with a listing sent to a file or a pipe. The
// line end is added here, the final full stop by the caller.
void PrintError(const std::string& message) {
    std::fprintf(stderr, "pastillon-pdf : %s\n", message.c_str());
}

void PrintWarning(const std::string& message) {
    PrintError("attention : " + message);
}

// Goes back to the bytes of the argument first, so that the limit on length below counts bytes and
// not UTF-16 units.
std::string Quoted(const QString& text) {
    return Quoted(ArgumentBytes(text));
}

std::string Quoted(const std::string& bytes) {
    // Cut, as the names in the messages are, so that a value pasted by
    // mistake does not fill the terminal; long enough for any path typed.
    constexpr std::size_t kShownAtMost = 250;
    if (bytes.size() > kShownAtMost) {
        std::size_t cut = kShownAtMost;
        // Bytes of the form 10xxxxxx continue a character. If byte 250 is one, the cut moves back
        // to that character's first byte and the whole character is dropped. Reading bytes[cut] is
        // within bounds because the text is longer than 250 bytes, and the cut > 0 test stops the
        // loop on bytes that are not UTF-8.
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
            --cut; // not inside a UTF-8 character
        }
        return "« " + bytes.substr(0, cut) + "… »";
    }
    return "« " + bytes + " »";
}

// A result without options means that the command line has been dealt with and the status is
// final; with options, the caller goes on to the run. Unusable values leave by exception from the
// Read functions, after the warnings have been printed.
ParsedCommandLine ParsePdfCommandLine(const QStringList& arguments) {
    PdfParser p;
    if (const std::optional<int> status = AnsweredOrRefused(p, arguments)) {
        return {std::nullopt, *status};
    }
    WarnOfIdleOptions(p);
    PdfOptions options;
    if (p.parser.isSet(p.sheets)) {
        options.listSheets = true;
        // Joined with spaces so that the text need not be quoted: --planches 70 x 37 arrives as
        // three arguments and is searched as "70 x 37". With no words the text is empty.
        options.sheetsText = ArgumentBytes(p.parser.positionalArguments().join(u' '));
        return {options, kDone};
    }
    // Set ahead of the three calls because ReadFiles and ReadOutput both test it.
    options.calibrationPage = p.parser.isSet(p.calibrationPage);
    ReadFiles(p, options);
    ReadLabels(p, options);
    ReadOutput(p, options);
    return {options, kDone};
}
