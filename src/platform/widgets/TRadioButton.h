// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A radio button whose Alt+letter chooses it at once, as the check boxes'
// does (TCheckBox.h).

#include <QRadioButton>

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool event(QEvent* event) override;
};
