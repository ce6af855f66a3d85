// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The crossing of the program's Windows-1252 texts into Qt and back, and of
// Qt's paths into the bytes the file system takes.

#include <QString>

#include "platform/core/Text.h"

QString ToQString(const Text& text);
Text FromQString(const QString& text);
// For the program's own texts, which are UTF-8.
QString Utf8(const std::string& text);

// A path as Qt holds it, in the bytes the file system takes.
std::string LocalPath(const QString& path);
