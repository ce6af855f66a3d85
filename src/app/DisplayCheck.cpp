// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QString>
#include <QtGlobal>

void TellNoDisplay() {
    std::fprintf(stderr,
                 "pastillon : aucun écran graphique n'a été trouvé : la fenêtre de Pastillon "
                 "ne peut pas s'ouvrir.\n"
                 "Lancez Pastillon depuis une session de bureau, ou écrivez les étiquettes "
                 "dans un fichier PDF avec l'outil en ligne de commande :\n"
                 "  pastillon-pdf -o etiquettes.pdf EXTRACTION.csv\n"
                 "(pastillon-pdf --help donne toutes ses options.)\n");
}

namespace {

// Qt takes a plain function as message handler, with no object attached, so the handler to go back
// to has to live at file level. One slot means one guard at a time: a second would overwrite it.
QtMessageHandler HandlerBeforeConnecting = nullptr;

void EndOnConnectionFailure(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtFatalMsg) {
        TellNoDisplay();
        // Qt aborts the program once a fatal message's handler returns, so the program has to end
        // here. _Exit runs no destructors and need not flush streams, hence the flush before it.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform plugin's notes on the failure, in English, come before
    // the fatal message.
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) {
        return;
    }
    if (HandlerBeforeConnecting != nullptr) {
        HandlerBeforeConnecting(type, context, message);
    }
}

} // namespace

DisplayConnectionGuard::DisplayConnectionGuard() {
    HandlerBeforeConnecting = qInstallMessageHandler(EndOnConnectionFailure);
}

void DisplayConnectionGuard::End() {
    // The destructor calls this again after an explicit call; the flag keeps that second call from
    // displacing a handler installed in the meantime.
    if (active_) {
        qInstallMessageHandler(HandlerBeforeConnecting);
        active_ = false;
    }
}
