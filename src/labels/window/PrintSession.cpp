// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/PrintSession.h"

#include <QPageLayout>
#include <QPrinter>
#include <QWidget>

#include "labels/CalibrationPage.h"
#include "labels/CalibrationRules.h"
#include "labels/JobSummary.h"
#include "labels/JobWarnings.h"
#include "labels/PrintableArea.h"
#include "labels/UnreadableLabels.h"
#include "labels/window/CalibrationStore.h"
#include "labels/window/Fapercu.h"
#include "platform/core/UserError.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/BusyCursor.h"
#include "platform/widgets/Dialogs.h"

namespace {

// Takes a label job from its first question to the printed sheets, or a printer from its dialog to
// a kept calibration. Print, Preview and Calibrate go through Refused first, then hold a Printing
// guard until they return. Print and Preview meet in PrintAccepted, which shows the print dialog,
// keeps the calibration, prints either the calibration page or the job, and ends with the next
// start label. One QPrinter, made on first use, serves all these steps, so what a dialog sets on
// it carries over to the next job.
const char* const kAlreadyPrinting =
    "Une impression est déjà en cours : attendez qu'elle soit terminée avant d'en lancer une "
    "autre.";

// The session busy for as long as it lives.
class Printing {
public:
    // Sets the flag without looking at it first. A guard made while another lives would clear the
    // flag at its own end, with the outer job still running, so Refused must be asked before one
    // is made.
    explicit Printing(bool& printing) : printing_(printing) { printing_ = true; }
    // Runs on each way out of the job, an exception included, so a failed print does not block the
    // next one.
    ~Printing() { printing_ = false; }
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

private:
    bool& printing_;
};

} // namespace

PrintSession::PrintSession(Dialogs& dialogs, QWidget& window)
    : dialogs_(dialogs), window_(window) {}

PrintSession::~PrintSession() = default;

// Later calls return the same object with its settings. OutsideAreaAccepted reads printer_
// directly and relies on this having run before it.
QPrinter& PrintSession::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

bool PrintSession::Refused() {
    if (printing_) {
        dialogs_.ShowMessage(&window_, kAlreadyPrinting);
    }
    return printing_;
}

int32_t PrintSession::Resolution() {
    return Printer().resolution();
}

std::optional<int32_t> PrintSession::Print(const LabelJob& job, const std::string& fileName) {
    if (Refused()) {
        return std::nullopt;
    }
    // Named, so that it lasts until the function returns and covers the whole of PrintAccepted; an
    // unnamed temporary would clear the flag at once.
    const Printing printing(printing_);
    if (!WarningsAccepted(job, false)) {
        return std::nullopt;
    }
    return PrintAccepted(job, fileName);
}

std::optional<int32_t> PrintSession::Preview(const LabelJob& job, const std::string& fileName) {
    if (Refused()) {
        return std::nullopt;
    }
    const Printing printing(printing_);
    JobPreview preview;
    preview.Pages = job.PageCount();
    // Holds job by reference: the job must outlive the preview window, which it does since the
    // window is a local of this call.
    preview.DrawPage = [&job](DrawingSurface& surface, const PrintWorkingValues& values,
                              int32_t page) { job.DrawPage(surface, values, page); };
    preview.Layout = job.Settings().Layout;
    preview.StartLabel = job.StartLabel();
    preview.DotsPerInch = Resolution();
    for (const UnreadableLabel& unreadable : job.Unreadable()) {
        preview.Marked.push_back(unreadable.Place);
    }
    preview.Summary = JobSummaryText(static_cast<int32_t>(job.Labels().size()), job.PageCount(),
                                     preview.StartLabel);
    preview.FileName = fileName;
    TFapercu window(dialogs_, std::move(preview), &window_);
    // Closing the preview without printing skips the warnings. They come only once printing is
    // asked for, and without the labels already framed.
    if (!window.ShowModal() || !WarningsAccepted(job, true)) {
        return std::nullopt;
    }
    return PrintAccepted(job, fileName);
}

bool PrintSession::WarningsAccepted(const LabelJob& job, bool unreadableFramed) {
    // The flag is turned round here: the preview passes true, so the message is built with false
    // and leaves the unreadable labels out.
    const std::optional<std::string> message = JobWarningsMessage(job, !unreadableFramed);
    if (!message) {
        return true;
    }
    // Only text too long is mended by the fonts or the sheet.
    const bool onlyUnreadable = job.Notes().NormFaults.empty() && job.Notes().Homeless.empty();
    return dialogs_.Ask(&window_,
                        *message + (onlyUnreadable
                                        ? "\n\nImprimer quand même, ou revenir aux réglages pour "
                                          "changer les polices ou la planche ?"
                                        : "\n\nImprimer quand même, ou revenir aux réglages ?"),
                        "Imprimer quand même", "Revenir aux réglages");
}

