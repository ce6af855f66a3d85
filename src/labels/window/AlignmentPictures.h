// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures of the three alignments of the label lines, 28 x 26 pixels:
// a white page framed in pure green (which a speed button leaves
// transparent) with six text lines, long and short by turns, each a black
// line over a light-grey shadow, set flush left, centred or flush right.

#include <cstdint>

#include <QImage>

// alignment: 0 left, 1 centred, 2 right.
QImage AlignmentPicture(int32_t alignment);
