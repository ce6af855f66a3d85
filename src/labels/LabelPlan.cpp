// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelPlan.h"

#include <algorithm>

#include "labels/LetterLabels.h"
#include "labels/LetterTexts.h"
#include "labels/PupilHomes.h"

int32_t LabelPlan::LabelsSaved() const {
    int32_t saved = 0;
    for (const HouseholdLabel& label : Labels) {
        // Labels of 3, 1 and 2 persons save 2 + 0 + 1 = 3.
        saved += static_cast<int32_t>(label.Rows.size()) - 1;
    }
    return saved;
}

LabelPlan PlanLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                     HouseholdOptions options, const LabelLayoutRecord& layout, int32_t startLabel,
                     const LetterOptions& letters) {
    LabelPlan plan;
    plan.Persons = static_cast<int32_t>(rows.size());
    ComposedLabels composed = ComposeLabels(extraction, rows, options, letters);
    plan.Labels = std::move(composed.Labels);
    plan.Homeless = std::move(composed.Homeless);
    // Counted only for a merge by household; with the pupils' homes, or one label a person,
    // KeptApart keeps its initial value.
    if (options.ByHousehold && !PrintsPupilHomes(extraction, letters)) {
        plan.KeptApart = PartialAddressCount(HouseholdPersons(extraction, rows, letters));
    }
    // PlanPrintJob gets one row a label, not one a person, so that plan.Places lines up with
    // plan.Labels index by index.
    std::vector<int32_t> firstRows;
    firstRows.reserve(plan.Labels.size());
    for (const HouseholdLabel& label : plan.Labels) {
        firstRows.push_back(label.Row);
    }
    const int32_t perSheet = LabelsPerSheet(layout);
    // Brought into the sheet once, so that the start label reported and the places computed agree.
    plan.StartLabel = StartLabelInSheet(startLabel, perSheet);
    plan.Places = PlanPrintJob(firstRows, plan.StartLabel, perSheet);
    return plan;
}

HouseholdLabel LabelNaming(const Extraction& extraction, const LabelPlan& plan, int32_t row,
                           HouseholdOptions options, const LetterOptions& letters) {
    // A row of the plan gives its planned label, with whoever shares it; the first match wins if
    // several labels name the row.
    for (const HouseholdLabel& label : plan.Labels) {
        if (std::find(label.Rows.begin(), label.Rows.end(), row) != label.Rows.end()) {
            return label;
        }
    }
    // A row outside the plan is composed alone, as if it were the only one chosen.
    ComposedLabels own = ComposeLabels(extraction, {row}, options, letters);
    if (!own.Labels.empty()) {
        return own.Labels.front();
    }
    const ColumnMapRecord columns = PrintedColumns(extraction, letters);
    const Record& pupil = extraction.PersonTable[static_cast<std::size_t>(row)];
    return {row,
            {row},
            {ParentsLine({{Text(), PrintedSurname(columns, pupil),
                           FieldAt(pupil, columns.FirstNameColumn)}}),
             Text(), Text()}};
}

// plan must have been made with the same options and letters, as its figures are worded here under
// the conditions these set.
OptionsNotes NotesOfOptions(const Extraction& extraction, const LabelPlan& plan,
                            HouseholdOptions options, const LetterOptions& letters) {
    OptionsNotes notes;
    const bool homes = PrintsPupilHomes(extraction, letters);
    if (MergesByAddress(extraction, options)) {
        notes.Households.push_back(HouseholdSavingMessage(plan.LabelsSaved(), plan.KeptApart));
    }
    for (std::string& unused : HouseholdsUnused(extraction, options, letters)) {
        notes.Households.push_back(std::move(unused));
    }
    if (homes) {
        const int32_t labels = plan.LabelCount();
        const int32_t pupils = plan.Persons;
        // plan.Persons counts every row given, so pupils without an address are in this figure and
        // told again in the note below.
        notes.Letters.push_back(std::to_string(labels) + (labels > 1 ? " étiquettes" : " étiquette") +
                                " aux familles de " + std::to_string(pupils) +
                                (pupils > 1 ? " élèves." : " élève."));
        if (!plan.Homeless.empty()) {
            const std::size_t homeless = plan.Homeless.size();
            notes.Letters.push_back(std::to_string(homeless) +
                                    (homeless > 1 ? " élèves sans adresse, sans étiquette."
                                                  : " élève sans adresse, sans étiquette."));
        }
    }
    for (std::string& unused : LettersUnused(extraction, letters)) {
        notes.Letters.push_back(std::move(unused));
    }
    return notes;
}
