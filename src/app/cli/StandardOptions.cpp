// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/StandardOptions.h"

#include <cstdio>

#include <QCoreApplication>

// Defines the options both programs share and prints their answers. The options returned here are
// the keys with which AnswerStandardOptions later queries the parser, so parsing has to come in
// between. Nothing here ends the program: the caller turns the outcome into an exit status.
StandardOptions AddStandardOptions(QCommandLineParser& parser) {
    StandardOptions options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QStringLiteral("Affiche cette aide.")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QStringLiteral("Affiche la version.")),
    };
    parser.addOption(options.help);
    parser.addOption(options.version);
    return options;
}

QString HelpText(const QCommandLineParser& parser, const QString& program) {
    QString text = parser.helpText();
    // The parser names the program by its first argument, which is whatever
    // path it was started by.
    const QStringList arguments = QCoreApplication::arguments();
    // The same lookup as the parser's own, so this pattern follows the language of the help text
    // above.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    if (!arguments.isEmpty()) {
        const QString calledAs = usage.arg(arguments.constFirst());
        // Started as /usr/bin/pastillon, the French help begins with "Utilisation :
        // /usr/bin/pastillon", and just that prefix is replaced. If the beginning differs, the
        // text is left as the parser wrote it.
        if (text.startsWith(calledAs)) {
            text.replace(0, calledAs.size(), usage.arg(program));
        }
    }
    return text;
}

bool AnswerStandardOptions(const QCommandLineParser& parser, const StandardOptions& options,
                           const QString& program) {
    // Help comes first, so it wins when both options are given.
    if (parser.isSet(options.help)) {
        // Passed as an argument and not as the format, so a percent sign in the help prints as it
        // is.
        std::printf("%s", HelpText(parser, program).toStdString().c_str());
        return true;
    }
    if (parser.isSet(options.version)) {
        std::printf("%s %s\n", program.toStdString().c_str(), ProgramVersion());
        return true;
    }
    return false;
}

void PrintUsageError(const QString& program, const std::string& message) {
    const std::string name = program.toStdString();
    std::fprintf(stderr, "%s : %s\nEssayez « %s --help ».\n", name.c_str(), message.c_str(),
                 name.c_str());
}

const char* ProgramVersion() {
    return PASTILLON_VERSION;
}
