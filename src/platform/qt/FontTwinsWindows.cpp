// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FontTwins.h"

#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Faces and the Liberation family of the same metrics, shipped with the
// program: what the font configuration declares on Linux.
const struct {
    const char16_t* face;
    const char16_t* twin;
} kTwins[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Helvetica", u"Liberation Sans"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Times", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Courier", u"Liberation Mono"},
};

// The fonts folder beside the program, known before Qt is.
QString ShippedFontsFolder() {
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    // GetModuleFileNameW returns the length without the closing null, so exactly that many
    // characters are taken. A program at C:\App\p.exe gives C:/App/fonts.
    const QString program = QString::fromWCharArray(path, static_cast<qsizetype>(length));
    return QFileInfo(program).absolutePath() + QStringLiteral("/fonts");
}

} // namespace

// The table is read in both directions and the whole of it is walked, because a twin can stand for
// several faces. "arial" gives itself and Liberation Sans, but not Helvetica; "Liberation Sans"
// gives itself, Arial and Helvetica. A face outside the table gives only itself.
std::vector<QString> FamiliesTakenFor(const QString& face) {
    std::vector<QString> families{face};
    for (const auto& pair : kTwins) {
        const QString name = QString::fromUtf16(pair.face);
        const QString twin = QString::fromUtf16(pair.twin);
        if (face.compare(name, Qt::CaseInsensitive) == 0) {
            families.push_back(twin);
        } else if (face.compare(twin, Qt::CaseInsensitive) == 0) {
            families.push_back(name);
        }
    }
    return families;
}

void PointToShippedFonts() {
    // A folder already named in the environment wins over the shipped one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && QDir(ShippedFontsFolder()).exists()) {
        qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(ShippedFontsFolder()).toUtf8());
    }
}

void AddShippedFonts() {
    const QDir folder(ShippedFontsFolder());
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
    // Listed only after the shipped files are registered, so that a twin they bring counts as
    // installed.
    const QStringList installed = QFontDatabase::families();
    for (const auto& pair : kTwins) {
        const QString name = QString::fromUtf16(pair.face);
        const QString twin = QString::fromUtf16(pair.twin);
        // An installed face keeps its own drawing. Qt is told of the twin only when the face is
        // missing and the twin is there to replace it.
        if (!installed.contains(name, Qt::CaseInsensitive) &&
            installed.contains(twin, Qt::CaseInsensitive)) {
            QFont::insertSubstitution(name, twin);
        }
    }
}
