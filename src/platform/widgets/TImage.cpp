// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Paints a stored image and turns mouse, key and focus events into signals. SetPictureSize must
// run before there is anything to draw into or show; press and release are tied together by
// leftDown_, so that a click needs both on this control.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPictureSize(int width, int height) {
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5, a size of 100 by 40 makes 150 by 60 real pixels, which the ratio set next
    // shows as 100 by 40 again. The former picture's content is dropped.
    picture_ = QImage(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftDown_ = true;
    }
    emit MouseDown(event->position().toPoint());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button leaves leftDown_ set, so it does not cancel a left click in
    // progress.
    if (event->button() != Qt::LeftButton || !leftDown_) {
        return;
    }
    leftDown_ = false;
    // The release arrives here even when the pointer has been dragged off, and then it is no
    // click.
    if (rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

void TImage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Keys of the numeric keypad carry KeypadModifier even when pressed alone. Any other
        // modifier, such as Ctrl, sends the key on to the base class.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit KeyDown(event->key());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit FocusChanged(true);
}

void TImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit FocusChanged(false);
}
