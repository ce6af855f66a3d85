// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every test over Qt pins before its application object exists, so that
// nothing depends on the developer's desktop or printers.

#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>

inline void PinQtTestEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Printers come from the test's own print scheduler or from none: never
    // from a print service the machine happens to run.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", "/nonexistent/pastillon-tests/cups.sock");
    }
    // The user's settings (the printers' calibration) live in a configuration
    // folder of the test's own, gone when it ends.
    static const std::string config =
        QDir::temp()
            .filePath(QStringLiteral("pastillon-tests-config-%1").arg(::getpid()))
            .toStdString();
    QDir().mkpath(QString::fromStdString(config));
    qputenv("XDG_CONFIG_HOME", config.c_str());
    // And the user's other folders: data, and documents, not made until a
    // test makes it.
    const QDir home(QString::fromStdString(config));
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QFile userDirs(home.filePath(QStringLiteral("user-dirs.dirs")));
    if (userDirs.open(QIODevice::WriteOnly)) {
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + home.filePath(QStringLiteral("Documents")).toUtf8() +
                       "\"\n");
    }
    std::atexit([] { QDir(QString::fromStdString(config)).removeRecursively(); });
}
