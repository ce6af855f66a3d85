// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FrameMargins.h"

#include <optional>

#include <QVariant>
#include <QWidget>

#include "platform/widgets/WindowManagerFrame.h"

namespace {

// Where a window keeps the last frame known round it: Qt forgets it while the
// window is hidden.
const char* const kKnownFrame = "pastillonKnownFrame";

} // namespace

std::optional<QMargins> KnownFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Equal rectangles mean that no frame is known at the moment, not that its width is zero, so
    // the kept value is tried next.
    if (window.testAttribute(Qt::WA_WState_Created) && frame != client) {
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    const QVariant kept = window.property(kKnownFrame);
    if (kept.isValid()) {
        return kept.value<QMargins>();
    }
    return std::nullopt;
}

QMargins ExpectedFrameMargins(QWidget& window) {
    std::optional<QMargins> known = KnownFrameMargins(window);
    if (!known) {
        known = AskWindowManager(window);
    }
    // Nothing is kept in this case, so the next call asks the manager again.
    if (!known) {
        return {};
    }
    window.setProperty(kKnownFrame, QVariant::fromValue(*known));
    return *known;
}
