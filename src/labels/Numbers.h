#pragma once

// The label numbers: values named single precision are stored as float,
// every other intermediate is carried as long double (x87 extended), and a
// real becomes an integer by rounding half to even in the default rounding
// mode. Build without fast-math, or these numbers change.

#include <cmath>
#include <cstdint>
#include <limits>

// The extended intermediates need the x87 64-bit mantissa: with a shorter long
// double, values that fall on a half round the other way.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be x87 extended precision (64-bit mantissa)");

inline int32_t Round(long double value) {
    return static_cast<int32_t>(std::nearbyintl(value));
}

inline float Single(long double value) {
    return static_cast<float>(value);
}

// Truncates toward zero, as C++ integer division does.
inline int32_t Div(int32_t a, int32_t b) {
    return a / b;
}
