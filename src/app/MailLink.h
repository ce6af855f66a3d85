// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the about window hands a mail link to the desktop. The request is made
// once per call and its outcome is not reported: a desktop without a handler
// for mail links simply opens nothing.

#include <string>

class MailLink {
public:
    virtual ~MailLink() = default;

    // uri is UTF-8 and is passed on exactly as it stands.
    virtual void Open(const std::string& uri) = 0;
};
