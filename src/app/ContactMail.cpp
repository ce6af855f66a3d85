// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactMail.h"

const char* const ContactAddress = PASTILLON_CONTACT_ADDRESS;

std::string ContactMailUri(std::string_view address) {
    std::string uri = "mailto:";
    uri += address;
    uri += "?subject=A propos de Pastillon";
    return uri;
}
