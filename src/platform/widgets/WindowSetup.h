// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers shared by the windows: fonts given as typeface, character
// height in pixels and style, the colour of a control's text, and the fixed
// frames of the program's windows.

#include <vector>

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QWidget;

QFont PixelFont(const QString& face, int pixelHeight, bool bold = false);
// The colour the widget draws its text in (a label's text, a group box's
// caption).
void SetTextColor(QWidget& widget, const QColor& color);

// A dialog's frame: a caption bar with the close button alone, never a
// minimise or maximise button.
inline constexpr Qt::WindowFlags kMessageBoxFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The window a dialog is shown for, so that the window manager keeps the
// dialog above it and minimises them together: parent's window, or the
// first shown one among the windows it belongs to, else the active modal
// window, else the active window, else the program's first visible window;
// none when there is none.
QWidget* DialogOwner(QWidget* parent);

// A dialog window with a caption bar but no caption-bar buttons, a fixed
// client size, the button-face background and "MS Sans Serif" 11 px.
void SetUpDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight);
// A window without border or caption bar, of a fixed client size.
void SetUpBorderless(QWidget& window, int clientWidth, int clientHeight);
// Puts the window, frame included, at the centre of the available area of
// the screen it is on (the desktop's panels left out). A window too large for
// that area is first made to fit it: its controls then scroll inside it.
void CentreOnScreen(QWidget& window);

// Chains the controls in the keyboard order of their window by their places
// in it: top to bottom, and left to right within a row.
void TabOrderByPlace(std::vector<QWidget*> controls);
