// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PrinterCalibration.h"

#include <gtest/gtest.h>

namespace {

struct DistanceCase {
    int32_t inForce;
    double labels;
    double crosses;
    std::optional<int32_t> scale;
};

class ScaleFrom : public testing::TestWithParam<DistanceCase> {};

TEST_P(ScaleFrom, TheTwoDistances) {
    const DistanceCase c = GetParam();
    EXPECT_EQ(ScaleFromDistances(c.inForce, c.labels, c.crosses), c.scale)
        << c.inForce << " " << c.labels << " / " << c.crosses;
}

INSTANTIATE_TEST_SUITE_P(
    Measures, ScaleFrom,
    testing::Values(DistanceCase{1000, 142.5, 142.5, 1000},
                    // The printer shrinks: 142.5 mm come out as 141.1, so 101.0 %.
                    DistanceCase{1000, 142.5, 141.1, 1010}, DistanceCase{1000, 249.3, 251.8, 990},
                    // A page printed already at 101 % that still falls short.
                    DistanceCase{1010, 142.5, 142.0, 1014},
                    // Halves go to the even tenth: 1000 x 2001 / 2000 is 1000.5 exactly.
                    DistanceCase{1000, 2001, 2000, 1000}, DistanceCase{1000, 2003, 2000, 1002},
                    // Outside the range it is not clamped: the caller says so.
                    DistanceCase{1000, 150, 100, 1500}, DistanceCase{1000, 0, 142.5, std::nullopt},
                    DistanceCase{1000, 142.5, 0, std::nullopt},
                    DistanceCase{1000, -3, 142.5, std::nullopt},
                    DistanceCase{1000, 142.5, 1e-300, std::nullopt}));

} // namespace