// Settings that cannot be written stop nothing: the job prints with the
// values typed, and the user is told afterwards of what is returned.
std::optional<std::string> PrintSession::KeepCalibration(const std::string& printer,
                                                         const PrinterCalibration& calibration) {
    // Only a UserError becomes text to show; any other exception goes on to the caller and ends
    // the job.
    try {
        StoreCalibration(printer, calibration);
    } catch (const UserError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<int32_t> PrintSession::PrintAccepted(const LabelJob& job,
                                                   const std::string& fileName) {
    QPrinter& printer = Printer();
    // The queue shows whose job it is, as the PDF does.
    printer.setDocName(Utf8(JobTitle(fileName)));
    PrintSetUpRequest request;
    request.CalibrationOf = StoredCalibration;
    const std::optional<PrintSetUpAnswer> answer =
        dialogs_.SetUpPrinter(&window_, printer, request);
    if (!answer) {
        return std::nullopt;
    }
    // Clamped before it is stored and before it is used, so that the values kept and the values
    // printed with are the same.
    const PrinterCalibration calibration = ClampedCalibration(answer->Calibration);
    const std::optional<std::string> notKept = KeepCalibration(answer->Printer, calibration);
    // Stays false after a calibration page or a refused area warning: no label of the sheet was
    // used, so no next free label is asked for.
    bool printed = false;
    if (answer->CalibrationPage) {
        PrintCalibrationPage(job.Settings().Layout, calibration);
    } else {
        // Made after the dialog, so that the working values are computed for the printer as the
        // user has just set it up.
        QtPrinter device(printer);
        if (OutsideAreaAccepted(job, device, calibration)) {
            const BusyCursor busy(window_);
            job.Print(device, calibration);
            printed = true;
        }
    }
    if (notKept) {
        dialogs_.ShowMessage(&window_, *notKept);
    }
    return printed ? AskNextFreeLabel(job) : std::nullopt;
}

bool PrintSession::OutsideAreaAccepted(const LabelJob& job, QtPrinter& device,
                                       const PrinterCalibration& calibration) {
    const PrintWorkingValues values = ComputeWorkingValues(device, job.Settings().Layout);
    PrintableArea area;
    // In full page mode the area keeps its default values. Otherwise it holds edges in
    // millimetres, not a size: a 210 x 297 page with margins of 5 all round gives 5, 5, 205, 292.
    if (!printer_->fullPage()) {
        const QRectF paint = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
        area = {paint.left(), paint.top(), paint.right(), paint.bottom()};
    }
    // A printer of another resolution than the job's fits the lines anew.
    PdfBufferPrinter measuring(printer_->resolution(), QString());
    std::vector<LabelOutsideArea> outside;
    // Lines already measured at these values are checked without opening a document. Otherwise one
    // is begun for the fitting and aborted on both ways out, so that it never stays open when the
    // search throws.
    if (job.MeasuredAt(values)) {
        outside = FindLabelsOutsideArea(job, values, calibration, area, measuring.Canvas());
    } else {
        measuring.BeginDoc();
        try {
            outside = FindLabelsOutsideArea(job, values, calibration, area, measuring.Canvas());
        } catch (...) {
            measuring.Abort();
            throw;
        }
        measuring.Abort();
    }
    const std::optional<std::string> message = OutsideAreaMessage(outside, area);
    if (!message) {
        return true;
    }
    return dialogs_.Ask(&window_,
                        *message + "\n\nImprimer quand même, ou revenir aux réglages pour "
                                   "changer les marges, l'alignement ou le réglage de "
                                   "l'imprimante ?",
                        "Imprimer quand même", "Revenir aux réglages");
}

void PrintSession::PrintCalibrationPage(const LabelLayoutRecord& layout,
                                        const PrinterCalibration& calibration) {
    // Checked before the printer is touched. The calibration has already been kept by then, so
    // only the page is given up.
    if (!LabelsHaveSize(layout)) {
        dialogs_.ShowMessage(&window_, "Les marges ne laissent pas de place aux étiquettes.");
        return;
    }
    QPrinter& printer = Printer();
    // Replaces the job's title on the shared printer; PrintAccepted sets its own again each time.
    printer.setDocName(Utf8("Pastillon – page de réglage"));
    QtPrinter device(printer);
    const BusyCursor busy(window_);
    ::PrintCalibrationPage(device, layout, calibration);
}

std::optional<int32_t> PrintSession::AskNextFreeLabel(const LabelJob& job) {
    const std::optional<int32_t> next =
        NextFreeLabel(static_cast<int32_t>(job.Labels().size()), job.StartLabel(),
                      LabelsPerSheet(job.Settings().Layout));
    // An empty result and 0 differ: empty means that nothing was asked, while 0 is the answer for
    // a new sheet.
    if (!next) {
        return std::nullopt;
    }
    // The labels up to next are used now: either answer moves the start
    // label off them.
    const NextFreeLabelQuestionText question = NextFreeLabelQuestion(*next);
    return dialogs_.Choose(&window_, question.Question, question.GoOn, question.NewSheet) ? *next
                                                                                          : 0;
}

void PrintSession::Calibrate(const LabelLayoutRecord& layout) {
    if (Refused()) {
        return;
    }
    const Printing printing(printing_);
    PrintSetUpRequest request;
    request.CalibrationOf = StoredCalibration;
    const std::optional<PrintSetUpAnswer> answer =
        dialogs_.CalibratePrinter(&window_, Printer(), request);
    // A cancelled dialog stores nothing, whereas an accepted one stores the calibration whether or
    // not the page is printed.
    if (!answer) {
        return;
    }
    const PrinterCalibration calibration = ClampedCalibration(answer->Calibration);
    const std::optional<std::string> notKept = KeepCalibration(answer->Printer, calibration);
    if (answer->CalibrationPage) {
        PrintCalibrationPage(layout, calibration);
    }
    if (notKept) {
        dialogs_.ShowMessage(&window_, *notKept);
    }
}
