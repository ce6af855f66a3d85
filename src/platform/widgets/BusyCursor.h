// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hourglass on a window for as long as a job runs; the window's own
// cursor comes back when the job ends, also when it ends by an error.

#include <QWidget>

class BusyCursor {
public:
    explicit BusyCursor(QWidget& window) : window_(window) { window_.setCursor(Qt::WaitCursor); }
    ~BusyCursor() { window_.unsetCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QWidget& window_;
};
