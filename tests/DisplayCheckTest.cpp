// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// Each row sets the answers of two fake probes, so no real display is needed. An accepted request
// comes back whole: "wayland;xcb" with X alone stays "wayland;xcb", not "xcb". An optional without
// a value means that no platform fits, which is not the same result as the empty string of the
// first row; ";" names no platform and gets none even when both displays answer.
TEST(ChoosePlatform, TheListAskedForOrTheDisplayThatAnswers) {
    const std::optional<std::string> none;
    const struct {
        const char* requested;
        bool wayland;
        bool x;
        std::optional<std::string> chosen;
    } cases[] = {
        {"", true, true, ""},
        {"", true, false, "wayland"},
        // A Wayland setting left over from another session falls back to X.
        {"", false, true, "xcb"},
        {"", false, false, none},
        {"xcb", false, true, "xcb"},
        {"xcb", true, false, none},
        {"xcb:nograb", false, true, "xcb:nograb"},
        {"wayland", false, true, none},
        {"wayland-egl", true, false, "wayland-egl"},
        {"wayland;xcb", false, true, "wayland;xcb"},
        {"wayland;xcb", false, false, none},
        {"offscreen", false, false, "offscreen"},
        {";", true, true, none},
    };
    for (const auto& c : cases) {
        const DisplayProbes probes{[&c] { return c.wayland; }, [&c] { return c.x; }};
        EXPECT_EQ(ChoosePlatform(c.requested, probes), c.chosen)
            << "'" << c.requested << "' wayland " << c.wayland << " x " << c.x;
    }
}

} // namespace
