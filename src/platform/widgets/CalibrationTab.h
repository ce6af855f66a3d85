// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Réglage" tab of the print dialog: the two offsets and the two scales
// of the printer selected, in tenths (shown with a decimal comma, typed with
// a comma or a point), and the choice of printing the calibration page
// instead of the labels. The scales may also be computed from the two
// distances measured on the calibration page along each edge. Which
// printer's values it shows, and keeping them, are left to the dialog and
// its caller.

#include <QWidget>

#include "platform/core/PrinterCalibration.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class CalibrationTab final : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationTab(QWidget* parent = nullptr);

    // Shows calibration, the one the calibration page was printed with, and
    // clears the distances.
    void Show(const PrinterCalibration& calibration);
    PrinterCalibration Value() const;
    bool CalibrationPageChosen() const;

    QDoubleSpinBox* OffsetX;
    QDoubleSpinBox* OffsetY;
    QDoubleSpinBox* ScaleX;
    QDoubleSpinBox* ScaleY;
    // The distances measured, in mm, 0 while not typed: between the centres
    // of the two labels marked with a cross, on the sheet of labels, and
    // between the two crosses, on the page; across and down.
    QDoubleSpinBox* LabelsAcross;
    QDoubleSpinBox* CrossesAcross;
    QDoubleSpinBox* LabelsDown;
    QDoubleSpinBox* CrossesDown;
    // What the distances gave, or why they gave nothing.
    QLabel* Computed;
    QCheckBox* CalibrationPage;

private:
    void ComputeScales();

    PrinterCalibration inForce_;
};
