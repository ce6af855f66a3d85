/*
 * Works out a new scale from the one in force and two measured distances, and writes a count of
 * tenths as a decimal text.
 */
#include "platform/core/PrinterCalibration.h"

#include "platform/core/Numbers.h"

std::optional<int32_t> ScaleFromDistances(int32_t scaleInForce, double betweenLabels,
                                          double betweenCrosses) {
    // Written as negations so that a NaN, which fails every comparison, is refused too.
    if (!(betweenLabels > 0) || !(betweenCrosses > 0)) {
        return std::nullopt;
    }
    const Extended scale =
        Extended(scaleInForce) * Extended(betweenLabels) / Extended(betweenCrosses);
    // Keeps the result within 32 bits before Round converts it.
    if (!(scale < 1000000000 && scale > -1000000000)) {
        return std::nullopt;
    }
    return Round(scale);
}

std::string TenthsText(int32_t tenths) {
    // Widened before the sign is turned, as the lowest int32_t has no positive counterpart. The
    // sign is written apart, or -5 would lose it in the division: it gives "-0.5".
    const int64_t magnitude = tenths < 0 ? -static_cast<int64_t>(tenths) : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}
