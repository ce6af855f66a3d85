// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactMail.h"

#include <gtest/gtest.h>
#include <string>

TEST(ContactMailTest, UriIsTheAddressBetweenMailtoAndTheSubjectWithBlanksAsTheyStand) {
    EXPECT_EQ(ContactMailUri("auteur@example.org"),
              "mailto:auteur@example.org?subject=A propos de Pastillon");
    // Built from the constant itself, so the check holds for whatever address it contains, while
    // the one above fixes the exact form with a literal.
    EXPECT_EQ(ContactMailUri(ContactAddress),
              "mailto:" + std::string(ContactAddress) + "?subject=A propos de Pastillon");
}
