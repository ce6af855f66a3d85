// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a window that is shown modally: the step runs inside the window's own
// event loop, right after the window has been shown, so that a test can click
// through a modal window and close it while the click that opened it waits.
// Unlike a step on whatever modal widget comes up, it names the window it
// expects, so that a test can also see that a window was not shown. A window
// still open after a while fails the test and is closed, so that no test hangs.

#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class ShowStep : public QObject {
public:
    ShowStep(QWidget& window, std::function<void()> step)
        : QObject(&window), step_(std::move(step)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            QTimer::singleShot(0, window, [step = std::move(step_)] { step(); });
            QTimer::singleShot(10000, window, [window] {
                if (window->isVisible()) {
                    ADD_FAILURE() << "a modal window was left open";
                    window->close();
                }
            });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> step_;
};

// Runs step once window is next shown, from within its modal loop.
inline void OnNextShow(QWidget& window, std::function<void()> step) {
    new ShowStep(window, std::move(step));
}
