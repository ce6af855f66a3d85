// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LabelSetup.h"

#include <QLabel>

// Gives a label its whole look in one call, replacing the place, text, font and alignment it had.
void SetUpLabel(QLabel& label, const QRect& place, const QString& text, const QFont& font) {
    label.setGeometry(place);
    label.setText(text);
    // Otherwise Qt would guess whether the text is markup.
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAutoFillBackground(false);
}
