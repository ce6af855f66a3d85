// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/PostalNorm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the postal norm from single lines up to what the user reads: first the rewriting of a
// town line, a street line and a whole label, then the faults found in a label, then the message
// that gathers them. Most checks run through a table of inputs and expected results, and a failure
// prints the case it came from. Label texts are written as Windows-1252 bytes, while the expected
// faults and messages are UTF-8.
TEST(NormTownLine, CapitalsWithoutAccentsHyphensOrApostrophes) {
    const struct {
        Text written, routing;
    } cases[] = {
        {"59650 Villeneuve-d'Ascq", "59650 VILLENEUVE D ASCQ"},
        {"91250 Saint-Germain-l\xE8s-Corbeil", "91250 SAINT GERMAIN LES CORBEIL"}, // SAINT whole
        {"02190 L\x92\xC9pine", "02190 L EPINE"}, // typographic apostrophe, É
        {" 75013   paris ", "75013 PARIS"},       // blanks
        {"51700 \x8C"
         "uilly",
         "51700 OEUILLY"},        // Œ as two letters
        {"Belgique", "BELGIQUE"}, // a country line too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormTownLine(c.written), c.routing) << c.written;
    }
}

// Punctuation acts as a blank, runs of blanks shrink to one and none is left at the end:
// "l'\xC9glise." becomes "l \xC9glise", and the lone hyphen after 12 leaves a single blank.
TEST(WithoutPunctuation, KeepsLettersWithTheirAccentsAndDigits) {
    EXPECT_EQ(WithoutPunctuation("18, rue du Disque"), "18 rue du Disque");
    EXPECT_EQ(WithoutPunctuation("3 bis, av. de l'\xC9glise."), "3 bis av de l \xC9glise");
    EXPECT_EQ(WithoutPunctuation("n\xB0 12 - \xAB Les Pins \xBB"), "n 12 Les Pins");
}

