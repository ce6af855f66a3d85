// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list that ends a message about some labels: each named on a line of its
// own, at most ten, then how many more. What is said of each is the caller's.

#include <string>
#include <vector>

// "\n– " before each of the first ten lines, then "\net 2 autres étiquettes."
// when there are more; UTF-8.
std::string NamedLabelsList(const std::vector<std::string>& lines);
