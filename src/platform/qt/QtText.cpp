// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtText.h"

#include <QFile>

#include "platform/core/Cp1252.h"

// Texts cross both ways through UTF-16, the form QString holds, so the Cp1252 functions alone
// decide what becomes of a character that Windows-1252 lacks.
QString ToQString(const Text& text) {
    return QString::fromStdU16String(Cp1252ToUtf16(text));
}

Text FromQString(const QString& text) {
    return Utf16ToCp1252(text.toStdU16String());
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
