// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the start-up bench: when the environment names a file in
// PASTILLON_FIRST_PAINT, the time of the first paint of the program's first
// window is written there, in nanoseconds of the system clock, once. The
// bench reads it instead of polling the display. Without the variable it
// does nothing at all.

#include <string>

#include <QObject>

class FirstPaintStamp final : public QObject {
public:
    // Watches application's windows when the variable is set.
    explicit FirstPaintStamp(QObject& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string path_;
    QObject* application_ = nullptr;
};
