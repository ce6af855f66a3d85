#include <cstdio>

#include <QGuiApplication>

#include "app/cli/FrenchParserTexts.h"
#include "app/pdf/PdfCommand.h"

// Qt's own notes about the environment (no runtime folder, no session) are no
// concern of the user's; only its critical failures are shown.
static void ShowCriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "pastillon-pdf : %s\n", message.toLocal8Bit().constData());
    }
}

int main(int argc, char** argv) {
    qInstallMessageHandler(ShowCriticalOnly);
    // Without a display, draw offscreen: the tool needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pastillon-pdf"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PASTILLON_VERSION));
    FrenchParserTexts french;
    QGuiApplication::installTranslator(&french);
    return RunPdfCommand(QGuiApplication::arguments());
}
