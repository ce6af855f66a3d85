// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A check box whose Alt+letter ticks it at once, as a click does: the
// toolkit's own waits a tenth of a second, showing the box pressed.

#include <QCheckBox>

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool event(QEvent* event) override;
};

// Clicks button for a shortcut event that is its own alone, and says whether
// event was one; the project's buttons and check boxes share it.
bool ClickOnShortcut(QAbstractButton& button, QEvent* event);
