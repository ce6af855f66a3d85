// The window tests need a widgets application, on the offscreen platform
// whatever the developer's desktop is, with a pinned locale.

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printers come from the test's own print scheduler or from none: never
    // from a print service the machine happens to run.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", "/nonexistent/pastillon-tests/cups.sock");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
