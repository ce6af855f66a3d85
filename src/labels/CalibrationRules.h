#pragma once

// Printer calibration's rules: the ranges of the four values and the map of
// the page that carries them out on the printer's canvas. The page that lets
// a user measure them is CalibrationPage.h; storing the values of each
// printer is left to the window and the command line.

#include <cstdint>

#include "labels/PageGeometry.h"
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
