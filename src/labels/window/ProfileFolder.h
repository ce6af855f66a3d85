// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folders the profile dialogs open in. The user's profiles: the user's
// documents folder, or where there is none the program's data folder in the
// user's home, never the program's own folder (an installed program lives
// where no user should write). The profiles of common sheets that ship with
// the program: installed in <prefix>/share/pastillon/planches for a program
// in <prefix>/bin, or in planches/ beside a program run from its build tree,
// where the build copies them. UTF-8, without a trailing separator.

#include <string>

#include <QString>

std::string ProfileFolder();

// The folder of the shipped sheet profiles, empty when there is none.
std::string ShippedSheetsFolder();
std::string ShippedSheetsFolderFor(const QString& programFolder);

// Whether folder holds a profile (a file named *.pst, in any case).
bool HoldsProfile(const std::string& folder);
