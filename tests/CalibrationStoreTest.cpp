#include "labels/window/CalibrationStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

namespace {

// Names that the settings file could take for groups or escapes each keep
// their own values, and a printer without values reads as uncalibrated.
TEST(CalibrationStore, EachPrinterNameKeepsItsOwnValues) {
    const std::string names[] = {
        "Bureau", "Bureau/1er", "Bureau\\1er", "Bureau%2F1er", "Imprimer dans un fichier (PDF)",
        ""};
    // Every name is stored before one is read, so two names sharing a key would show up as the
    // later value in the earlier name. The first field, 1 to 6, tells the names apart.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        StoreCalibration(names[i], {static_cast<int32_t>(i) + 1, -3, 1000, 1001});
    }
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(StoredCalibration(names[i]),
                  (PrinterCalibration{static_cast<int32_t>(i) + 1, -3, 1000, 1001}))
            << names[i];
        StoreCalibration(names[i], {});
    }
    EXPECT_EQ(StoredCalibration("Bureau"), PrinterCalibration{});
    EXPECT_EQ(StoredCalibration("Jamais vue"), PrinterCalibration{});
}

// How a hand-edited value reads is the core's (KeptCalibrationTest); read
// through the settings file, it reads the same.
TEST(CalibrationStore, AHandEditedValueOutsideItsRangeGoesToTheNearestBound) {
    {
        // The block ends this object's life before the read below, because the QSettings
        // destructor writes out pending changes.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("Pastillon"), QStringLiteral("Pastillon"));
        settings.setValue(QStringLiteral("reglage/Atelier/decalage_x_mm"), QStringLiteral("25"));
        settings.setValue(QStringLiteral("reglage/Atelier/echelle_y_pourcent"),
                          QStringLiteral("90.04"));
        settings.setValue(QStringLiteral("reglage/Atelier/decalage_y_mm"), QStringLiteral("x"));
    }
    // Millimetres and percents are held in tenths: 25 mm is 250, cut to 100, and 90.04 % is about
    // 900, raised to 980. The unreadable "x" gives 0, and the x scale, not written here, gives
    // 1000.
    EXPECT_EQ(StoredCalibration("Atelier"), (PrinterCalibration{100, 0, 1000, 980}));
    StoreCalibration("Atelier", {});
}

} // namespace
