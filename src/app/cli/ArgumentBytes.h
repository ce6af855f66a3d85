// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line as the system gives it, for both programs: file names
// are bytes, not always UTF-8, and must name the same file once they have
// been through the parser's QStrings.

#include <string>

#include <QString>
#include <QStringList>

// The command line as the system gives it, one QString an argument: UTF-8
// decoded, and each byte that is no part of UTF-8 (an old file name) kept as
// the lone surrogate U+DC00 + byte, so that ArgumentBytes gives back every
// argument byte for byte. On Windows the command line is UTF-16 already:
// it is taken as the system keeps it, and argv is not read.
QStringList ArgumentsOf(int argc, const char* const* argv);
// The first of the 128 code units that stand for the bytes 0x80 to 0xFF.
inline constexpr char16_t kByteEscapeBase = 0xDC00;
std::string ArgumentBytes(const QString& argument);
