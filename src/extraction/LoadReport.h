// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The French texts that tell the user what a load left out or changed; shown
// by the windows and the command-line tool alike.

#include <cstdint>
#include <string>
#include <vector>

#include "extraction/Extraction.h"

// UTF-8 texts, one per kind of omission; empty when nothing was left out.
std::vector<std::string> LoadWarnings(const LoadReport& report);

// One line for the command-line tool: "13 responsables, 2 doublons, 0 ligne
// non lue"; kind is the ExtractionKind of the load.
std::string LoadSummary(const LoadReport& report, int32_t kind);
