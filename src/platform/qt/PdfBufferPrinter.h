// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printer whose document is a PDF made in memory: A4 portrait without
// margins, at a chosen resolution. Qt's PDF writer does not report a failed
// write of its own, so the bytes are made where nothing can fail unseen and
// are checked to form a whole PDF. Writing them to a file is left to the
// caller.

#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>

#include "platform/core/Printer.h"
#include "platform/qt/PainterSurface.h"

class PdfBufferPrinter final : public Printer {
public:
    PdfBufferPrinter(int dotsPerInch, const QString& title);

    int32_t DeviceCaps(DeviceValue value) override;
    void BeginDoc() override;
    void NewPage() override;
    // Throws IoError when the document is not a whole PDF.
    void EndDoc() override;
    void Abort() override;
    DrawingSurface& Canvas() override;
    void SetPageTransform(const PageTransform& transform) override;

    // The whole PDF once EndDoc has returned; empty before and after Abort.
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray written_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
    QByteArray bytes_;
};

// Whether bytes hold a PDF from its header to its end-of-file mark.
bool IsWholePdf(const QByteArray& bytes);
