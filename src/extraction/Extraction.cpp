// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/Extraction.h"

Text PersonName(const Extraction& extraction, int32_t row) {
    return PersonName(extraction.ColumnMap,
                      extraction.PersonTable[static_cast<std::size_t>(row)]);
}
