// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The options of a letter's labels, kept with a sheet set-up in its profile
// and set in the print configuration window and on the command line. What
// they do is the rules' of LetterTexts.h, PostalNorm.h and PupilHomes.h.

struct LetterOptions {
    bool PostalNorm = false; // the address written and checked to the postal norm
    bool FamilyName = false; // the family name printed where a usage name is given
    bool PupilHomes = false; // pupils: one label per home, to the parents
    bool operator==(const LetterOptions&) const = default;
};
