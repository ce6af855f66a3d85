// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// abstract: the name lives in Linux's abstract socket namespace (as X
// servers also listen), not in the file system.
bool UnixSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    const std::size_t offset = abstract ? 1 : 0;
    // The name must fit with one byte to spare, for the closing zero of a file path or the leading
    // zero of an abstract name. A longer one counts as no answer rather than being cut short.
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    // The structure was zeroed above, so the copy leaves the leading zero of an abstract name, or
    // the closing zero of a path, already in place.
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Every byte counted here belongs to an abstract name, so no closing zero may be included. On
    // Linux, where sun_path starts at 2, the 17 characters of /tmp/.X11-unix/X0 give 2 + 1 + 17 =
    // 20 as an abstract name and 2 + 17 + 1 = 20 as a path.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size() + (abstract ? 0 : 1));
    const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return answered;
}

bool LoopbackPortAnswers(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

bool WaylandAnswers() {
    // The compositor's socket, as the Wayland client library finds it.
    std::string name = Variable("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    // An absolute name is used as it stands; a relative one means nothing without the runtime
    // directory, so its absence counts as no compositor.
    if (name.front() != '/') {
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        name = runtime + "/" + name;
    }
    return UnixSocketAnswers(name, false);
}

bool XAnswers() {
    // DISPLAY is [host]:number[.screen]. A local server listens on
    // /tmp/.X11-unix/X<number>; a forwarded one (ssh) on the loopback port
    // 6000 + number. A remote host is left to the toolkit to reach.
    const std::string display = Variable("DISPLAY");
    // The last colon is the one that matters, since the host part may itself contain colons.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string host = display.substr(0, colon);
    const std::string rest = display.substr(colon + 1);
    char* end = nullptr;
    const long number = std::strtol(rest.c_str(), &end, 10);
    // The limit keeps the port in range: 6000 + 59535 = 65535. For ":0.1", strtol stops at the
    // point and gives 0; ":0x" is refused for what follows the number. A number too large for a
    // long is returned as the largest long and so refused too.
    if (rest.empty() || end == rest.c_str() || (*end != '\0' && *end != '.') || number < 0 ||
        number > 59535) {
        return false;
    }
    if (host.empty() || host == "unix") {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        return UnixSocketAnswers(socket, true) || UnixSocketAnswers(socket, false);
    }
    if (host == "localhost" || host == "127.0.0.1") {
        return LoopbackPortAnswers(6000 + static_cast<int>(number));
    }
    // True here means only that DISPLAY is well formed: no connection was tried. A host that then
    // fails to answer is left to DisplayConnectionGuard.
    return true;
}

std::string PlatformName(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}

} // namespace

std::optional<std::string> ChoosePlatform(const std::string& requested,
                                          const DisplayProbes& probes) {
    if (requested.empty()) {
        const bool wayland = probes.wayland();
        const bool x = probes.x();
        if (wayland && x) {
            // The empty string is a valid answer, distinct from nullopt: PrepareDisplay then
            // leaves the variable alone and Qt chooses.
            return requested;
        }
        if (wayland) {
            return std::string("wayland");
        }
        if (x) {
            return std::string("xcb");
        }
        return std::nullopt;
    }
    std::size_t start = 0;
    // With no X server, "xcb;offscreen" fails on its first entry, resumes at 4 and succeeds on the
    // second. The whole list is returned, not the entry that passed, so Qt still tries them in
    // order. An empty last entry is visited and skipped, after which start exceeds the size and
    // the loop ends.
    while (start <= requested.size()) {
        const std::size_t end = std::min(requested.find(';', start), requested.size());
        const std::string name = PlatformName(requested.substr(start, end - start));
        // The prefix test also covers names such as wayland-egl. Any other name that is not empty
        // is accepted without a probe.
        if (name == "xcb"                   ? probes.x()
            : name.rfind("wayland", 0) == 0 ? probes.wayland()
                                            : !name.empty()) {
            return requested;
        }
        start = end + 1;
    }
    return std::nullopt;
}

DisplayProbes EnvironmentProbes() {
    return {WaylandAnswers, XAnswers};
}

bool PrepareDisplay() {
    const std::optional<std::string> platform =
        ChoosePlatform(Variable("QT_QPA_PLATFORM"), EnvironmentProbes());
    if (!platform) {
        TellNoDisplay();
        return false;
    }
    if (!platform->empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    return true;
}
