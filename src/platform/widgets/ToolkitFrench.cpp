// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ToolkitFrench.h"

#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The texts of Qt 6's own dialogs that its French translation lacks: the
// kinds of entry in the file dialog's "Type" column, which it still files
// under their old context, and the print dialog's duplex and page range
// options, its "Propriétés" window and the conflicts they may report.
class MissingToolkitTexts final : public QTranslator {
public:
    // No file is ever loaded into this translator, so the inherited answer would be that it is
    // empty. installTranslator() would then return false and InstallToolkitFrench would let the
    // object be destroyed.
    bool isEmpty() const override { return false; }

    // Looks the pair of context and English text up in a fixed table; the disambiguation and the
    // plural number are ignored. A null result tells Qt to ask the next translator, and in the end
    // to show the English text.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // strcmp() below must not be given a null pointer.
        if (context == nullptr || sourceText == nullptr) {
            return {};
        }
        // Both keys must match exactly: "Folder" under another context is not found here. "Pages"
        // stands for itself, which still counts as a translation and ends Qt's search.
        static const struct {
            const char* context;
            const char* english;
            const char* french;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "Dossier"},
            {"QAbstractFileIconProvider", "Drive", "Lecteur"},
            {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
            {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
            {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
            {"QPrintSettingsOutput", "Off", "Non"},
            {"QPrintSettingsOutput", "Long side binding", "Reliure côté long"},
            {"QPrintSettingsOutput", "Short side binding", "Reliure côté court"},
            {"QPrintSettingsOutput", "Pages", "Pages"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Indiquez des pages ou des intervalles séparés par des virgules ; un intervalle est "
             "formé de deux numéros séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages "
             "3, 5, 6, 7 et 9."},
            {"QPrintDialog", "Invalid Pages Definition", "Pages mal indiquées"},
            {"QPrintDialog",
             "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, "
             "'-' to define ranges and make sure ranges do not intersect with each other.",
             "« %1 » n'est pas écrit comme il faut : séparez les pages et les intervalles par des "
             "virgules, indiquez un intervalle par un tiret, et veillez à ce que les intervalles "
             "ne se chevauchent pas."},
            {"QPrintDialog", "Duplex Settings Conflicts", "Recto verso incompatible"},
            {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
             "Le réglage du recto verso est incompatible avec d'autres options. Voulez-vous le "
             "corriger ?"},
            {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
            {"QPrintPropertiesDialog", "Page Setup Conflicts", "Mise en page incompatible"},
            {"QPrintPropertiesDialog",
             "There are conflicts in page setup options. Do you want to fix them?",
             "Des options de mise en page sont incompatibles entre elles. Voulez-vous les "
             "corriger ?"},
            {"QPrintPropertiesDialog", "Advanced Option Conflicts",
             "Options avancées incompatibles"},
            {"QPrintPropertiesDialog",
             "There are conflicts in some advanced options. Do you want to fix them?",
             "Des options avancées sont incompatibles entre elles. Voulez-vous les corriger ?"},
            {"QPrintPropertiesWidget", "Advanced", "Avancé"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Des options sont incompatibles entre elles : veuillez les corriger."},
        };
        // The first match wins. For "QPrintSettingsOutput" and "Off", five entries are passed over
        // and the sixth gives "Non".
        for (const auto& text : texts) {
            if (std::strcmp(context, text.context) == 0 &&
                std::strcmp(sourceText, text.english) == 0) {
                // The accented letters of the table are UTF-8 bytes.
                return QString::fromUtf8(text.french);
            }
        }
        return {};
    }
};

} // namespace

// The locale is set before anything can fail. The result speaks for the qtbase translation alone,
// not for the additional texts.
bool InstallToolkitFrench(QCoreApplication& application) {
    // What Qt formats for the user (dates, sizes, numbers, the kinds of file)
    // is French whatever the system's locale, as the texts are.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Held here until Qt has accepted it, so that the early return below destroys it.
    auto translator = std::make_unique<QTranslator>();
    // The search goes from the precise name to the general one, such as qtbase_fr_FR and then
    // qtbase_fr. Installing is tried only after a successful load.
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        // Leaving here also skips the additional texts, so English dialogs don't get a few stray
        // French words.
        return false;
    }
    // Qt does not take ownership of an installed translator. As a child of the application it
    // lives as long as the application may ask it for texts.
    translator.release()->setParent(&application);
    // Qt asks the translator installed last first, so this one goes before qtbase, and whatever it
    // answers with null passes on to qtbase.
    auto missing = std::make_unique<MissingToolkitTexts>();
    if (QCoreApplication::installTranslator(missing.get())) {
        missing.release()->setParent(&application);
    }
    return true;
}
