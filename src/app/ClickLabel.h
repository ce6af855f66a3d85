// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that reports a click: the left button pressed and then released
// over it, or Return, Enter or Space while it has the focus (which its
// window may give it, with a focus policy; it then shows a focus mark while
// the keyboard is in use). What the click does is left to the label's window.

#include <QLabel>

#include "platform/widgets/FocusMark.h"

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    FocusCue focusCue_;
};
