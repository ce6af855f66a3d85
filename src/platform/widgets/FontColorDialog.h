// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The font dialog with colours: face, size, bold, italic, underline,
// strike-out and one of the sixteen basic colours, with a sample of the
// choice and the face really drawn for a face this machine lacks, confirmed
// or cancelled once. The character set is not offered and
// comes back as it went in. Keeping the chosen font is left to the caller.

#include <optional>

#include <QDialog>

#include "platform/core/Font.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    FontColorDialog(QWidget* parent, const FontDescription& initial);

    // The font the controls show now.
    FontDescription Choice() const;

    QFontComboBox* Face;
    // The face drawn in its place when the named one is not on this machine:
    // "Arial (remplacée par Liberation Sans)"; hidden when it is.
    QLabel* DrawnFace;
    QComboBox* Size; // editable: any whole number of points from 1 to 999
    QCheckBox* Bold;
    QCheckBox* Italic;
    QCheckBox* Underline;
    QCheckBox* StrikeOut;
    QComboBox* Color; // item data: the colour as 0x00BBGGRR
    QLabel* Sample;
    QPushButton* Ok;
    QPushButton* Cancel;

private:
    void ShowChoice(const FontDescription& font);
    void UpdateSample();

    FontDescription initial_;
};

// Shows the dialog modally over parent; the choice, or nothing when the user
// cancelled.
std::optional<FontDescription> RunFontColorDialog(QWidget* parent, const FontDescription& initial);

// The sixteen basic colours as 0x00BBGGRR, black first, white last.
struct BasicColor {
    int32_t Value;
    const char* Name; // French, UTF-8
};
extern const BasicColor kBasicColors[16];