// The address line that begins with a number is the street. It and the lines after it lose their
// punctuation, while the name and the lines before it keep theirs.
TEST(NormTexts, FromTheStreetOnWithoutPunctuationTheTownToTheNorm) {
    // A hex escape takes in every hex digit that follows, so the literal is closed after \xE9
    // where the next letter is an e.
    const struct {
        const char* what;
        LabelLines written, norm;
    } cases[] = {
        {"one line",
         {"DUPONT Jean", "18, rue du Disque", "59650 Villeneuve-d'Ascq"},
         {"DUPONT Jean", "18 rue du Disque", "59650 VILLENEUVE D ASCQ"}},
        {"the delivery point keeps its punctuation",
         {"M. DUPONT", "B\xE2t. C, esc. 4\n18, rue du Disque", "75013 Paris"},
         {"M. DUPONT", "B\xE2t. C, esc. 4\n18 rue du Disque", "75013 PARIS"}},
        {"a street after two lines, a locality after it",
         {"A",
          "Appt. 12\nR\xE9sidence \xAB Les Pins \xBB\n3, all\xE9"
          "e X\nLieu-dit Le Bourg",
          "01000 Bourg"},
         {"A",
          "Appt. 12\nR\xE9sidence \xAB Les Pins \xBB\n3 all\xE9"
          "e X\nLieu dit Le Bourg",
          "01000 BOURG"}},
        {"no line begins with a number: the last is the street",
         {"A", "Ferme du Ch\xEAne\nLieu-dit Les Granges", "36000 Ch\xE2teauroux"},
         {"A", "Ferme du Ch\xEAne\nLieu dit Les Granges", "36000 CHATEAUROUX"}},
        {"an address of line breaks only", {"A", "\n \n", "01000 Bourg"}, {"A", "", "01000 BOURG"}},
        {"abroad",
         {"A", "27, av. Louise", "1050 Bruxelles\nBELGIQUE"},
         {"A", "27 av Louise", "1050 BRUXELLES\nBELGIQUE"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormTexts(c.written), c.norm) << c.what;
    }
}

// Limits are tried on both sides. Lines are counted over the whole label: a name, four address
// lines and a town make six, and a country under the town makes seven, which is allowed abroad.
TEST(NormFaults, EachRuleBrokenIsNamed) {
    // Parentheses matter: braces would make a string of two characters instead of 38 letters.
    const std::string street38(38, 'a');
    // Five digits, a blank and 32 letters fill exactly 38 characters, so one more letter breaks
    // the line limit and the town limit together, and both faults are expected, the line's first.
    const std::string town32(32, 'B');
    const struct {
        const char* what;
        LabelLines texts;
        std::vector<std::string> faults;
    } cases[] = {
        {"a label to the norm", {"DUPONT Jean", street38, "59000 " + town32}, {}},
        {"39 characters",
         {"DUPONT Jean", street38 + "a", "59000 LILLE"},
         {"ligne 2 de 39 caractères (38 au plus)"}},
        {"six lines", {"A", "1\n2\n3\n4", "59000 LILLE"}, {}},
        {"seven lines in France", {"A", "1\n2\n3\n4\n5", "59000 LILLE"}, {"7 lignes (6 au plus)"}},
        {"seven lines abroad", {"A", "1\n2\n3\n4", "1050 BRUXELLES\nBELGIQUE"}, {}},
        {"eight lines abroad",
         {"A", "1\n2\n3\n4\n5", "1050 BRUXELLES\nBELGIQUE"},
         {"8 lignes (7 au plus avec le pays)"}},
        {"a postcode of four digits",
         {"A", "1 rue", "5900 LILLE"},
         {"code postal « 5900 » qui n'a pas cinq chiffres"}},
        {"a postcode with a letter",
         {"A", "1 rue", "2A004 AJACCIO"},
         {"code postal « 2A004 » qui n'a pas cinq chiffres"}},
        {"no postcode", {"A", "1 rue", " LILLE"}, {"sans code postal"}},
        {"nothing on line 3", {"A", "1 rue", " "}, {"sans code postal"}},
        {"a town of 33 characters",
         {"A", "1 rue", "59000 " + town32 + "C"},
         {"ligne 3 de 39 caractères (38 au plus)", "nom de commune de 33 caractères (32 au plus)"}},
        {"abroad, its postcode is its own", {"A", "1 rue", "1050 BRUXELLES\nBELGIQUE"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormFaults(c.texts, LineSettings{}), c.faults) << c.what;
    }
    // The lines not printed are not counted.
    LineSettings withoutAddress;
    withoutAddress.ShowLine2 = false;
    // Printed, this address would break two rules, with a line of 50 characters and seven lines in
    // all; without it only the name and the town count.
    EXPECT_TRUE(
        NormFaults({"A", std::string(50, 'a') + "\n2\n3\n4\n5", "59000 LILLE"}, withoutAddress)
            .empty());
}

TEST(NormFaultsMessage, NamesEachLabelWithWhatItBreaks) {
    // No faulty label means no message at all rather than an empty one.
    EXPECT_EQ(NormFaultsMessage({}), std::nullopt);
    EXPECT_EQ(NormFaultsMessage({{0, "DUPONT Jean", {"7 lignes (6 au plus)"}}}),
              "1 étiquette ne suit pas la norme postale :\n– DUPONT Jean : 7 lignes (6 au plus)");
    std::vector<NormFaultyLabel> many;
    // Twelve labels go past what the message lists: N0 to N9 are named and the other two only
    // counted.
    for (int i = 0; i < 12; ++i) {
        many.push_back({i, "N" + std::to_string(i), {"a", "b"}});
    }
    // The dereference relies on the list not being empty.
    const std::string message = *NormFaultsMessage(many);
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "12 étiquettes ne suivent pas la norme postale :");
    // The faults of one label are joined by a comma, and the count of the rest follows the tenth
    // label directly.
    EXPECT_NE(message.find("\n– N9 : a, b\net 2 autres étiquettes."), std::string::npos);
}

} // namespace
