#pragma once

// The print set-up kept from one run to the next: the sheet's six numbers
// and, where they do not tell it all, the sheet to the hundredth,
// the three line fonts, the line switches, the alignment, the guardians'
// options and the start label, as the entries of the kept values and back. Whatever is missing or
// does not read comes back as at a first start. When to keep it is the
// window's.

#include <array>
#include <cstdint>
#include <optional>

#include "labels/HouseholdOptions.h"
#include "labels/LabelLayout.h"
#include "labels/PreciseSheet.h"
#include "labels/Profile.h"
#include "platform/core/KeptValues.h"

struct KeptSetup {
    // The margins left, right, top and bottom, the columns and the rows, in
    // the order of kSheetNumbers.
    std::array<int32_t, 6> Numbers{kInitialMargin, kInitialMargin,  kInitialMargin,
                                   kInitialMargin, kInitialColumns, kInitialRows};
    // The margins to the hundredth, the gaps and the reference, when the
    // whole margins of Numbers do not tell them; kept where they agree.
    std::optional<PreciseSheet> Sheet;
    LineFonts Fonts;
    bool ShowLine2 = true;
    bool ShowLine3 = true;
    int32_t Alignment = kAlignLeft;
    HouseholdOptions Households;
    int32_t StartLabel = 0;
    bool operator==(const KeptSetup&) const = default;
};

KeptEntries KeptSetupEntries(const KeptSetup& setup);

// Each number brought into its range; an alignment or a start label outside
// theirs, and a font without a face, as at a first start.
KeptSetup ReadKeptSetup(const KeptValues& kept);
