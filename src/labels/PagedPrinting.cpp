/*
 * Runs one print job from start to finish: working values first, then the document, its
 * calibration and its pages in order, and at last EndDoc, or Abort when a step after BeginDoc
 * throws.
 */
#include "labels/PagedPrinting.h"

#include "labels/CalibrationRules.h"

void PrintDocument(Printer& printer, const LabelLayoutRecord& layout,
                   const PrinterCalibration& calibration, const PagedDocument& document) {
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    printer.BeginDoc();
    try {
        // The transform is set once the document is begun and before anything is drawn, so it
        // covers the first page too.
        if (!IsUncalibrated(calibration)) {
            printer.SetPageTransform(CalibrationTransform(calibration, values));
        }
        for (int32_t page = 0; page < document.PageCount(); ++page) {
            // BeginDoc has already opened the first page; asking for one here as well would print
            // a blank sheet.
            if (page > 0) {
                printer.NewPage();
            }
            document.DrawPage(printer.Canvas(), values, page);
        }
        printer.EndDoc();
    } catch (...) {
        try {
            printer.Abort();
        } catch (...) {
            // The first failure is the one the user is told of.
        }
        throw;
    }
}
