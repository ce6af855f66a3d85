// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

#include <QGuiApplication>

#include "app/cli/FrenchParserTexts.h"
#include "app/pdf/PdfCommand.h"
#include "app/pdf/PdfOptions.h"
#include "platform/core/AtomicFile.h"

// Qt's own notes about the environment (no runtime folder, no session) are no
// concern of the user's; only its critical failures are shown.
static void ShowCriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "pastillon-pdf : %s\n", message.toLocal8Bit().constData());
    }
}

// A standard stream that the caller closed takes /dev/null, so that no file
// the tool opens takes its number and receives what was meant for it; an
// output opened for reading only makes every write to it fail, as a closed
// one does, and that failure is told.
static void FillClosedStandardStreams() {
    for (const int stream : {0, 1, 2}) {
        if (::fcntl(stream, F_GETFD) == -1) {
            ::open("/dev/null", stream == 2 ? O_WRONLY : O_RDONLY);
        }
    }
}

int main(int argc, char** argv) {
    FillClosedStandardStreams();
    // A reader of the output that goes away ("| head") makes the write fail,
    // which is told and ends with status 1, instead of a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(ShowCriticalOnly);
    // The tool draws into a PDF and needs fonts, never a screen: it never
    // reaches for a display, even one named by the environment that cannot
    // be reached (a stale session over SSH, sudo, cron).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    RemoveTemporaryOnInterrupt();
    FailWritesPastTheSizeLimit();
    // The arguments are the user's alone: Qt sees none of them (it would take
    // "-platform" or "-display" for its own), and they are read as bytes, so
    // that a file name that is not UTF-8 names the same file.
    const QStringList arguments = ArgumentsOf(argc, argv);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pastillon-pdf"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PASTILLON_VERSION));
    FrenchParserTexts french;
    QGuiApplication::installTranslator(&french);
    return RunPdfCommand(arguments);
}
