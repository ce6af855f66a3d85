// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfCatalog.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

// Reads the print scaling that a PDF's catalogue names through qpdf; a missing or wrongly typed
// entry gives an empty string, and a name keeps its slash.
std::string PdfPrintScaling(const std::string& path) {
    QPDF document;
    document.processFile(path.c_str());
    QPDFObjectHandle preferences = document.getRoot().getKey("/ViewerPreferences");
    if (!preferences.isDictionary()) {
        return {};
    }
    QPDFObjectHandle scaling = preferences.getKey("/PrintScaling");
    return scaling.isName() ? scaling.getName() : std::string();
}
