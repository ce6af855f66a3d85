// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one settings file, in the user's configuration folder
// (~/.config/Pastillon/Pastillon.conf; on Windows, the user's application
// data folder, %APPDATA%\Pastillon\Pastillon.ini, never the registry): the
// printers' calibration and what is kept between runs.
// How it is read and written is KeptFile's; what each part of the program
// keeps there is its own.

#include <memory>
#include <string>

#include "platform/core/KeptFile.h"

// Where the settings file is: the one place that knows the system's folders.
std::string SettingsFilePath();

// The settings file as it is now (KeptFile::Read).
std::unique_ptr<KeptFile> ReadSettingsFile();
