// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing with its questions, for the print configuration window: the
// unreadable labels and those off the postal norm, the print dialog with its
// calibration tab and the calibration page chosen there, the labels outside
// the printable area, the job's title in the queue, the whole-job preview,
// and after a job that ended inside a sheet the next free label. It keeps
// the printer chosen from one job to the next, so that the print dialog
// offers it again, and lets no job start inside another. Preparing the job
// and changing the set-up are left to the window: it hands in the job and
// takes back the start label the user chose.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "labels/LabelJob.h"
#include "labels/LabelLayout.h"
#include "platform/core/PrinterCalibration.h"

class Dialogs;
class QPrinter;
class QtPrinter;
class QWidget;

class PrintSession {
public:
    // The questions are asked over window, which is busy while a job prints.
    PrintSession(Dialogs& dialogs, QWidget& window);
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // The dots per inch a job is measured at: those of the printer last
    // chosen. A printer of another resolution chosen in the print dialog
    // fits the lines anew as it prints them.
    int32_t Resolution();

    // "IMPRIMER": the job, of the extraction named fileName (UTF-8, without
    // its folder), after the questions. The start label the user took for
    // the next job, if any.
    std::optional<int32_t> Print(const LabelJob& job, const std::string& fileName);
    // "Aperçu": every sheet of the job, and printing from there, as Print;
    // the labels that will not read are framed there and asked of no more.
    std::optional<int32_t> Preview(const LabelJob& job, const std::string& fileName);
    // "Réglage de l'imprimante": a printer's calibration, and its page of
    // the sheet of layout when asked for.
    void Calibrate(const LabelLayoutRecord& layout);

private:
    // Whether a job is going on, from its first question to its end (the
    // printer service may hand control back to the event loop while a page
    // is spooled), which is then said: no second job starts inside it.
    bool Refused();
    QPrinter& Printer();
    // Whether the job goes on: yes when it has nothing to tell (the labels
    // that will not read, those off the postal norm, the pupils without an
    // address), else as the user answers; the labels the preview framed are
    // not told again.
    bool WarningsAccepted(const LabelJob& job, bool unreadableFramed);
    // From the print dialog on.
    std::optional<int32_t> PrintAccepted(const LabelJob& job, const std::string& fileName);
    // Stores the calibration of printer; the text to show when it cannot be.
    static std::optional<std::string> KeepCalibration(const std::string& printer,
                                                      const PrinterCalibration& calibration);
    // Whether the job goes on: yes when every line prints within the
    // printer's printable area, else as the user answers.
    bool OutsideAreaAccepted(const LabelJob& job, QtPrinter& device,
                             const PrinterCalibration& calibration);
    void PrintCalibrationPage(const LabelLayoutRecord& layout,
                              const PrinterCalibration& calibration);
    // After a job that ended inside a sheet, whether the next one starts on
    // the first free label of that sheet.
    std::optional<int32_t> AskNextFreeLabel(const LabelJob& job);

    Dialogs& dialogs_;
    QWidget& window_;
    std::unique_ptr<QPrinter> printer_;
    bool printing_ = false;
};
