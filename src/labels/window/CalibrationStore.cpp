#include "labels/window/CalibrationStore.h"

#include <memory>

#include <QSettings>

#include "labels/CalibrationRules.h"
#include "platform/qt/SettingsFile.h"

namespace {

// A printer's name may hold any character, the slash and the backslash
// included, which the settings take for group separators: those and "%" are
// percent-encoded, and the settings file escapes the rest itself. An empty
// name, which would stand for every printer's group, is a lone "%", which no
// encoded name can be.
QString Group(const std::string& printer) {
    QString name = QString::fromStdString(printer);
    name.replace(u'%', QStringLiteral("%25"))
        .replace(u'/', QStringLiteral("%2F"))
        .replace(u'\\', QStringLiteral("%5C"));
    return QStringLiteral("reglage/") + (name.isEmpty() ? QStringLiteral("%") : name);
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
    const std::unique_ptr<QSettings> owned = OpenSettingsFile();
    QSettings& settings = *owned;
    settings.beginGroup(Group(printer));
    PrinterCalibration calibration;
    // A hand-edited value that does not read as a number gives the default,
    // one outside its range the nearest bound.
    for (const Key& key : kKeys) {
        bool ok = false;
        const double value = settings.value(QString::fromLatin1(key.name)).toString().toDouble(&ok);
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
    const std::unique_ptr<QSettings> owned = OpenSettingsFile();
    QSettings& settings = *owned;
    settings.remove(Group(printer));
    if (!IsUncalibrated(calibration)) {
        settings.beginGroup(Group(printer));
        for (const Key& key : kKeys) {
            settings.setValue(QString::fromLatin1(key.name),
                              QString::number(calibration.*key.field / 10.0, 'f', 1));
        }
        settings.endGroup();
    }
    WriteSettingsFile(settings, "Le réglage de l'imprimante « " + printer + " »");
}
