// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The persons a load dropped as duplicates, in words: who, and the address
// a dropped line had when it was another than the one kept. Which lines are
// duplicates is the reader's rule (LoadExtraction.h).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Text.h"

struct PostalAddress {
    Text Street;
    Text Postcode;
    Text Town;
};

// One dropped line. Both addresses are empty when the line had the address
// kept, or when the extraction has no addresses (pupils).
struct DroppedDuplicate {
    Text Name; // name, blank, first name
    Text DroppedAddress;
    Text KeptAddress;
    bool operator==(const DroppedDuplicate&) const = default;
};

// The dropped line of name with its address and the one kept: the
// addresses are given only when they differ once case, accents, blanks and
// punctuation are set aside; each as its street alone when only the streets
// differ, else with postcode and town.
DroppedDuplicate DescribeDuplicate(const Text& name, const PostalAddress& dropped,
                                   const PostalAddress& kept);

// "2 lignes en double ont été écartées : même nom et même prénom qu'une
// personne déjà lue." and then the persons, at most ten and then how many
// more, each with its two addresses when they differ; UTF-8. Empty when
// nothing was dropped.
std::string DuplicatesMessage(int32_t count, const std::vector<DroppedDuplicate>& dropped);
