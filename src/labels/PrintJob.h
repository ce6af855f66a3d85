#pragma once

// The print job: which rows are selected, where each label goes (a plan of
// page, position and row, computed before anything is drawn), and the drawing
// of that plan on a printer. Showing messages and dialogs is left to the
// callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LabelLayout.h"
#include "LabelRule.h"
#include "Printer.h"
#include "Text.h"

// The selection as the selection window holds it: one tick per PersonTable
// row (persons mode) or per class entry (classes mode).
struct Selection {
    bool ClassesMode = false;
    int32_t RowCount = 0; // entries of the person list, rows 0 to RowCount - 1 of PersonTable
    std::vector<bool> PersonTicks; // one per entry of the person list; missing ones are not ticked
    struct ClassEntry {
        Text Name;
        bool Ticked = false;
    };
    std::vector<ClassEntry> Classes;
};

// The message to show instead of printing, when nothing is ticked in the list
// that is shown; no message when there is something to print.
std::optional<std::string> NothingToPrintMessage(const Selection& selection);

// Whether the PersonTable row's cell at Line3Column equals className byte for
// byte (case, accents and blanks count).
bool RowIsInClass(int32_t row, const Text& className);

// The rows to print among rows 0 to RowCount - 1, in table order: the ticked
// persons, or the rows in a ticked class.
std::vector<int32_t> SelectedRows(const Selection& selection);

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
    float W = 0;
    float H = 0;
    float LeftMarginDots = 0;
    float TopMarginDots = 0;
};

PrintWorkingValues ComputeWorkingValues(Printer& printer, const LabelLayoutRecord& layout);

// The frame of the label at position on a sheet; its limits and line tops
// are the same for every label of the job.
TextFrame PrintedLabelFrame(const PrintWorkingValues& values, const LabelLayoutRecord& layout,
                            int32_t position);

// Prints the plan as one document. A failure of the printer or its canvas
// aborts the document, so nothing half-printed is handed over, and the error
// goes on to the caller. Returns false, printing nothing, when a job is
// already being printed.
bool PrintLabels(Printer& printer, const PrintPlan& plan, const LabelLayoutRecord& layout,
                 const LineSettings& lines);
