#pragma once

// The French warnings that tell the user what the table limits left out of a
// load; shown by the windows and the command-line tool alike.

#include <string>
#include <vector>

#include "LoadExtraction.h"

// UTF-8 texts, one per kind of omission; empty when nothing was left out.
std::vector<std::string> LoadWarnings(const LoadReport& report);
