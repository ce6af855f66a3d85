// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the windowed program can be shown at all, found before the toolkit
// starts: the toolkit itself ends a program that has no display with an
// English message and an abort. Between a Wayland compositor and an X server,
// the one that answers is chosen; the toolkit is left its own choice when
// both do or when a platform without a display (offscreen, vnc...) is asked
// for.

#include <functional>
#include <optional>
#include <string>

struct DisplayProbes {
    std::function<bool()> wayland; // a compositor answers
    std::function<bool()> x;       // an X server answers
};

// The platform to ask the toolkit for: requested is QT_QPA_PLATFORM (empty
// when unset), a list separated by ";" that the toolkit tries in turn. The
// answer is requested itself or a narrower choice, or nothing when no
// platform of the list can show a window.
std::optional<std::string> ChoosePlatform(const std::string& requested,
                                          const DisplayProbes& probes);

// The probes of this machine's environment (WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
// DISPLAY): a connection to the compositor's or the local X server's socket.
DisplayProbes EnvironmentProbes();

// On Windows, a session with a desktop is the one check: the toolkit shows
// its windows there, and the platform choice is left to it.

// Says in French on standard error that no display was found and how to
// print from the command line instead.
void TellNoDisplay();

// Sets QT_QPA_PLATFORM to the choice, or says in French on standard error
// that no display was found and how to print from the command line instead,
// and returns false.
bool PrepareDisplay();

// While the toolkit connects to the display that was chosen: a failure to
// reach it after all (a host that does not answer, a screen that the server
// lacks), which the toolkit would end with an English message and an abort,
// is told as PrepareDisplay tells no display, and the program ends with
// status 1. The toolkit's own notes on that failure are not shown.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard() { End(); }
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

    // The connection is made: messages go where they went before.
    void End();

private:
    bool active_ = true;
};
