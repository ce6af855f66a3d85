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
#include "labels/Calibration.h"

namespace {

constexpr int kMinResolution = 72;
constexpr int kMaxResolution = 2400;

int ParseNumber(const QString& text, const char* what) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        throw Unusable(std::string(what) + " : " + Quoted(text) + " n'est pas un nombre entier.");
    }
    return value;
}

// A number with at most one decimal, "1.5", "-2", "+0.3", in tenths.
std::optional<int32_t> ReadTenths(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?)(\d{1,4})(?:\.(\d))?\s*$)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const int32_t tenths =
        m.captured(2).toInt() * 10 + (m.capturedLength(3) ? m.captured(3).toInt() : 0);
    return m.captured(1) == QStringLiteral("-") ? -tenths : tenths;
}

// "X,Y": two numbers with at most one decimal each, within min and max tenths.
std::pair<int32_t, int32_t> ReadPair(const QString& text, const char* option, int32_t min,
                                     int32_t max, const char* unit) {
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
    for (int32_t value : {*first, *second}) {
        if (value < min || value > max) {
            throw Unusable(std::string(option) + " : chaque valeur doit être comprise entre " +
                           Tenths(min) + " et " + Tenths(max) + " " + unit + ".");
        }
    }
    return {*first, *second};
}

// Whole millimetres in tenths, "1 mm vers la droite".
std::string OffsetInWords(int32_t tenths, const char* positive, const char* negative) {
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
        names += (i == 0 ? "" : i + 1 == unused.size() ? " et " : ", ") + unused[i];
    }
    PrintWarning(names + (unused.size() > 1 ? " ne font rien" : " ne fait rien") + " avec " +
                 modeName + ".");
}

void WarnOfRepeatedValues(const QCommandLineParser& parser,
                          const std::vector<std::pair<QCommandLineOption, const char*>>& named) {
    for (const auto& [option, name] : named) {
        const QStringList values = parser.values(option);
        if (!option.valueName().isEmpty() && values.size() > 1) {
            PrintWarning(std::string(name) + " est donnée " + std::to_string(values.size()) +
                         " fois : seule la dernière valeur, " + Quoted(values.back()) +
                         ", est prise.");
        }
    }
}

} // namespace

std::string Tenths(int32_t tenths) {
    const int32_t magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "pastillon-pdf : %s\n", message.c_str());
}

void PrintWarning(const std::string& message) {
    PrintError("attention : " + message);
}

std::string Quoted(const QString& text) {
    return "« " + ArgumentBytes(text) + " »";
}

