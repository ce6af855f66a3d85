// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FontTwins.h"

#include <fontconfig/fontconfig.h>
#include <memory>

#include <QByteArray>

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

} // namespace

// The font configuration binds the face and its metric aliases strongly;
// generic fallbacks are bound weakly and are not among them.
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

// The system's fonts are all there is: the font configuration finds them.
void PointToShippedFonts() {}
void AddShippedFonts() {}
