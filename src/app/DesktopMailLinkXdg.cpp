// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopMailLink.h"

#include <QProcess>
#include <QStringList>

#include "platform/qt/QtText.h"

void DesktopMailLink::Open(const std::string& uri) {
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments(QStringList{Utf8(uri)});
    // The opener's complaints (no mail program configured) are not the
    // user's concern here: nothing is reported either way.
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    opener.startDetached();
}
