// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printer over a QPrinter, set up by a print dialog or for a PDF file.
// The physical offsets are the printable area's offset from the paper's
// corner in device dots, and the page surface has its origin at the
// printable area's corner, so the print job takes the offsets off its
// positions on the paper. A job for a printer asks the print service for A4
// paper and for no scaling. Choosing the printer and its other settings is
// left to the callers.

#include <memory>

#include <QPainter>
#include <QPrinter>

#include "platform/core/Printer.h"
#include "platform/qt/PainterSurface.h"

class QtPrinter final : public Printer {
public:
    explicit QtPrinter(QPrinter& printer);

    int32_t DeviceCaps(DeviceValue value) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    DrawingSurface& Canvas() override;
    void SetPageTransform(const PageTransform& transform) override;

private:
    QPrinter& printer_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
};

// A QPrinter that writes an A4 portrait PDF at dotsPerInch, without margins,
// to path, with title as the document's title.
void SetUpPdfPrinter(QPrinter& printer, const QString& path, int dotsPerInch, const QString& title);
