// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopMailLink.h"

#include <windows.h>
#include <shellapi.h>

#include <QString>

#include "platform/qt/QtText.h"

void DesktopMailLink::Open(const std::string& uri) {
    // The shell hands the link to the mail program the user chose.
    const std::wstring link = Utf8(uri).toStdWString();
    ShellExecuteW(nullptr, L"open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
