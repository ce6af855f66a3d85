// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <windows.h>

bool PrepareDisplay() {
    // A service or a scheduled task runs without a desktop that can be seen:
    // its window station is not visible.
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    if (station != nullptr &&
        GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
        (flags.dwFlags & WSF_VISIBLE) == 0) {
        TellNoDisplay();
        return false;
    }
    return true;
}
