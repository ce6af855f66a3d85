// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettingsFile.h"

#include <QStandardPaths>

std::string SettingsFilePath() {
#ifdef _WIN32
    // The roaming application data, where a user's settings follow her.
    const QString folder = qEnvironmentVariable("APPDATA");
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return (folder + QStringLiteral("/Pastillon/Pastillon.conf")).toStdString();
}

std::unique_ptr<KeptFile> ReadSettingsFile() {
    return KeptFile::Read(SettingsFilePath());
}
