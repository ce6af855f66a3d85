// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels whose text would fall where the printer cannot print: outside
// the printable area of its page, once the printer's calibration has moved
// and stretched the page. Found on a measuring surface before the job
// starts; asking the user what to do is left to the callers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/LabelJob.h"
#include "labels/LabelLayout.h"
#include "labels/LabelRule.h"
#include "labels/PageGeometry.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"

// The part of the paper a printer prints on, in mm from the paper's top-left
// corner.
struct PrintableArea {
    double Left = 0;
    double Top = 0;
    double Right = kSheetWidthMm;
    double Bottom = kSheetHeightMm;
};

// Where a point of the canvas, x and y dots from the printable area's
// corner (values's offsets from the paper's), is printed through transform:
// millimetres from the paper's top-left corner.
struct PaperPoint {
    double X = 0;
    double Y = 0;
};
PaperPoint PrintedOnPaper(const PageTransform& transform, const PrintWorkingValues& values,
                          int32_t x, int32_t y);

struct LabelOutsideArea {
    int32_t Page = 0;
    int32_t Position = 0;
    Text Name;               // its first line
    std::vector<bool> Lines; // the lines that leave the area, as LaidOutTexts
    bool operator==(const LabelOutsideArea&) const = default;
};

// The labels of job with a line drawn outside area, in job order. values
// are the printer's (its resolution and offsets). At the resolution the job
// was measured at, its lines keep the sizes it fitted; at another, they are
// fitted anew on measuring, a surface of that resolution.
std::vector<LabelOutsideArea> FindLabelsOutsideArea(const LabelJob& job,
                                                    const PrintWorkingValues& values,
                                                    const PrinterCalibration& calibration,
                                                    const PrintableArea& area,
                                                    DrawingSurface& measuring);

// "2 étiquettes ont du texte là où l'imprimante n'imprime pas ..." naming at
// most ten of them by name, sheet and label, and the area's margins; UTF-8.
// Nothing when there are none.
std::optional<std::string> OutsideAreaMessage(const std::vector<LabelOutsideArea>& labels,
                                              const PrintableArea& area);
