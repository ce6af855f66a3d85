#include "app/pdf/PdfOptions.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <QCommandLineParser>
#include <QRegularExpression>

#include "app/cli/StandardOptions.h"
#include "labels/Calibration.h"
#include "platform/core/Utf8Check.h"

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

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence at bytes[i], or 0 when the byte there
// starts none.
std::size_t SequenceAt(std::string_view bytes, std::size_t i) {
    for (std::size_t length = 2; length <= 4 && i + length <= bytes.size(); ++length) {
        if (IsUtf8Text(bytes.substr(i, length))) {
            return length;
        }
    }
    return 0;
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

} // namespace

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int a = 0; a < argc; ++a) {
        const std::string_view bytes(argv[a], std::strlen(argv[a]));
        QString argument;
        for (std::size_t i = 0; i < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x80) {
                argument += QChar(static_cast<char16_t>(byte));
                ++i;
                continue;
            }
            const std::size_t length = SequenceAt(bytes, i);
            if (length == 0) {
                argument += QChar(static_cast<char16_t>(kEscapeBase + byte));
                ++i;
                continue;
            }
            argument += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        }
        arguments.push_back(argument);
    }
    return arguments;
}

std::string ArgumentBytes(const QString& argument) {
    std::string bytes;
    QString run;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // A lone low surrogate: no UTF-8 text decodes to one.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                             (i == 0 || !argument[i - 1].isHighSurrogate());
        if (escaped) {
            bytes += run.toStdString();
            run.clear();
            bytes.push_back(static_cast<char>(unit - kEscapeBase));
        } else {
            run += argument[i];
        }
    }
    return bytes + run.toStdString();
}

std::string Tenths(int32_t tenths) {
    const int32_t magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "pastillon-pdf : %s\n", message.c_str());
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
                       byHousehold, withCivility, resolution, list, offset, scale, calibrationPage,
                       replace});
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
    }
    if (parser.isSet(scale)) {
        const auto [x, y] = ReadPair(parser.value(scale), "--echelle", kScaleMin, kScaleMax, "%");
        options.calibration.ScaleX = x;
        options.calibration.ScaleY = y;
    }
    return {options, kDone};
}
