// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the sheets that ship with the program are: installed in
// <prefix>/share/pastillon/planches for a program in <prefix>/bin, or in
// planches/ beside a program run from its build tree, where the build copies
// them; the catalogue of references in catalogue/ within. UTF-8, without a
// trailing separator. What the files hold is left to the labels core.

#include <string>

#include <QString>

// The folder of the shipped sheet profiles, empty when there is none.
std::string ShippedSheetsFolder();
std::string ShippedSheetsFolderFor(const QString& programFolder);

// The folder of the catalogue of references, empty when there is none.
std::string SheetCatalogueFolder();
