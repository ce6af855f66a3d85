#include "labels/window/CalibrationStore.h"

#include <memory>

#include <QString>

#include "labels/Calibration.h"
#include "platform/qt/SettingsFile.h"

namespace {

// A printer's name may hold any character, the slash and the backslash
// included, which the settings take for group separators: those and "%" are
// percent-encoded, and the settings file escapes the rest itself. An empty
// name, which would stand for every printer's group, is a lone "%", which no
// encoded name can be.
std::string Group(const std::string& printer) {
    std::string name;
    for (const char c : printer) {
        name += c == '%' ? "%25" : c == '/' ? "%2F" : c == '\\' ? "%5C" : std::string(1, c);
    }
    return "reglage/" + (name.empty() ? std::string("%") : name) + "/";
}

struct Key {
    const char* name;
    int32_t PrinterCalibration::*field;
    int32_t min;
    int32_t max;
};
constexpr Key kKeys[] = {
    {"decalage_x_mm", &PrinterCalibration::OffsetX, kOffsetMin, kOffsetMax},
    {"decalage_y_mm", &PrinterCalibration::OffsetY, kOffsetMin, kOffsetMax},
    {"echelle_x_pourcent", &PrinterCalibration::ScaleX, kScaleMin, kScaleMax},
    {"echelle_y_pourcent", &PrinterCalibration::ScaleY, kScaleMin, kScaleMax},
};

} // namespace

PrinterCalibration StoredCalibration(const std::string& printer) {
    const std::unique_ptr<KeptFile> settings = ReadSettingsFile();
    PrinterCalibration calibration;
    // A hand-edited value that does not read as a number gives the default,
    // one outside its range the nearest bound.
    for (const Key& key : kKeys) {
        bool ok = false;
        const double value =
            QString::fromStdString(settings->Value(Group(printer) + key.name).value_or(""))
                .toDouble(&ok);
        if (ok) {
            calibration.*key.field = TenthsWithin(value, calibration.*key.field, key.min, key.max);
        }
    }
    return calibration;
}

void StoreCalibration(const std::string& printer, const PrinterCalibration& calibration) {
    if (StoredCalibration(printer) == calibration) {
        return;
    }
    KeptEntries entries;
    if (!IsUncalibrated(calibration)) {
        for (const Key& key : kKeys) {
            entries[Group(printer) + key.name] =
                QString::number(calibration.*key.field / 10.0, 'f', 1).toStdString();
        }
    }
    ReadSettingsFile()->Keep(entries, {Group(printer)},
                             "Le réglage de l'imprimante « " + printer + " »");
}
