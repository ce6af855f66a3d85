#pragma once

// The texts of Qt's own dialogs (file, font and print dialogs, message box
// buttons) in French, from the system's Qt translations and the few texts
// they lack; start-up installs it once. Without those translations on the
// system the dialogs stay in English.

class QCoreApplication;

// True when the French translation of Qt's texts was found and installed.
bool InstallToolkitFrench(QCoreApplication& application);
