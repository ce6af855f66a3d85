// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printer's "Réglage" at once, without the print dialog: a printer
// chosen among those installed, its calibration in the "Réglage" tab, and
// either keeping the values or printing the calibration page with them.
// Keeping the values and printing the page are left to the caller.

#include <optional>
#include <string>

#include <QDialog>

#include "platform/widgets/Dialogs.h"

class CalibrationTab;
class QComboBox;
class QLabel;
class QPushButton;

class CalibrationDialog final : public QDialog {
    Q_OBJECT
public:
    // current: the printer to show first, when installed; else the default one.
    CalibrationDialog(QWidget* parent, const std::string& current,
                      const PrintSetUpRequest& request);

    // What the user chose, once the dialog has ended: nothing when cancelled.
    std::optional<PrintSetUpAnswer> Answer() const;

    QComboBox* Printers;
    QLabel* NoPrinter; // shown when no printer is installed
    CalibrationTab* Tab;
    QPushButton* PrintPage; // "Imprimer la page de réglage"
    QPushButton* Keep;      // "Enregistrer"
    QPushButton* Cancel;

private:
    void ShowSelected();

    PrintSetUpRequest request_;
    bool printPage_ = false;
};
