// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the reader compares the titles of a header, for the header scan and
// the letters' titles. What each title maps is left to them.

#include <string_view>

#include "platform/core/Text.h"

// A title as it is compared: without its double quotes and the blanks (and
// no-break spaces) at its ends, in capitals, accented letters included, and
// È É Ê Ë written E.
Text TitleKey(std::string_view written);
