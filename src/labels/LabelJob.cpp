// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelJob.h"

#include <algorithm>
#include <utility>

#include "labels/LabelPlan.h"
#include "labels/LetterLabels.h"
#include "labels/PupilHomes.h"

// Of measuredAt only the dots per millimetre are kept, as MeasuredAt compares nothing else.
LabelJob::LabelJob(PrintSetup settings, int32_t startLabel, int32_t pages,
                   std::vector<JobLabel> labels, std::vector<UnreadableLabel> unreadable,
                   const PrintWorkingValues& measuredAt, JobNotes notes)
    : settings_(std::move(settings)), startLabel_(startLabel), pages_(pages),
      labels_(std::move(labels)), unreadable_(std::move(unreadable)),
      measuredX_(measuredAt.DotsPerMmX), measuredY_(measuredAt.DotsPerMmY),
      notes_(std::move(notes)) {}

// The floats are compared exactly, so the slightest difference in resolution makes DrawPage fit
// the lines anew instead of using the stored sizes.
bool LabelJob::MeasuredAt(const PrintWorkingValues& values) const {
    return values.DotsPerMmX == measuredX_ && values.DotsPerMmY == measuredY_;
}

void LabelJob::DrawPage(DrawingSurface& surface, const PrintWorkingValues& values,
                        int32_t page) const {
    // The binary search needs labels_ in ascending page order. For a page without labels it stops
    // at a later page or at the end, and the loop draws nothing.
    const auto first =
        std::lower_bound(labels_.begin(), labels_.end(), page,
                         [](const JobLabel& label, int32_t p) { return label.Place.Page < p; });
    const bool measured = MeasuredAt(values);
    for (auto label = first; label != labels_.end() && label->Place.Page == page; ++label) {
        // The frame comes from the values passed in, not from those of the measuring: only the
        // fitted sizes are reused.
        const TextFrame frame = PrintedLabelFrame(values, settings_.Layout, label->Place.Position);
        if (measured) {
            DrawFittedLabel(surface, frame, label->Texts, settings_.Lines, label->Fitted);
        } else {
            DrawLabel(surface, frame, label->Texts, settings_.Lines);
        }
    }
}

int32_t LabelJob::LabelsSaved() const {
    int32_t saved = 0;
    for (const JobLabel& label : labels_) {
        // A label of three persons saves two and a label of one saves none; an empty Rows would
        // lower the sum.
        saved += static_cast<int32_t>(label.Rows.size()) - 1;
    }
    return saved;
}

void LabelJob::Print(Printer& printer, const PrinterCalibration& calibration) const {
    PrintDocument(printer, settings_.Layout, calibration, *this);
}

namespace {

// An unreadable household's label named by its first person and its
// address, and, when line 1 does not read, how many of its names do not fit:
// the most names whose line reads is searched for, fewer names making a
// shorter line.
void NameHousehold(UnreadableLabel& found, const Extraction& extraction, const JobLabel& label,
                   const PrintSetup& settings, DrawingSurface& measuring, const TextFrame& frame) {
    std::vector<NameParts> named;
    for (const HouseholdPerson& person : HouseholdPersons(extraction, label.Rows)) {
        named.push_back(person.Parts);
        // The first person's name has to be set before the search below, which hands found.Name to
        // HouseholdLine.
        if (named.size() == 1) {
            found.Name = person.Lines[0];
        }
    }
    const LabelLines& lines = label.Texts;
    found.Address = TrimControlsAndBlanks(TrimControlsAndBlanks(lines[1]) + " " +
                                          TrimControlsAndBlanks(lines[2]));
    found.Names = static_cast<int32_t>(named.size());
    if (!found.Lines[0].Drawn) {
        return;
    }
    const auto reads = [&](std::size_t count) {
        LabelLines texts = lines;
        texts[0] = HouseholdLine({named.begin(), named.begin() + static_cast<std::ptrdiff_t>(count)},
                                 found.Name, settings.Households.WithCivility);
        const FittedLabel fitted = FitLabel(measuring, frame, texts, settings.Lines);
        const std::optional<UnreadableLabel> still =
            UnreadableLines(found.Place, texts[0], FittedOutcome(frame, settings.Lines, fitted));
        return !still || !still->Lines[0].Drawn;
    };
    std::size_t fit = 0; // names that read, at most
    std::size_t over = named.size();
    // fit names are taken to read and over names not to, and the gap is halved until the two are
    // neighbours. With 5 names of which 3 fit, it tries 2, 3 and 4, ends at fit 3 and over 4, and
    // NamesOver is 2. middle is at least 1, so reads is never asked about an empty line.
    while (over - fit > 1) {
        const std::size_t middle = fit + (over - fit) / 2;
        (reads(middle) ? fit : over) = middle;
    }
    found.NamesOver = static_cast<int32_t>(named.size() - fit);
}

} // namespace

