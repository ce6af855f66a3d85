// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfBufferPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTransform>

#include "platform/core/IoError.h"
#include "platform/qt/PdfViewerPreferences.h"

// Produces a PDF in memory by chaining a painter to a PDF writer, the writer to a buffer and the
// buffer to a byte array. BeginDoc opens the chain, pages are drawn through the canvas, and EndDoc
// closes it, checks the raw bytes and publishes the rewritten document. Abort drops everything
// instead. The surface is made once and keeps a reference to the painter, so it serves one
// document after another.
PdfBufferPrinter::PdfBufferPrinter(int dotsPerInch, const QString& title)
    : buffer_(&written_), writer_(&buffer_), surface_(std::make_unique<PainterSurface>(painter_)) {
    writer_.setResolution(dotsPerInch);
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("Pastillon"));
}

int32_t PdfBufferPrinter::DeviceCaps(DeviceValue value) {
    switch (value) {
    case DeviceValue::PhysicalOffsetX:
    case DeviceValue::PhysicalOffsetY:
        return 0; // the page has no margins: its origin is the paper's corner
    case DeviceValue::LogPixelsX:
        return writer_.logicalDpiX();
    case DeviceValue::LogPixelsY:
        return writer_.logicalDpiY();
    }
    return 0;
}

void PdfBufferPrinter::BeginDoc() {
    bytes_.clear();
    written_.clear();
    // The buffer is opened first because the writer needs an open device when the painter begins.
    if (!buffer_.open(QIODevice::WriteOnly) || !painter_.begin(&writer_)) {
        throw IoError("Le document PDF n'a pas pu être commencé.");
    }
}

void PdfBufferPrinter::NewPage() {
    if (!writer_.newPage()) {
        throw IoError("Le document PDF n'a pas pu commencer une nouvelle page.");
    }
}

void PdfBufferPrinter::EndDoc() {
    // Ending the painter makes the writer put out the end of the document, so the buffer must
    // still be open here and the check must come after.
    const bool ended = painter_.end();
    buffer_.close();
    if (!ended || !IsWholePdf(written_)) {
        written_.clear();
        throw IoError("Le document PDF n'a pas pu être produit en entier.");
    }
    // Viewers are asked to print the labels at their own size.
    bytes_ = WithoutPrintScaling(written_);
    written_.clear();
}

void PdfBufferPrinter::Abort() {
    // The painter may already have ended, as after an EndDoc that threw.
    if (painter_.isActive()) {
        painter_.end();
    }
    buffer_.close();
    written_.clear();
    bytes_.clear();
}

DrawingSurface& PdfBufferPrinter::Canvas() {
    return *surface_;
}

void PdfBufferPrinter::SetPageTransform(const PageTransform& transform) {
    // This replaces the previous transform rather than adding to it. Scaling comes before the
    // shift: with ScaleX 2 and DX 10, x = 5 lands at 20.
    painter_.setWorldTransform(
        QTransform(transform.ScaleX, 0, 0, transform.ScaleY, transform.DX, transform.DY));
}

bool IsWholePdf(const QByteArray& bytes) {
    // Only the tail is copied, since line breaks after the end mark are trimmed from it.
    QByteArray end = bytes.right(64);
    while (end.endsWith('\n') || end.endsWith('\r')) {
        end.chop(1);
    }
    return bytes.startsWith("%PDF-") && end.endsWith("%%EOF") && bytes.contains("startxref");
}
