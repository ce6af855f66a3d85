#pragma once

// The print job's geometry: where each label goes (a plan of page, position
// and row, computed before anything is drawn), the printer's working values,
// and the printing of a paged document. The labels' job is LabelJob.h; which
// rows are selected is the selection's (extraction/Selection.h); showing
// messages and dialogs is left to the callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "extraction/Selection.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"
#include "platform/core/Text.h"

// The message to show instead of printing, when nothing is ticked in the list
// that is shown; no message when there is something to print.
std::optional<std::string> NothingToPrintMessage(const Selection& selection);

struct PlacedLabel {
    int32_t Page = 0;
    int32_t Position = 0; // label index on its sheet
    int32_t Row = 0;      // PersonTable row
    bool operator==(const PlacedLabel&) const = default;
};

struct PrintPlan {
    int32_t Pages = 1; // a document always has its first page
    std::vector<PlacedLabel> Labels;
};

// Fills the first sheet from startLabel on, later sheets from 0; a new page
// only when a sheet is full and a label follows. A startLabel outside the
// sheet starts at 0.
PrintPlan PlanPrintJob(const std::vector<int32_t>& rows, int32_t startLabel,
                       int32_t labelsPerSheet);

// Values computed once per job, before the first page, from the printer.
struct PrintWorkingValues {
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    float DotsPerMmX = 0;
    float DotsPerMmY = 0;
    float W = 0; // a label's size in dots
    float H = 0;
    float LeftMarginDots = 0; // the first label's left and top edges
    float TopMarginDots = 0;
    float PitchXDots = 0; // from one label's edge to the next one's: W and H where they touch
    float PitchYDots = 0;
};

PrintWorkingValues ComputeWorkingValues(Printer& printer, const LabelLayoutRecord& layout);
// The same for a page of dpiX x dpiY dots per inch whose origin is the
// paper's corner.
PrintWorkingValues WorkingValuesAt(int32_t dpiX, int32_t dpiY, const LabelLayoutRecord& layout);

// The frame of the label at position on a sheet, its cell the label's own
// rectangle, gaps left out; its limits and line tops are the same for every
// label of the job.
TextFrame PrintedLabelFrame(const PrintWorkingValues& values, const LabelLayoutRecord& layout,
                            int32_t position);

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
// handed over, and the error goes on to the caller. Returns false, printing
// nothing, when a job is already being printed (the printer service may hand
// control back to the event loop while a page is spooled). A calibration
// other than none maps the whole document (Calibration.h); a printer without
// one gets the very same document as before calibration was.
bool PrintDocument(Printer& printer, const LabelLayoutRecord& layout,
                   const PrinterCalibration& calibration, const PagedDocument& document);
