#pragma once

// The folder the profile dialogs open in: the program's own folder when the
// user may write there (a copy run from where it was unpacked), else the
// user's documents folder, since an installed program lives where no user
// writes. UTF-8, without a trailing separator.

#include <string>

#include <QString>

std::string ProfileFolder();

// The same choice for a program in programFolder.
std::string ProfileFolderFor(const QString& programFolder);
