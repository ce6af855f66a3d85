// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramCommandLine.h"

#include <QCommandLineParser>

#include "app/cli/ArgumentBytes.h"
#include "app/cli/StandardOptions.h"

// Turns the arguments into either an exit status or the name of an extraction, which stays empty
// when none is given. The order of the checks decides mixed cases: an unknown option is refused
// even beside --help, while --help is answered even beside two file names.
ProgramCommandLine ReadProgramCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Ouvre la fenêtre de Pastillon, qui imprime une étiquette par personne d'une "
        "extraction Base-Elèves (élèves ou responsables) sur des planches A4. Une extraction "
        "donnée s'ouvre dans la fenêtre de sélection. Pour écrire les étiquettes dans un "
        "fichier PDF sans fenêtre : pastillon-pdf --help."));
    const StandardOptions standard = AddStandardOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("EXTRACTION.csv"),
        QStringLiteral("L'extraction Base-Elèves (fichier .csv) à ouvrir, s'il y en a une."),
        QStringLiteral("[EXTRACTION.csv]"));

    const QString program = QStringLiteral("pastillon");
    // parse() reports failure to this code, whereas process() would print its own message and end
    // the program.
    if (!parser.parse(arguments)) {
        PrintUsageError(program, parser.errorText().toStdString());
        return {kUsageError, {}};
    }
    if (AnswerStandardOptions(parser, standard, program)) {
        return {0, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        PrintUsageError(program, "une seule extraction à la fois.");
        return {kUsageError, {}};
    }
    // An empty argument must be refused here, because an empty extraction in the result means that
    // none was given.
    if (files.size() == 1 && files.constFirst().isEmpty()) {
        PrintUsageError(program, "le nom de l'extraction à ouvrir est vide.");
        return {kUsageError, {}};
    }
    // A lone U+DCE9 in the name becomes the byte 0xE9 again.
    return {std::nullopt, files.isEmpty() ? std::string() : ArgumentBytes(files.constFirst())};
}