ParsedCommandLine ParsePdfCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imprime dans un fichier PDF une étiquette par personne d'une extraction Base-Elèves "
        "(élèves ou responsables), sur des planches A4."));
    const StandardOptions standard = AddStandardOptions(parser);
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
        QStringLiteral("N'imprime que les élèves de cette classe, ou les responsables d'un "
                       "enfant de cette classe ; peut être répété."),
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
    const QCommandLineOption byHousehold(
        QStringLiteral("par-foyer"),
        QStringLiteral("Responsables : une étiquette par adresse, qui les nomme tous."));
    const QCommandLineOption withCivility(
        QStringLiteral("civilite"),
        QStringLiteral("Responsables : la ligne 1 commence par la civilité (M., Mme)."));
    const QCommandLineOption postalNorm(
        QStringLiteral("norme-postale"),
        QStringLiteral("Écrit les adresses à la norme postale (ville en capitales sans accents, "
                       "sans ponctuation, une taille de 9 à 12 points, alignées à gauche) et "
                       "nomme chaque étiquette qui ne la suit pas."));
    const QCommandLineOption familyName(
        QStringLiteral("nom-de-famille"),
        QStringLiteral("Imprime le nom de famille là où le fichier donne un nom d'usage."));
    const QCommandLineOption pupilHomes(
        QStringLiteral("adresses"),
        QStringLiteral("Élèves : une étiquette par adresse de la famille (« Aux parents de "
                       "... »), au lieu des noms des élèves."));
    const QCommandLineOption resolution({QStringLiteral("r"), QStringLiteral("resolution")},
                                        QStringLiteral("Points par pouce (par défaut 600)."),
                                        QStringLiteral("PPP"));
    const QCommandLineOption list(
        {QStringLiteral("l"), QStringLiteral("liste")},
        QStringLiteral("Affiche ce qui a été lu au lieu d'écrire le PDF."));
    const QCommandLineOption replace(
        QStringLiteral("remplacer"),
        QStringLiteral("Remplace la sortie même si le fichier existant n'est pas un PDF."));
    const QCommandLineOption offset(
        QStringLiteral("decalage"),
        QStringLiteral("Décale tout ce qui est imprimé de X mm vers la droite et de Y mm vers le "
                       "bas (de -10 à 10, au dixième), pour l'imprimante qui imprimera le PDF."),
        QStringLiteral("X,Y"));
    const QCommandLineOption scale(
        QStringLiteral("echelle"),
        QStringLiteral("Étire la page de SX % en largeur et de SY % en hauteur (de 98 à 102, au "
                       "dixième), depuis le coin en haut à gauche de la feuille."),
        QStringLiteral("SX,SY"));
    const QCommandLineOption calibrationPage(
        QStringLiteral("page-reglage"),
        QStringLiteral("Écrit la page de réglage de la planche (contours des étiquettes, croix, "
                       "règles) au lieu des étiquettes ; aucune extraction n'est lue."));
    parser.addOptions({output, profile, classOption, start, alignment, noLine2, noLine3,
                       byHousehold, withCivility, postalNorm, familyName, pupilHomes, resolution,
                       list, offset, scale, calibrationPage, replace});
    parser.addPositionalArgument(QStringLiteral("EXTRACTION.csv"),
                                 QStringLiteral("L'extraction Base-Elèves (fichier .csv)."));

    const QString program = QStringLiteral("pastillon-pdf");
    if (!parser.parse(arguments)) {
        PrintUsageError(program, parser.errorText().toStdString());
        return {std::nullopt, kUsage};
    }
    if (AnswerStandardOptions(parser, standard, program)) {
        return {std::nullopt, kDone};
    }
    const bool pageOnly = parser.isSet(calibrationPage);
    if (pageOnly && !parser.positionalArguments().isEmpty()) {
        PrintUsageError(program, "--page-reglage : la page de réglage ne lit aucune extraction ; "
                                 "donnez le profil de la planche avec --profil.");
        return {std::nullopt, kUsage};
    }
    if (!pageOnly && parser.positionalArguments().size() != 1) {
        PrintUsageError(program, parser.positionalArguments().isEmpty()
                                     ? "indiquez le fichier d'extraction à lire."
                                     : "un seul fichier d'extraction à la fois.");
        return {std::nullopt, kUsage};
    }

    const std::vector<std::pair<QCommandLineOption, const char*>> named{
        {output, "--sortie"},
        {profile, "--profil"},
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
        {postalNorm, "--norme-postale"},
        {familyName, "--nom-de-famille"},
        {pupilHomes, "--adresses"}};
    WarnOfRepeatedValues(parser, named);
    if (pageOnly) {
        WarnOfOptionsThatDoNothing(parser, named, calibrationPage, "--page-reglage",
                                   {"--liste", "--classe", "--depart", "--alignement",
                                    "--sans-ligne2", "--sans-ligne3", "--par-foyer", "--civilite",
                                    "--norme-postale", "--nom-de-famille", "--adresses"});
    } else {
        WarnOfOptionsThatDoNothing(parser, named, list, "--liste",
                                   {"--sortie", "--depart", "--alignement", "--sans-ligne2",
                                    "--sans-ligne3", "--resolution", "--decalage", "--echelle",
                                    "--remplacer"});
    }

    PdfOptions options;
    options.calibrationPage = pageOnly;
    if (!pageOnly) {
        options.input = parser.positionalArguments().front();
    }
    // An empty name would be taken for the current folder or for no
    // profile at all.
    if (parser.isSet(output)) {
        options.output = parser.value(output);
        if (options.output.isEmpty()) {
            throw Unusable("--sortie : indiquez le nom du fichier PDF à écrire.");
        }
    }
    options.profile = parser.value(profile);
    if (parser.isSet(profile) && options.profile.isEmpty()) {
        throw Unusable("--profil : indiquez le nom du profil d'impression à lire.");
    }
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
            throw Unusable("--alignement : " + Quoted(value) +
                           " n'est pas gauche, centre ou droite.");
        }
    }
    options.showLine2 = !parser.isSet(noLine2);
    options.showLine3 = !parser.isSet(noLine3);
    options.byHousehold = parser.isSet(byHousehold);
    options.withCivility = parser.isSet(withCivility);
    options.postalNorm = parser.isSet(postalNorm);
    options.familyName = parser.isSet(familyName);
    options.pupilHomes = parser.isSet(pupilHomes);
    if (parser.isSet(resolution)) {
        options.resolution = ParseNumber(parser.value(resolution), "--resolution");
        if (options.resolution < kMinResolution || options.resolution > kMaxResolution) {
            throw Unusable("--resolution : la résolution doit être comprise entre " +
                           std::to_string(kMinResolution) + " et " +
                           std::to_string(kMaxResolution) + " points par pouce.");
        }
    }
    options.list = parser.isSet(list);
    options.replace = parser.isSet(replace);
    if (parser.isSet(offset)) {
        const auto [x, y] =
            ReadPair(parser.value(offset), "--decalage", kOffsetMin, kOffsetMax, "mm");
        options.calibration.OffsetX = x;
        options.calibration.OffsetY = y;
        // "1,5" may be one and a half millimetres typed with a French
        // decimal comma: how it was read shows before a sheet is spent.
        if (x % 10 == 0 && y % 10 == 0 && (pageOnly || !options.list)) {
            PrintError("décalage lu : " + OffsetInWords(x, "vers la droite", "vers la gauche") +
                       ", " + OffsetInWords(y, "vers le bas", "vers le haut") + ".");
        }
    }
    if (parser.isSet(scale)) {
        const auto [x, y] = ReadPair(parser.value(scale), "--echelle", kScaleMin, kScaleMax, "%");
        options.calibration.ScaleX = x;
        options.calibration.ScaleY = y;
    }
    return {options, kDone};
}
