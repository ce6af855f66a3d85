// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit's own push buttons share: they point with a hand, take no
// keyboard focus unless their window gives them a place in its keyboard order
// (a focus policy), know whether the pointer is over them, and, with the
// focus, know when to show the focus mark (FocusCue) and are clicked by
// Return and Enter as by Space. How a button looks is left to each kind
// (TXiButton, TSpeedButton).

#include <QAbstractButton>

#include "platform/widgets/FocusMark.h"

class ToolkitButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToolkitButton(QWidget* parent = nullptr);

protected:
    // Whether the pointer is over the button.
    bool Hovered() const { return hovered_; }
    // Whether the focus mark shows now.
    bool ShowsFocusMark() const { return focusCue_.Shows(*this); }

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool hovered_ = false;
    FocusCue focusCue_;
};
