#pragma once

// The calibration of each printer in the user's settings file: the kept
// calibration of the labels core (KeptCalibration.h) read from and written
// to that file, for the windows that have no kept values of their own.

#include <string>

#include "platform/core/PrinterCalibration.h"

PrinterCalibration StoredCalibration(const std::string& printer);

// Keeps calibration for printer; an uncalibrated one removes its entry.
// Throws UserError when the settings cannot be written.
void StoreCalibration(const std::string& printer, const PrinterCalibration& calibration);
