// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a typeface that a line asks for is what gets drawn: the face
// itself, or a font that the system's font configuration takes for it as
// its own (a metric twin, Liberation Sans for Arial). Choosing the faces is
// left to the profiles and the font dialog.

#include <optional>
#include <string>

#include "platform/core/Text.h"

// Nothing when face (Windows-1252) is drawn as asked; otherwise the family
// drawn instead, in UTF-8, or an empty text when no font at all is
// installed. Needs an application object.
std::optional<std::string> FaceDrawnInstead(const Text& face);
