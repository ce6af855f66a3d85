// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FocusMark.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

void FocusCue::FocusIn(const QFocusEvent& event) {
    // Tab and activation say nothing by themselves: the fake focus a dialog
    // gives its focus widget at every showing comes as a Tab.
    cued_ = event.reason() == Qt::OtherFocusReason || event.reason() == Qt::ShortcutFocusReason;
}

void FocusCue::KeyPressed(QWidget& control) {
    cued_ = true;
    control.update();
}

bool FocusCue::Shows(const QWidget& control) const {
    return control.hasFocus() &&
           (cued_ || control.window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void DrawFocusMark(QPainter& painter, const QRect& place, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    painter.restore();
}
