#include "labels/window/CalibrationStore.h"

#include <memory>

#include <QSettings>

#include "labels/Calibration.h"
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
};
constexpr Key kKeys[] = {
    {"decalage_x_mm", &PrinterCalibration::OffsetX},
    {"decalage_y_mm", &PrinterCalibration::OffsetY},
    {"echelle_x_pourcent", &PrinterCalibration::ScaleX},
    {"echelle_y_pourcent", &PrinterCalibration::ScaleY},
};

} // namespace

PrinterCalibration StoredCalibration(const std::string& printer) {
    const std::unique_ptr<QSettings> owned = OpenSettingsFile();
    QSettings& settings = *owned;
    settings.beginGroup(Group(printer));
    PrinterCalibration calibration;
    for (const Key& key : kKeys) {
        bool ok = false;
        const double value = settings.value(QString::fromLatin1(key.name)).toString().toDouble(&ok);
        if (ok) {
            calibration.*key.field = static_cast<int32_t>(qRound(value * 10));
        }
    }
    // A hand-edited value outside its range goes to the nearest bound.
    return ClampedCalibration(calibration);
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
