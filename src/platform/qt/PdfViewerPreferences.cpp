// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfViewerPreferences.h"

#include <exception>
#include <memory>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/core/IoError.h"

QByteArray WithoutPrintScaling(const QByteArray& pdf) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("etiquettes.pdf", pdf.constData(),
                                   static_cast<size_t>(pdf.size()));
        QPDFObjectHandle root = document.getRoot();
        QPDFObjectHandle preferences = root.getKey("/ViewerPreferences");
        if (!preferences.isDictionary()) {
            preferences = QPDFObjectHandle::newDictionary();
        }
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        root.replaceKey("/ViewerPreferences", preferences);

        QPDFWriter writer(document);
        writer.setOutputMemory();
        // The page streams are copied as they are: nothing is decoded or
        // compressed again, so the rewrite costs little and changes no page.
        writer.setStreamDataMode(qpdf_s_preserve);
        // The same document gives the same bytes.
        writer.setDeterministicID(true);
        // The entry belongs to PDF 1.6.
        writer.setMinimumPDFVersion("1.6");
        writer.write();
        // The writer hands the buffer over to its caller: held by a shared
        // pointer, it goes with this call.
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          static_cast<qsizetype>(written->getSize()));
    } catch (const std::exception&) {
        throw IoError("Le document PDF n'a pas pu être produit en entier.");
    }
}
