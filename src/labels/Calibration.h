#pragma once

// Printer calibration: the ranges of the four values, the map of the page
// that carries them out on the printer's canvas, and the calibration page
// that lets a user measure them against a label sheet. Storing the values of
// each printer and the dialog that sets them are left to the window and the
// command line.

#include <cstdint>
#include <string>

#include "labels/LabelLayout.h"
#include "labels/PrintJob.h"
#include "platform/core/Printer.h"
#include "platform/core/PrinterCalibration.h"

// A printer that prints as it is told.
inline bool IsUncalibrated(const PrinterCalibration& calibration) {
    return calibration == PrinterCalibration{};
}

// Each value brought into its range.
PrinterCalibration ClampedCalibration(const PrinterCalibration& calibration);

// A value kept in units (millimetres, percents) as tenths within min and
// max: rounded half to even, the nearest bound when it lies outside, and
// fallback when it is no number (nan, an infinity).
int32_t TenthsWithin(double units, int32_t fallback, int32_t min, int32_t max);

// The map of the canvas (origin at the printable area's corner, values's
// physical offsets from the paper's) that prints a point of the paper at x mm
// at x * scale + offset mm.
PageTransform CalibrationTransform(const PrinterCalibration& calibration,
                                   const PrintWorkingValues& values);

// What the calibration page tells the user, in French.
extern const char* const kCalibrationInstructions;

// Draws the calibration page of layout: every label's outline, a cross at
// the centre of the first and of the last label, millimetre scales along the
// top and left edges, and the instructions.
void DrawCalibrationPage(DrawingSurface& surface, const PrintWorkingValues& values,
                         const LabelLayoutRecord& layout);

// Prints the calibration page as a one-page document through calibration
// (PrintDocument); false, printing nothing, when a job is already being
// printed.
bool PrintCalibrationPage(Printer& printer, const LabelLayoutRecord& layout,
                          const PrinterCalibration& calibration);
