/*
 * Reads and writes one printer's calibration through a SettingsFileValues made for the call, so
 * nothing is held between calls.
 */
#include "labels/window/CalibrationStore.h"

#include "labels/KeptCalibration.h"
#include "platform/qt/SettingsFile.h"

PrinterCalibration StoredCalibration(const std::string& printer) {
    return ReadKeptCalibration(SettingsFileValues(), printer);
}

void StoreCalibration(const std::string& printer, const PrinterCalibration& calibration) {
    SettingsFileValues kept;
    WriteKeptCalibration(kept, printer, calibration);
}
