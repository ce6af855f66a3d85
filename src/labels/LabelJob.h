// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A print job of labels, prepared once: its pages, the texts of each label
// and each line fitted on the measuring surface, and the labels that would
// not read. It draws any one of its pages, on the printer that prints it or
// on a preview, without a loop of its own for each. Asking the user about
// the unreadable labels, and choosing the printer, are left to the callers.

#include <cstdint>
#include <vector>

#include "extraction/Extraction.h"
#include "extraction/Selection.h"
#include "labels/HouseholdOptions.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "labels/PageGeometry.h"
#include "labels/PagedPrinting.h"
#include "labels/PostalNorm.h"
#include "labels/PrintSetup.h"
#include "labels/UnreadableLabels.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"

// What a job found that the user is told before it prints, besides the
// unreadable labels: the labels off the postal norm, with the norm on, and
// the pupils without an address, with their homes printed.
struct JobNotes {
    std::vector<NormFaultyLabel> NormFaults;
    std::vector<Text> Homeless; // their names, as the list shows them
};

// One label of the job: its place, its lines, and their sizes as fitted.
struct JobLabel {
    PlacedLabel Place;         // its row is the first person's it names
    std::vector<int32_t> Rows; // every person it names, in the order of the list
    LabelLines Texts;
    FittedLabel Fitted{};
};

class LabelJob final : public PagedDocument {
public:
    LabelJob(PrintSetup settings, int32_t startLabel, int32_t pages, std::vector<JobLabel> labels,
             std::vector<UnreadableLabel> unreadable, const PrintWorkingValues& measuredAt,
             JobNotes notes = {});

    int32_t PageCount() const override { return pages_; }
    // On a surface of the resolution the job was measured at, the lines are
    // drawn at the sizes found then; at any other, they are fitted anew.
    void DrawPage(DrawingSurface& surface, const PrintWorkingValues& values,
                  int32_t page) const override;

    // Prints every page as one document (PrintDocument).
    void Print(Printer& printer, const PrinterCalibration& calibration = {}) const;

    const PrintSetup& Settings() const { return settings_; }
    // The first label used on the first sheet: the settings' start label as
    // the sheet takes it (LabelPlan.h).
    int32_t StartLabel() const { return startLabel_; }
    // In the order they print, page by page.
    const std::vector<JobLabel>& Labels() const { return labels_; }
    const std::vector<UnreadableLabel>& Unreadable() const { return unreadable_; }
    const JobNotes& Notes() const { return notes_; }
    // Labels fewer than persons: those the households merged away.
    int32_t LabelsSaved() const;
    // Whether the job was measured on a page of the resolution of values.
    bool MeasuredAt(const PrintWorkingValues& values) const;

private:
    PrintSetup settings_;
    int32_t startLabel_;
    int32_t pages_;
    std::vector<JobLabel> labels_;
    std::vector<UnreadableLabel> unreadable_;
    float measuredX_;
    float measuredY_;
    JobNotes notes_;
};

// The job of the rows given, in that order, from the settings' start label,
// one label a person or, with the settings' households, one an address, or
// those of the pupils' homes, as PlanLabels places them (LabelPlan.h): each
// label's lines fitted on measuring, a page of the resolution values give
// (their offsets play no part). The postal norm holds for address labels
// only (LetterLabels.h).
LabelJob PrepareLabelJob(const Extraction& extraction, const std::vector<int32_t>& rows,
                         const PrintSetup& settings, DrawingSurface& measuring,
                         const PrintWorkingValues& values);
// The same measured on the canvas of a document of measuring that is begun
// and then abandoned, so that nothing of it is handed over.
LabelJob PrepareLabelJob(const Extraction& extraction, const std::vector<int32_t>& rows,
                         const PrintSetup& settings, Printer& measuring);
// The job of what selection ticks, in table order.
LabelJob PrepareLabelJob(const Extraction& extraction, const Selection& selection,
                         const PrintSetup& settings, Printer& measuring);
