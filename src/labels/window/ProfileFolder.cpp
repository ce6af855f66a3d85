#include "labels/window/ProfileFolder.h"

#include <QCoreApplication>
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
