// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A mail link that only records what it was asked to open.

#include <string>
#include <vector>

#include "app/MailLink.h"

class FakeMailLink : public MailLink {
public:
    void Open(const std::string& uri) override { Opened.push_back(uri); }

    std::vector<std::string> Opened;
};
