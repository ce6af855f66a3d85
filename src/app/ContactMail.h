// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The address that the about window's link writes to, and the mail link
// built from it. The address is a setting of the build
// (PASTILLON_CONTACT_ADDRESS).

#include <string>
#include <string_view>

extern const char* const ContactAddress;

// "mailto:" + address + "?subject=A propos de Pastillon", blanks as they
// stand: the desktop's mail handler receives this text unchanged.
std::string ContactMailUri(std::string_view address);
