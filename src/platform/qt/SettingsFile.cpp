// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettingsFile.h"

#include <QDir>
#include <QStandardPaths>

std::string SettingsFilePath() {
#ifdef _WIN32
    // The roaming application data, where a user's settings follow her (the
    // local one where the variable is missing), in the form Windows writes
    // paths, since a message may show it.
    QString folder = qEnvironmentVariable("APPDATA");
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return QDir::toNativeSeparators(folder + QStringLiteral("/Pastillon/Pastillon.ini"))
        .toStdString();
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/Pastillon/Pastillon.conf")).toStdString();
#endif
}

std::unique_ptr<KeptFile> ReadSettingsFile() {
    return KeptFile::Read(SettingsFilePath());
}
