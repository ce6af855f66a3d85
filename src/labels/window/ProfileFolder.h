#pragma once

// The folders the profile dialogs open in. The user's profiles: the user's
// documents folder, or where there is none the program's data folder in the
// user's home, never the program's own folder (an installed program lives
// where no user should write). The profiles of common sheets that ship with
// the program: ShippedSheets.h. UTF-8, without a trailing separator.

#include <string>

#include <QString>

#include "platform/qt/ShippedSheets.h"

std::string ProfileFolder();

// Whether folder holds a profile (a file named *.pst, in any case).
bool HoldsProfile(const std::string& folder);
