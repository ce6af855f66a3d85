// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolkit's own dialogs (print, printer properties, files) kept whole
// within the screen's available area at any scale: their controls go into a
// page that scrolls inside the dialog, which is no larger than the room it
// has, also when it grows (the print dialog's "Options"), and which is moved
// back onto the screen. Our own windows fit themselves (CentreOnScreen).

#include <QObject>

class QDialog;

// For a dialog laid out by a layout; one without a layout is left alone.
void FitOnScreen(QDialog& dialog);

// While one lives, every toolkit dialog shown with a layout is fitted, the
// ones that another dialog opens itself included.
class FitDialogsOnScreen final : public QObject {
public:
    FitDialogsOnScreen();
    ~FitDialogsOnScreen() override;
    FitDialogsOnScreen(const FitDialogsOnScreen&) = delete;
    FitDialogsOnScreen& operator=(const FitDialogsOnScreen&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
