// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of the windowed program read before its window opens:
// the French help and version answers, usage errors, and the extraction to
// open at start (what a file manager's "Ouvrir avec" passes).

#include <optional>
#include <string>

#include <QStringList>

struct ProgramCommandLine {
    // Set when the command line has been answered (help, version) or refused
    // (told on standard error): the program ends with this status.
    std::optional<int> exitStatus;
    // The extraction to open, as its bytes were given; empty for none.
    std::string extraction;
};

// arguments as ArgumentsOf (ArgumentBytes.h) gives them, so that a file name
// that is not UTF-8 names the same file. Needs an application object, for
// the parser's French texts.
ProgramCommandLine ReadProgramCommandLine(const QStringList& arguments);
