// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TEdit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(6);
}
