// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print set-up kept from one run to the next, as the entries of the kept
// values and back: the sheet's six numbers, the three line fonts, the line
// switches, the alignment, the guardians' options, the letter options and
// the start label.
// Whatever is missing or does not read comes back as at a first start. When
// to keep it is the window's.

#include "labels/PrintSetup.h"
#include "platform/core/KeptValues.h"

KeptEntries KeptSetupEntries(const PrintSetup& setup);

// Each number brought into its range; an alignment or a start label outside
// theirs, and a font without a face, as at a first start.
PrintSetup ReadKeptSetup(const KeptValues& kept);
