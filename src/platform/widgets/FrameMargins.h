// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame that the window manager puts round a window, known before the
// window is first shown, so that it can be centred and measured right the
// first time. Placing the window is left to its callers.

#include <optional>

#include <QMargins>

class QWidget;

// The frame the window has once framed; before that, the one the window
// manager answers for it (on X11, a manager that answers frame-extents
// requests); none without a window manager. The window keeps what is known
// for the times it is hidden.
QMargins ExpectedFrameMargins(QWidget& window);
// The same without asking the window manager: the frame the window has, or
// the one it keeps; nothing when neither is known.
std::optional<QMargins> KnownFrameMargins(const QWidget& window);
