// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>

#include "app/DesktopMailLink.h"
#include "app/DisplayCheck.h"
#include "app/FirstPaintStamp.h"
#include "app/ProgramCommandLine.h"
#include "app/Startup.h"
#include "app/cli/ArgumentBytes.h"
#include "app/cli/FrenchParserTexts.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/SystemFiles.h"
#include "platform/qt/FontTwins.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/ToolkitFrench.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

// Qt's note that the session has no runtime folder is no concern of the
// user's; everything else it has to say goes on as before.
void DropRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: "))) {
        return;
    }
    toolkitHandler(type, context, message);
}

// The command line is read, and answered where it asks for help, before any
// display is needed.
ProgramCommandLine ReadCommandLine(int argc, char** argv) {
    int readingArgc = 1;
    QCoreApplication reading(readingArgc, argv);
    FrenchParserTexts french;
    QCoreApplication::installTranslator(&french);
    return ReadProgramCommandLine(ArgumentsOf(argc, argv));
}

} // namespace

int main(int argc, char** argv) {
    UseCallersConsole();
    toolkitHandler = qInstallMessageHandler(DropRuntimeFolderNotes);
    const ProgramCommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    if (!PrepareDisplay()) {
        return 1;
    }
    FailWritesPastTheSizeLimit();
    // The arguments are the program's alone: the toolkit sees none of them,
    // so that a file named after "--" is not also taken for one of its own
    // options ("-reverse").
    int toolkitArgc = 1;
    DisplayConnectionGuard connecting;
    PointToShippedFonts();
    QApplication application(toolkitArgc, argv);
    connecting.End();
    FirstPaintStamp firstPaint(application);
    AddShippedFonts();
    // Without the system's Qt translations the toolkit's own dialogs stay in
    // English; the program's texts are French either way.
    InstallToolkitFrench(application);
    QtDialogs dialogs;
    DesktopMailLink mailLink;
    return RunProgram(dialogs, mailLink, commandLine.extraction);
}
