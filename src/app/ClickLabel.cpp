// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The press is remembered so that a release counts only when it follows a left press on
        // this same label. Accepting it keeps the event from travelling on to the parent widget.
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Qt keeps sending the mouse to the widget that was pressed, so the release arrives even
        // from outside the label. Sliding off before letting go therefore cancels the click.
        if (rect().contains(event->position().toPoint())) {
            Q_EMIT Clicked();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    focusCue_.FocusIn(*event);
    update();
    QLabel::focusInEvent(event);
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QLabel::focusOutEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        focusCue_.KeyPressed(*this);
        // A key held down gives one click: its repeats are swallowed here without a signal, and do
        // not reach QLabel either.
        if (!event->isAutoRepeat()) {
            Q_EMIT Clicked();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (focusCue_.Shows(*this)) {
        QPainter painter(this);
        DrawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
    }
}
