#pragma once

// The folders the profile dialogs open in. The user's profiles: the
// program's own folder when the user may write there (a copy run from where
// it was unpacked), else the user's documents folder, since an installed
// program lives where no user writes. The profiles of common sheets that ship
// with the program: installed beside it, or in the source tree for a program
// run from its build tree. UTF-8, without a trailing separator.

#include <string>

#include <QString>

std::string ProfileFolder();

// The same choice for a program in programFolder.
std::string ProfileFolderFor(const QString& programFolder);

// The folder of the shipped sheet profiles, empty when there is none.
std::string ShippedSheetsFolder();
std::string ShippedSheetsFolderFor(const QString& programFolder);

// Whether folder holds a profile (a file named *.pst, in any case).
bool HoldsProfile(const std::string& folder);
