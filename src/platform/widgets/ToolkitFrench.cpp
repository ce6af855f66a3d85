#include "platform/widgets/ToolkitFrench.h"

#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The few texts of Qt 6's file dialog that its French translation still
// files under their old context and so leaves in English: the kinds of
// entry in the "Type" column.
class MissingToolkitTexts final : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (context == nullptr || sourceText == nullptr ||
            std::strcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        static const struct {
            const char* english;
            const char* french;
        } texts[] = {
            {"Folder", "Dossier"},
            {"Drive", "Lecteur"},
            {"Shortcut", "Raccourci"},
            {"Unknown", "Inconnu"},
        };
        for (const auto& text : texts) {
            if (std::strcmp(sourceText, text.english) == 0) {
                return QString::fromUtf8(text.french);
            }
        }
        return {};
    }
};

} // namespace

bool InstallToolkitFrench(QCoreApplication& application) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release()->setParent(&application);
    auto missing = std::make_unique<MissingToolkitTexts>();
    if (QCoreApplication::installTranslator(missing.get())) {
        missing.release()->setParent(&application);
    }
    return true;
}
