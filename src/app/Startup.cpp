// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "app/Form1.h"
#include "app/ProgramWindows.h"
#include "extraction/window/Fouverture.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HandlerGuard.h"

namespace {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/pastillon/pastillon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

int RunProgram(Dialogs& dialogs, MailLink& mailLink, const std::string& extraction) {
    QApplication::setApplicationName(QStringLiteral("Pastillon"));
    QApplication::setDesktopFileName(QStringLiteral("pastillon"));
    QApplication::setWindowIcon(ProgramIcon());
    const std::unique_ptr<ProgramWindows> windows = CreateProgramWindows(dialogs, mailLink);
    Form1->show();
    if (!windows->StartNote().empty()) {
        // Once the main window is up, before anything is opened or printed.
        QTimer::singleShot(0, Form1, [&dialogs, &windows] {
            dialogs.ShowMessage(Form1, windows->StartNote());
        });
    }
    if (!extraction.empty()) {
        // Once the loop runs, so that the main window is up under the
        // selection window; a file that cannot be read is told as a chosen
        // one is, and the selection window opens all the same.
        QTimer::singleShot(0, Form1, [&dialogs, extraction] {
            RunGuarded(dialogs, Fouverture,
                       [&extraction] { Fouverture->OpenExtraction(extraction); });
            RunGuarded(dialogs, Form1, [] { Form1->XiButton1Click(); });
        });
    }
    return QApplication::exec();
}
