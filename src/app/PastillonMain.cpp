#include <QApplication>

#include "DesktopMailLink.h"
#include "QtDialogs.h"
#include "Startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QtDialogs dialogs;
    DesktopMailLink mailLink;
    return RunProgram(dialogs, mailLink);
}
