#pragma once

// Small helpers shared by the windows: fonts given as typeface, character
// height in pixels and style, the colour of a control's text, and the fixed
// frames of the program's windows.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

QFont PixelFont(const QString& face, int pixelHeight, bool bold = false);
// The colour the widget draws its text in (a label's text, a group box's
// caption).
void SetTextColor(QWidget& widget, const QColor& color);

// A dialog window with a caption bar but no caption-bar buttons, a fixed
// client size, the button-face background and "MS Sans Serif" 11 px.
void SetUpDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight);
// A window without border or caption bar, of a fixed client size.
void SetUpBorderless(QWidget& window, int clientWidth, int clientHeight);
// Puts the window at the centre of the screen it is on.
void CentreOnScreen(QWidget& window);
