#include "labels/UnreadableLabels.h"

#include "extraction/ExtractionTables.h"
#include "platform/core/Cp1252.h"

namespace {

constexpr std::size_t kNamedAtMost = 10;

bool Reads(const LineOutcome& line) {
    return !line.Drawn || (!line.Cut && line.Size >= kSmallestReadableSize);
}

std::string LineInWords(std::size_t line, const LineOutcome& outcome) {
    const std::string name = "ligne " + std::to_string(line + 1);
    if (outcome.Cut) {
        return name + " coupée au bord de l'étiquette";
    }
    return name + " réduite à " + std::to_string(outcome.Size) + " point" +
           (outcome.Size > 1 ? "s" : "");
}

} // namespace

std::vector<UnreadableLabel> FindUnreadableLabels(DrawingSurface& measuring,
                                                  const PrintWorkingValues& values,
                                                  const PrintPlan& plan,
                                                  const LabelLayoutRecord& layout,
                                                  const LineSettings& lines) {
    PrintWorkingValues page = values;
    page.OffsetX = 0;
    page.OffsetY = 0;
    std::vector<UnreadableLabel> found;
    for (const PlacedLabel& label : plan.Labels) {
        LabelOutcome outcome =
            MeasureLabel(measuring, PrintedLabelFrame(page, layout, label.Position),
                         LabelTexts(label.Row), lines);
        bool reads = true;
        for (LineOutcome& line : outcome) {
            if (Reads(line)) {
                line = LineOutcome{};
            } else {
                reads = false;
            }
        }
        if (!reads) {
            found.push_back({label.Row, outcome});
        }
    }
    return found;
}

std::vector<UnreadableLabel> FindUnreadableLabels(Printer& measuring, const PrintPlan& plan,
                                                  const LabelLayoutRecord& layout,
                                                  const LineSettings& lines) {
    const PrintWorkingValues values = ComputeWorkingValues(measuring, layout);
    measuring.BeginDoc();
    try {
        std::vector<UnreadableLabel> found =
            FindUnreadableLabels(measuring.Canvas(), values, plan, layout, lines);
        measuring.Abort();
        return found;
    } catch (...) {
        measuring.Abort();
        throw;
    }
}

std::optional<std::string> UnreadableLabelsMessage(const std::vector<UnreadableLabel>& labels) {
    if (labels.empty()) {
        return std::nullopt;
    }
    const std::size_t count = labels.size();
    std::string message =
        std::to_string(count) +
        (count > 1 ? " étiquettes ont un texte trop long :" : " étiquette a un texte trop long :");
    for (std::size_t i = 0; i < count && i < kNamedAtMost; ++i) {
        const UnreadableLabel& label = labels[i];
        message += "\n– " +
                   Cp1252ToUtf8(PersonName(PersonTable[static_cast<std::size_t>(label.Row)])) +
                   " : ";
        bool first = true;
        for (std::size_t line = 0; line < 3; ++line) {
            if (label.Lines[line].Drawn) {
                message += (first ? "" : ", ") + LineInWords(line, label.Lines[line]);
                first = false;
            }
        }
    }
    if (count > kNamedAtMost) {
        const std::size_t more = count - kNamedAtMost;
        message += "\net " + std::to_string(more) + " autre" + (more > 1 ? "s" : "") +
                   " étiquette" + (more > 1 ? "s" : "") + ".";
    }
    return message;
}
