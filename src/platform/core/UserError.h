// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base of the program's errors: each carries the text to show the user
// (UTF-8) and travels to whoever shows it, the windows' guard or the
// command line's one catch; nothing catches it only to log it. What failed is
// told by the derived type and its fields, never by the text.

#include <stdexcept>
#include <string>

class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};
