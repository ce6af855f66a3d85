// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two options of a guardians' mailing, kept with a sheet set-up in its
// profile and set in the print configuration window and on the command
// line. What they do is the households' rule (Households.h).

struct HouseholdOptions {
    bool ByHousehold = false;  // one label per address
    bool WithCivility = false; // line 1 begins with the civility
    bool operator==(const HouseholdOptions&) const = default;
};
