#include <QApplication>

#include "DesktopMailLink.h"
#include "QtDialogs.h"
#include "Startup.h"
#include "ToolkitFrench.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Without the system's Qt translations the toolkit's own dialogs stay in
    // English; the program's texts are French either way.
    InstallToolkitFrench(application);
    QtDialogs dialogs;
    DesktopMailLink mailLink;
    return RunProgram(dialogs, mailLink);
}
