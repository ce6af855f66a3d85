// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/ProfileFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::string ProfileFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents.toStdString();
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data.toStdString();
}

std::string ShippedSheetsFolder() {
    return ShippedSheetsFolderFor(QCoreApplication::applicationDirPath());
}

std::string ShippedSheetsFolderFor(const QString& programFolder) {
    // Installed, the program is in <prefix>/bin and the sheets in
    // <prefix>/share/pastillon/planches, wherever the prefix was moved; in
    // the build tree, the build copies them beside the program.
    const QDir folder(programFolder);
    for (const QString& place :
         {QStringLiteral("../share/pastillon/planches"), QStringLiteral("planches")}) {
        const QString sheets = folder.absoluteFilePath(place);
        if (QFileInfo(sheets).isDir()) {
            return QDir::cleanPath(sheets).toStdString();
        }
    }
    return {};
}

bool HoldsProfile(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    const QDir dir(QString::fromStdString(folder));
    return !dir.entryList({QStringLiteral("*.pst")}, QDir::Files | QDir::Readable).isEmpty();
}
