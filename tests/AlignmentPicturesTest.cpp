// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/AlignmentPictures.h"

#include <gtest/gtest.h>

namespace {

// Checks the pictures drawn for alignments 0, 1 and 2 pixel by pixel: first the frame and the
// page, then the lengths and shadows of the text lines, then where those lines sit. The last two
// tests share TextRows, which reduces a picture to the black span of each row. Colours are
// compared exactly, so a blended shade counts as neither text nor frame.
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// The first and last black column of each picture row that holds text.
std::vector<std::pair<int, int>> TextRows(const QImage& picture) {
    // Rows without black are left out, so an index is a text line's number, not its y. Gaps
    // between words don't matter: black at 5 to 9 and 12 to 20 gives (5, 20).
    std::vector<std::pair<int, int>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == kBlack) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0) {
            rows.emplace_back(first, last);
        }
    }
    return rows;
}

TEST(AlignmentPictures, AWhitePageFramedInPureGreen) {
    for (int32_t alignment : {0, 1, 2}) {
        const QImage picture = AlignmentPicture(alignment);
        // Stops the test on a wrong size, before the fixed coordinates below are read.
        ASSERT_EQ(picture.size(), QSize(28, 26));
        for (int x = 0; x < 28; ++x) {
            EXPECT_EQ(picture.pixel(x, 0), kGreen);
            EXPECT_EQ(picture.pixel(x, 25), kGreen);
        }
        for (int y = 0; y < 26; ++y) {
            EXPECT_EQ(picture.pixel(0, y), kGreen);
            EXPECT_EQ(picture.pixel(27, y), kGreen);
        }
        // Counts green in the interior only, columns 1 to 26 and rows 1 to 24.
        int green = 0;
        for (int y = 1; y < 25; ++y) {
            for (int x = 1; x < 27; ++x) {
                green += picture.pixel(x, y) == kGreen ? 1 : 0;
            }
        }
        EXPECT_EQ(green, 0) << "no green inside, or it would show through";
        EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    }
}

TEST(AlignmentPictures, SixLinesLongAndShortByTurnsWithShadows) {
    for (int32_t alignment : {0, 1, 2}) {
        const QImage picture = AlignmentPicture(alignment);
        const auto rows = TextRows(picture);
        ASSERT_EQ(rows.size(), 6u);
        for (size_t i = 0; i + 1 < rows.size(); i += 2) {
            EXPECT_GT(rows[i].second - rows[i].first, rows[i + 1].second - rows[i + 1].first + 4);
        }
        int grey = 0;
        for (int y = 0; y < 26; ++y) {
            for (int x = 0; x < 28; ++x) {
                grey += picture.pixel(x, y) == qRgb(192, 192, 192) ? 1 : 0;
            }
        }
        EXPECT_GT(grey, 60);
    }
}

TEST(AlignmentPictures, ShortLinesSitLeftCentredOrRight) {
    const auto left = TextRows(AlignmentPicture(0));
    const auto centred = TextRows(AlignmentPicture(1));
    const auto right = TextRows(AlignmentPicture(2));
    const auto longLine = left[0];
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(left[i].first, longLine.first);
        EXPECT_EQ(right[i].second, longLine.second);
        // An odd remainder cannot be halved: 7 free columns split into 3 and 4, hence the
        // tolerance of 1.
        EXPECT_NEAR(centred[i].first - longLine.first, longLine.second - centred[i].second, 1);
    }
    // A short line as wide as the long one would pass the check above with 0 on both sides, so it
    // must be clear of both edges.
    EXPECT_GT(centred[1].first, longLine.first);
    EXPECT_LT(centred[1].second, longLine.second);
}

} // namespace
