#pragma once

// The print set-up kept from one run to the next: the sheet's six numbers,
// the three line fonts, the line switches, the alignment, the guardians'
// options and the start label, as the entries of the kept values and back. Whatever is missing or
// does not read comes back as at a first start. When to keep it is the
// window's.

#include <array>
#include <cstdint>

#include "labels/HouseholdOptions.h"
#include "labels/LabelLayout.h"
#include "labels/LetterOptions.h"
#include "labels/Profile.h"
#include "platform/core/KeptValues.h"

struct KeptSetup {
    // The margins left, right, top and bottom, the columns and the rows, in
    // the order of kSheetNumbers.
    std::array<int32_t, 6> Numbers{kInitialMargin, kInitialMargin,  kInitialMargin,
                                   kInitialMargin, kInitialColumns, kInitialRows};
    LineFonts Fonts;
    bool ShowLine2 = true;
    bool ShowLine3 = true;
    int32_t Alignment = kAlignLeft;
    HouseholdOptions Households;
    LetterOptions Letters;
    int32_t StartLabel = 0;
    bool operator==(const KeptSetup&) const = default;
};

KeptEntries KeptSetupEntries(const KeptSetup& setup);

// Each number brought into its range; an alignment or a start label outside
// theirs, and a font without a face, as at a first start.
KeptSetup ReadKeptSetup(const KeptValues& kept);
