#include <QApplication>

#include "app/DesktopMailLink.h"
#include "app/Startup.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/ToolkitFrench.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Without the system's Qt translations the toolkit's own dialogs stay in
    // English; the program's texts are French either way.
    InstallToolkitFrench(application);
    QtDialogs dialogs;
    DesktopMailLink mailLink;
    return RunProgram(dialogs, mailLink);
}
