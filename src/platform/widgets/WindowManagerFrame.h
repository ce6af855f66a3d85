// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame the system will put round a window not yet shown, asked of the
// window manager on X11 and computed from the window's styles on Windows.
// Keeping what is known is left to FrameMargins.

#include <optional>

#include <QMargins>

class QWidget;

// Nothing when no window manager answers, or not soon.
std::optional<QMargins> AskWindowManager(QWidget& window);
