// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ToolkitButton.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>

ToolkitButton::ToolkitButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void ToolkitButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ToolkitButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// A window closed by a click on one of its buttons hides with the pointer
// still over that button, and no leave follows: without this the button
// would show its hover look when the window is shown again, wherever the
// pointer is then.
void ToolkitButton::hideEvent(QHideEvent* event) {
    hovered_ = false;
    QAbstractButton::hideEvent(event);
}

void ToolkitButton::focusInEvent(QFocusEvent* event) {
    focusCue_.FocusIn(*event);
    QAbstractButton::focusInEvent(event);
}

// Return and Enter click the focused button, as Space already does.
void ToolkitButton::keyPressEvent(QKeyEvent* event) {
    focusCue_.KeyPressed(*this);
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        click();
    }
}
