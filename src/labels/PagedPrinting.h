#pragma once

// The printing of a paged document on a printer, through the printer's
// calibration. What the pages hold is the documents' (LabelJob.h,
// CalibrationPage.h); choosing the printer and its calibration is the
// callers'.

#include <cstdint>

#include "labels/LabelLayout.h"
#include "labels/PageGeometry.h"
#include "platform/core/DrawingSurface.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"

// A document that draws any one of its pages on a printer's canvas, or on any
// surface whose working values are given: the printer, the PDF and a preview
// draw the same pages through it.
class PagedDocument {
public:
    virtual ~PagedDocument() = default;
    virtual int32_t PageCount() const = 0;
    virtual void DrawPage(DrawingSurface& surface, const PrintWorkingValues& values,
                          int32_t page) const = 0;
};

// Prints document on the sheet of layout, page by page. A failure of the
// printer or its canvas aborts the document, so nothing half-printed is
// handed over, and the error goes on to the caller. Keeping a second job
// from starting inside this one is the caller's. A calibration other than
// none maps the whole document (CalibrationRules.h); a printer without
// one gets the very same document as before calibration was.
void PrintDocument(Printer& printer, const LabelLayoutRecord& layout,
                   const PrinterCalibration& calibration, const PagedDocument& document);
