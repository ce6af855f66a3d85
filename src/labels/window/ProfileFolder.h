// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The folder "Sauver" opens in: saved, the last one the user saved a profile
// in, while it is a folder and none the program was installed or built in
// (a shipped sheet loaded must not lead a save into the program's own
// files); else ProfileFolder().
std::string SaveFolder(const std::string& saved);

// Whether folder is, or is inside, the folder of the program or of its
// shipped sheets.
bool IsProgramsOwnFolder(const std::string& folder);

// Whether folder holds a profile (a file named *.pst, in any case).
bool HoldsProfile(const std::string& folder);
