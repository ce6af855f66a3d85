// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pastillon-pdf command line read into options: the parser, its help and
// version answers, and each value checked as it is read. What the options do
// is left to the command (PdfCommand.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "app/cli/ArgumentBytes.h"
#include "app/cli/StandardOptions.h"
#include "labels/LabelLayout.h"
#include "platform/core/PrinterCalibration.h"
#include "platform/core/UserError.h"

constexpr int kDone = 0;
constexpr int kUnusable = 1;
constexpr int kUsage = kUsageError;

// A file, profile or value that cannot be used; the message says which.
class Unusable : public UserError {
public:
    explicit Unusable(const std::string& message) : UserError(message) {}
};

// The output name that stands for standard output.
inline const std::string kStandardOutputName = "-";

// The files are named by their bytes, as the system gave them.
struct PdfOptions {
    std::string input;
    std::string output = "etiquettes.pdf"; // kStandardOutputName: standard output
    std::string profile;
    // A sheet of the catalogue, as typed: it takes the place of the
    // profile's sheet.
    std::string sheet;
    std::optional<SheetLabels> chosenSheet; // what sheet names, once it is looked up
    // List the catalogue's sheets that sheetsText finds (all for none).
    bool listSheets = false;
    std::string sheetsText;
    QStringList classes;
    int start = 1;
    int32_t alignment = kAlignLeft;
    bool showLine2 = true;
    bool showLine3 = true;
    int resolution = 600;
    bool list = false;
    // Guardians: one label per address, the civility before the names. Each
    // is on when given here or when the profile has it on.
    bool byHousehold = false;
    bool withCivility = false;
    // A couple's order, "Mme et M." when true; the profile's when not given.
    std::optional<bool> womenFirst;
    // The letter options; each is on when given here or in the profile.
    bool postalNorm = false;
    bool familyName = false;
    bool pupilHomes = false;
    // The correction of the printer that will print the PDF.
    PrinterCalibration calibration;
    // The calibration page of the sheet instead of the labels.
    bool calibrationPage = false;
    bool replace = false; // an existing output that is not a PDF may be replaced
};

// The options to run with, or, when the command line has already been
// answered (help, version) or refused (a usage error, told on standard
// error), the exit status. A value that cannot be used throws Unusable.
struct ParsedCommandLine {
    std::optional<PdfOptions> options;
    int status = kDone;
};

ParsedCommandLine ParsePdfCommandLine(const QStringList& arguments);

// Writes "pastillon-pdf : message" on standard error.
void PrintError(const std::string& message);

// Writes "pastillon-pdf : attention : message" on standard error.
void PrintWarning(const std::string& message);

// An argument between French quotation marks, as its bytes were given, for
// the messages.
std::string Quoted(const QString& text);
std::string Quoted(const std::string& bytes);
