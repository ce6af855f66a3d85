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
    // The extraction to open, in the file system's form; empty for none.
    std::string extraction;
};

// Needs an application object, for the parser's French texts.
ProgramCommandLine ReadProgramCommandLine(const QStringList& arguments);
