#include "labels/window/ProfileFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::string ProfileFolder() {
    return ProfileFolderFor(QCoreApplication::applicationDirPath());
}

std::string ProfileFolderFor(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) {
        return programFolder.toStdString();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string ShippedSheetsFolder() {
    return ShippedSheetsFolderFor(QCoreApplication::applicationDirPath());
}

std::string ShippedSheetsFolderFor(const QString& programFolder) {
    // Installed, the program is in <prefix>/bin and the sheets in
    // <prefix>/share/pastillon/planches, wherever the prefix was moved. A
    // program run from its build tree has nothing installed beside it and
    // takes them from the source tree it was built from.
    const QString installed =
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/pastillon/planches"));
    if (QFileInfo(installed).isDir()) {
        return QDir::cleanPath(installed).toStdString();
    }
    const QString source = QStringLiteral(PASTILLON_SOURCE_PLANCHES_DIR);
    if (QFileInfo(source).isDir()) {
        return QDir::cleanPath(source).toStdString();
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
