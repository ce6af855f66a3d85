// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FrenchParserTexts.h"

#include <cstring>

// Answers Qt's text lookups for the command-line parser from a table built into the program.
// ReadCommandLine installs it before parsing, so the lookups made by the parser and by HelpText
// both reach it. A null string means no translation here, and Qt then falls back to another
// translator or to the English source.
QString FrenchParserTexts::translate(const char* context, const char* sourceText, const char*,
                                     int) const {
    if (std::strcmp(context, "QCommandLineParser") != 0) {
        return {};
    }
    // The English side must match Qt's source text exactly, or that message stays in English. The
    // %1 marks are kept because the values are put in after the lookup.
    static const struct {
        const char* english;
        const char* french;
    } texts[] = {
        {"Usage: %1", "Utilisation : %1"},
        {"Options:", "Options :"},
        {"Arguments:", "Arguments :"},
        {"[options]", "[options]"},
        {"Displays help on commandline options.", "Affiche cette aide."},
        {"Displays help, including generic Qt options.",
         "Affiche l'aide, options de Qt comprises."},
        {"Displays help including Qt specific options.",
         "Affiche l'aide, options de Qt comprises."},
        {"Displays version information.", "Affiche la version."},
        {"Unknown option '%1'.", "Option inconnue « %1 »."},
        {"Unknown options: %1.", "Options inconnues : %1."},
        {"Missing value after '%1'.", "Valeur manquante après « %1 »."},
        {"Unexpected value after '%1'.", "Valeur inattendue après « %1 »."},
    };
    for (const auto& t : texts) {
        if (std::strcmp(sourceText, t.english) == 0) {
            return QString::fromUtf8(t.french);
        }
    }
    return {};
}
