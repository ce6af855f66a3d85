// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/core/UserError.h"

namespace {

QString ProgramFolder() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Pastillon");
}

TEST(SettingsFile, KeptValuesShareTheFileWithTheRestAndComeBackInAnyRun) {
    {
        const std::unique_ptr<QSettings> settings = OpenSettingsFile();
        settings->setValue(QStringLiteral("reglage/Bureau/decalage_x_mm"), QStringLiteral("1.5"));
    }
    SettingsFileValues kept;
    EXPECT_EQ(kept.Value("dossiers/extractions"), std::nullopt);
    kept.Keep({{"dossiers/extractions", "/home/secr\xC3\xA9taire/Base"},
               {"configuration/colonnes", "3"}});
    // Another object, as at the next start, reads the same file.
    EXPECT_EQ(SettingsFileValues().Value("dossiers/extractions"), "/home/secr\xC3\xA9taire/Base");
    EXPECT_EQ(SettingsFileValues().Value("configuration/colonnes"), "3");
    EXPECT_EQ(OpenSettingsFile()->value(QStringLiteral("reglage/Bureau/decalage_x_mm")).toString(),
              QStringLiteral("1.5"));
    ASSERT_TRUE(QDir(ProgramFolder()).removeRecursively());
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsSaidWithItsName) {
    ASSERT_TRUE(QDir(ProgramFolder()).removeRecursively());
    QFile blocker(ProgramFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
    blocker.close();
    SettingsFileValues kept;
    try {
        kept.Keep({{"configuration/colonnes", "3"}});
        ADD_FAILURE() << "nothing was said";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("Ce qui est gardé pour la prochaine fois n'a "
                             "pas pu être enregistré dans « " +
                                 ProgramFolder().toStdString(),
                             0),
                  0u)
            << error.what();
    }
    QFile::remove(ProgramFolder());
}

} // namespace
