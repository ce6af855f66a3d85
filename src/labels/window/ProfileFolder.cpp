#include "labels/window/ProfileFolder.h"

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

bool HoldsProfile(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    const QDir dir(QString::fromStdString(folder));
    return !dir.entryList({QStringLiteral("*.pst")}, QDir::Files | QDir::Readable).isEmpty();
}
