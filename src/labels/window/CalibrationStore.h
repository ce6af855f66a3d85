#pragma once

// The calibration of each printer, kept in the user's settings (the user's
// configuration folder) under the printer's name, so that it holds for later
// jobs and later runs. A printer never calibrated has no entry and reads as
// uncalibrated. What the values do is the labels core's.

#include <string>

#include "platform/core/PrinterCalibration.h"

PrinterCalibration StoredCalibration(const std::string& printer);

// Keeps calibration for printer; an uncalibrated one removes its entry.
// Throws UserError when the settings cannot be written.
void StoreCalibration(const std::string& printer, const PrinterCalibration& calibration);
