// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ShippedSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

std::string SheetCatalogueFolder() {
    const std::string sheets = ShippedSheetsFolder();
    if (sheets.empty()) {
        return {};
    }
    const std::string catalogue = sheets + "/catalogue";
    return QFileInfo(QString::fromStdString(catalogue)).isDir() ? catalogue : std::string();
}
