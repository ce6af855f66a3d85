#pragma once

// The calibration page, which lets a user measure a printer's calibration
// (CalibrationRules.h) against a label sheet: its drawing and its printing.
// Storing the values of each printer and the dialog that sets them are left
// to the window and the command line.

#include "labels/LabelLayout.h"
#include "labels/PageGeometry.h"
#include "platform/core/DrawingSurface.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"

// What the calibration page tells the user, in French.
extern const char* const kCalibrationInstructions;

// Draws the calibration page of layout: every label's outline, a cross at
// the centre of the first and of the last label, millimetre scales along the
// top and left edges, and the instructions.
void DrawCalibrationPage(DrawingSurface& surface, const PrintWorkingValues& values,
                         const LabelLayoutRecord& layout);

// Prints the calibration page as a one-page document through calibration
// (PrintDocument).
void PrintCalibrationPage(Printer& printer, const LabelLayoutRecord& layout,
                          const PrinterCalibration& calibration);
