#pragma once

// The geometry of a printed job: where each label goes (a plan of page,
// position and row, computed before anything is drawn), the printer's working
// values, and the frame of a label on the page. What is drawn there is the
// label job's (LabelJob.h) or the calibration page's (CalibrationPage.h);
// printing the pages is PagedPrinting.h's.

#include <cstdint>
#include <vector>

#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "platform/core/Printer.h"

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

// The first label used on the first sheet: startLabel, or 0 when it lies
// outside a sheet of labelsPerSheet.
int32_t StartLabelInSheet(int32_t startLabel, int32_t labelsPerSheet);

// Fills the first sheet from startLabel on (StartLabelInSheet), later sheets
// from 0; a new page only when a sheet is full and a label follows.
PrintPlan PlanPrintJob(const std::vector<int32_t>& rows, int32_t startLabel,
                       int32_t labelsPerSheet);

// Values computed once per job, before the first page, from the printer.
struct PrintWorkingValues {
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    float DotsPerMmX = 0;
    float DotsPerMmY = 0;
    float W = 0;
    float H = 0;
    float LeftMarginDots = 0;
    float TopMarginDots = 0;
};

PrintWorkingValues ComputeWorkingValues(Printer& printer, const LabelLayoutRecord& layout);
// The same for a page of dpiX x dpiY dots per inch whose origin is the
// paper's corner.
PrintWorkingValues WorkingValuesAt(int32_t dpiX, int32_t dpiY, const LabelLayoutRecord& layout);

// The frame of the label at position on a sheet; its limits and line tops
// are the same for every label of the job.
TextFrame PrintedLabelFrame(const PrintWorkingValues& values, const LabelLayoutRecord& layout,
                            int32_t position);
