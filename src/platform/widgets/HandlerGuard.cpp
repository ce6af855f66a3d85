/*
 * Runs a handler and turns a std::exception into a message; other thrown types pass through.
 */
#include "platform/widgets/HandlerGuard.h"

#include <exception>

void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.ShowMessage(parent, error.what());
    }
}
