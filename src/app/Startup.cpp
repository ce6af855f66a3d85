#include "app/Startup.h"

#include <QApplication>
#include <QIcon>

#include "app/Form1.h"
#include "app/ProgramWindows.h"

namespace {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/pastillon/pastillon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

int RunProgram(Dialogs& dialogs, MailLink& mailLink) {
    QApplication::setApplicationName(QStringLiteral("Pastillon"));
    QApplication::setDesktopFileName(QStringLiteral("pastillon"));
    QApplication::setWindowIcon(ProgramIcon());
    const std::unique_ptr<ProgramWindows> windows = CreateProgramWindows(dialogs, mailLink);
    Form1->show();
    return QApplication::exec();
}
