// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which installed families stand for a face, as the system's fonts are set
// up: through the font configuration on Linux, through the table of metric
// twins and the fonts shipped beside the program on Windows. Telling the user
// is left to FontPresence.

#include <vector>

#include <QFont>
#include <QString>

// The hinting of the labels' fonts: the glyphs' own widths, which the font
// configuration gives on Linux (slight hinting) and Qt's other font engines
// give only when asked, so that a line is as long on both systems.
#ifdef Q_OS_WIN
inline constexpr QFont::HintingPreference kLabelHinting = QFont::PreferVerticalHinting;
#else
inline constexpr QFont::HintingPreference kLabelHinting = QFont::PreferDefaultHinting;
#endif

// The face itself and the families drawn for it as its own (metric twins).
std::vector<QString> FamiliesTakenFor(const QString& face);

// The fonts the program ships, where the system does not find them itself:
// PointToShippedFonts before the application object is made (the platform
// without a display reads its fonts from a folder), AddShippedFonts after it
// (the windowed platform), which also draws a missing face with its twin.
void PointToShippedFonts();
void AddShippedFonts();
