// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopMailLink.h"

#include <gtest/gtest.h>
#include <string>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/QtText.h"

namespace {

// Puts a stand-in xdg-open alone on the PATH, which writes the number of its
// arguments and then each argument on a line of its own to a file.
class DesktopMailLinkTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", folder_.path().toUtf8());
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    QString Recorded() const { return folder_.filePath(QStringLiteral("arguments")); }

    void InstallOpener() {
        QFile script(folder_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        const std::string out = Recorded().toStdString();
        const std::string text = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out +
                                 ".part'\n/bin/mv '" + out + ".part' '" + out + "'\n";
        script.write(text.data(), static_cast<qint64>(text.size()));
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The opener runs on its own: wait for what it wrote, for a while.
    std::string WaitForRecord() const {
        if (!QTest::qWaitFor([&] { return QFile::exists(Recorded()); }, 10000)) {
            return {};
        }
        QFile file(Recorded());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll().toStdString();
    }

    QTemporaryDir folder_;
    QByteArray savedPath_;
};

TEST_F(DesktopMailLinkTest, HandsTheUriToXdgOpenAsOneArgumentWithoutAShell) {
    InstallOpener();
    const std::string planted = folder_.filePath(QStringLiteral("planted")).toStdString();
    const std::string uri =
        "mailto:auteur@example.org?subject=A propos; $(touch " + planted + ") `id` & \"é\"";
    DesktopMailLink().Open(uri);
    EXPECT_EQ(WaitForRecord(), "1\n" + uri + "\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(planted)));
}

TEST_F(DesktopMailLinkTest, WithoutXdgOpenNothingHappens) {
    EXPECT_NO_THROW(
        DesktopMailLink().Open("mailto:auteur@example.org?subject=A propos de Pastillon"));
}

} // namespace
