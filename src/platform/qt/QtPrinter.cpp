#include "QtPrinter.h"

#include <QPageLayout>
#include <QPageSize>

#include "IoError.h"
#include "QtText.h"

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

void QtPrinter::BeginDoc() {
    if (!painter_.begin(&printer_)) {
        throw IoError("L'impression n'a pas pu commencer : l'imprimante « " +
                      printer_.printerName().toStdString() + " » ou le fichier « " +
                      printer_.outputFileName().toStdString() + " » n'est pas accessible.");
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
}

void QtPrinter::Abort() {
    surface_.reset();
    printer_.abort();
    if (painter_.isActive()) {
        painter_.end();
    }
}

DrawingSurface& QtPrinter::Canvas() {
    return *surface_;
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
