// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TCheckBox.h"

#include <QShortcutEvent>

// Turns a shortcut event into an immediate click. Other events, ambiguous shortcuts and disabled
// buttons give false, and TCheckBox::event passes those on to QCheckBox.
bool ClickOnShortcut(QAbstractButton& button, QEvent* event) {
    if (event->type() != QEvent::Shortcut || !button.isEnabled() ||
        static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        return false;
    }
    button.click();
    return true;
}

bool TCheckBox::event(QEvent* event) {
    return ClickOnShortcut(*this, event) || QCheckBox::event(event);
}
