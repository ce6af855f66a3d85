// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowManagerFrame.h"

#include <windows.h>

#include <QWidget>

// The frame that the window's styles give it, as the system draws it.
std::optional<QMargins> AskWindowManager(QWidget& window) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE));
    RECT frame{0, 0, 0, 0};
    if (!AdjustWindowRectEx(&frame, style, FALSE, extended)) {
        return std::nullopt;
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](LONG side) { return static_cast<int>(side / ratio + 0.5); };
    return QMargins(logical(-frame.left), logical(-frame.top), logical(frame.right),
                    logical(frame.bottom));
}
