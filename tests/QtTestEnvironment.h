#pragma once

// What every test over Qt pins before its application object exists, so that
// nothing depends on the developer's desktop or printers.

#include <QtGlobal>

inline void PinQtTestEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printers come from the test's own print scheduler or from none: never
    // from a print service the machine happens to run.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", "/nonexistent/pastillon-tests/cups.sock");
    }
}