LabelJob PrepareLabelJob(const Extraction& extraction, const std::vector<int32_t>& rows,
                         const PrintSetup& asked, DrawingSurface& measuring,
                         const PrintWorkingValues& values) {
    PrintWorkingValues page = values;
    page.OffsetX = 0;
    page.OffsetY = 0;
    PrintSetup settings = asked;
    // Replaces whatever the caller asked for. The job keeps these settings, so the fitting, the
    // norm check below and DrawPage work with the same value.
    settings.Lines.PostalNorm = NormApplies(extraction, settings.Letters);
    const LabelPlan planned = PlanLabels(extraction, rows, settings.Households, settings.Layout,
                                         settings.StartLabel, settings.Letters);
    JobNotes notes;
    notes.Homeless = PupilNames(extraction, planned.Homeless);
    const PrintPlan& plan = planned.Places;
    std::vector<JobLabel> labels;
    labels.reserve(plan.Labels.size());
    std::vector<UnreadableLabel> unreadable;
    // plan.Labels and planned.Labels run in parallel: index i is the place in one, the rows and
    // texts in the other.
    for (std::size_t i = 0; i < plan.Labels.size(); ++i) {
        const PlacedLabel& place = plan.Labels[i];
        JobLabel& label = labels.emplace_back();
        label.Place = place;
        label.Rows = planned.Labels[i].Rows;
        label.Texts = planned.Labels[i].Lines;
        const TextFrame frame = PrintedLabelFrame(page, settings.Layout, place.Position);
        label.Fitted = FitLabel(measuring, frame, label.Texts, settings.Lines);
        if (std::optional<UnreadableLabel> found = UnreadableLines(
                place, label.Texts[0], FittedOutcome(frame, settings.Lines, label.Fitted))) {
            if (label.Rows.size() > 1) {
                NameHousehold(*found, extraction, label, settings, measuring, frame);
            }
            unreadable.push_back(std::move(*found));
        }
        if (settings.Lines.PostalNorm) {
            std::vector<std::string> faults = NormFaults(label.Texts, settings.Lines);
            if (!faults.empty()) {
                notes.NormFaults.push_back({place.Row, label.Texts[0], std::move(faults)});
            }
        }
    }
    return LabelJob(settings, planned.StartLabel, plan.Pages, std::move(labels),
                    std::move(unreadable), page, std::move(notes));
}

LabelJob PrepareLabelJob(const Extraction& extraction, const std::vector<int32_t>& rows,
                         const PrintSetup& settings, Printer& measuring) {
    const PrintWorkingValues values = ComputeWorkingValues(measuring, settings.Layout);
    measuring.BeginDoc();
    try {
        LabelJob job = PrepareLabelJob(extraction, rows, settings, measuring.Canvas(), values);
        measuring.Abort();
        return job;
    } catch (...) {
        // A preparation that fails must abandon the document too, or it would stay begun on the
        // printer; the error then goes on to the caller.
        measuring.Abort();
        throw;
    }
}

LabelJob PrepareLabelJob(const Extraction& extraction, const Selection& selection,
                         const PrintSetup& settings, Printer& measuring) {
    return PrepareLabelJob(extraction, SelectedRows(extraction, selection), settings, measuring);
}
