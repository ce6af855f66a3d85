// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both programs answer alike on their command line: -h/--help and
// -v/--version in French, the help's usage line under the program's own name,
// and the two lines of a usage error. Each program's own options and what
// they do are left to it.

#include <string>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

// The exit status of a command line that cannot be used as given.
constexpr int kUsageError = 2;

struct StandardOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

// Adds the two options to parser; Qt's own help option is not used, since it
// also offers "--help-all", whose Qt options neither program documents.
StandardOptions AddStandardOptions(QCommandLineParser& parser);

// The help as parser writes it, its usage line naming program rather than
// the path the program was started by.
QString HelpText(const QCommandLineParser& parser, const QString& program);

// When --help or --version was asked for, prints the answer on standard
// output and returns true.
bool AnswerStandardOptions(const QCommandLineParser& parser, const StandardOptions& options,
                           const QString& program);

// "program : message", then how to get the help, on standard error.
void PrintUsageError(const QString& program, const std::string& message);

// The version of both programs, set by the build.
const char* ProgramVersion();
