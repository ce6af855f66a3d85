#pragma once

// The program's start-up: the application's title and icon, its four windows,
// the main window shown, and the event loop until "X" ends it.

class Dialogs;
class MailLink;

// Runs the whole program on the application object already made; returns
// the event loop's exit code once the windows are gone.
int RunProgram(Dialogs& dialogs, MailLink& mailLink);
