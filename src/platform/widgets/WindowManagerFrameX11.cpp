// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowManagerFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace {

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Asks the X server for the number behind a name, waiting for the reply. The 0 makes the server
// create an unknown name, so XCB_ATOM_NONE comes back only when the request fails. Replies are
// allocated with malloc, hence std::free.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Reads a property as 32-bit values, at most 1024 of them. Atoms are 32 bits wide too, so this
// serves for the list of features as well as for the frame's sides.
std::vector<uint32_t> CardinalsOf(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1024);
    const Reply reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that is not set yet has format 0, and so gives an empty list.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<uint32_t>(values, values + count);
}

} // namespace

// The frame (left, right, top, bottom) that a manager supporting the request
// sets on the window not yet shown.
std::optional<QMargins> AskWindowManager(QWidget& window) {
    // Null when Qt runs on another platform plugin, such as Wayland.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> features =
        CardinalsOf(connection, screen->root, supported, XCB_ATOM_ATOM);
    // Without this check, a manager that does not know the request would cost the whole wait
    // below.
    if (std::find(features.begin(), features.end(), request) == features.end()) {
        return std::nullopt;
    }
    // winId() creates the native window if need be, so there is an id to ask about before the
    // window is shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Requests to a window manager go to the root window with these two masks, as the manager
    // listens there.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The manager answers by setting the property; a short wait bounds a
    // manager that announces the request but never answers it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Fifty tries, 2 ms apart, wait about 100 ms in all, plus the round trips.
        const std::vector<uint32_t> sides = CardinalsOf(connection, id, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](uint32_t side) {
                return static_cast<int>(side / ratio + 0.5);
            };
            // The property lists left, right, top, bottom, but QMargins takes left, top, right,
            // bottom. The sides are in device pixels: 75 at a ratio of 2 gives 37.5, rounded to
            // 38.
            return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]),
                            logical(sides[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}
