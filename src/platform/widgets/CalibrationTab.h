#pragma once

// The "Réglage" tab of the print dialog: the two offsets and the two scales
// of the printer selected, in tenths (shown with a decimal comma, typed with
// a comma or a point), and the choice of printing the
// calibration page instead of the labels. Which printer's values it shows,
// and keeping them, are left to the dialog and its caller.

#include <QWidget>

#include "platform/core/PrinterCalibration.h"

class QCheckBox;
class QDoubleSpinBox;

class CalibrationTab final : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationTab(QWidget* parent = nullptr);

    void Show(const PrinterCalibration& calibration);
    PrinterCalibration Value() const;
    bool CalibrationPageChosen() const;

    QDoubleSpinBox* OffsetX;
    QDoubleSpinBox* OffsetY;
    QDoubleSpinBox* ScaleX;
    QDoubleSpinBox* ScaleY;
    QCheckBox* CalibrationPage;
};
