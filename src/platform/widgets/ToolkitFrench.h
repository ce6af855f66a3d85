// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of Qt's own dialogs (file, font and print dialogs, message box
// buttons) in French, from the system's Qt translations and the few texts
// they lack, and French as the locale of what Qt formats (dates, sizes,
// numbers); start-up installs it once. Without those translations on the
// system the dialogs' texts stay in English.

class QCoreApplication;

// True when the French translation of Qt's texts was found and installed;
// the locale is French either way.
bool InstallToolkitFrench(QCoreApplication& application);
