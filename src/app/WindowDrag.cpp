// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Filters the mouse events of one widget to move the window that contains it. The offset is the
// only state of a drag: it is set while this object moves the window itself, and empty when there
// is no drag or the window system runs it. As a child of the handle, the filter is deleted with
// it.
WindowDrag::WindowDrag(QWidget& handle) : QObject(&handle), handle_(handle) {
    handle_.installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &handle_) {
        return false;
    }
    QWidget* window = handle_.window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        // Null as long as the window has no native counterpart.
        QWindow* native = window->windowHandle();
        if (native != nullptr && native->startSystemMove()) {
            grabOffset_.reset();
            return true;
        }
        // Pointer at (500, 300) and window at (420, 260) give (80, 40); moving the pointer to
        // (510, 305) then puts the window at (430, 265).
        grabOffset_ = mouse->globalPosition().toPoint() - window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Checking the held button keeps a leftover offset from dragging the window after a missed
        // release.
        if (grabOffset_ && (mouse->buttons() & Qt::LeftButton)) {
            window->move(mouse->globalPosition().toPoint() - *grabOffset_);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && grabOffset_) {
            grabOffset_.reset();
            return true;
        }
        return false;
    default:
        return false;
    }
}
