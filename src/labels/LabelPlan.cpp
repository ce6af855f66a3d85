// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelPlan.h"

#include <algorithm>

LabelPlan PlanLabels(const Extraction& extraction, const std::vector<int32_t>& rows,
                     HouseholdOptions options, const LabelLayoutRecord& layout,
                     int32_t startLabel) {
    LabelPlan plan;
    plan.Persons = static_cast<int32_t>(rows.size());
    const std::vector<HouseholdPerson> persons = HouseholdPersons(extraction, rows);
    plan.Labels = ComposeHouseholds(persons, options);
    plan.KeptApart = options.ByHousehold ? PartialAddressCount(persons) : 0;
    std::vector<int32_t> firstRows;
    firstRows.reserve(plan.Labels.size());
    for (const HouseholdLabel& label : plan.Labels) {
        firstRows.push_back(label.Row);
    }
    const int32_t perSheet = LabelsPerSheet(layout);
    plan.StartLabel = StartLabelInSheet(startLabel, perSheet);
    plan.Places = PlanPrintJob(firstRows, plan.StartLabel, perSheet);
    return plan;
}

HouseholdLabel LabelNaming(const Extraction& extraction, const LabelPlan& plan, int32_t row,
                           HouseholdOptions options) {
    for (const HouseholdLabel& label : plan.Labels) {
        if (std::find(label.Rows.begin(), label.Rows.end(), row) != label.Rows.end()) {
            return label;
        }
    }
    return ComposeHouseholds(HouseholdPersons(extraction, {row}), options).front();
}
