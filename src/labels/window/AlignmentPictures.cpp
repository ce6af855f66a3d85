// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/AlignmentPictures.h"

namespace {

constexpr int kWidth = 28;
constexpr int kHeight = 26;
constexpr int kLineCount = 6;
constexpr int kFirstLineTop = 5;
// Text, shadow and a blank row make up each step: the last text row is 5 + 5 * 3 = 20 and its
// shadow 21, clear of the frame on row 25.
constexpr int kLineStep = 3;
constexpr int kTextLeft = 4;
constexpr int kTextRight = 22; // last column a long line covers
constexpr int kShortLength = 11;

// Both ends are included: 4 to 22 sets 19 pixels.
void DrawRow(QImage& picture, int y, int left, int right, QRgb colour) {
    for (int x = left; x <= right; ++x) {
        picture.setPixel(x, y, colour);
    }
}

} // namespace

QImage AlignmentPicture(int32_t alignment) {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QRgb green = qRgb(0, 255, 0);
    DrawRow(picture, 0, 0, kWidth - 1, green);
    DrawRow(picture, kHeight - 1, 0, kWidth - 1, green);
    for (int y = 0; y < kHeight; ++y) {
        picture.setPixel(0, y, green);
        picture.setPixel(kWidth - 1, y, green);
    }
    const int fullLength = kTextRight - kTextLeft + 1;
    for (int line = 0; line < kLineCount; ++line) {
        const int length = line % 2 == 0 ? fullLength : kShortLength;
        // An alignment other than 1 or 2 is drawn flush left. Long lines start at column 4
        // whatever the alignment; a short one starts at 4 + (19 - 11) / 2 = 8 when centred and at
        // 22 + 1 - 11 = 12 when flush right.
        int left = kTextLeft;
        if (alignment == 1) {
            left = kTextLeft + (fullLength - length) / 2;
        } else if (alignment == 2) {
            left = kTextRight + 1 - length;
        }
        const int y = kFirstLineTop + line * kLineStep;
        // The shadow falls one pixel below and to the right of the text.
        DrawRow(picture, y + 1, left + 1, left + length, qRgb(192, 192, 192));
        DrawRow(picture, y, left, left + length - 1, qRgb(0, 0, 0));
    }
    return picture;
}
