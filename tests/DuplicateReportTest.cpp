// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/DuplicateReport.h"

#include <gtest/gtest.h>

namespace {

// The words kept for each side are as short as the difference allows: the street alone when
// postcode and town agree, the full address when the town differs too, and nothing on either side
// when the two addresses differ only in case, spaces or commas. An empty dropped address leaves
// its own side blank but still gives the kept one in full.
TEST(DescribeDuplicate, NamesBothAddressesOnlyWhenTheyDiffer) {
    const PostalAddress kept{"18 rue du Disque", "75013", "PARIS"};
    const struct {
        PostalAddress dropped;
        Text droppedWords, keptWords;
    } cases[] = {
        {{"5 place Foch", "75013", "PARIS"}, "5 place Foch", "18 rue du Disque"},
        {{"18, RUE DU  disque", "75 013", "Paris"}, "", ""}, // written another way only
        {{"18 rue du Disque", "69003", "LYON"},
         "18 rue du Disque, 69003 LYON",
         "18 rue du Disque, 75013 PARIS"},
        {{"", "", ""}, "", "18 rue du Disque, 75013 PARIS"},
    };
    for (const auto& c : cases) {
        const DroppedDuplicate d = DescribeDuplicate("VARNIER Christiane", c.dropped, kept);
        EXPECT_EQ(d, (DroppedDuplicate{"VARNIER Christiane", c.droppedWords, c.keptWords}))
            << c.dropped.Street;
    }
}

TEST(DuplicatesMessage, NamesTenPersonsThenCountsTheOthers) {
    EXPECT_EQ(DuplicatesMessage(0, {}), "");
    EXPECT_EQ(DuplicatesMessage(1, {{"VARNIER Christiane", "5 place Foch", "18 rue du Disque"}}),
              "1 ligne en double a été écartée : même nom et même prénom qu'une personne déjà "
              "lue.\n– VARNIER Christiane : 5 place Foch écartée, 18 rue du Disque gardée");
    // Blank dropped words beside filled kept words read as "(sans adresse)"; with both blank, as
    // in the list below, the name stands alone.
    EXPECT_EQ(DuplicatesMessage(1, {{"VARNIER Christiane", "", "18 rue du Disque"}}),
              "1 ligne en double a été écartée : même nom et même prénom qu'une personne déjà "
              "lue.\n– VARNIER Christiane : (sans adresse) écartée, 18 rue du Disque gardée");

    std::vector<DroppedDuplicate> many;
    for (int i = 0; i < 13; ++i) {
        // The literal is split after \xE9 because the "a" would otherwise be read as a further
        // hexadecimal digit.
        many.push_back({"DUPONT L\xE9"
                        "a" +
                            std::to_string(i),
                        "", ""});
    }
    const std::string message = DuplicatesMessage(13, many);
    EXPECT_EQ(message.rfind("13 lignes en double ont été écartées", 0), 0u);
    // Numbering starts at 0, so Léa9 is the tenth and last person named, and 13 - 10 leaves 3 to
    // count.
    EXPECT_NE(message.find("\n– DUPONT Léa9\n"), std::string::npos);
    EXPECT_EQ(message.find("Léa10"), std::string::npos);
    // The ending is 13 bytes long, its line break included; that it equals the number of
    // duplicates is chance.
    EXPECT_EQ(message.substr(message.size() - 13), "\net 3 autres.");
}

} // namespace
