// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control that shows a picture at its top-left corner and reports mouse
// presses and clicks over it, and, when it takes the focus, the arrow keys,
// Return, Enter and Space pressed on it and its gaining and losing the focus. What is drawn into
// the picture, and when the control is repainted after that (update()), is left to its window; so
// are its place and size, which need not match the picture's.

#include <QImage>
#include <QPoint>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // A new white picture of that size in the window's pixels, held at the
    // screen's device pixel ratio, so that what is drawn into it in those
    // pixels stays sharp on a screen that scales the desktop.
    void SetPictureSize(int width, int height);

signals:
    // Any mouse button pressed over the control, at point in its pixels.
    void MouseDown(QPoint point);
    // The left button pressed and released over the control.
    void Clicked();
    // An arrow key, Return, Enter or Space pressed while the control has the
    // focus (Qt::Key); other keys go on to its window.
    void KeyDown(int key);
    // The control gained or lost the focus.
    void FocusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    bool leftDown_ = false;
};
