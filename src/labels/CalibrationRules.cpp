#include "labels/CalibrationRules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

PrinterCalibration ClampedCalibration(const PrinterCalibration& c) {
    return {std::clamp(c.OffsetX, kOffsetMin, kOffsetMax),
            std::clamp(c.OffsetY, kOffsetMin, kOffsetMax),
            std::clamp(c.ScaleX, kScaleMin, kScaleMax), std::clamp(c.ScaleY, kScaleMin, kScaleMax)};
}

int32_t TenthsWithin(double units, int32_t fallback, int32_t min, int32_t max) {
    if (!std::isfinite(units)) {
        return fallback;
    }
    // Bounded before it becomes an integer, so that no value overflows.
    const double tenths =
        std::clamp(units * 10, static_cast<double>(min), static_cast<double>(max));
    return static_cast<int32_t>(std::nearbyint(tenths));
}

PageTransform CalibrationTransform(const PrinterCalibration& calibration,
                                   const PrintWorkingValues& values) {
    // A canvas point d lies at d + offset dots from the paper's corner; it is
    // to be printed at (d + offset) * scale + shift dots from that corner,
    // that is at d * scale + offset * (scale - 1) + shift on the canvas.
    const Extended scaleX = Extended(calibration.ScaleX) / 1000;
    const Extended scaleY = Extended(calibration.ScaleY) / 1000;
    PageTransform t;
    t.ScaleX = static_cast<double>(scaleX);
    t.ScaleY = static_cast<double>(scaleY);
    t.DX = static_cast<double>(values.OffsetX * (scaleX - 1) +
                               Extended(calibration.OffsetX) / 10 * values.DotsPerMmX);
    t.DY = static_cast<double>(values.OffsetY * (scaleY - 1) +
                               Extended(calibration.OffsetY) / 10 * values.DotsPerMmY);
    return t;
}
