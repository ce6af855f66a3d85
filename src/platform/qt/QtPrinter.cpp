// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QTransform>

#include "platform/core/AtomicFile.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/qt/PdfViewerPreferences.h"
#include "platform/qt/QtText.h"

namespace {

// The print system's job options, as Qt's print engine keeps them: names and
// values by turns.
constexpr auto kPrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Qt's engines cannot abort a document: ending it hands it to the print
// queue. Asking for no copies at all makes the scheduler refuse the job.
void RefuseAtTheQueue(QPrintEngine& engine) {
    const QStringList given = engine.property(kPrintSystemOptions).toStringList();
    QStringList options;
    for (qsizetype i = 0; i + 1 < given.size(); i += 2) {
        if (given[i] != QStringLiteral("copies")) {
            options << given[i] << given[i + 1];
        }
    }
    options << QStringLiteral("copies") << QStringLiteral("0");
    engine.setProperty(QPrintEngine::PPK_CopyCount, 1);
    engine.setProperty(kPrintSystemOptions, options);
}

bool ForAPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// A job for a printer asks the print service for the page as drawn, not
// fitted to the paper, so that the labels keep their places.
void AskForThePageAsDrawn(QPrintEngine& engine) {
    const QStringList given = engine.property(kPrintSystemOptions).toStringList();
    QStringList options;
    for (qsizetype i = 0; i + 1 < given.size(); i += 2) {
        if (given[i] != QStringLiteral("print-scaling")) {
            options << given[i] << given[i + 1];
        }
    }
    options << QStringLiteral("print-scaling") << QStringLiteral("none");
    engine.setProperty(kPrintSystemOptions, options);
}

// Qt writes the PDF file itself; it is read back whole and replaced whole, so
// that a failure leaves the document Qt wrote.
void AskViewersNotToScale(const QString& file) {
    const std::string path = LocalPath(file);
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        throw IoError("L'impression n'a pas pu être terminée : le fichier « " + file.toStdString() +
                      " » a disparu.");
    }
    const QByteArray pdf = WithoutPrintScaling(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    WriteFileAtomically(path,
                        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

} // namespace

int32_t QtPrinter::DeviceCaps(DeviceValue value) {
    const QRect paintRect = printer_.fullPage()
                                ? QRect()
                                : printer_.pageLayout().paintRectPixels(printer_.resolution());
    switch (value) {
    case DeviceValue::PhysicalOffsetX:
        return paintRect.left();
    case DeviceValue::PhysicalOffsetY:
        return paintRect.top();
    case DeviceValue::LogPixelsX:
        return printer_.logicalDpiX();
    case DeviceValue::LogPixelsY:
        return printer_.logicalDpiY();
    }
    return 0;
}

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {
    // The labels are laid out on an A4 sheet: a job for a printer asks for
    // one (Qt's job option "media"), whatever paper was chosen last, before
    // the printable area is read.
    if (ForAPrinter(printer_) && printer_.pageLayout().pageSize().id() != QPageSize::A4) {
        printer_.setPageSize(QPageSize(QPageSize::A4));
    }
}

void QtPrinter::BeginDoc() {
    if (!painter_.begin(&printer_)) {
        const QString file = printer_.outputFileName();
        throw IoError(file.isEmpty()
                          ? "L'impression n'a pas pu commencer : l'imprimante « " +
                                printer_.printerName().toStdString() + " » n'est pas accessible."
                          : "L'impression n'a pas pu commencer : le fichier « " +
                                file.toStdString() + " » ne peut pas être écrit.");
    }
    if (ForAPrinter(printer_)) {
        AskForThePageAsDrawn(*printer_.printEngine());
    }
    surface_ = std::make_unique<PainterSurface>(painter_);
}

void QtPrinter::NewPage() {
    if (!printer_.newPage()) {
        throw IoError("L'imprimante n'a pas pu commencer une nouvelle page.");
    }
}

void QtPrinter::EndDoc() {
    surface_.reset();
    if (!painter_.end()) {
        throw IoError("L'impression n'a pas pu être terminée.");
    }
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        AskViewersNotToScale(printer_.outputFileName());
    }
}

void QtPrinter::Abort() {
    surface_.reset();
    if (printer_.abort() || !painter_.isActive()) {
        return;
    }
    // Nothing of a document that failed half-way may be printed or kept.
    if (ForAPrinter(printer_)) {
        RefuseAtTheQueue(*printer_.printEngine());
    }
    painter_.end();
    if (!printer_.outputFileName().isEmpty()) {
        QFile::remove(printer_.outputFileName());
    }
}

DrawingSurface& QtPrinter::Canvas() {
    return *surface_;
}

void QtPrinter::SetPageTransform(const PageTransform& transform) {
    painter_.setWorldTransform(
        QTransform(transform.ScaleX, 0, 0, transform.ScaleY, transform.DX, transform.DY));
}

void SetUpPdfPrinter(QPrinter& printer, const QString& path, int dotsPerInch,
                     const QString& title) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dotsPerInch);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Pastillon"));
}
