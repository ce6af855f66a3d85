#pragma once

// The calibration of each printer, kept with the rest of the set-up under the
// printer's name, so that it holds for later jobs and later runs: reading it
// back and keeping it anew. A printer never calibrated has no entries and
// reads as uncalibrated. When to keep it is the callers'.

#include <optional>
#include <string>

#include "platform/core/KeptValues.h"
#include "platform/core/PrinterCalibration.h"

// The calibration kept for printer. A value that does not read as a number
// gives the default, one outside its range the nearest bound.
PrinterCalibration ReadKeptCalibration(const KeptValues& kept, const std::string& printer);

// What keeping calibration for printer writes: its four entries, or for an
// uncalibrated one the forgetting of them.
KeptChange KeptCalibrationChange(const std::string& printer, const PrinterCalibration& calibration);

// Keeps calibration for printer, writing nothing when it reads back the
// same already. Throws UserError, naming the printer, when it cannot be kept.
void WriteKeptCalibration(KeptValues& kept, const std::string& printer,
                          const PrinterCalibration& calibration);

// The number a kept value reads as: a decimal number, blanks and controls
// around it and a sign allowed, nan and the infinities included; nothing for any other text.
std::optional<double> KeptNumber(const std::string& text);
