// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

namespace {

// XDG_CONFIG_HOME must name a folder set aside for the tests, because the test removes the
// Pastillon folder inside it with all it holds.
QString ProgramFolder() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Pastillon");
}

// QSettings cannot be copied or moved. Returning it works because the object is built directly in
// the caller's variable, so keep this a single return expression.
QSettings EarlierSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pastillon"),
                     QStringLiteral("Pastillon"));
}

// What the toolkit's settings class wrote in earlier versions reads the same,
// and what is written now reads the same in it.
TEST(SettingsFile, FilesOfEarlierVersionsReadAsTheyWereKeptBothWays) {
    ASSERT_TRUE(QDir(ProgramFolder()).removeRecursively());
    // Each value strains the INI syntax in its own way: a comma would split a list, a leading
    // blank would be trimmed, and quotes, backslashes, a semicolon or a leading @ need escaping.
    // In the keys, a slash separates groups, so the %2F of the third group name must come back as
    // those three characters and not as a separator.
    const std::pair<std::string, std::string> values[] = {
        {"dossiers/extractions", "/home/secr\xC3\xA9taire/Base, 2024"},
        {"configuration/police1_nom", "Liberation Serif"},
        {"configuration/police2_nom", " blanc devant"},
        {"reglage/Bureau%2F1er/decalage_x_mm", "1.5"},
        {"reglage/Caf\xC3\xA9 (\xE2\x82\xAC)/echelle_x_pourcent", "99.5"},
        {"dossiers/profils", "C:\\Users\\moi \"ici\"; =@"},
        {"configuration/vide", ""},
        {"configuration/arobase", "@moi"},
    };
    {
        // The inner block matters: QSettings writes its pending changes when destroyed, so the
        // file is complete before ReadSettingsFile opens it.
        QSettings earlier = EarlierSettings();
        for (const auto& [key, value] : values) {
            earlier.setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
    }
    EXPECT_EQ(SettingsFilePath(), (ProgramFolder() + QStringLiteral("/Pastillon.conf")).toStdString());
    const std::unique_ptr<KeptFile> kept = ReadSettingsFile();
    EXPECT_EQ(kept->StartNote(), "");
    for (const auto& [key, value] : values) {
        EXPECT_EQ(kept->Value(key), value) << key;
    }
    // Emptying the folder again makes the second half read what Keep wrote, not what QSettings
    // left from the first half.
    ASSERT_TRUE(QDir(ProgramFolder()).removeRecursively());
    KeptEntries entries(std::begin(values), std::end(values));
    // ReadSettingsFile runs here with no file in place, so a missing file must still give an
    // object that can keep entries.
    ReadSettingsFile()->Keep(entries);
    QSettings earlier = EarlierSettings();
    for (const auto& [key, value] : values) {
        EXPECT_EQ(earlier.value(QString::fromStdString(key)).toString().toStdString(), value)
            << key;
    }
    ASSERT_TRUE(QDir(ProgramFolder()).removeRecursively());
}

} // namespace
