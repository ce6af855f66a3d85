// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FirstPaintStamp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QWidget>

FirstPaintStamp::FirstPaintStamp(QObject& application) {
    if (const char* path = std::getenv("PASTILLON_FIRST_PAINT"); path != nullptr && *path != 0) {
        path_ = path;
        application_ = &application;
        application.installEventFilter(this);
    }
}

bool FirstPaintStamp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        application_->removeEventFilter(this);
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // A bench's file: a failure to write it shows as a bench without a figure.
        if (std::FILE* file = std::fopen(path_.c_str(), "w"); file != nullptr) {
            std::fprintf(file, "%lld\n", static_cast<long long>(now));
            std::fclose(file);
        }
    }
    return false;
}
