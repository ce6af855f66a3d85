/*
 * Works out a corrected printing scale from two measured distances, refusing unusable input.
 */
#include "platform/core/PrinterCalibration.h"

#include <cmath>

std::optional<int32_t> ScaleFromDistances(int32_t scaleInForce, double betweenLabels,
                                          double betweenCrosses) {
    // Negated comparisons, so that a NaN distance is refused too.
    if (!(betweenLabels > 0) || !(betweenCrosses > 0)) {
        return std::nullopt;
    }
    const long double scale = static_cast<long double>(scaleInForce) * betweenLabels /
                              static_cast<long double>(betweenCrosses);
    // Bounds the value before the cast to int32_t.
    if (!(std::fabs(scale) < 1e9L)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(std::nearbyintl(scale));
}
