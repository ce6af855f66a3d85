// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/CalibrationStore.h"

#include "labels/KeptCalibration.h"
#include "platform/qt/SettingsFile.h"

PrinterCalibration StoredCalibration(const std::string& printer) {
    return ReadKeptCalibration(*ReadSettingsFile(), printer);
}

void StoreCalibration(const std::string& printer, const PrinterCalibration& calibration) {
    // Read again at each write, so that a file damaged since the start is
    // not written over.
    const std::unique_ptr<KeptFile> kept = ReadSettingsFile();
    WriteKeptCalibration(*kept, printer, calibration);
}
