// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/AddressLines.h"

// An empty text gives one empty line, but a text of line breaks alone gives no line at all.
std::vector<Text> CellLines(const Text& text) {
    if (text.find('\n') == Text::npos) {
        return {text};
    }
    std::vector<Text> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last piece end is npos, and substr cuts the oversized length at the end of the
        // text.
        Text line = TrimControlsAndBlanks(text.substr(start, end - start));
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        if (end == Text::npos) {
            return lines;
        }
        start = end + 1;
    }
}

Text CellInOneLine(const Text& text, const char* separator) {
    if (text.find('\n') == Text::npos) {
        return text;
    }
    Text joined;
    for (const Text& line : CellLines(text)) {
        // CellLines leaves out empty lines here, so joined is empty only before the first.
        joined += (joined.empty() ? "" : separator) + line;
    }
    return joined;
}
