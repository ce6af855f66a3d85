#include "labels/UnreadableLabels.h"

#include "labels/NamedLabels.h"
#include "platform/core/Cp1252.h"

namespace {

// A name in the message is cut past this many characters: enough to know
// the person, short enough that ten of them fit a message box.
constexpr std::size_t kNameAtMost = 60;

std::string NameInWords(const Text& name) {
    if (name.size() <= kNameAtMost) {
        return Cp1252ToUtf8(name);
    }
    return Cp1252ToUtf8(std::string_view(name).substr(0, kNameAtMost)) + "…";
}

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

std::optional<UnreadableLabel> UnreadableLines(const PlacedLabel& place, const Text& name,
                                               const LabelOutcome& outcome) {
    UnreadableLabel label{place, outcome, name};
    bool reads = true;
    for (LineOutcome& line : label.Lines) {
        if (Reads(line)) {
            line = LineOutcome{};
        } else {
            reads = false;
        }
    }
    if (reads) {
        return std::nullopt;
    }
    return label;
}

std::optional<std::string> UnreadableLabelsMessage(const std::vector<UnreadableLabel>& labels) {
    if (labels.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> named;
    for (const UnreadableLabel& label : labels) {
        std::string line = NameInWords(label.Name) + " : ";
        bool first = true;
        for (std::size_t l = 0; l < label.Lines.size(); ++l) {
            if (label.Lines[l].Drawn) {
                line += (first ? "" : ", ") + LineInWords(l, label.Lines[l]);
                first = false;
            }
        }
        named.push_back(std::move(line));
    }
    return std::to_string(labels.size()) +
           (labels.size() > 1 ? " étiquettes ont un texte trop long :"
                              : " étiquette a un texte trop long :") +
           NamedLabelsList(named);
}
