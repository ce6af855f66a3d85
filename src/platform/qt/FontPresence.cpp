// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FontPresence.h"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/qt/QtText.h"

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The families that the font configuration binds strongly to face: the face
// itself and those it declares the same (its metric aliases). Generic
// fallbacks are bound weakly and are not among them.
std::vector<QString> FamiliesTakenFor(const QString& face) {
    std::vector<QString> families{face};
    if (!FcInit()) {
        return families;
    }
    const Pattern pattern(FcPatternCreate());
    const QByteArray name = face.toUtf8();
    if (!pattern ||
        !FcPatternAddString(pattern.get(), FC_FAMILY,
                            reinterpret_cast<const FcChar8*>(name.constData())) ||
        !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        return families;
    }
    for (int i = 0;; ++i) {
        FcValue value{};
        FcValueBinding binding = FcValueBindingWeak;
        if (FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) !=
            FcResultMatch) {
            break;
        }
        if (value.type == FcTypeString && binding != FcValueBindingWeak) {
            families.push_back(QString::fromUtf8(reinterpret_cast<const char*>(value.u.s)));
        }
    }
    return families;
}

} // namespace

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
