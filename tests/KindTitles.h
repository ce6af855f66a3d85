// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reader says of a file that is no extraction, after its name.

#include <string>

inline const std::string kNoKindTitles =
    "aucune colonne d'élèves, de responsables ni d'enseignants n'a été trouvée (colonnes "
    "cherchées : « Nom responsable » (responsables), « Nom élève » (élèves), ou « Nom », "
    "« Prénom » et « Nom usage » ou « Directeur » (enseignants)).";
