// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets the user move a window that has no caption bar by dragging one of its
// widgets with the left button. The window system moves the window where it
// offers to; otherwise the window follows the pointer. Clicks taken by the
// widget's children (buttons) never start a drag.

#include <optional>

#include <QObject>
#include <QPoint>

class QWidget;

class WindowDrag : public QObject {
public:
    // Watches handle for as long as it lives.
    explicit WindowDrag(QWidget& handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& handle_;
    std::optional<QPoint> grabOffset_; // pointer minus window position
};
