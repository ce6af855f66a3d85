// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mail link of the desktop: on Linux xdg-open is started on its own with
// the URI as its one argument, without a shell, and left to run; on Windows
// the shell opens it. Whether it could be started, and what it then does, is
// not examined.

#include "app/MailLink.h"

class DesktopMailLink : public MailLink {
public:
    void Open(const std::string& uri) override;
};
