#include "QtText.h"

#include "Cp1252.h"

QString ToQString(const Text& text) {
    return QString::fromStdU16String(Cp1252ToUtf16(text));
}

Text FromQString(const QString& text) {
    return Utf16ToCp1252(text.toStdU16String());
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
