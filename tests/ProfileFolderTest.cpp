// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/ProfileFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

// The tests' environment gives the user folders of their own, the documents
// folder not made yet. The tests' build folder, the program's own, is
// writable and never offered.
TEST(ProfileFolder, TheDocumentsFolderElseTheDataFolderNeverTheProgramsOwn) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The first half needs the documents folder to be absent, so a folder left over ends the test
    // here rather than giving a misleading result further down.
    ASSERT_FALSE(QFileInfo::exists(documents)) << documents.toStdString();
    EXPECT_EQ(ProfileFolder(), data.toStdString());
    EXPECT_TRUE(QFileInfo(data).isDir());
    // Creating this folder is the only change between the two calls, so the new answer shows that
    // its existence is looked up at each call and not remembered.
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(ProfileFolder(), documents.toStdString());
    // Leaves the environment as it was found; the call below then runs without a documents folder
    // again.
    QDir(documents).removeRecursively();
    EXPECT_NE(ProfileFolder(), QCoreApplication::applicationDirPath().toStdString());
}

TEST(ProfileFolder, TheShippedSheetsInstalledElseBesideTheProgramInTheBuildTree) {
    // The build copies every shipped sheet beside the test programs, as it
    // does beside the programs.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("planches"));
    EXPECT_EQ(ShippedSheetsFolder(), beside.toStdString());
    const QStringList pst{QStringLiteral("*.pst")};
    EXPECT_EQ(QDir(beside).entryList(pst, QDir::Files),
              QDir(QStringLiteral(PASTILLON_SOURCE_PLANCHES_DIR)).entryList(pst, QDir::Files));

    // The prefix is filled one step at a time, with nothing taken away: no sheets folder gives an
    // empty string, `bin/planches` alone is taken, and once `share/pastillon/planches` exists too
    // it wins over the one beside the program.
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    EXPECT_EQ(ShippedSheetsFolderFor(bin), "");
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin/planches")));
    EXPECT_EQ(ShippedSheetsFolderFor(bin), prefix.filePath(QStringLiteral("bin/planches")).toStdString());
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
    // Both files stay empty, so the name alone decides, and the extension in capitals counts as
    // well.
    QFile profile(folder.filePath(QStringLiteral("Planche.PST")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.close();
    EXPECT_TRUE(HoldsProfile(folder.path().toStdString()));
}
