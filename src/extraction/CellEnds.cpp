// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/CellEnds.h"

namespace {

bool IsEnd(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0xA0;
}

// cell's length of ends at its front and back, and whether an A0 is among them.
struct Ends {
    std::size_t front = 0;
    std::size_t back = 0;
    bool noBreakSpace = false;
};

Ends EndsOf(std::string_view cell) {
    Ends ends;
    while (ends.front < cell.size() && IsEnd(cell[ends.front])) {
        ends.noBreakSpace = ends.noBreakSpace || cell[ends.front] == '\xA0';
        ++ends.front;
    }
    while (ends.back < cell.size() - ends.front && IsEnd(cell[cell.size() - 1 - ends.back])) {
        ends.noBreakSpace = ends.noBreakSpace || cell[cell.size() - 1 - ends.back] == '\xA0';
        ++ends.back;
    }
    return ends;
}

} // namespace

Text TrimmedCell(std::string_view cell) {
    const Ends ends = EndsOf(cell);
    return Text(cell.substr(ends.front, cell.size() - ends.front - ends.back));
}

bool NoBreakSpaceAtEnds(std::string_view cell) {
    return EndsOf(cell).noBreakSpace;
}
