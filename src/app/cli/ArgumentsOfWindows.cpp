// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ArgumentBytes.h"

#include <windows.h>
#include <shellapi.h>

QStringList ArgumentsOf(int, const char* const*) {
    // argv is in the ANSI code page, which cannot name every file.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int a = 0; wide != nullptr && a < count; ++a) {
        arguments.push_back(QString::fromWCharArray(wide[a]));
    }
    LocalFree(wide);
    return arguments;
}
