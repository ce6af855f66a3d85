#include "platform/widgets/TCheckBox.h"

#include <QShortcutEvent>

bool ClickOnShortcut(QAbstractButton& button, QEvent* event) {
    if (event->type() != QEvent::Shortcut || !button.isEnabled() ||
        static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        return false;
    }
    button.click();
    return true;
}

bool TCheckBox::event(QEvent* event) {
    return ClickOnShortcut(*this, event) || QCheckBox::event(event);
}
