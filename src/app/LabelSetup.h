// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels of the launcher and the about window: a fixed place and size
// (no automatic sizing), text from the top-left corner, and no background of
// their own, so that the panel's gradient shows through them.

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

void SetUpLabel(QLabel& label, const QRect& place, const QString& text, const QFont& font);
