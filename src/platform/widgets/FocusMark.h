// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When a control that has the focus shows its mark, and the mark itself. A
// window that only the mouse has used keeps its looks: the mark shows once
// the keyboard has moved the focus in that window (Qt's keyboard focus
// change, which its styles follow too), once a key has been pressed on the
// control, or when the program has put the focus there itself. What the
// control does with the keys is left to it.

#include <QColor>
#include <QRect>

class QFocusEvent;
class QPainter;
class QWidget;

class FocusCue {
public:
    // To be called from the control's focusInEvent and keyPressEvent.
    void FocusIn(const QFocusEvent& event);
    void KeyPressed(QWidget& control);
    bool Shows(const QWidget& control) const;

private:
    bool cued_ = false;
};

// A dotted rectangle along the inside of place.
void DrawFocusMark(QPainter& painter, const QRect& place, const QColor& colour);
