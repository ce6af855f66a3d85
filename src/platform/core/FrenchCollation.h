// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The order in which a French reader expects a list of names: letters first,
// accents, then letter case, compared only to break ties, with blanks,
// apostrophes and hyphens before every letter; ICU's French collation over
// Windows-1252 texts. Which fields make a row's key is left to the callers.

#include <string_view>

#include "platform/core/Text.h"

// A key whose byte-wise order (CompareBytes) is the French order of the
// texts. Texts that the collation holds equal (they differ only in
// characters it ignores) keep the byte-wise order of their own bytes, so two
// keys are equal only for equal texts. Throws CodePageError when the
// collation cannot be had.
Text FrenchSortKey(std::string_view text);
