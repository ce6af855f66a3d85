#include "labels/window/ProfileFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

TEST(ProfileFolder, TheProgramsOwnFolderWhenItCanBeWritten) {
    // The tests run from the build tree, which the user writes.
    EXPECT_EQ(ProfileFolder(), QCoreApplication::applicationDirPath().toStdString());
}

TEST(ProfileFolder, TheDocumentsFolderOtherwise) {
    const std::string documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    QTemporaryDir folder;
    EXPECT_EQ(ProfileFolderFor(folder.filePath(QStringLiteral("absent"))), documents);
    if (geteuid() != 0) { // root writes everywhere
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(ProfileFolderFor(folder.path()), documents);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
