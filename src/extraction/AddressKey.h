// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When two Windows-1252 texts written by different hands name the same thing:
// letter case, accents, repeated blanks and punctuation set aside. Used to
// find the persons who share an address, the names written alike and the
// duplicates that came with another address; what is done with them is left
// to their callers.

#include <string_view>

#include "platform/core/Text.h"

// The text with every letter in capitals and without its accent (Œ and Æ
// as two letters, ß as SS), every run of blanks, controls, punctuation and
// symbols as one blank, none at the ends. Digits stay.
Text LooseKey(std::string_view text);

// An address written loosely: its street (label line 2), postcode and town,
// each loose, the postcode without blanks. Empty when all three are empty.
Text LooseAddress(std::string_view street, std::string_view postcode, std::string_view town);

// The key of a household's address: the loose address when it names a street
// and at least its postcode or its town; empty otherwise. An address that
// is not whole is shared with nobody: two persons with no street in one town
// are not one family.
Text AddressKey(std::string_view street, std::string_view postcode, std::string_view town);

// Whether an address was written in part, so that its persons are kept
// apart: some of it written, but no street, or no postcode and no town.
bool IsPartialAddress(std::string_view street, std::string_view postcode, std::string_view town);
