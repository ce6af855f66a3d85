// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FontPresence.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/qt/FontTwins.h"
#include "platform/qt/QtText.h"

std::optional<std::string> FaceDrawnInstead(const Text& face) {
    if (QFontDatabase::families().isEmpty()) {
        return std::string();
    }
    const QString asked = ToQString(face);
    // Without the foundry that Qt adds where two foundries give one family
    // ("Nimbus Sans [urw]").
    QString drawn = QFontInfo(QFont(asked)).family();
    if (drawn.endsWith(u']') && drawn.contains(QStringLiteral(" ["))) {
        drawn.truncate(drawn.lastIndexOf(QStringLiteral(" [")));
    }
    for (const QString& family : FamiliesTakenFor(asked)) {
        if (drawn.compare(family, Qt::CaseInsensitive) == 0) {
            return std::nullopt;
        }
    }
    return drawn.toStdString();
}
