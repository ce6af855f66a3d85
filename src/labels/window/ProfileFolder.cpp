#include "ProfileFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

std::string ProfileFolder() {
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable()) {
        return own.toStdString();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}
