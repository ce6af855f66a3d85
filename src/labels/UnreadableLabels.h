#pragma once

// The labels that would not read once printed: a line drawn at the smallest
// size and still cut at the label's edge, or shrunk below the smallest size
// that reads on an envelope. Found by laying the job out on a measuring
// surface before anything is printed; asking the user what to do, or
// telling them, is left to the callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/LabelRule.h"
#include "labels/PrintJob.h"

// Below this size, in points, a line does not read on an envelope.
constexpr int32_t kSmallestReadableSize = 6;

struct UnreadableLabel {
    int32_t Row = 0;      // PersonTable row
    LabelOutcome Lines{}; // only the lines that do not read are Drawn
    bool operator==(const UnreadableLabel&) const = default;
};

// The labels of the plan with a line that does not read, in plan order.
// values give the page's resolution; its offsets play no part.
std::vector<UnreadableLabel> FindUnreadableLabels(DrawingSurface& measuring,
                                                  const PrintWorkingValues& values,
                                                  const PrintPlan& plan,
                                                  const LabelLayoutRecord& layout,
                                                  const LineSettings& lines);

// The same measured on the canvas of a document of measuring that is begun
// and then abandoned, so that nothing of it is handed over.
std::vector<UnreadableLabel> FindUnreadableLabels(Printer& measuring, const PrintPlan& plan,
                                                  const LabelLayoutRecord& layout,
                                                  const LineSettings& lines);

// "3 étiquettes ont un texte trop long : ..." with each person's name and
// lines, at most ten named and then how many more; UTF-8. Nothing when every
// label reads.
std::optional<std::string> UnreadableLabelsMessage(const std::vector<UnreadableLabel>& labels);
