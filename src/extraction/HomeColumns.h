// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a pupils extraction holds one of a pupil's homes: its address,
// postcode, town and country ("Adresse1", "Cp1", "Commune1", "Pays1"). The
// labels written to the homes are the labels core's (PupilHomes.h).

#include <cstdint>

struct HomeColumns {
    int32_t Address = -1;
    int32_t Postcode = -1;
    int32_t Town = -1;
    int32_t Country = -1;
    bool operator==(const HomeColumns&) const = default;
};
