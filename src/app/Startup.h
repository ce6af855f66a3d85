// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start-up: the application's title and icon, its four windows,
// the main window shown, and the event loop until "X" ends it.

#include <string>

class Dialogs;
class MailLink;

// Runs the whole program on the application object already made; returns
// the event loop's exit code once the windows are gone. An extraction given
// (in the file system's form) is opened into the selection window, which is
// then shown over the main window, as if the user had chosen the file.
int RunProgram(Dialogs& dialogs, MailLink& mailLink, const std::string& extraction = {});
