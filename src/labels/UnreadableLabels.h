#pragma once

// The labels that would not read once printed: a line drawn at the smallest
// size and still cut at the label's edge, or shrunk below the smallest size
// that reads on an envelope. The job finds them when it lays its labels out
// (LabelJob.h); asking the user what to do, or telling them, is left to the
// callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/LabelRule.h"
#include "labels/PageGeometry.h"
#include "platform/core/Text.h"

// Below this size, in points, a line does not read on an envelope.
constexpr int32_t kSmallestReadableSize = 6;

struct UnreadableLabel {
    PlacedLabel Place;    // where it prints, and its PersonTable row
    LabelOutcome Lines{}; // only the lines that do not read are Drawn
    Text Name;            // the person's name, as line 1 gives it
    bool operator==(const UnreadableLabel&) const = default;
};

// The label of row named name, if a line of outcome does not read.
std::optional<UnreadableLabel> UnreadableLines(const PlacedLabel& place, const Text& name,
                                               const LabelOutcome& outcome);

// "3 étiquettes ont un texte trop long : ..." with each person's name (cut
// past 60 characters) and lines, at most ten named and then how many more;
// UTF-8. Nothing when every
// label reads.
std::optional<std::string> UnreadableLabelsMessage(const std::vector<UnreadableLabel>& labels);
