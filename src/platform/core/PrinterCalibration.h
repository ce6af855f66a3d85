#pragma once

// A printer's correction of where it puts things on paper, as the user
// measured it: a point at (x, y) millimetres from the paper's top-left
// corner is printed at (x * scale x + offset x, y * scale y + offset y).
// Whole tenths, so that a value typed, stored and read back is the same
// number: of a millimetre for the offsets, of a percent for the scales. What
// the print job does with it is the labels core's.

#include <cstdint>
#include <optional>
#include <string>

struct PrinterCalibration {
    int32_t OffsetX = 0; // tenths of a millimetre
    int32_t OffsetY = 0;
    int32_t ScaleX = 1000; // tenths of a percent
    int32_t ScaleY = 1000;
    bool operator==(const PrinterCalibration&) const = default;
};

// The ranges, in tenths: -10.0 to +10.0 mm, 98.0 to 102.0 %.
constexpr int32_t kOffsetMin = -100;
constexpr int32_t kOffsetMax = 100;
constexpr int32_t kScaleMin = 980;
constexpr int32_t kScaleMax = 1020;

// The scale, in tenths of a percent, that brings the two crosses of a
// calibration page printed at scaleInForce onto the centres of the two
// labels they mark: scaleInForce x betweenLabels / betweenCrosses, the
// distances measured along the same edge, the one on the sheet of labels and
// the other on the page, in the same unit; rounded half to even and not
// brought into range. Nothing when a distance is not above 0.
std::optional<int32_t> ScaleFromDistances(int32_t scaleInForce, double betweenLabels,
                                          double betweenCrosses);

// Tenths as a decimal number with one decimal, "-1.5", "100.0".
std::string TenthsText(int32_t tenths);
