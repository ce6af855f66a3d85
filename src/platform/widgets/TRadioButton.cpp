// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TRadioButton.h"

#include "platform/widgets/TCheckBox.h"

bool TRadioButton::event(QEvent* event) {
    return ClickOnShortcut(*this, event) || QRadioButton::event(event);
}
