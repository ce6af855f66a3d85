// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Windows side of the platform's files shares: a UTF-8 path in the
// UTF-16 the system takes, and a system error in the errno number that
// ErrorInWords puts in French. Built on Windows only.

#include <string>

std::wstring WidePath(const std::string& path);

// ERROR_* of GetLastError as the errno of the same failure (EIO for one
// without a match).
int ErrnoOfWindowsError(unsigned long error);

// Sets errno from GetLastError and returns -1, for a call that failed.
int FailedWindowsCall();
