// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which PersonTable row the label preview shows, from the selection as it
// stands when the print configuration opens. Drawing it is left to the
// window's preview.

#include <cstdint>

#include "extraction/Selection.h"

// Persons mode: the first ticked person. Classes mode: the first row of the
// first ticked class. Row 0 when nothing is ticked or the class has no row.
int32_t ChoosePreviewPerson(const Extraction& extraction, const Selection& selection);
