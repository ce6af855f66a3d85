// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/ProfileFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Picks the folder a profile dialog opens in: the documents folder where it exists, else the data
// folder, created if needed; SaveFolder prefers the last folder used unless it is gone or belongs
// to the program.
std::string ProfileFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents.toStdString();
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data.toStdString();
}

std::string SaveFolder(const std::string& saved) {
    if (!saved.empty() && QFileInfo(QString::fromStdString(saved)).isDir() &&
        !IsProgramsOwnFolder(saved)) {
        return saved;
    }
    return ProfileFolder();
}

bool IsProgramsOwnFolder(const std::string& folder) {
    const QString path =
        QDir::cleanPath(QFileInfo(QString::fromStdString(folder)).absoluteFilePath());
    const auto within = [&path](const QString& own) {
        if (own.isEmpty()) {
            return false;
        }
        const QString clean = QDir::cleanPath(own);
        // The added slash keeps neighbours apart: with /opt/app as own folder, /opt/app/sheets is
        // within it and /opt/app2 is not.
        return path == clean || path.startsWith(clean + QLatin1Char('/'));
    };
    return within(QCoreApplication::applicationDirPath()) ||
           within(QString::fromStdString(ShippedSheetsFolder()));
}

bool HoldsProfile(const std::string& folder) {
    // Without this test, QDir would take an empty path for the current directory and report the
    // profiles found there.
    if (folder.empty()) {
        return false;
    }
    const QDir dir(QString::fromStdString(folder));
    return !dir.entryList({QStringLiteral("*.pst")}, QDir::Files | QDir::Readable).isEmpty();
}
