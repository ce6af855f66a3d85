#pragma once

// The numbers of every rule (the labels' layout, the calibration and the
// printable area): values named single precision are stored as float,
// every other intermediate is carried as Extended, the x87 extended format
// (64-bit mantissa, 15-bit exponent, each operation rounded to nearest even),
// and a real becomes an integer by rounding half to even. Where long double
// is that format (x86), it is long double; elsewhere (arm64, armhf, ppc64el,
// riscv64, s390x) an exact software implementation of the same format, so
// that every machine lays out the same labels to the bit. Build without
// fast-math, or these numbers change.

#include <cfloat>
#include <cmath>
#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && \
    !defined(PASTILLON_SOFT_EXTENDED)

using Extended = long double;

inline int32_t Round(Extended value) {
    return static_cast<int32_t>(std::nearbyintl(value));
}

#else

#include <boost/multiprecision/cpp_bin_float.hpp>

using Extended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

inline int32_t Round(const Extended& value) {
    // value - floor(value) is exact in this format for every value an int32
    // holds, so the tie is seen as it is.
    Extended whole = floor(value);
    const Extended rest = value - whole;
    if (rest > 0.5f || (rest == 0.5f && fmod(whole, 2) != 0)) {
        whole += 1;
    }
    return static_cast<int32_t>(whole);
}

#endif

// The quotient n / d as a constant of the format, the value a decimal literal
// such as 25.4L has on x86.
inline Extended Ratio(int32_t n, int32_t d) {
    return Extended(n) / d;
}

inline float Single(const Extended& value) {
#if FLT_EVAL_METHOD != 0
    // Where float arithmetic is carried wider (i686's x87), a store to memory
    // is what rounds to single precision.
    volatile float stored = static_cast<float>(value);
    return stored;
#else
    return static_cast<float>(value);
#endif
}

// Truncates toward zero, as C++ integer division does.
inline int32_t Div(int32_t a, int32_t b) {
    return a / b;
}
