#pragma once

// Drives a window that is shown modally: the step runs inside the window's own
// event loop, right after the window has been shown, so that a test can click
// through a modal window and close it while the click that opened it waits.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class ShowStep : public QObject {
public:
    ShowStep(QWidget& window, std::function<void()> step)
        : QObject(&window), step_(std::move(step)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, [step = std::move(step_)] { step(); });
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
