// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modal dialogs and the plain message box that the windows use, behind
// one interface handed to each window when it is made. QtDialogs shows the
// real ones; the tests hand in a scripted double instead. Texts are UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Font.h"
#include "platform/core/PrinterCalibration.h"

class QPrinter;
class QWidget;

struct FileDialogRequest {
    std::string Filter;        // "Extractions Base-Elèves|*.csv": name, bar, pattern
    std::string InitialFolder; // empty: the dialog's own choice
    std::string DefaultSuffix; // added to a name typed without extension; empty: none
    std::string Title;         // empty: "Ouvrir" or "Enregistrer sous"
    // Folders offered in the dialog's side bar beside the usual places.
    std::vector<std::string> Shortcuts;
};

// What the print dialog offers beside the printer's own settings: its
// "Réglage" tab, with the calibration of the printer selected in the dialog.
struct PrintSetUpRequest {
    // The calibration kept for a printer, by the name the dialog gives it; the
    // tab shows it again each time another printer is selected.
    std::function<PrinterCalibration(const std::string& printer)> CalibrationOf;
};

struct PrintSetUpAnswer {
    std::string Printer;            // the name of the printer chosen, as the dialog gives it
    PrinterCalibration Calibration; // as the tab held it for that printer
    bool CalibrationPage = false;   // the calibration page instead of the labels
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal box captioned "Pastillon" with the text and one OK button, no
    // icon, centred on the screen; returns when it is closed.
    virtual void ShowMessage(QWidget* parent, const std::string& text) = 0;

    // The path chosen, in the file system's form (LocalPath), or nothing when
    // the user cancelled. The open dialog does
    // not insist that the file exists; the save dialog asks nothing when the
    // file exists.
    virtual std::optional<std::string> OpenFile(QWidget* parent,
                                                const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(QWidget* parent,
                                                const FileDialogRequest& request) = 0;

    // Face, size, bold, italic, underline, strike-out and colour, confirmed or
    // cancelled once; the character set comes back as it went in.
    virtual std::optional<FontDescription> ChooseFont(QWidget* parent,
                                                      const FontDescription& initial) = 0;

    // A box like ShowMessage's with two buttons; true when the user chose
    // goOn, false for goBack or when the box was closed.
    virtual bool Ask(QWidget* parent, const std::string& text, const std::string& goOn,
                     const std::string& goBack) = 0;

    // The print dialog on printer, with the "Réglage" tab; the answer when the
    // user confirmed, and the printer then carries the choice made there.
    virtual std::optional<PrintSetUpAnswer> SetUpPrinter(QWidget* parent, QPrinter& printer,
                                                         const PrintSetUpRequest& request) = 0;

    // The "Réglage" of a printer chosen among those installed, printer's
    // first when it is one of them, without the print dialog; the answer when
    // the user kept the values or asked for the calibration page, and printer
    // is then set to the printer chosen.
    virtual std::optional<PrintSetUpAnswer> CalibratePrinter(QWidget* parent, QPrinter& printer,
                                                             const PrintSetUpRequest& request) = 0;
};
