/*
 * Checks the mailto link built for a sample address and for ContactAddress, including its fixed
 * subject with unencoded blanks.
 */
#include "app/ContactMail.h"

#include <gtest/gtest.h>
#include <string>

TEST(ContactMailTest, UriIsTheAddressBetweenMailtoAndTheSubjectWithBlanksAsTheyStand) {
    EXPECT_EQ(ContactMailUri("auteur@example.org"),
              "mailto:auteur@example.org?subject=A propos de Pastillon");
    EXPECT_EQ(ContactMailUri(ContactAddress),
              "mailto:" + std::string(ContactAddress) + "?subject=A propos de Pastillon");
}
