#include "labels/window/ProfileFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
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

TEST(ProfileFolder, TheShippedSheetsBesideAnInstalledProgramElseInTheSourceTree) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // Nothing installed beside it: the source tree's, as from the build tree.
    EXPECT_EQ(ShippedSheetsFolderFor(bin), PASTILLON_SOURCE_PLANCHES_DIR);
    EXPECT_EQ(ShippedSheetsFolder(), PASTILLON_SOURCE_PLANCHES_DIR);
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/pastillon/planches")));
    EXPECT_EQ(ShippedSheetsFolderFor(bin),
              prefix.filePath(QStringLiteral("share/pastillon/planches")).toStdString());
}

TEST(ProfileFolder, AFolderHoldsAProfileWhenAPstFileIsInIt) {
    QTemporaryDir folder;
    EXPECT_FALSE(HoldsProfile(folder.path().toStdString()));
    EXPECT_FALSE(HoldsProfile(""));
    QFile other(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_FALSE(HoldsProfile(folder.path().toStdString()));
    QFile profile(folder.filePath(QStringLiteral("Planche.PST")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.close();
    EXPECT_TRUE(HoldsProfile(folder.path().toStdString()));
}
