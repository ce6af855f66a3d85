// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printer as the print job drives it. Every operation may throw IoError.

#include <cstdint>

#include "platform/core/DrawingSurface.h"

enum class DeviceValue {
    PhysicalOffsetX, // dots from the paper's left edge to the printable area
    PhysicalOffsetY, // dots from the paper's top edge to the printable area
    LogPixelsX,      // dots per inch across
    LogPixelsY,      // dots per inch down
};

// A map of the canvas onto itself: what is drawn at (x, y) dots lands at
// (x * ScaleX + DX, y * ScaleY + DY) dots.
struct PageTransform {
    double ScaleX = 1;
    double ScaleY = 1;
    double DX = 0;
    double DY = 0;
    bool operator==(const PageTransform&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;

    // Readable before the document begins.
    virtual int32_t DeviceCaps(DeviceValue value) = 0;

    // Opens the document and its first page.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    // Ends the last page and hands the document over.
    virtual void EndDoc() = 0;
    // Drops the open document: nothing of it is handed over.
    virtual void Abort() = 0;

    // The current page, in dots, origin at the printable area's corner.
    virtual DrawingSurface& Canvas() = 0;

    // Everything drawn from now until the document ends, on this page and
    // the next, goes through transform. Called after BeginDoc.
    virtual void SetPageTransform(const PageTransform& transform) = 0;
};
