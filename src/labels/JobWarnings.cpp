// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/JobWarnings.h"

#include "labels/PostalNorm.h"
#include "labels/PupilHomes.h"
#include "labels/UnreadableLabels.h"

std::optional<std::string> JobWarningsMessage(const LabelJob& job, bool unreadable) {
    std::string message;
    // Takes an optional, so a part with nothing to tell leaves no stray blank line; the separator
    // goes in only once the message has text.
    const auto add = [&message](const std::optional<std::string>& part) {
        if (part) {
            message += (message.empty() ? "" : "\n\n") + *part;
        }
    };
    // False leaves out this part alone; norm faults and missing addresses are still told.
    if (unreadable) {
        add(UnreadableLabelsMessage(job.Unreadable()));
    }
    add(NormFaultsMessage(job.Notes().NormFaults));
    if (!job.Notes().Homeless.empty()) {
        add(HomelessMessage(job.Notes().Homeless));
    }
    if (message.empty()) {
        return std::nullopt;
    }
    return message;
}
