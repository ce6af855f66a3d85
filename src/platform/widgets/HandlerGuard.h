// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The general error display: Qt does not carry an exception through its event
// loop, so every handler of every window runs through this guard. An error
// that a platform service raised (IoError or any other std::exception) ends
// the handler where it occurred; its text is shown in the message box and the
// windows keep the state they had reached. No handler catches on its own to
// show a message.

#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>

#include "platform/widgets/Dialogs.h"

// Runs handler; an error it throws is shown through dialogs over parent.
void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// Connects signal of sender to handler, which runs guarded, in the context of
// window (the connection ends with it, and its dialogs' parent is window).
// The handler takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, QWidget* window,
                                       Dialogs& dialogs, Handler handler) {
    return QObject::connect(
        sender, signal, window,
        [&dialogs, window, handler = std::move(handler)](const auto&... arguments) {
            RunGuarded(dialogs, window, [&] {
                if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>) {
                    handler(arguments...);
                } else {
                    handler();
                }
            });
        });
}
