// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/NamedLabels.h"

namespace {

constexpr std::size_t kNamedAtMost = 10;

} // namespace

std::string NamedLabelsList(const std::vector<std::string>& lines) {
    std::string list;
    for (std::size_t i = 0; i < lines.size() && i < kNamedAtMost; ++i) {
        list += "\n– " + lines[i];
    }
    // Exactly ten lines end without a tail; eleven add "et 1 autre étiquette." and twelve "et 2
    // autres étiquettes.", both words taking their plural from the same count.
    if (lines.size() > kNamedAtMost) {
        const std::size_t more = lines.size() - kNamedAtMost;
        list += "\net " + std::to_string(more) + " autre" + (more > 1 ? "s" : "") + " étiquette" +
                (more > 1 ? "s" : "") + ".";
    }
    return list;
}
