#include "platform/widgets/ToolkitFrench.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

TEST(ToolkitFrenchTest, QtsOwnDialogsSpeakFrenchDownToTheKindsOfFile) {
    ASSERT_TRUE(InstallToolkitFrench(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              QString::fromUtf8("Voir dans :"));
    const QFileIconProvider kinds;
    EXPECT_EQ(kinds.type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
    EXPECT_EQ(kinds.type(QFileInfo(QDir::rootPath())), QStringLiteral("Lecteur"));
    // Texts that are not the toolkit's stay as they are.
    EXPECT_EQ(QCoreApplication::translate("TFouverture", "Folder"), QStringLiteral("Folder"));
}
